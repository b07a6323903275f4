/*
 * Turns tick counts into calendar fields, local time, a binary form and text, and back. Calendar
 * work goes through a day number counted from 1970-01-01, shifted to and from the day count of the
 * ticks. Local conversions ask the C library for the zone at a UTC moment, so going from
 * wall-clock time to UTC means searching for an offset that agrees with itself. Arithmetic past
 * the range ends at the nearest limit, while calendar fields, binary data and text that don't fit
 * give nullopt.
 */
#include "engine/compat/DateTime.h"

#include <chrono>
#include <cstdio>
#include <ctime>

namespace lumar::compat
{
namespace
{
// kMaxTicks is about 3.16e18 and 2^62 about 4.61e18, so ticks fit the low 62 bits, the top two are
// free for the kind, and the gap above kMaxTicks can hold wrapped negative values.
constexpr uint64_t kTicksMask = 0x3FFF'FFFF'FFFF'FFFFULL;
constexpr uint64_t kUtcFlag = 0x4000'0000'0000'0000ULL;
constexpr uint64_t kLocalFlag = 0x8000'0000'0000'0000ULL;
constexpr int64_t kTicksCeiling = 0x4000'0000'0000'0000LL;
constexpr int64_t kDaysTo1970 = 719'162; // days from 0001-01-01 to 1970-01-01

// Rounds toward negative infinity, where plain division rounds toward zero: one tick before 1970
// falls in second -1, not second 0.
int64_t FloorDiv(int64_t a, int64_t b)
{
    int64_t q = a / b;
    if ((a % b != 0) && ((a < 0) != (b < 0)))
        --q;
    return q;
}

// Days since 1970-01-01 of a proleptic Gregorian date, and back (H. Hinnant's civil algorithms).
int64_t DaysFromCivil(int64_t y, int m, int d)
{
    // Years are counted from March, so a leap day comes last and needs no special case. 1970-01-01
    // becomes year 1969 with era 4, yoe 369, doy 306 and doe 135080, and 4 * 146097 + 135080 -
    // 719468 = 0.
    y -= m <= 2;
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const int64_t yoe = y - era * 400;
    const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

struct Civil
{
    int64_t year;
    int month;
    int day;
};

Civil CivilFromDays(int64_t z)
{
    z += 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const int64_t doe = z - era * 146097;
    // Takes out the leap days gathered so far in the era, so that dividing by 365 lands on the
    // right year.
    const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const int64_t mp = (5 * doy + 2) / 153;
    const int d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    // mp counts months from March as 0, so 10 and 11 are January and February, which belong to the
    // next calendar year.
    const int m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    return {yoe + era * 400 + (m <= 2), m, d};
}

Civil CivilOfTicks(int64_t ticks)
{
    return CivilFromDays(ticks / TimeSpan::kTicksPerDay - kDaysTo1970);
}

bool IsLeap(int64_t y)
{
    return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
}

int DaysInMonth(int64_t y, int m)
{
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return m == 2 && IsLeap(y) ? 29 : kDays[m - 1];
}

struct ZoneInfo
{
    int64_t offsetTicks;
    bool daylight;
};

ZoneInfo ZoneAtUtc(int64_t utcTicks)
{
    const std::time_t seconds =
        static_cast<std::time_t>(FloorDiv(utcTicks - DateTime::kUnixEpochTicks, TimeSpan::kTicksPerSecond));
    std::tm local{};
    if (localtime_r(&seconds, &local) == nullptr)
        return {0, false};
    return {static_cast<int64_t>(local.tm_gmtoff) * TimeSpan::kTicksPerSecond, local.tm_isdst > 0};
}

int64_t Clamp(int64_t ticks)
{
    return ticks < DateTime::kMinTicks ? DateTime::kMinTicks
                                       : (ticks > DateTime::kMaxTicks ? DateTime::kMaxTicks : ticks);
}

// Reads exactly count digits and refuses signs and spaces. The caller must already know that text
// reaches at + count.
bool ReadNumber(std::string_view text, size_t at, size_t count, int& out)
{
    out = 0;
    for (size_t i = at; i < at + count; ++i)
    {
        if (text[i] < '0' || text[i] > '9')
            return false;
        out = out * 10 + (text[i] - '0');
    }
    return true;
}
} // namespace

std::optional<DateTime> DateTime::FromParts(int year, int month, int day, int hour, int minute, int second,
                                            DateTimeKind kind)
{
    // The month is checked before the day, because DaysInMonth indexes its table with it. Second
    // 60 is refused, so a leap second can't be expressed.
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month) ||
        hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59)
        return std::nullopt;
    const int64_t days = DaysFromCivil(year, month, day) + kDaysTo1970;
    const int64_t ticks =
        days * TimeSpan::kTicksPerDay + (hour * 3600LL + minute * 60LL + second) * TimeSpan::kTicksPerSecond;
    return DateTime(ticks, kind);
}

