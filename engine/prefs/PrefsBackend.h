#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace lumar::prefs
{
// One stored preference value: an int, a float or a string.
using PrefValue = std::variant<int, float, std::string>;

// Storage behind PlayerPrefs. Each Write/Delete/DeleteAll is durable and atomic on its own:
// after a crash a key holds its complete old or complete new value. Calls return false (and log)
// when the storage failed; reads of a failed store give nullopt.
class PrefsBackend
{
public:
    virtual ~PrefsBackend() = default;
    virtual std::optional<PrefValue> Read(std::string_view key) = 0;
    virtual bool Write(std::string_view key, const PrefValue& value) = 0;
    virtual bool Delete(std::string_view key) = 0;
    virtual bool DeleteAll() = 0;
    // Makes everything written so far durable (writes already are; a checkpoint at most).
    virtual bool Flush() = 0;
};
} // namespace lumar::prefs
