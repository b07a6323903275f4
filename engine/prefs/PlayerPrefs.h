#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "engine/prefs/PrefsBackend.h"

namespace lumar::prefs
{
// The player's key-value preferences: ints, floats and strings by key. By default stored in
// "<Application::persistentDataPath()>/prefs.sqlite" (opened on first use); every Set is written
// through at once as one transaction, so Save is only a checkpoint.
// A Get of a missing key, or of a key holding another type, returns the fallback.
class PlayerPrefs
{
public:
    static void SetInt(std::string_view key, int value);
    static int GetInt(std::string_view key, int fallback = 0);
    static void SetFloat(std::string_view key, float value);
    static float GetFloat(std::string_view key, float fallback = 0.0f);
    static void SetString(std::string_view key, std::string_view value);
    static std::string GetString(std::string_view key, std::string_view fallback = {});
    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();
    static void Save();

    // Replaces the store (tests: a MemoryPrefsBackend). nullptr: back to the default file store,
    // reopened on next use.
    static void SetBackend(std::unique_ptr<PrefsBackend> backend);
    // Uses a SQLite store in this file (tests, tools).
    static void SetFile(std::filesystem::path file);
    // The default store's file for the current data folder.
    static std::filesystem::path DefaultFile();
};
} // namespace lumar::prefs

namespace lumar
{
using prefs::PlayerPrefs;
}
