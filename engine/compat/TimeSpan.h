#pragma once

#include <compare>
#include <cstdint>

namespace lumar::compat
{
// A signed duration in ticks of 100 ns, with the parts and totals of .NET's TimeSpan.
class TimeSpan
{
public:
    static constexpr int64_t kTicksPerMillisecond = 10'000;
    static constexpr int64_t kTicksPerSecond = 10'000'000;
    static constexpr int64_t kTicksPerMinute = 60 * kTicksPerSecond;
    static constexpr int64_t kTicksPerHour = 60 * kTicksPerMinute;
    static constexpr int64_t kTicksPerDay = 24 * kTicksPerHour;

    constexpr TimeSpan() = default;
    constexpr explicit TimeSpan(int64_t tickCount) : ticks(tickCount) {}
    // hours:minutes:seconds, as new TimeSpan(h, m, s).
    constexpr TimeSpan(int64_t hours, int64_t minutes, int64_t seconds)
        : ticks((hours * 3600 + minutes * 60 + seconds) * kTicksPerSecond)
    {
    }

    static constexpr TimeSpan FromTicks(int64_t ticks) { return TimeSpan(ticks); }
    // A whole number of seconds or milliseconds (no rounding involved).
    static constexpr TimeSpan FromSeconds(int64_t seconds) { return TimeSpan(seconds * kTicksPerSecond); }
    static constexpr TimeSpan FromMilliseconds(int64_t ms) { return TimeSpan(ms * kTicksPerMillisecond); }

    constexpr int64_t Ticks() const { return ticks; }

    // Parts, each truncated toward zero and carrying the span's sign (Days, Hours 0..23, ...).
    constexpr int Days() const { return static_cast<int>(ticks / kTicksPerDay); }
    constexpr int Hours() const { return static_cast<int>(ticks / kTicksPerHour % 24); }
    constexpr int Minutes() const { return static_cast<int>(ticks / kTicksPerMinute % 60); }
    constexpr int Seconds() const { return static_cast<int>(ticks / kTicksPerSecond % 60); }
    constexpr int Milliseconds() const { return static_cast<int>(ticks / kTicksPerMillisecond % 1000); }

    // Totals as doubles: the ticks times the reciprocal of the unit, as the runtime computes them.
    constexpr double TotalDays() const { return static_cast<double>(ticks) * (1.0 / kTicksPerDay); }
    constexpr double TotalHours() const { return static_cast<double>(ticks) * (1.0 / kTicksPerHour); }
    constexpr double TotalMinutes() const { return static_cast<double>(ticks) * (1.0 / kTicksPerMinute); }
    constexpr double TotalSeconds() const { return static_cast<double>(ticks) * (1.0 / kTicksPerSecond); }
    constexpr double TotalMilliseconds() const
    {
        return static_cast<double>(ticks) * (1.0 / kTicksPerMillisecond);
    }

    constexpr TimeSpan operator+(TimeSpan other) const { return TimeSpan(ticks + other.ticks); }
    constexpr TimeSpan operator-(TimeSpan other) const { return TimeSpan(ticks - other.ticks); }
    constexpr TimeSpan operator-() const { return TimeSpan(-ticks); }
    constexpr auto operator<=>(const TimeSpan&) const = default;

private:
    int64_t ticks = 0;
};
} // namespace lumar::compat