DateTime DateTime::UtcNow()
{
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    const int64_t ticks = std::chrono::duration_cast<std::chrono::nanoseconds>(now).count() / 100;
    return DateTime(kUnixEpochTicks + ticks, DateTimeKind::Utc);
}

DateTime DateTime::Now()
{
    return UtcNow().ToLocalTime();
}

DateTime DateTime::FromUnixMilliseconds(int64_t milliseconds)
{
    constexpr int64_t kFirst = (kMinTicks - kUnixEpochTicks) / TimeSpan::kTicksPerMillisecond;
    // One millisecond past the last whole one, which the constructor pulls back to kMaxTicks.
    // Clamping before the multiplication keeps the product within 64 bits.
    constexpr int64_t kLast = (kMaxTicks - kUnixEpochTicks) / TimeSpan::kTicksPerMillisecond + 1;
    const int64_t clamped = milliseconds < kFirst ? kFirst : (milliseconds > kLast ? kLast : milliseconds);
    return DateTime(kUnixEpochTicks + clamped * TimeSpan::kTicksPerMillisecond, DateTimeKind::Utc);
}

DateTime DateTime::AddTicks(int64_t delta) const
{
    int64_t sum = 0;
    if (__builtin_add_overflow(ticks, delta, &sum))
        sum = delta < 0 ? kMinTicks : kMaxTicks;
    return DateTime(sum, kind);
}

DateTime DateTime::AddSeconds(int64_t seconds) const
{
    // More seconds than the whole range holds, so clamping to it changes no result and keeps the
    // product within 64 bits.
    constexpr int64_t kRangeSeconds = kMaxTicks / TimeSpan::kTicksPerSecond + 1;
    const int64_t clamped =
        seconds < -kRangeSeconds ? -kRangeSeconds : (seconds > kRangeSeconds ? kRangeSeconds : seconds);
    return AddTicks(clamped * TimeSpan::kTicksPerSecond);
}

DateTime DateTime::operator-(TimeSpan span) const
{
    int64_t difference = 0;
    // Stored ticks are never negative, so only subtracting a large negative span can overflow, and
    // the upper limit is the right end.
    if (__builtin_sub_overflow(ticks, span.Ticks(), &difference))
        difference = kMaxTicks;
    return DateTime(difference, kind);
}

int64_t DateTime::ToUnixMilliseconds() const
{
    return FloorDiv(ticks - kUnixEpochTicks, TimeSpan::kTicksPerMillisecond);
}

int DateTime::Year() const
{
    return static_cast<int>(CivilOfTicks(ticks).year);
}

int DateTime::Month() const
{
    return CivilOfTicks(ticks).month;
}

int DateTime::Day() const
{
    return CivilOfTicks(ticks).day;
}

DateTime DateTime::ToUniversalTime() const
{
    if (kind == DateTimeKind::Utc)
        return *this;
    return DateTime(Clamp(ticks - LocalOffsetAtLocal(ticks)), DateTimeKind::Utc);
}

DateTime DateTime::ToLocalTime() const
{
    if (kind == DateTimeKind::Local)
        return *this;
    return DateTime(Clamp(ticks + LocalOffsetAtUtc(ticks)), DateTimeKind::Local);
}

int64_t DateTime::LocalOffsetAtUtc(int64_t utcTicks)
{
    return ZoneAtUtc(utcTicks).offsetTicks;
}

int64_t DateTime::LocalOffsetAtLocal(int64_t localTicks)
{
    // Candidate offsets: the one at the wall-clock reading taken as UTC, and the one it leads to.
    const ZoneInfo first = ZoneAtUtc(localTicks);
    const ZoneInfo second = ZoneAtUtc(localTicks - first.offsetTicks);
    if (second.offsetTicks == first.offsetTicks)
    {
        // Consistent; an ambiguous hour may still allow a second reading, of which standard time wins.
        if (!first.daylight)
            return first.offsetTicks;
        // When New York's clocks go back, 01:30 first resolves to -4 h daylight time (05:30 UTC).
        // The probe one hour later finds -5 h, 06:30 UTC confirms it, and standard time is
        // returned.
        for (const int64_t probe : {-TimeSpan::kTicksPerHour, TimeSpan::kTicksPerHour})
        {
            const ZoneInfo other = ZoneAtUtc(localTicks - first.offsetTicks + probe);
            if (other.offsetTicks != first.offsetTicks && !other.daylight &&
                ZoneAtUtc(localTicks - other.offsetTicks).offsetTicks == other.offsetTicks)
                return other.offsetTicks;
        }
        return first.offsetTicks;
    }
    // The first guess came from the other side of a zone change. On the day New York's clocks go
    // forward, 04:30 gives -5 h, then -4 h, and 08:30 UTC confirms -4 h.
    const ZoneInfo third = ZoneAtUtc(localTicks - second.offsetTicks);
    if (third.offsetTicks == second.offsetTicks)
        return second.offsetTicks;
    // Skipped wall-clock time: standard time's offset.
    return first.daylight ? second.offsetTicks : first.offsetTicks;
}

