// The hidden-fish target record: the next-change moment set from now in the packed date-time, and the
// remaining time with and without a synchronised clock.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/compat/DateTime.h"
#include "game/frame/SaveJson.h"
#include "game/userdata/HiddenFishTarget.h"
#include "tests/game/userdata/UserDataFixture.h"
#include "tests/support/LogCapture.h"

namespace ExpansionMap::UserDataTest
{
namespace
{
using lumar::compat::DateTime;
using lumar::compat::DateTimeKind;

// The checks compare exact times, which works because the fixture's clock stands still until
// PinNow moves it. A test can pin both the moment and whether the clock counts as synchronised.
class HiddenFishTargetTests : public RecordTest
{
protected:
    HiddenFishTarget target;
};

// The old value may be unset, in the future or in the past; the result is the same each time,
// because AddTime counts from now and does not extend what was there.
TEST_F(HiddenFishTargetTests, AddTimeSetsTheMomentFromNowWhateverItWasBefore)
{
    for (const int64_t before :
         {int64_t{0}, Utc(2030, 1, 1, 0, 0, 0).ToBinary(), Utc(2020, 1, 1, 0, 0, 0).ToBinary()})
    {
        target.nextTime = before;
        target.AddTime(64'800);
        // The saved number packs the ticks together with the kind of the time, so it has to be
        // unpacked before its ticks can be compared.
        const auto unpacked = DateTime::FromBinary(target.nextTime);
        ASSERT_TRUE(unpacked.has_value());
        EXPECT_EQ(unpacked->Ticks(), NowTicks() + 64'800 * kSecond) << before;
        EXPECT_EQ(unpacked->Kind(), DateTimeKind::Utc) << "the synchronised clock is UTC";
        // The same remainder comes in two units: GetRemainTime gives seconds as a double,
        // GetRemainSpan gives ticks.
        EXPECT_EQ(target.GetRemainTime(), 64'800.0);
        EXPECT_EQ(target.GetRemainSpan(), 64'800 * kSecond);
    }
}

TEST_F(HiddenFishTargetTests, ChangingTheFishLeavesTheTimeAlone)
{
    target.AddTime(100);
    const int64_t next = target.nextTime;
    target.ChangeHiddenFish(1039);
    EXPECT_EQ(target.refFishIdx, 1039);
    EXPECT_EQ(target.nextTime, next);
}

// The remainder is not cut off at zero: 3700 seconds into a wait of 3600 it is -100, so callers
// have to treat zero and below as due.
TEST_F(HiddenFishTargetTests, RemainingTimeFollowsTheClockAndTurnsNegativeOncePassed)
{
    target.AddTime(3600);
    struct Case
    {
        int secondsLater;
        double remain;
    };
    for (const Case c : {Case{0, 3600.0}, Case{3599, 1.0}, Case{3600, 0.0}, Case{3700, -100.0}})
    {
        // Now() gives the fixture's fixed moment and not the last pinned one, so the offsets do
        // not add up. If they did, the third case would stand at 0 + 3599 + 3600 = 7199 seconds
        // and not at 3600.
        PinNow(Now().AddSeconds(c.secondsLater));
        EXPECT_EQ(target.GetRemainTime(), c.remain) << c.secondsLater;
        EXPECT_EQ(target.GetRemainSpan(), static_cast<int64_t>(c.remain) * kSecond) << c.secondsLater;
    }
}

TEST_F(HiddenFishTargetTests, ANeverSynchronisedClockGivesNoRemainingTimeButTheSpanStillCounts)
{
    target.AddTime(7200);
    // The moment stays the same and only the synchronised state changes. GetRemainTime then
    // answers 0, the same value as for a wait that has just ended, while GetRemainSpan does not
    // look at that state.
    PinNow(Now(), /*synchronised=*/false);
    EXPECT_EQ(target.GetRemainTime(), 0.0);
    EXPECT_EQ(target.GetRemainSpan(), 7200 * kSecond);
}

// A next time of 0 unpacks to tick 0, the earliest date, so the span is minus the whole tick count
// of now. A new record is thus due at once.
TEST_F(HiddenFishTargetTests, AFreshRecordLiesLongInThePast)
{
    EXPECT_EQ(target.nextTime, 0);
    EXPECT_LT(target.GetRemainTime(), 0.0);
    EXPECT_EQ(target.GetRemainSpan(), -NowTicks());
}

TEST_F(HiddenFishTargetTests, ALocalClockIsPackedAsLocalAndReadBackToTheSameMoment)
{
    // This is the same moment expressed as local time, so the results must not depend on the time
    // zone of the machine.
    const DateTime local = Now().ToLocalTime();
    PinNow(local, /*synchronised=*/false);
    target.AddTime(600);
    EXPECT_NE(target.nextTime & (int64_t{1} << 63), 0) << "bit 63 marks a local time";
    // The clock is marked synchronised again before reading, because GetRemainTime would otherwise
    // answer 0 whatever was packed.
    PinNow(local, /*synchronised=*/true);
    EXPECT_EQ(target.GetRemainSpan(), 600 * kSecond);
    EXPECT_EQ(target.GetRemainTime(), 600.0);
}

TEST_F(HiddenFishTargetTests, AnUnreadablePackedTimeCountsAsTheEarliestDate)
{
    // A value that cannot be unpacked ends up as tick 0, the same as a fresh record, so the target
    // is due and not stuck in a far future.
    target.nextTime = int64_t{0x3FFF'FFFF'FFFF'FFFF}; // ticks beyond the last date
    EXPECT_EQ(target.GetRemainSpan(), -NowTicks());
    EXPECT_LT(target.GetRemainTime(), 0.0);
}

TEST_F(HiddenFishTargetTests, TheSavedFormKeepsTargetAndPackedTime)
{
    target.ChangeHiddenFish(1040);
    target.AddTime(86'400);
    HiddenFishTarget read;
    // The record goes through text and back, as a save does, so a packed 64-bit time that lost
    // digits on the way would show.
    HiddenFishTarget::FromJson(nlohmann::ordered_json::parse(target.ToJson().dump()), read);
    EXPECT_EQ(read.refFishIdx, 1040);
    EXPECT_EQ(read.nextTime, target.nextTime);
    EXPECT_EQ(read.GetRemainTime(), 86'400.0);
}

// A saved target that is no fish index, or a next time that is no date, is read as none, with a warning;
// good values load untouched and silently.
TEST_F(HiddenFishTargetTests, ASavedTargetOrTimeOutOfRangeIsReadAsNoneWithAWarning)
{
    struct Case
    {
        const char* name;
        int refFishIdx;
        int64_t nextTime;
        int expectIdx;
        int64_t expectTime;
        bool warns;
    };
    const int64_t goodTime = DateTime::FromParts(2026, 12, 31, 12, 0, 0, DateTimeKind::Utc)->ToBinary();
    // Each member is repaired on its own: a negative target becomes 0 but keeps its good time, and
    // a bad time becomes 0 but keeps target 1040. A target of 0 is a regular value for none and
    // must not warn.
    const Case cases[] = {
        {"good", 1040, goodTime, 1040, goodTime, false},
        {"no target yet", 0, goodTime, 0, goodTime, false},
        {"negative target", -3, goodTime, 0, goodTime, true},
        {"time past the last date", 1040, int64_t{0x3FFF'FFFF'FFFF'FFFF}, 1040, 0, true},
    };
    for (const Case& c : cases)
    {
        // The time is written with Int64Json, the form the save uses for 64-bit numbers, so the
        // range check is reached and not a type error.
        nlohmann::ordered_json saved = {{"refFishIdx", c.refFishIdx},
                                        {"nextTime", SaveJson::Int64Json(c.nextTime)}};
        lumar::testing::LogCapture log;
        HiddenFishTarget read;
        HiddenFishTarget::FromJson(saved, read);
        EXPECT_EQ(read.refFishIdx, c.expectIdx) << c.name;
        EXPECT_EQ(read.nextTime, c.expectTime) << c.name;
        EXPECT_EQ(!log.entries().empty(), c.warns) << c.name;
    }
}

} // namespace
} // namespace ExpansionMap::UserDataTest
