// The settings file reader: the user's settings.json, read as the game reads it at start-up.
#include <cctype>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include <nlohmann/json.hpp>
#include <spdlog/spdlog.h>

#include "engine/core/Log.h"
#include "engine/core/Settings.h"
#include "fuzz/FuzzSupport.h"

namespace
{
std::filesystem::path gDir;
std::filesystem::path gFile;
std::vector<std::string> gLogLines;

// The variable that would override the key (LUMAR_ + key upper-cased, '.' and '-' as '_').
bool HasEnvironmentOverride(std::string_view key)
{
    std::string name = "LUMAR_";
    for (char c : key)
        name += (c == '.' || c == '-') ? '_' : static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return name.find('\0') != std::string::npos || std::getenv(name.c_str()) != nullptr;
}

bool IsInSomeKey(const nlohmann::ordered_json& object, const std::string& text)
{
    for (const auto& [key, value] : object.items())
        if (key.find(text) != std::string::npos)
            return true;
    return false;
}

// A number reads back as its JSON text and as the same double (and integer, where it is one).
void CheckNumber(const std::string& key, const nlohmann::ordered_json& value,
                 const std::optional<std::string>& read)
{
    FUZZ_CHECK(read == value.dump());
    FUZZ_CHECK(lumar::Settings::GetDouble(key, -1.5) == value.get<double>());
    const long long asInt = lumar::Settings::GetInt(key, -7);
    if (value.is_number_unsigned())
    {
        const auto whole = value.get<unsigned long long>();
        if (whole <= static_cast<unsigned long long>(std::numeric_limits<long long>::max()))
            FUZZ_CHECK(asInt == static_cast<long long>(whole));
    }
    else if (value.is_number_integer())
        FUZZ_CHECK(asInt == value.get<long long>());
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    spdlog::set_level(spdlog::level::off);
    // Keep the engine's log lines for the check below, but off the terminal.
    lumar::Log::SetLevel(lumar::LogLevel::Debug);
    spdlog::get("lumar")->sinks().clear();
    lumar::Log::AddListener([](lumar::LogLevel, std::string_view text) { gLogLines.emplace_back(text); });

    char pattern[] = "/tmp/lumar-fuzz-settings-XXXXXX";
    const char* dir = mkdtemp(pattern);
    if (dir == nullptr)
        std::abort();
    gDir = dir;
    // Gone after a normal end; a crash leaves it, with the input that crashed in settings.json.
    std::atexit(
        []
        {
            std::error_code ignored;
            std::filesystem::remove_all(gDir, ignored);
        });
    std::filesystem::create_directories(gDir / "config");
    setenv("LUMAR_CONTENT_DIR", dir, 1);
    setenv("XDG_CONFIG_HOME", (gDir / "config").c_str(), 1);
    gFile = gDir / "settings.json";
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    {
        std::ofstream out(gFile, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    gLogLines.clear();
    lumar::Settings::Reset();
    lumar::Settings::Load(std::vector<std::string>{});
    for (const std::string& key : lumar::Settings::Keys())
        FUZZ_CHECK(lumar::Settings::Get(key).has_value());

    const auto json = nlohmann::ordered_json::parse(data, data + size, nullptr, false);
    if (json.is_discarded() || !json.is_object())
        return 0;
    for (const auto& [key, value] : json.items())
    {
        if (HasEnvironmentOverride(key))
            continue;
        const std::optional<std::string> read = lumar::Settings::Get(key);
        if (value.is_string())
            FUZZ_CHECK(read == value.get<std::string>());
        else if (value.is_boolean())
        {
            FUZZ_CHECK(read == value.dump());
            FUZZ_CHECK(lumar::Settings::GetBool(key, !value.get<bool>()) == value.get<bool>());
        }
        else if (value.is_number())
            CheckNumber(key, value, read);
        else if (value.is_null())
            FUZZ_CHECK(!read.has_value());
        // A value, which may be a secret, never reaches the log.
        if (value.is_string() && value.get_ref<const std::string&>().size() >= 12)
        {
            const std::string& text = value.get_ref<const std::string&>();
            // Key names and the file name are logged; a value that is part of one is not a leak.
            if (gFile.string().find(text) != std::string::npos || IsInSomeKey(json, text))
                continue;
            for (const std::string& line : gLogLines)
                FUZZ_CHECK(line.find(text) == std::string::npos);
        }
    }
    return 0;
}
