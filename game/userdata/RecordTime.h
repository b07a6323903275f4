#pragma once

#include <cstdint>

#include "engine/compat/TimeSpan.h"
#include "game/userdata/ServerTime.h"

namespace ExpansionMap::RecordTime
{
// The time rules shared by the saved records: now in ticks of the game clock, and table durations
// (float seconds, after any factor) cut toward zero to whole seconds.
inline constexpr int64_t kTicksPerSecond = 10'000'000;

inline int64_t Now()
{
    return ServerTime::CurrentTicks();
}

inline bool HasServerTime()
{
    return ServerTime::HasServerTime();
}

// Ticks of x seconds, cut toward zero.
inline int64_t Seconds(float seconds)
{
    return static_cast<int64_t>(seconds) * kTicksPerSecond;
}

// (end - start) in float seconds.
inline float ToSeconds(int64_t ticks)
{
    return static_cast<float>(static_cast<double>(ticks) / static_cast<double>(kTicksPerSecond));
}

inline float Remaining(int64_t end)
{
    const float left = ToSeconds(end - Now());
    return left > 0.0f ? left : 0.0f;
}

} // namespace ExpansionMap::RecordTime
