/*
 * Turns a JSON tree into indented text by one recursive walk that appends to a single string.
 * Write handles containers and hands strings and integers to helpers that avoid the library's
 * serializer; the remaining kinds go back to dump. Whatever is changed here has to keep the output
 * equal to dump(4), down to line breaks and empty containers.
 */
#include "game/userdata/SaveText.h"

#include <charconv>

#include <nlohmann/json.hpp>

namespace ExpansionMap
{

namespace
{
using Json = nlohmann::ordered_json;
constexpr int kIndent = 4;

// True when the text needs no escaping and no UTF-8 check, so it can be copied between quotes as
// it is. An empty string passes and is written as two quotes.
bool IsPlain(const std::string& text)
{
    // Unsigned, so that bytes of multi-byte UTF-8 characters compare as 128 and up whether or not
    // plain char is signed.
    for (unsigned char c : text)
    {
        if (c < 0x20 || c >= 0x80 || c == '"' || c == '\\')
            return false;
    }
    return true;
}

void WriteString(std::string& out, const std::string& text)
{
    if (IsPlain(text))
    {
        out.push_back('"');
        out.append(text);
        out.push_back('"');
    }
    else
    {
        out.append(Json(text).dump()); // the library's escaping (and its error on bad UTF-8)
    }
}

template <class N> void WriteInteger(std::string& out, N value)
{
    // The longest values, the lowest int64_t with its sign and the highest uint64_t, take 20
    // characters, so to_chars cannot run out of room and its error code needs no check.
    char buffer[24];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    // to_chars writes no terminating zero; result.ptr marks the end.
    out.append(buffer, result.ptr);
}

// The depth is that of the value itself: its members are indented one step further and its closing
// bracket returns to its own level. At depth 1, members get 8 spaces and the bracket 4. The caller
// has already written the indent or key before the value.
void Write(std::string& out, const Json& value, int depth)
{
    switch (value.type())
    {
    case Json::value_t::object:
    {
        const auto& members = value.get_ref<const Json::object_t&>();
        // Without this case an empty object would be spread over several lines, where dump(4)
        // gives two braces.
        if (members.empty())
        {
            out.append("{}");
            return;
        }
        out.append("{\n");
        bool first = true;
        for (const auto& [key, member] : members)
        {
            // The separator goes before every member but the first, so no comma trails the last
            // one.
            if (!first)
                out.append(",\n");
            first = false;
            out.append(static_cast<size_t>((depth + 1) * kIndent), ' ');
            WriteString(out, key);
            out.append(": ");
            Write(out, member, depth + 1);
        }
        out.push_back('\n');
        out.append(static_cast<size_t>(depth * kIndent), ' ');
        out.push_back('}');
        return;
    }
    case Json::value_t::array:
    {
        const auto& items = value.get_ref<const Json::array_t&>();
        if (items.empty())
        {
            out.append("[]");
            return;
        }
        out.append("[\n");
        bool first = true;
        for (const auto& item : items)
        {
            if (!first)
                out.append(",\n");
            first = false;
            out.append(static_cast<size_t>((depth + 1) * kIndent), ' ');
            Write(out, item, depth + 1);
        }
        out.push_back('\n');
        out.append(static_cast<size_t>(depth * kIndent), ' ');
        out.push_back(']');
        return;
    }
    case Json::value_t::string:
        WriteString(out, value.get_ref<const std::string&>());
        return;
    case Json::value_t::number_integer:
        WriteInteger(out, value.get<int64_t>());
        return;
    // Kept apart from the signed case, since a value above the int64_t maximum would come out
    // negative there.
    case Json::value_t::number_unsigned:
        WriteInteger(out, value.get<uint64_t>());
        return;
    case Json::value_t::boolean:
        out.append(value.get<bool>() ? "true" : "false");
        return;
    case Json::value_t::null:
        out.append("null");
        return;
    default: // floats, binary, discarded: the library's own form
        out.append(value.dump());
        return;
    }
}
} // namespace

std::string PrettySaveText(const Json& json)
{
    std::string out;
    // Spares regrowth for texts up to 64 KiB; longer ones still grow as needed.
    out.reserve(64 * 1024);
    Write(out, json, 0);
    return out;
}

} // namespace ExpansionMap
