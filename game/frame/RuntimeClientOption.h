#pragma once

#include <cstdint>
#include <string_view>

#include <nlohmann/json.hpp>

namespace ExpansionMap
{

// The run-time options the game server hands to each account (JSON text of the account). The byte
// switches count as on only when they hold exactly 1.
class RuntimeClientOption
{
public:
    // The defaults of this build (developer builds have their own, see PlatformUtil::IsEditor).
    RuntimeClientOption();

    // The defaults of a player's device (`editor` false) or of a developer build (`editor` true).
    static RuntimeClientOption Defaults(bool editor);

    // The record of the server's text: empty text gives the defaults; keys the text lacks keep
    // their defaults. Text that does not parse, is not a JSON object, or holds a value of the wrong
    // type or range for a key gives that key (or every key) its default and a log line.
    static RuntimeClientOption Create(std::string_view optionData);

    std::uint8_t debug_log = 0;            // 1: the engine's logger writes
    std::uint8_t error_log = 0;            // 0: the exception alert popup is not shown
    std::uint8_t test_ad = 0;              // 1: rewarded videos use test ad units
    std::uint8_t send_error = 0;           // 1: collected exception logs are sent to the server
    std::int32_t send_error_interval = 60; // least seconds between two such sends

private:
    void SetDefaults(bool editor);
};

void to_json(nlohmann::ordered_json& json, const RuntimeClientOption& option);
// Sets the members present in the object; throws nlohmann::json::exception on a wrong type.
void from_json(const nlohmann::ordered_json& json, RuntimeClientOption& option);

} // namespace ExpansionMap
