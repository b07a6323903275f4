#pragma once

#include <map>
#include <string>

#include "engine/prefs/PrefsBackend.h"

namespace lumar::prefs
{
// Preferences kept in memory only: for unit tests.
class MemoryPrefsBackend final : public PrefsBackend
{
public:
    std::optional<PrefValue> Read(std::string_view key) override;
    bool Write(std::string_view key, const PrefValue& value) override;
    bool Delete(std::string_view key) override;
    bool DeleteAll() override;
    bool Flush() override { return true; }

private:
    std::map<std::string, PrefValue, std::less<>> values_;
};
} // namespace lumar::prefs
