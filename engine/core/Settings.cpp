/*
 * Resolves text settings from several layers held in one mutex-guarded state. Loading fills one
 * map from the two files and another from the command line, while values set by code live in a
 * third map that a reload leaves alone. Lookups go from the strongest layer to the weakest and
 * stop at the first hit; the environment is asked anew each time and not stored. The typed getters
 * all build on Get and convert its text, falling back when the whole text does not fit the type.
 */
#include "engine/core/Settings.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdlib>
#include <fstream>
#include <map>
#include <mutex>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/core/ContentFolder.h"
#include "engine/core/Log.h"

namespace lumar
{
namespace
{
struct SettingsState
{
    // Guards every other member. It is not recursive, so code that already holds it must not call
    // Get, Keys or another function that locks it.
    std::mutex mutex;
    bool loaded = false;
    std::map<std::string, std::string, std::less<>> files;       // layers 1 and 2
    std::map<std::string, std::string, std::less<>> commandLine; // layer 4
    std::map<std::string, std::string, std::less<>> overrides;   // Set()
};

SettingsState& State()
{
    static SettingsState state;
    return state;
}

// For example, "net.host-name" becomes LUMAR_NET_HOST_NAME. The mapping cannot be reversed: "a.b",
// "a-b" and "a_b" share one variable.
std::string EnvName(std::string_view key)
{
    std::string name = "LUMAR_";
    // The cast to unsigned char matters because toupper is undefined for negative values other
    // than EOF, which a plain char may hold.
    for (char c : key)
        name += (c == '.' || c == '-') ? '_' : static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return name;
}

// Records the byte offset where the parser gives up.
class ErrorPosition : public nlohmann::json_sax<nlohmann::ordered_json>
{
public:
    std::size_t byte = 0;
    // The value callbacks return true to keep the parser going, since only the error position is
    // of interest.
    bool null() override { return true; }
    bool boolean(bool) override { return true; }
    bool number_integer(number_integer_t) override { return true; }
    bool number_unsigned(number_unsigned_t) override { return true; }
    bool number_float(number_float_t, const string_t&) override { return true; }
    bool string(string_t&) override { return true; }
    bool binary(binary_t&) override { return true; }
    bool start_object(std::size_t) override { return true; }
    bool key(string_t&) override { return true; }
    bool end_object() override { return true; }
    bool start_array(std::size_t) override { return true; }
    bool end_array() override { return true; }
    bool parse_error(std::size_t position, const std::string&,
                     const nlohmann::ordered_json::exception&) override
    {
        byte = position;
        return false;
    }
};

// Byte offset of the first JSON error in `text` (syntax, or a number out of range).
std::size_t ErrorByte(const std::string& text)
{
    // This is a second pass over the text, made only after the normal parse has failed, because
    // that parse reports failure without a position.
    ErrorPosition position;
    nlohmann::ordered_json::sax_parse(text, &position);
    return position.byte;
}

// Merges one file over what the map already holds, so the order of calls decides which file wins.
// A file that cannot be opened changes nothing and is not reported.
void ReadFile(const std::filesystem::path& file, std::map<std::string, std::string, std::less<>>& into)
{
    std::ifstream in(file, std::ios::binary);
    if (!in)
        return;
    std::stringstream buffer;
    buffer << in.rdbuf();
    const std::string text = std::move(buffer).str();
    // Every JSON error (syntax, a number out of range, ...) drops the file as a whole. The parser's
    // messages quote file text, which may hold secrets: log the position only.
    nlohmann::ordered_json j = nlohmann::ordered_json::parse(text, nullptr, false);
    if (j.is_discarded())
    {
        Log::Error("settings: {} is not valid JSON (byte {}); ignored", file.string(), ErrorByte(text));
        return;
    }
    if (!j.is_object())
    {
        Log::Error("settings: {} is not a JSON object; ignored", file.string());
        return;
    }
    // A null removes the key, which lets the user file cancel a shipped default. Arrays and
    // objects are skipped, so a value from an earlier file stays. Numbers keep their JSON form:
    // 5.0 is stored as "5.0", which GetDouble accepts but GetInt answers with its fallback.
    for (auto& [key, value] : j.items())
    {
        if (value.is_string())
            into[key] = value.get<std::string>();
        else if (value.is_number() || value.is_boolean())
            into[key] = value.dump();
        else if (value.is_null())
            into.erase(key);
        else
            Log::Warning("settings: {} in {} is not a scalar value; ignored", key, file.string());
    }
}

std::filesystem::path DefaultsFile()
{
    const ContentFolder::Search content = ContentFolder::Find();
    return content.found.empty() ? std::filesystem::path() : content.found / "settings.json";
}

// The caller must hold the mutex. The file and command-line maps are rebuilt from nothing, so keys
// dropped from a file disappear on reload.
void LoadLocked(SettingsState& s, const std::vector<std::string>& args)
{
    s.files.clear();
    s.commandLine.clear();
    if (auto defaults = DefaultsFile(); !defaults.empty())
        ReadFile(defaults, s.files);
    if (auto user = Settings::UserFile(); !user.empty())
        ReadFile(user, s.files);
    for (std::size_t i = 0; i < args.size(); ++i)
    {
        std::string_view pair;
        // The two-argument form consumes the following argument as well, so that one is not
        // examined as an option itself.
        if (args[i] == "--set" && i + 1 < args.size())
            pair = args[++i];
        else if (args[i].rfind("--set=", 0) == 0)
            pair = std::string_view(args[i]).substr(6);
        else
            continue;
        // The split is at the first '=', so "url=a=b" gives key "url" and value "a=b". An empty
        // value is accepted, an empty key is not.
        auto eq = pair.find('=');
        if (eq == std::string_view::npos || eq == 0)
        {
            Log::Warning("settings: --set needs key=value");
            continue;
        }
        std::string key(pair.substr(0, eq));
        s.commandLine[key] = std::string(pair.substr(eq + 1));
        Log::Info("settings: {} set on the command line", key);
    }
    s.loaded = true;
}

void EnsureLoaded(SettingsState& s)
{
    // Runs with the mutex held. With no arguments to pass on, the command-line layer stays empty
    // until Load is called.
    if (!s.loaded)
        LoadLocked(s, {});
}
} // namespace

void Settings::Load(int argc, char** argv)
{
    std::vector<std::string> args;
    // Starts at 1 because argv[0] is the program name.
    for (int i = 1; i < argc; ++i)
        args.emplace_back(argv[i]);
    Load(args);
}

void Settings::Load(const std::vector<std::string>& args)
{
    SettingsState& s = State();
    std::lock_guard lock(s.mutex);
    LoadLocked(s, args);
}

std::optional<std::string> Settings::Get(std::string_view key)
{
    SettingsState& s = State();
    std::lock_guard lock(s.mutex);
    EnsureLoaded(s);
    if (auto it = s.overrides.find(key); it != s.overrides.end())
        return it->second;
    if (auto it = s.commandLine.find(key); it != s.commandLine.end())
        return it->second;
    // A variable that exists but is empty still counts as set and hides the file value.
    if (const char* env = std::getenv(EnvName(key).c_str()))
        return std::string(env);
    if (auto it = s.files.find(key); it != s.files.end())
        return it->second;
    return std::nullopt;
}

bool Settings::Has(std::string_view key)
{
    return Get(key).has_value();
}

std::string Settings::GetString(std::string_view key, std::string_view fallback)
{
    auto v = Get(key);
    return v ? *v : std::string(fallback);
}

long long Settings::GetInt(std::string_view key, long long fallback)
{
    auto v = Get(key);
    if (!v)
        return fallback;
    long long out = 0;
    auto r = std::from_chars(v->data(), v->data() + v->size(), out);
    // The number must use up the whole text: "42" gives 42, while "42ms", "+42", an empty text or
    // a value too large for long long gives the fallback.
    return r.ec == std::errc() && r.ptr == v->data() + v->size() ? out : fallback;
}

double Settings::GetDouble(std::string_view key, double fallback)
{
    auto v = Get(key);
    // Empty text needs its own test: strtod would stop at the start, which is also the end, and
    // the check below would accept it as 0.
    if (!v || v->empty())
        return fallback;
    char* end = nullptr;
    const double out = std::strtod(v->c_str(), &end);
    return end == v->c_str() + v->size() ? out : fallback;
}

bool Settings::GetBool(std::string_view key, bool fallback)
{
    auto v = Get(key);
    if (!v)
        return fallback;
    std::string t = *v;
    std::transform(t.begin(), t.end(), t.begin(), [](unsigned char c) { return std::tolower(c); });
    if (t == "true" || t == "1" || t == "yes" || t == "on")
        return true;
    if (t == "false" || t == "0" || t == "no" || t == "off")
        return false;
    return fallback;
}

void Settings::Set(std::string key, std::string value)
{
    SettingsState& s = State();
    std::lock_guard lock(s.mutex);
    // Nothing is loaded here; the first lookup still does that, and loading does not touch this
    // map.
    s.overrides[std::move(key)] = std::move(value);
}

void Settings::Reset()
{
    SettingsState& s = State();
    std::lock_guard lock(s.mutex);
    s.loaded = false;
    s.files.clear();
    s.commandLine.clear();
    s.overrides.clear();
}

std::filesystem::path Settings::UserFile()
{
    // A variable that is set but empty is treated like a missing one, which avoids building a path
    // relative to the working directory.
    if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg && *xdg)
        return std::filesystem::path(xdg) / "lumar" / "settings.json";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".config" / "lumar" / "settings.json";
    return {};
}

std::vector<std::string> Settings::Keys()
{
    SettingsState& s = State();
    std::lock_guard lock(s.mutex);
    EnsureLoaded(s);
    std::vector<std::string> keys;
    // Only stored layers contribute names. A key found in several maps is added several times, and
    // unique removes the repeats only because the sort has made them adjacent.
    for (auto* m : {&s.files, &s.commandLine, &s.overrides})
        for (auto& [k, v] : *m)
            keys.push_back(k);
    std::sort(keys.begin(), keys.end());
    keys.erase(std::unique(keys.begin(), keys.end()), keys.end());
    return keys;
}
} // namespace lumar
