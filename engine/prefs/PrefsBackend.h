#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace lumar::prefs
{
// One stored preference value: an int, a float or a string.
using PrefValue = std::variant<int, float, std::string>;

enum class ReadStatus
{
    Found,
    Missing,
    Failed // the store could not be read (not open, I/O error, an unknown stored type)
};

struct PrefRead
{
    ReadStatus status = ReadStatus::Missing;
    std::optional<PrefValue> value; // set when Found
};

// One change of a batch: the value to store under the key, or nullopt to delete the key.
struct PrefChange
{
    std::string key;
    std::optional<PrefValue> value;
};

// Storage behind PlayerPrefs. Each Write/Delete/DeleteAll/WriteMany is durable and atomic on its own:
// after a crash a key holds its complete old or complete new value, and a batch is applied wholly or
// not at all. Calls return false (and log) when the storage failed; lastError() then says why.
class PrefsBackend
{
public:
    virtual ~PrefsBackend() = default;
    virtual PrefRead Lookup(std::string_view key) = 0;
    // The stored value; nullopt when missing or unreadable.
    std::optional<PrefValue> Read(std::string_view key) { return Lookup(key).value; }
    virtual bool Write(std::string_view key, const PrefValue& value) = 0;
    virtual bool Delete(std::string_view key) = 0;
    virtual bool DeleteAll() = 0;
    // Applies the changes in order, in one transaction.
    virtual bool WriteMany(std::span<const PrefChange> changes) = 0;
    // Stores the value of `from`, whatever its type, under `to` as well; false when `from` is missing
    // or the store failed.
    virtual bool Copy(std::string_view from, std::string_view to) = 0;
    // Makes everything written so far durable (writes already are; a checkpoint at most).
    virtual bool Flush() = 0;
    // Where the values live, for log lines: the file, or "memory".
    virtual std::string location() const = 0;
    // Why the last failed call failed; empty before any failure.
    const std::string& lastError() const { return lastError_; }

protected:
    std::string lastError_;
};
} // namespace lumar::prefs