int64_t DateTime::ToBinary() const
{
    switch (kind)
    {
    case DateTimeKind::Utc:
        return static_cast<int64_t>(static_cast<uint64_t>(ticks) | kUtcFlag);
    case DateTimeKind::Local:
    {
        int64_t stored = ticks - LocalOffsetAtLocal(ticks);
        // Just after 0001-01-01 in a zone east of UTC, the UTC ticks are negative; adding 2^62
        // wraps them into the low 62 bits, and FromBinary undoes it.
        if (stored < 0)
            stored += kTicksCeiling;
        return static_cast<int64_t>(static_cast<uint64_t>(stored) | kLocalFlag);
    }
    case DateTimeKind::Unspecified:
        break;
    }
    return ticks;
}

std::optional<DateTime> DateTime::FromBinary(int64_t data)
{
    const uint64_t bits = static_cast<uint64_t>(data);
    if ((bits & kLocalFlag) != 0)
    {
        int64_t utc = static_cast<int64_t>(bits & kTicksMask);
        // The last day below 2^62 lies far above kMaxTicks, so a value there is read as a wrapped
        // negative.
        if (utc > kTicksCeiling - TimeSpan::kTicksPerDay)
            utc -= kTicksCeiling;
        int64_t offset;
        if (utc < kMinTicks)
            offset = LocalOffsetAtLocal(kMinTicks);
        else if (utc > kMaxTicks)
            offset = LocalOffsetAtLocal(kMaxTicks);
        else
            offset = LocalOffsetAtUtc(utc);
        int64_t local = utc + offset;
        // A local reading before the first day keeps its time of day on 0001-01-01: one hour below
        // zero becomes 23:00.
        if (local < 0)
            local += TimeSpan::kTicksPerDay;
        if (local < kMinTicks || local > kMaxTicks)
            return std::nullopt;
        return DateTime(local, DateTimeKind::Local);
    }
    const int64_t raw = static_cast<int64_t>(bits & kTicksMask);
    if (raw > kMaxTicks)
        return std::nullopt;
    return DateTime(raw, (bits & kUtcFlag) != 0 ? DateTimeKind::Utc : DateTimeKind::Unspecified);
}

std::string DateTime::ToSortableText() const
{
    const DateTime shown = kind == DateTimeKind::Local ? ToUniversalTime() : *this;
    const Civil civil = CivilOfTicks(shown.ticks);
    char buf[64];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02dT%02d:%02d:%02d%s", static_cast<int>(civil.year),
                  civil.month, civil.day, shown.Hour(), shown.Minute(), shown.Second(),
                  kind == DateTimeKind::Unspecified ? "" : "Z");
    return buf;
}

std::optional<DateTime> DateTime::ParseSortable(std::string_view text)
{
    // The length is checked first because the fixed positions below rely on it.
    if (text.size() != 19 && !(text.size() == 20 && text[19] == 'Z'))
        return std::nullopt;
    if (text[4] != '-' || text[7] != '-' || text[10] != 'T' || text[13] != ':' || text[16] != ':')
        return std::nullopt;
    int year, month, day, hour, minute, second;
    if (!ReadNumber(text, 0, 4, year) || !ReadNumber(text, 5, 2, month) || !ReadNumber(text, 8, 2, day) ||
        !ReadNumber(text, 11, 2, hour) || !ReadNumber(text, 14, 2, minute) ||
        !ReadNumber(text, 17, 2, second))
        return std::nullopt;
    // ReadNumber looks at digits only; FromParts is what refuses month 13 or 31 April.
    return FromParts(year, month, day, hour, minute, second,
                     text.size() == 20 ? DateTimeKind::Utc : DateTimeKind::Unspecified);
}
} // namespace lumar::compat
