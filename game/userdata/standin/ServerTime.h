#pragma once

#include <cstdint>
#include <optional>

#include "engine/compat/DateTime.h"

namespace ExpansionMap::standin
{

// Stand-in of the synchronised game clock until the server client provides it: the server time
// set at login advanced by a steady clock, or the device's local time when never synchronised.
// Tests may pin "now".
class ServerTime
{
public:
    // Now: UTC when synchronised, local otherwise (or the pinned test time).
    static lumar::compat::DateTime CurrentTime();
    static int64_t CurrentTicks() { return CurrentTime().Ticks(); }
    static bool HasServerTime();

    // Synchronises the clock to the server's milliseconds since the epoch.
    static void SetServerTime(int64_t unixMilliseconds);
    // Forgets the synchronisation.
    static void Reset();
    // Pins now (nullopt releases it); hasServerTime says whether the pinned clock counts as synchronised.
    static void SetTestTime(std::optional<lumar::compat::DateTime> now, bool hasServerTime = true);
};

} // namespace ExpansionMap::standin
