/*
 * Turns the server's JSON text into an option record, starting from the build's defaults and
 * overwriting only the values that can be used. Create handles unusable text by itself, then hands
 * an object to from_json, which passes each key through ReadMember. A bad value therefore costs
 * just its own key, not the rest.
 */
#include "game/frame/RuntimeClientOption.h"

#include <limits>
#include <string>

#include "engine/core/Log.h"

#include "game/frame/PlatformUtil.h"

namespace ExpansionMap
{
namespace
{

// Reads one integer member into `target` when the key is present and holds a value in range;
// logs and leaves the default otherwise.
template <class Int> void ReadMember(const nlohmann::ordered_json& json, const char* key, Int& target)
{
    const auto it = json.find(key);
    if (it == json.end())
    {
        return;
    }
    // Holds for signed and unsigned integers alike; 1.0, true and "1" fail here and leave the
    // default.
    if (!it->is_number_integer())
    {
        lumar::Log::Warning("runtime client option {}: not an integer, default kept", key);
        return;
    }
    // Values above the int64 maximum are capped first, since converting them directly would wrap:
    // 18446744073709551615 would become -1, which the int32 field would accept. Capped, it fails
    // the range check for both field widths.
    const auto value =
        it->is_number_unsigned() && it->get<std::uint64_t>() >
                                        static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())
            ? std::numeric_limits<std::int64_t>::max()
            : it->get<std::int64_t>();
    if (value < static_cast<std::int64_t>(std::numeric_limits<Int>::min()) ||
        value > static_cast<std::int64_t>(std::numeric_limits<Int>::max()))
    {
        lumar::Log::Warning("runtime client option {}: {} out of range, default kept", key, value);
        return;
    }
    target = static_cast<Int>(value);
}

} // namespace

RuntimeClientOption::RuntimeClientOption()
{
    SetDefaults(PlatformUtil::IsEditor());
}

void RuntimeClientOption::SetDefaults(bool editor)
{
    debug_log = editor ? 1 : 0;
    error_log = editor ? 1 : 0;
    test_ad = editor ? 1 : 0;
    send_error = 0;
    send_error_interval = editor ? 1 : 60;
}

RuntimeClientOption RuntimeClientOption::Defaults(bool editor)
{
    RuntimeClientOption option;
    // Overwrites all five members, so the argument wins over the build's defaults set by the
    // constructor.
    option.SetDefaults(editor);
    return option;
}

RuntimeClientOption RuntimeClientOption::Create(std::string_view optionData)
{
    RuntimeClientOption option;
    if (optionData.empty())
    {
        return option;
    }
    // With exceptions turned off, bad text yields a discarded value instead of a throw, which the
    // next check catches.
    const nlohmann::ordered_json json = nlohmann::ordered_json::parse(optionData, nullptr, false);
    if (json.is_discarded() || !json.is_object())
    {
        lumar::Log::Warning("runtime client option: malformed text ({} bytes), defaults used",
                            optionData.size());
        return option;
    }
    from_json(json, option);
    return option;
}

void to_json(nlohmann::ordered_json& json, const RuntimeClientOption& option)
{
    json = nlohmann::ordered_json::object();
    json["debug_log"] = option.debug_log;
    json["error_log"] = option.error_log;
    json["test_ad"] = option.test_ad;
    json["send_error"] = option.send_error;
    json["send_error_interval"] = option.send_error_interval;
}

void from_json(const nlohmann::ordered_json& json, RuntimeClientOption& option)
{
    // Create has already ruled this out; the throw serves direct callers, such as a
    // JsonManager::Deserialize of this type.
    if (!json.is_object())
    {
        throw nlohmann::ordered_json::type_error::create(302, "RuntimeClientOption needs a JSON object",
                                                         &json);
    }
    ReadMember(json, "debug_log", option.debug_log);
    ReadMember(json, "error_log", option.error_log);
    ReadMember(json, "test_ad", option.test_ad);
    ReadMember(json, "send_error", option.send_error);
    ReadMember(json, "send_error_interval", option.send_error_interval);
}

} // namespace ExpansionMap
