#pragma once

#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "engine/prefs/PrefsBackend.h"

namespace lumar::prefs
{
// The player's key-value preferences: ints, floats and strings by key. By default stored in
// "<Application::persistentDataPath()>/prefs.sqlite" (opened on first use); every Set is written
// through at once as one transaction, so Save is only a checkpoint.
// A Get of a missing key, or of a key holding another type, returns the fallback; Lookup tells these
// cases apart. Setters return false when the store failed (the backend has logged it).
class PlayerPrefs
{
public:
    static bool SetInt(std::string_view key, int value);
    static int GetInt(std::string_view key, int fallback = 0);
    static bool SetFloat(std::string_view key, float value);
    static float GetFloat(std::string_view key, float fallback = 0.0f);
    static bool SetString(std::string_view key, std::string_view value);
    static std::string GetString(std::string_view key, std::string_view fallback = {});
    static bool HasKey(std::string_view key);
    static bool DeleteKey(std::string_view key);
    static bool DeleteAll();
    static bool Save();

    // The stored value of any type, or why there is none.
    static PrefRead Lookup(std::string_view key);
    // Sets and deletes several keys in one transaction: after a crash all of them or none are applied.
    static bool WriteMany(std::span<const PrefChange> changes);
    // Stores the value of `from` (any type) under `to` too; false when `from` is missing or the store failed.
    static bool Copy(std::string_view from, std::string_view to);
    // The store's file (or "memory") and the reason of its last failure, for log lines.
    static std::string Location();
    static std::string LastError();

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
