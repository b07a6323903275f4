/*
 * Pins the tick arithmetic, calendar checks, binary form, zone conversion and text form of
 * DateTime, together with the parts and totals of TimeSpan. Many expectations are written-out tick
 * counts, one tick being 100 ns. Tests that use local time go through ZoneFixture, since the zone
 * is process-wide state held in TZ, and they call UseZone before making a local value. The plain
 * tests keep to Utc and Unspecified values, so the machine's own zone doesn't matter to them.
 */
#include "engine/compat/DateTime.h"

#include "engine/compat/NetNumber.h"

#include <cstdlib>
#include <ctime>
#include <limits>
#include <string>

#include <gtest/gtest.h>

namespace lumar::compat
{
namespace
{
// Runs a test in a fixed time zone (POSIX rule text, no zone files needed) and restores TZ after.
class ZoneFixture : public ::testing::Test
{
protected:
    // Saves the present TZ, sets the rule and calls tzset so that the C library takes it up. The
    // old text is copied before setenv, which may invalidate the pointer from getenv. Call it once
    // in a test: a second call would save the first rule as the zone to restore.
    void UseZone(const char* rule)
    {
        const char* old = std::getenv("TZ");
        hadZone = old != nullptr;
        if (hadZone)
            oldZone = old;
        setenv("TZ", rule, 1);
        tzset();
    }
    // Relies on what UseZone saved. hadZone keeps an unset TZ apart from an empty one, so the
    // variable is removed where it didn't exist before, and the last tzset brings the C library
    // back in line.
    void TearDown() override
    {
        if (hadZone)
            setenv("TZ", oldZone.c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }

private:
    bool hadZone = false;
    std::string oldZone;
};

DateTime At(int y, int mo, int d, int h, int mi, int s, DateTimeKind kind)
{
    return DateTime::FromParts(y, mo, d, h, mi, s, kind).value();
}

TEST(DateTimeTest, TicksCountHundredNanosecondsFromYearOne)
{
    EXPECT_EQ(At(1, 1, 1, 0, 0, 0, DateTimeKind::Utc).Ticks(), 0);
    EXPECT_EQ(At(1970, 1, 1, 0, 0, 0, DateTimeKind::Utc).Ticks(), 621355968000000000);
    EXPECT_EQ(At(2024, 1, 1, 0, 0, 0, DateTimeKind::Utc).Ticks(), 638396640000000000);
    // A second holds 10,000,000 ticks, so the last whole second starts 9,999,999 ticks before the
    // last tick.
    EXPECT_EQ(At(9999, 12, 31, 23, 59, 59, DateTimeKind::Utc).Ticks(), DateTime::kMaxTicks - 9999999);
    EXPECT_EQ(DateTime::FromUnixMilliseconds(1500).Ticks(), 621355968000000000 + 15000000);
    EXPECT_EQ(DateTime::FromUnixMilliseconds(-1).ToUnixMilliseconds(), -1);
}

TEST(DateTimeTest, MomentsAndStepsBeyondTheRangeAreClampedToIt)
{
    constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
    constexpr int64_t kMin = std::numeric_limits<int64_t>::min();
    const DateTime last(DateTime::kMaxTicks, DateTimeKind::Utc);
    const DateTime first(DateTime::kMinTicks, DateTimeKind::Utc);
    const DateTime mid = At(2024, 1, 1, 0, 0, 0, DateTimeKind::Utc);
    // The extreme rows also cover int64 overflow on the way to the clamp: 930,000,000,000,000 ms
    // times 10,000 is 9.3e18 ticks, above the int64 maximum of about 9.22e18, and the negation of
    // kMin doesn't fit in int64 at all.
    const struct
    {
        const char* name;
        DateTime result;
        int64_t ticks;
    } cases[] = {
        {"milliseconds past 9.2e14", DateTime::FromUnixMilliseconds(930'000'000'000'000),
         DateTime::kMaxTicks},
        {"milliseconds before -9.2e14", DateTime::FromUnixMilliseconds(-930'000'000'000'000), 0},
        {"the largest milliseconds", DateTime::FromUnixMilliseconds(kMax), DateTime::kMaxTicks},
        {"the smallest milliseconds", DateTime::FromUnixMilliseconds(kMin), 0},
        {"the last millisecond", DateTime::FromUnixMilliseconds(253'402'300'799'999),
         DateTime::kMaxTicks - 9'999},
        {"ticks past the end", last.AddTicks(kMax), DateTime::kMaxTicks},
        {"ticks before the start", first.AddTicks(kMin), 0},
        {"seconds past the end", mid.AddSeconds(kMax / 2), DateTime::kMaxTicks},
        {"seconds before the start", mid.AddSeconds(kMin / 2), 0},
        {"a span past the end", mid + TimeSpan(kMax), DateTime::kMaxTicks},
        {"a negative span taken away", mid - TimeSpan(kMin), DateTime::kMaxTicks},
        {"a span taken away before the start", mid - TimeSpan(kMax), 0},
        {"a step inside the range", mid.AddSeconds(-60), mid.Ticks() - 60 * TimeSpan::kTicksPerSecond},
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ(c.result.Ticks(), c.ticks) << c.name;
        EXPECT_EQ(c.result.Kind(), DateTimeKind::Utc) << c.name;
    }
}

TEST(DateTimeTest, CalendarFieldsOutOfRangeAreRefused)
{
    struct Case
    {
        int y, mo, d, h, mi, s;
    };
    // 1900 divides by 100 but not by 400, so it has no 29 February, while 2000 below has one. Hour
    // 24, minute 60 and second 60 are the first values past their ranges.
    const Case bad[] = {{2023, 2, 29, 0, 0, 0}, {2024, 2, 30, 0, 0, 0}, {2023, 4, 31, 0, 0, 0},
                        {1900, 2, 29, 0, 0, 0}, {0, 1, 1, 0, 0, 0},     {10000, 1, 1, 0, 0, 0},
                        {2024, 13, 1, 0, 0, 0}, {2024, 1, 1, 24, 0, 0}, {2024, 1, 1, 0, 60, 0},
                        {2024, 1, 1, 0, 0, 60}};
    for (const Case& c : bad)
        EXPECT_FALSE(DateTime::FromParts(c.y, c.mo, c.d, c.h, c.mi, c.s, DateTimeKind::Utc))
            << c.y << "-" << c.mo << "-" << c.d;
    EXPECT_TRUE(DateTime::FromParts(2024, 2, 29, 0, 0, 0, DateTimeKind::Utc));
    EXPECT_TRUE(DateTime::FromParts(2000, 2, 29, 0, 0, 0, DateTimeKind::Utc));
}

TEST(DateTimeTest, CalendarFieldsRoundTripAcrossTheWholeRange)
{
    // The range from year 1 to the end of 9999 has 3,652,059 days; steps of 97 land on varied days
    // and months without visiting all of them.
    for (int64_t day = 0; day < 3652059; day += 97)
    {
        // 45,296 seconds is 12*3600 + 34*60 + 56, the 12:34:56 checked below.
        const DateTime t(day * TimeSpan::kTicksPerDay + 45296 * TimeSpan::kTicksPerSecond, DateTimeKind::Utc);
        const DateTime back =
            At(t.Year(), t.Month(), t.Day(), t.Hour(), t.Minute(), t.Second(), DateTimeKind::Utc);
        ASSERT_EQ(back.Ticks(), t.Ticks()) << day;
        ASSERT_EQ(t.Hour(), 12);
        ASSERT_EQ(t.Minute(), 34);
        ASSERT_EQ(t.Second(), 56);
    }
}

TEST_F(ZoneFixture, BinaryFormCarriesTheKindBits)
{
    UseZone("KST-9");
    const DateTime utc = At(2024, 1, 1, 0, 0, 0, DateTimeKind::Utc);
    EXPECT_EQ(utc.ToBinary(), 5250082658427387904); // ticks | 1 << 62
    const DateTime unspecified = utc.SpecifyKind(DateTimeKind::Unspecified);
    EXPECT_EQ(unspecified.ToBinary(), 638396640000000000);
    // A local time stores the UTC ticks with bit 63 set.
    const DateTime local = At(2024, 1, 1, 9, 0, 0, DateTimeKind::Local);
    // KST-9 means nine hours east of UTC, as POSIX rules turn the sign round, so 09:00 local has
    // the same UTC ticks as utc above. The comparison is unsigned because bit 63 makes the int64
    // negative.
    EXPECT_EQ(static_cast<uint64_t>(local.ToBinary()), 638396640000000000ULL | 0x8000000000000000ULL);

    for (const DateTime& t : {utc, unspecified, local})
    {
        const std::optional<DateTime> back = DateTime::FromBinary(t.ToBinary());
        ASSERT_TRUE(back);
        EXPECT_EQ(back->Ticks(), t.Ticks());
        EXPECT_EQ(back->Kind(), t.Kind());
    }
}

TEST_F(ZoneFixture, BinaryFormOfEarlyLocalTimesWrapsAndComesBack)
{
    UseZone("KST-9");
    const DateTime early = At(1, 1, 1, 5, 0, 0, DateTimeKind::Local); // UTC would be before year 1
    const int64_t data = early.ToBinary();
    // 05:00 less nine hours is -4 h, or -144,000,000,000 ticks. Plain two's complement would leave
    // bit 62 set, which is the mark of a Utc value, so the stored form must have it cleared.
    EXPECT_EQ(static_cast<uint64_t>(data) & 0x4000000000000000ULL, 0u);
    const std::optional<DateTime> back = DateTime::FromBinary(data);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->Ticks(), early.Ticks());
    EXPECT_EQ(back->Kind(), DateTimeKind::Local);
}

TEST(DateTimeTest, BinaryDataBeyondTheRangeIsRefused)
{
    EXPECT_FALSE(DateTime::FromBinary(DateTime::kMaxTicks + 1));
    // The same excess under the Utc bit: the range check has to apply to the ticks without the
    // kind bits.
    EXPECT_FALSE(
        DateTime::FromBinary(static_cast<int64_t>(0x4000000000000000ULL | (DateTime::kMaxTicks + 1))));
    EXPECT_TRUE(DateTime::FromBinary(DateTime::kMaxTicks));
    EXPECT_TRUE(DateTime::FromBinary(0));
}

TEST_F(ZoneFixture, DaylightSavingTransitionsPickStandardTimeWhenUnclear)
{
    // Standard time is UTC+1 and summer time UTC+2. Summer time runs from the last Sunday of March
    // at 02:00, the default hour, to the last Sunday of October at 03:00.
    UseZone("CET-1CEST,M3.5.0,M10.5.0/3");
    struct Case
    {
        DateTime local;
        DateTime utc;
    };
    // In July 12:00 less two hours is 10:00 UTC, and in January less one hour it is 11:00. Both
    // unclear times take off one hour, so 02:30 becomes 01:30 UTC.
    const Case cases[] = {
        {At(2024, 7, 1, 12, 0, 0, DateTimeKind::Local), At(2024, 7, 1, 10, 0, 0, DateTimeKind::Utc)},
        {At(2024, 1, 15, 12, 0, 0, DateTimeKind::Local), At(2024, 1, 15, 11, 0, 0, DateTimeKind::Utc)},
        // 02:30 happens twice on 27 October: standard time.
        {At(2024, 10, 27, 2, 30, 0, DateTimeKind::Local), At(2024, 10, 27, 1, 30, 0, DateTimeKind::Utc)},
        // 02:30 never happens on 31 March: standard time's offset.
        {At(2024, 3, 31, 2, 30, 0, DateTimeKind::Local), At(2024, 3, 31, 1, 30, 0, DateTimeKind::Utc)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.local.ToUniversalTime().Ticks(), c.utc.Ticks()) << c.local.ToSortableText();
    EXPECT_EQ(At(2024, 7, 1, 10, 0, 0, DateTimeKind::Utc).ToLocalTime().Hour(), 12);
}

TEST_F(ZoneFixture, SortableTextWritesZForUtcAndConvertsLocal)
{
    UseZone("KST-9");
    EXPECT_EQ(At(2024, 5, 6, 7, 8, 9, DateTimeKind::Utc).ToSortableText(), "2024-05-06T07:08:09Z");
    EXPECT_EQ(At(2024, 5, 6, 7, 8, 9, DateTimeKind::Unspecified).ToSortableText(), "2024-05-06T07:08:09");
    EXPECT_EQ(At(2024, 5, 6, 7, 8, 9, DateTimeKind::Local).ToSortableText(), "2024-05-05T22:08:09Z");
    // 9,999,999 ticks is one short of a second; the text drops the fraction and doesn't round up
    // to 10 seconds.
    EXPECT_EQ(At(2024, 5, 6, 7, 8, 9, DateTimeKind::Utc).AddTicks(9999999).ToSortableText(),
              "2024-05-06T07:08:09Z");
}

TEST(DateTimeTest, SortableTextParsesBothFormsAndNothingElse)
{
    const std::optional<DateTime> utc = DateTime::ParseSortable("2024-05-06T07:08:09Z");
    ASSERT_TRUE(utc);
    EXPECT_EQ(utc->Kind(), DateTimeKind::Utc);
    EXPECT_EQ(utc->Ticks(), At(2024, 5, 6, 7, 8, 9, DateTimeKind::Utc).Ticks());
    const std::optional<DateTime> plain = DateTime::ParseSortable("0001-01-01T00:00:00");
    ASSERT_TRUE(plain);
    EXPECT_EQ(plain->Kind(), DateTimeKind::Unspecified);
    EXPECT_EQ(plain->Ticks(), 0);
    // The form is fixed in width and letters, so an unpadded month, a space for the T, an offset,
    // a fraction and a lower-case z are refused. Texts of the right shape with an impossible date
    // or hour are refused too.
    for (const char* text :
         {"", "2024-5-06T07:08:09", "2024-05-06 07:08:09", "2024-02-30T00:00:00", "2024-05-06T07:08:09+09:00",
          "2024-05-06T07:08:09.5Z", "2024-05-06T25:08:09", "2024-05-06T07:08:09z", "20x4-05-06T07:08:09"})
        EXPECT_FALSE(DateTime::ParseSortable(text)) << text;
}

TEST(TimeSpanTest, PartsAndTotals)
{
    const TimeSpan s3725 = TimeSpan::FromSeconds(3725);
    EXPECT_EQ(s3725.Hours(), 1);
    EXPECT_EQ(s3725.Minutes(), 2);
    EXPECT_EQ(s3725.Seconds(), 5);
    EXPECT_NEAR(s3725.TotalHours(), 1.0347222222, 1e-9);
    const TimeSpan h27(27, 0, 0);
    EXPECT_EQ(h27.Days(), 1);
    EXPECT_EQ(h27.Hours(), 3);
    EXPECT_EQ(h27.TotalHours(), 27.0);
    // Each part of a negative span carries the sign: -65 s splits into -1 minute and -5 seconds,
    // not -2 minutes and 55 seconds.
    const TimeSpan negative = TimeSpan::FromSeconds(-65);
    EXPECT_EQ(negative.Minutes(), -1);
    EXPECT_EQ(negative.Seconds(), -5);
    EXPECT_EQ(TimeSpan::FromMilliseconds(1500).TotalSeconds(), 1.5);
    const DateTime a = At(2024, 1, 1, 0, 0, 0, DateTimeKind::Utc);
    EXPECT_EQ((a + TimeSpan::FromSeconds(90) - a).Ticks(), 900000000);
}
// The pieces the time texts of the utilities are made of: "{0}:{1:00}[:{2:00}]" with whole total
// hours, and "{0:00}:{1:00}:{2:00}" with the fractional total hours rounded by the format.
TEST(TimeSpanTest, TimeTextPieces)
{
    struct Case
    {
        int64_t seconds;
        const char* countdown;
        const char* clock;
    };
    // 5400 s is 1.5 hours: the countdown cuts that to 1, while the clock's format rounds the half
    // up to 2 and still shows the 30 minutes, giving 02:30:00. At 1799 s the total is just under
    // half an hour, so the clock shows 00.
    const Case cases[] = {
        {65, "1:05", "00:01:05"}, {3725, "1:02:05", "01:02:05"}, {97200, "27:00:00", "27:00:00"},
        {59, "0:59", "00:00:59"}, {5400, "1:30:00", "02:30:00"}, {1799, "29:59", "00:29:59"},
    };
    for (const Case& c : cases)
    {
        const TimeSpan span = TimeSpan::FromSeconds(c.seconds);
        // The cast drops the fraction, so a span under an hour gives 0 and takes the short form
        // with unpadded minutes.
        const auto hours = static_cast<int64_t>(span.TotalHours());
        const std::string countdown =
            hours <= 0 ? std::to_string(span.Minutes()) + ":" + FormatPadded(span.Seconds(), 2)
                       : std::to_string(hours) + ":" + FormatPadded(span.Minutes(), 2) + ":" +
                             FormatPadded(span.Seconds(), 2);
        EXPECT_EQ(countdown, c.countdown) << c.seconds;
        const std::string clock = FormatCustom(span.TotalHours(), 2, 0) + ":" +
                                  FormatPadded(span.Minutes(), 2) + ":" + FormatPadded(span.Seconds(), 2);
        EXPECT_EQ(clock, c.clock) << c.seconds;
    }
}
} // namespace
} // namespace lumar::compat
