#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/compat/TimeSpan.h"

namespace lumar::compat
{
// DateTimeKind with the runtime's values.
enum class DateTimeKind
{
    Unspecified = 0,
    Utc = 1,
    Local = 2
};

// A .NET DateTime: ticks of 100 ns since 0001-01-01 00:00:00 (proleptic Gregorian) and a kind.
// Local means the process's time zone (TZ), converted through the C library's zone data.
// Comparisons and differences look at the ticks only, whatever the kinds, as .NET does.
class DateTime
{
public:
    static constexpr int64_t kMinTicks = 0;
    static constexpr int64_t kMaxTicks = 3'155'378'975'999'999'999;     // 9999-12-31 23:59:59.9999999
    static constexpr int64_t kUnixEpochTicks = 621'355'968'000'000'000; // 1970-01-01

    constexpr DateTime() = default;
    // ticks are clamped into kMinTicks..kMaxTicks.
    constexpr DateTime(int64_t tickCount, DateTimeKind dateKind)
        : ticks(tickCount < kMinTicks ? kMinTicks : (tickCount > kMaxTicks ? kMaxTicks : tickCount)),
          kind(dateKind)
    {
    }

    // The calendar date and time; nullopt when a field is out of range (month 13, 31 April, hour 24, ...).
    static std::optional<DateTime> FromParts(int year, int month, int day, int hour, int minute, int second,
                                             DateTimeKind kind);
    // The system clock now: DateTime.UtcNow and DateTime.Now.
    static DateTime UtcNow();
    static DateTime Now();
    // The UTC moment of milliseconds since 1970-01-01 (DateTimeOffset.FromUnixTimeMilliseconds),
    // clamped into the range.
    static DateTime FromUnixMilliseconds(int64_t milliseconds);

    constexpr int64_t Ticks() const { return ticks; }
    constexpr DateTimeKind Kind() const { return kind; }
    // Milliseconds since 1970-01-01 of these ticks (kind not looked at).
    int64_t ToUnixMilliseconds() const;

    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const { return static_cast<int>(ticks / TimeSpan::kTicksPerHour % 24); }
    int Minute() const { return static_cast<int>(ticks / TimeSpan::kTicksPerMinute % 60); }
    int Second() const { return static_cast<int>(ticks / TimeSpan::kTicksPerSecond % 60); }
    int Millisecond() const { return static_cast<int>(ticks / TimeSpan::kTicksPerMillisecond % 1000); }
    // Midnight of the same day, same kind.
    DateTime Date() const { return DateTime(ticks - ticks % TimeSpan::kTicksPerDay, kind); }

    // Same ticks, other kind (DateTime.SpecifyKind).
    DateTime SpecifyKind(DateTimeKind newKind) const { return DateTime(ticks, newKind); }
    // To UTC / to local time; an unspecified value counts as local for ToUniversalTime and as UTC for
    // ToLocalTime, as in .NET. Results beyond the range are clamped to it.
    DateTime ToUniversalTime() const;
    DateTime ToLocalTime() const;

    // Results beyond the range are clamped to it, whatever the size of the step.
    DateTime AddTicks(int64_t delta) const;
    DateTime AddSeconds(int64_t seconds) const;
    DateTime operator+(TimeSpan span) const { return AddTicks(span.Ticks()); }
    DateTime operator-(TimeSpan span) const;
    TimeSpan operator-(const DateTime& other) const { return TimeSpan(ticks - other.ticks); }
    bool operator==(const DateTime& other) const { return ticks == other.ticks; }
    auto operator<=>(const DateTime& other) const { return ticks <=> other.ticks; }

    // DateTime.ToBinary: UTC sets bit 62 over the ticks; local stores the UTC ticks with bit 63 set;
    // unspecified is the bare ticks.
    int64_t ToBinary() const;
    // DateTime.FromBinary; nullopt for data whose ticks lie outside the range (.NET throws).
    static std::optional<DateTime> FromBinary(int64_t data);

    // The saved text form "yyyy-MM-ddTHH:mm:ss": UTC with a trailing "Z", local converted to UTC with
    // "Z", unspecified without suffix. Fractions of a second are dropped.
    std::string ToSortableText() const;
    // Reads the text form back: with "Z" a UTC value, without an unspecified one; nullopt otherwise.
    static std::optional<DateTime> ParseSortable(std::string_view text);

    // Offset of local time from UTC at a UTC moment, and for a local wall-clock time (an ambiguous or
    // skipped wall-clock time takes the standard-time offset). In ticks.
    static int64_t LocalOffsetAtUtc(int64_t utcTicks);
    static int64_t LocalOffsetAtLocal(int64_t localTicks);

private:
    int64_t ticks = 0;
    DateTimeKind kind = DateTimeKind::Unspecified;
};
} // namespace lumar::compat
