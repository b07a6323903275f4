#pragma once

#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace ExpansionMap
{

// JSON reading and writing of records that provide to_json / from_json (found by argument lookup,
// as nlohmann expects). from_json sets only the keys present, so absent keys keep the values the
// record's constructor gave them.
class JsonManager
{
public:
    JsonManager() = delete;

    // A new T read from the text. Throws nlohmann::json::exception on text that does not parse
    // or on a value of the wrong type; callers at the file and network edges catch it.
    template <class T> static T Deserialize(std::string_view input)
    {
        const nlohmann::ordered_json json = nlohmann::ordered_json::parse(input);
        T value{};
        from_json(json, value);
        return value;
    }

    // T as JSON text; with `pretty`, indented by four blanks per level.
    template <class T> static std::string Serialize(const T& input, bool pretty)
    {
        nlohmann::ordered_json json;
        to_json(json, input);
        return pretty ? json.dump(4) : json.dump();
    }
};

} // namespace ExpansionMap
