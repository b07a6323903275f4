#pragma once

#include <memory>

#include "engine/prefs/MemoryPrefsBackend.h"
#include "engine/prefs/PlayerPrefs.h"

namespace lumar::testing
{
// Gives PlayerPrefs a fresh in-memory store for the life of this object, so a test never reads
// or writes the player's real preferences file. Back to the default file store afterwards.
class ScopedMemoryPrefs
{
public:
    ScopedMemoryPrefs() { prefs::PlayerPrefs::SetBackend(std::make_unique<prefs::MemoryPrefsBackend>()); }
    ~ScopedMemoryPrefs() { prefs::PlayerPrefs::SetBackend(nullptr); }
    ScopedMemoryPrefs(const ScopedMemoryPrefs&) = delete;
    ScopedMemoryPrefs& operator=(const ScopedMemoryPrefs&) = delete;
};
} // namespace lumar::testing
