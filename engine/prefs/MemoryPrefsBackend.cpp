/*
 * Keeps preferences in an ordered map and changes it in place, so a batch is simply its changes
 * run in order through the same single-key calls, and a later change to a key wins.
 */
#include "engine/prefs/MemoryPrefsBackend.h"

namespace lumar::prefs
{
PrefRead MemoryPrefsBackend::Lookup(std::string_view key)
{
    auto it = values_.find(key);
    if (it == values_.end())
        return {};
    return {ReadStatus::Found, it->second};
}

bool MemoryPrefsBackend::Write(std::string_view key, const PrefValue& value)
{
    values_.insert_or_assign(std::string(key), value);
    return true;
}

bool MemoryPrefsBackend::Delete(std::string_view key)
{
    // Deleting a missing key changes nothing and still succeeds.
    if (auto it = values_.find(key); it != values_.end())
        values_.erase(it);
    return true;
}

bool MemoryPrefsBackend::DeleteAll()
{
    values_.clear();
    return true;
}

bool MemoryPrefsBackend::WriteMany(std::span<const PrefChange> changes)
{
    for (const PrefChange& change : changes)
    {
        if (change.value)
            Write(change.key, *change.value);
        else
            Delete(change.key);
    }
    return true;
}

bool MemoryPrefsBackend::Copy(std::string_view from, std::string_view to)
{
    auto it = values_.find(from);
    if (it == values_.end())
        return false;
    // Copied out first, so that Write does not get a reference into the map it is changing, as
    // when both keys are the same.
    PrefValue value = it->second;
    return Write(to, value);
}
} // namespace lumar::prefs
