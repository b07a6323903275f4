// Time rules of the reward records.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/TestDriver.h"
#include "game/tables/CTableManager.h"
#include "game/tables/RefADFree.h"
#include "game/userdata/CUser.h"
#include "tests/game/userdata/UserDataFixture.h"

namespace ExpansionMap::UserDataTest
{
namespace
{
// Checks how the reward records turn the current time into deadlines and states, and how product
// ownership and the launch count behave at their edges. The tests pin the clock through the shared
// fixture, let a record set its deadline, then move the clock and ask again. Where the account
// role changes a wait, the player object has to exist before the record computes its deadline.
class RewardRecordTests : public RecordTest
{
protected:
    // A player object with the given role, so the records see a tester account or not.
    CUser& PlayerWithRole(std::uint8_t role)
    {
        CUser& user = lumar::GameObject::Create("user")->AddComponent<CUser>();
        CUser::Account account;
        account.player_role = role;
        user.Initialize(account);
        return user;
    }
    lumar::TestDriver driver;
};

TEST_F(RewardRecordTests, InitialAttendanceRisesAtTheNextMidnight)
{
    struct Case
    {
        lumar::compat::DateTime created;
        int64_t waitSeconds;
    };
    // Ten seconds before midnight the wait is 10; one second after it, 86400 - 1 = 86399. The
    // deadline is the next calendar midnight, not 24 hours after creation.
    const Case cases[] = {{Utc(2026, 3, 1, 23, 59, 50), 10}, {Utc(2026, 3, 2, 0, 0, 1), 86399}};
    for (const Case& c : cases)
    {
        // The clock is pinned before the record is built, because construction already fixes
        // target_time.
        PinNow(c.created);
        AttendanceInitial attendance;
        EXPECT_EQ(attendance.target_time - c.created.Ticks(), c.waitSeconds * kSecond);
        EXPECT_FALSE(attendance.IsIncreaseDay());
        PinNow(c.created.AddSeconds(c.waitSeconds));
        EXPECT_TRUE(attendance.IsIncreaseDay());
    }
}

TEST_F(RewardRecordTests, TesterAccountsWaitFortySecondsForAttendanceAndFiveForTheGiftBox)
{
    // For role 1 the requested 3600 * 0.8 = 2880 seconds are replaced by 5, so the player must
    // exist before either record is timed.
    PlayerWithRole(1);
    AttendanceInitial attendance;
    EXPECT_EQ(attendance.target_time, NowTicks() + 40 * kSecond);
    Giftbox box;
    box.SetNewTime(3600, 0.8f);
    EXPECT_EQ(box.target_time, NowTicks() + 5 * kSecond);
}

TEST_F(RewardRecordTests, GiftBoxWaitsGapTimesFactorInWholeSeconds)
{
    PlayerWithRole(0);
    Giftbox box;
    EXPECT_TRUE(box.IsInitTime());
    box.SetNewTime(3600, 0.8f);
    // 0.8f lies slightly above 0.8, so the product can carry a tiny fraction; the exact tick
    // comparison holds only when the wait is cut to whole seconds.
    EXPECT_EQ(box.target_time, NowTicks() + 2880 * kSecond);
    EXPECT_FALSE(box.IsTarget());
    PinNow(Now().AddSeconds(2880));
    EXPECT_TRUE(box.IsTarget());
}

TEST_F(RewardRecordTests, ContinuityGrantOfATakenRowKeepsTheDeadlines)
{
    AttendanceContinuity streak;
    EXPECT_TRUE(streak.IsInitTime());
    streak.GetReward(1);
    const int64_t reward = streak.reward_target_time;
    EXPECT_EQ(reward, NowTicks() + 86400 * kSecond);
    EXPECT_EQ(streak.limit_target_time, NowTicks() + 172800 * kSecond);
    PinNow(Now().AddSeconds(100));
    // Row 1 is already taken, so granting it again 100 seconds later must not extend the streak;
    // row 2 is new and restarts the wait from the later moment.
    streak.GetReward(1);
    EXPECT_EQ(streak.reward_target_time, reward);
    streak.GetReward(2);
    EXPECT_EQ(streak.reward_target_time, reward + 100 * kSecond);
}

TEST_F(RewardRecordTests, ContinuityStatesFollowTheDayAndTheTakenList)
{
    AttendanceContinuity streak;
    streak.cur_day = 2;
    streak.list_reward = {10};
    // Row 10 is in the taken list, row 11 belongs to the current day 2, and row 12 belongs to day
    // 3, which has not come yet.
    EXPECT_EQ(streak.GetState(10, 1), AttendanceContinuity::STATE::DONE);
    EXPECT_EQ(streak.GetState(11, 2), AttendanceContinuity::STATE::UNLOCK);
    EXPECT_EQ(streak.GetState(12, 3), AttendanceContinuity::STATE::LOCK);
}

TEST_F(RewardRecordTests, RateUsRefusedComesBackAfterADayAndAcceptedNever)
{
    RateUs rate;
    EXPECT_TRUE(rate.EnableShowPopup());
    rate.SetTargetTime();
    PinNow(Now().AddSeconds(86399));
    EXPECT_FALSE(rate.EnableShowPopup());
    PinNow(Now().AddSeconds(86400));
    EXPECT_TRUE(rate.EnableShowPopup());
    rate.SetChecked();
    PinNow(Now().AddSeconds(86400 * 30));
    EXPECT_FALSE(rate.EnableShowPopup());
}

TEST_F(RewardRecordTests, CharacterProductLoadsSortedWithUnownedEntriesForNewRows)
{
    CharacterProduct saved;
    saved.productInfos = {{7, true}, {3, false}};
    CharacterProduct read;
    CharacterProduct::FromJson(saved.ToJson(), read);
    read.PostLoad();
    std::vector<int> expected{3, 7};
    for (const auto& row : CTableManager::Tables().shop_package_rewards)
        expected.push_back(row.shop_idx);
    std::sort(expected.begin(), expected.end());
    // The table may repeat a shop_idx or contain 3 or 7 itself, while the record holds one entry
    // per index. std::unique removes only neighbours, so the sort comes first.
    expected.erase(std::unique(expected.begin(), expected.end()), expected.end());
    std::vector<int> got;
    for (const auto& info : read.productInfos)
        got.push_back(info.idx);
    EXPECT_EQ(got, expected);
    EXPECT_TRUE(read.IsHave(7));
    EXPECT_FALSE(read.IsHave(3));
    ASSERT_NE(read.Get(7), nullptr);
}

TEST_F(RewardRecordTests, AdOfferCooldownNeedsASynchronisedClockAndLogsItsFactorAtDebug)
{
    RefADFree row;
    row.cooltime = 100.0f;
    ADFree offer(1);
    const lumar::LogLevel previous = lumar::Log::level();
    // The factor is logged at debug level during Activate, so the level is lowered first. It is
    // global state and is put back below for later tests.
    lumar::Log::SetLevel(lumar::LogLevel::Debug);
    lumar::testing::LogCapture log;
    offer.Activate(row, 0.75f);
    EXPECT_EQ(offer.endCoolTime - offer.startCoolTime, 75 * kSecond);
    EXPECT_TRUE(offer.IsCooldown());
    EXPECT_FLOAT_EQ(offer.GetRemainCooldownTime(), 75.0f);
    EXPECT_EQ(log.Count(lumar::LogLevel::Error), 0);
    EXPECT_EQ(log.Count(lumar::LogLevel::Debug, "cooltime_decrease : 0.75"), 1);
    lumar::Log::SetLevel(previous);

    // Passing false marks the clock as not synchronised. The instant is unchanged, yet the offer
    // reports no cooldown and no remaining time.
    PinNow(Now(), false);
    EXPECT_FALSE(offer.IsCooldown());
    EXPECT_EQ(offer.GetRemainCooldownTime(), 0.0f);
}

TEST_F(RewardRecordTests, AbsenceRewardCountsWholeSecondsUpToEightHours)
{
    AbsenceReward absence;
    absence.InitTime(Now());
    EXPECT_EQ(absence.last_time, Now());
    const BigInteger perSecond(2);
    struct Case
    {
        int64_t away;
        bool reward;
        BigInteger value;
    };
    // At 2 per second, 179 seconds is below the minimum, 180 gives 360, and 29300 is capped at
    // 28800 seconds, giving 57600. A return earlier than last_time earns nothing.
    const Case cases[] = {{179, false, BigInteger()},
                          {180, true, BigInteger(360)},
                          {8 * 3600 + 500, true, BigInteger(2 * 8 * 3600)},
                          {-600, false, BigInteger()}};
    for (const Case& c : cases)
    {
        const auto back = Now().AddSeconds(c.away);
        EXPECT_EQ(absence.IsGetReward(back), c.reward) << c.away;
        EXPECT_EQ(absence.GetRewardValue(back, perSecond), c.value) << c.away;
    }
    EXPECT_FLOAT_EQ(absence.GetRewardProcess(Now().AddSeconds(14400)), 0.5f);
}

TEST_F(RewardRecordTests, LaunchCountSaturates)
{
    AppLaunchData data;
    // One below the int32 maximum: the first increase reaches the maximum and the second must
    // leave it there instead of overflowing.
    data.launchCountByLocalNoti = 2147483646;
    data.IncreaseLaunchCount();
    data.IncreaseLaunchCount();
    EXPECT_EQ(data.launchCountByLocalNoti, 2147483647);
}

} // namespace
} // namespace ExpansionMap::UserDataTest
