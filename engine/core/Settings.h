#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lumar
{
// Deployment settings (server addresses, keys, tokens, pins), read in layers, later wins:
//   1. <content root>/settings.json             defaults shipped with the game
//   2. $XDG_CONFIG_HOME/lumar/settings.json      (~/.config/lumar/settings.json) user override
//   3. LUMAR_<KEY> environment variables        key upper-cased, '.' and '-' as '_'
//   4. --set key=value on the command line
// Files hold one flat JSON object of scalar values. Values are never logged, only key names.
class Settings
{
public:
    // Loads every layer; call once at start-up (later calls reload). Without a call, the
    // first lookup loads layers 1-3.
    static void Load(int argc, char** argv);
    static void Load(const std::vector<std::string>& args);

    static bool Has(std::string_view key);
    // The value as text (numbers and booleans in their JSON text); nullopt when not set.
    static std::optional<std::string> Get(std::string_view key);
    static std::string GetString(std::string_view key, std::string_view fallback = {});
    // Fallback when missing or not a number.
    static long long GetInt(std::string_view key, long long fallback = 0);
    static double GetDouble(std::string_view key, double fallback = 0.0);
    // true/false, 1/0, yes/no, on/off; fallback otherwise.
    static bool GetBool(std::string_view key, bool fallback = false);

    // Sets a value above every layer (tests, tools).
    static void Set(std::string key, std::string value);
    // Forgets everything loaded or set; the next lookup loads again.
    static void Reset();
    // The user's settings file (layer 2; it need not exist); empty without XDG_CONFIG_HOME and HOME.
    static std::filesystem::path UserFile();
    // Names of every known key, sorted.
    static std::vector<std::string> Keys();
};
} // namespace lumar
