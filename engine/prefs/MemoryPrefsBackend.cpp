#include "engine/prefs/MemoryPrefsBackend.h"

namespace lumar::prefs
{
std::optional<PrefValue> MemoryPrefsBackend::Read(std::string_view key)
{
    auto it = values_.find(key);
    if (it == values_.end())
        return std::nullopt;
    return it->second;
}

bool MemoryPrefsBackend::Write(std::string_view key, const PrefValue& value)
{
    values_.insert_or_assign(std::string(key), value);
    return true;
}

bool MemoryPrefsBackend::Delete(std::string_view key)
{
    if (auto it = values_.find(key); it != values_.end())
        values_.erase(it);
    return true;
}

bool MemoryPrefsBackend::DeleteAll()
{
    values_.clear();
    return true;
}
} // namespace lumar::prefs
