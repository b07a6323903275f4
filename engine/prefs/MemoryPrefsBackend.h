/*
 * Declares a store whose values live exactly as long as the object, so Flush has nothing to do and
 * reports success.
 */
#pragma once

#include <map>
#include <string>

#include "engine/prefs/PrefsBackend.h"

namespace lumar::prefs
{
// Preferences kept in memory only: for unit tests. Never fails.
class MemoryPrefsBackend : public PrefsBackend
{
public:
    PrefRead Lookup(std::string_view key) override;
    bool Write(std::string_view key, const PrefValue& value) override;
    bool Delete(std::string_view key) override;
    bool DeleteAll() override;
    bool WriteMany(std::span<const PrefChange> changes) override;
    bool Copy(std::string_view from, std::string_view to) override;
    bool Flush() override { return true; }
    std::string location() const override { return "memory"; }

private:
    // std::less<> lets find take a string_view directly, without building a std::string for each
    // lookup.
    std::map<std::string, PrefValue, std::less<>> values_;
};
} // namespace lumar::prefs
