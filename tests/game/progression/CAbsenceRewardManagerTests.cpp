// The absence reward: what a time away pays under the threshold and the cap, a reward that waits for
// its claim across later checks, focus changes and quits, the notification and video doublings, and
// nothing paid or lost offline or with a clock that went back.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "game/base/NumberUtil.h"
#include "game/base/Service.h"
#include "game/economy/CCoralBalanceManager.h"
#include "game/economy/GameFormula.h"
#include "game/progression/CAbsenceRewardManager.h"
#include "game/progression/CCoral.h"
#include "game/progression/CCoralManager.h"
#include "game/progression/CTimingControlManager.h"
#include "game/progression/IAbsenceRewardScreens.h"
#include "game/tables/CTableManager.h"
#include "game/tables/RefCoral.h"
#include "game/userdata/AbsenceReward.h"
#include "tests/game/progression/ProgressionFixture.h"
#include "tests/game/progression/RewardFakes.h"

namespace ExpansionMap
{
namespace
{
using DateTime = lumar::compat::DateTime;

using ProgressionTest::FakeAbsenceScreens;

// Drives the absence reward through a pinned clock and reads the outcome from the saved record,
// the vitality balance and a fake set of screens. A test saves a leave time, pins the clock at the
// return, attaches a manager and then triggers it by a direct call or a message. Now() serves as
// the fixed starting moment, so After(n) lies n seconds behind it however far the clock has been
// moved. A check or a focus return offers a reward, and only a claim or a watched video pays it
// and moves the leave time.
class CAbsenceRewardManagerTests : public ProgressionTest::ProgressionFixture
{
protected:
    void SetUp() override
    {
        ProgressionFixture::SetUp();
        OwnCoral(CTableManager::Instance()->corals.front().idx, 5);
        // With an income of zero no popup would show and every expected amount would be zero, so a
        // fatal failure here keeps the test body from running at all.
        ASSERT_GT(Income(), BigInteger());
        // The balance starts at zero, so what it holds after a claim is exactly what was paid.
        Vitality() = BigInteger();
        Watch({GAME_MESSAGE::NEXT_TIMING_CONTROL, GAME_MESSAGE::ADD_BUBBLE_BONUS});
    }
    void OwnCoral(int idx, int level)
    {
        Coral coral(idx, 1, 0);
        CCoralBalanceManager::MakeCoralUpgrade(coral, level);
        coral.growth->UpdateBalanceVersion(GameFormula::balance_version());
        user->userData().corals.push_back(coral);
    }
    // The player left at Now() and comes back `seconds` later: a new manager on a game start.
    CAbsenceRewardManager& StartAfter(double seconds)
    {
        // The leave time is the base moment and the clock goes to the return, so StartAfter(3600)
        // leaves 3600 seconds between the record and the pinned time.
        Record().last_time = Now();
        // A tick is 100 nanoseconds, so one second is 10,000,000 ticks; 600.5 seconds become
        // 6,005,000,000. The cast comes after the multiplication, which keeps the half second.
        return StartAt(Now().AddTicks(static_cast<int64_t>(seconds * 10'000'000.0)));
    }
    CAbsenceRewardManager& StartAt(const DateTime& now)
    {
        // The clock is pinned before the manager is attached, so a time read during the attach is
        // already that of the return.
        PinNow(now);
        manager = &Attach<CAbsenceRewardManager>();
        return *manager;
    }
    void MoveTo(const DateTime& now) { PinNow(now); }
    DateTime After(double seconds) const
    {
        return Now().AddTicks(static_cast<int64_t>(seconds * 10'000'000.0));
    }
    AbsenceReward& Record() { return user->userData().absenceReward; }
    BigInteger Income() const { return CCoralManager::GetCoralValueAll(); }
    // Popups are compared in this shown form; the exact amounts are checked through Vitality().
    static std::string Text(const BigInteger& value) { return NumberUtil::StringTrans(value, 3); }
    void Claim() { user->HandleMessage(GAME_MESSAGE::ABSENCE_GET_REWARD); }

    FakeAbsenceScreens screens;
    // Declared after screens, so it is destroyed first and the fake outlives its registration.
    ScopedServices<IAbsenceRewardScreens> services{screens};
    CAbsenceRewardManager* manager = nullptr;
};

// One manager runs through the whole table, so each case has to leave no reward behind for the
// next. The rows sit on both sides of the 180 second threshold and of the cap of 28800 seconds.
TEST_F(CAbsenceRewardManagerTests, TheTimeAwayPaysWholeSecondsOfIncomeFromTheThresholdUpToEightHours)
{
    struct Case
    {
        double away;
        double paidSeconds; // 0: no popup
        // The share of the eight-hour cap, which is not clamped when the pay is: 36000 / 28800
        // gives 1.25 while only 28800 seconds are paid. Three years give 3 * 365 * 86400 / 28800 =
        // 3285.
        float progress;
    };
    const Case cases[] = {
        {179.0, 0, 0},
        {179.9, 0, 0},
        {180.0, 180, 0.00625f},
        {600.5, 600, 600.5f / 28800},
        {28800, 28800, 1.0f},
        {36000, 28800, 1.25f},
        {3.0 * 365 * 86400, 28800, 3.0f * 365 * 3},
        {-600, 0, 0}, // a clock that went back
    };
    CAbsenceRewardManager& absence = StartAt(Now());
    for (const Case& c : cases)
    {
        screens.shown.clear();
        screens.offerwalls = 0;
        Vitality() = BigInteger();
        Record().last_time = Now();
        // The check counts from last_time to pivot_time, so setting the pivot gives each case its
        // span without a new manager or a moved clock. For -600 the pivot lies before the leave
        // time.
        absence.pivot_time = After(c.away);
        absence.OnCheck();
        // When nothing is due the offerwall opens in place of the popup, once per check.
        if (c.paidSeconds == 0)
        {
            EXPECT_TRUE(screens.shown.empty()) << c.away;
            EXPECT_EQ(screens.offerwalls, 1) << c.away;
            EXPECT_FALSE(absence.HasReward()) << c.away;
            continue;
        }
        // Only whole seconds pay: 600.5 seconds away are worth 600 times the income.
        const BigInteger expected = Income() * BigInteger(static_cast<int64_t>(c.paidSeconds));
        ASSERT_EQ(screens.shown.size(), 1u) << c.away;
        EXPECT_FALSE(screens.shown[0].confirm);
        EXPECT_EQ(screens.shown[0].text, Text(expected)) << c.away;
        // The tolerance grows with the value, about 3.3 for 3285 and 0.00000625 for 0.00625, so
        // one factor suits the whole table.
        EXPECT_NEAR(screens.shown[0].progress, c.progress, 1e-3f * c.progress) << c.away;
        // The claim also empties the waiting reward; otherwise the next case would add its amount
        // to this one.
        Claim();
        EXPECT_EQ(Vitality(), BigInteger() + expected) << c.away;
    }
}

// A default DateTime means no leave time was saved. Taken as a real date it would lie far in the
// past and pay the full cap, so the check pays nothing and saves the current moment as the start
// of the count.
TEST_F(CAbsenceRewardManagerTests, AFirstStartWithNoLeaveTimePaysNothingAndStartsCounting)
{
    Record().last_time = DateTime();
    CAbsenceRewardManager& absence = StartAt(After(3600));
    absence.OnCheck();
    EXPECT_TRUE(screens.shown.empty());
    EXPECT_EQ(Vitality(), BigInteger());
    EXPECT_EQ(Record().last_time, After(3600));
}

// An hour is well over the threshold, but zero income makes the reward zero, and the check ends as
// it does for a time too short.
TEST_F(CAbsenceRewardManagerTests, NoCoralIncomeShowsNoPopup)
{
    user->userData().corals.clear();
    StartAfter(3600).OnCheck();
    EXPECT_TRUE(screens.shown.empty());
    EXPECT_EQ(screens.offerwalls, 1);
}

TEST_F(CAbsenceRewardManagerTests, TheLeaveTimeMovesWhenTheRewardIsGrantedAndTheGrantHappensOnce)
{
    CAbsenceRewardManager& absence = StartAfter(3600);
    absence.OnCheck();
    EXPECT_EQ(Record().last_time, Now()) << "a check alone keeps the leave time";
    const BigInteger expected = Income() * BigInteger(int64_t{3600});
    // Ten seconds pass between check and claim, which tells the two moments apart: the record must
    // move to 3600, where the count ended, and not to 3610.
    MoveTo(After(3610));
    Claim();
    EXPECT_EQ(Vitality(), BigInteger() + expected);
    EXPECT_EQ(Record().last_time, After(3600)) << "moved to the counted moment";
    ASSERT_EQ(CountSent(GAME_MESSAGE::NEXT_TIMING_CONTROL), 1);
    // any_cast needs the exact enum type and throws on another one, so the type of the argument is
    // checked along with its value.
    EXPECT_EQ(std::any_cast<CTimingControlManager::TYPE>(ArgsOf(GAME_MESSAGE::NEXT_TIMING_CONTROL)[0][0]),
              CTimingControlManager::TYPE::ABSENCE_REWARD);
    EXPECT_EQ(screens.vitalityRefreshes, 1);
    Claim();
    EXPECT_EQ(Vitality(), BigInteger() + expected) << "a second claim pays nothing";
    EXPECT_EQ(CountSent(GAME_MESSAGE::NEXT_TIMING_CONTROL), 1);
}

// Two absences add up: 3600 seconds before the start and 1200 between the focus loss at 3700 and
// the return at 4900. The 100 seconds of play between them earn nothing, and the claim moves the
// record to 4900.
TEST_F(CAbsenceRewardManagerTests, AnUnclaimedRewardGrowsByALaterAbsenceInsteadOfBeingReplaced)
{
    CAbsenceRewardManager& absence = StartAfter(3600);
    absence.OnCheck(); // held back (a tutorial plays): not claimed
    MoveTo(After(3700));
    absence.OnApplicationFocus(false);
    EXPECT_EQ(Record().last_time, Now()) << "the unpaid time stays saved";
    MoveTo(After(3700 + 1200));
    absence.OnApplicationFocus(true);
    ASSERT_EQ(screens.shown.size(), 2u);
    const BigInteger expected = Income() * BigInteger(int64_t{3600}) + Income() * BigInteger(int64_t{1200});
    EXPECT_EQ(screens.shown[1].text, Text(expected));
    Claim();
    EXPECT_EQ(Vitality(), BigInteger() + expected);
    EXPECT_EQ(Record().last_time, After(4900));
}

// Thirty seconds in the background are under the threshold and add nothing, yet the return shows
// the waiting popup again with the amount for 3600 seconds.
TEST_F(CAbsenceRewardManagerTests, AShortBackgroundWithARewardWaitingShowsItAgain)
{
    CAbsenceRewardManager& absence = StartAfter(3600);
    absence.OnCheck();
    absence.OnApplicationFocus(false);
    MoveTo(After(3630));
    absence.OnApplicationFocus(true);
    ASSERT_EQ(screens.shown.size(), 2u);
    EXPECT_EQ(screens.shown[1].text, Text(Income() * BigInteger(int64_t{3600})));
}

// The first 100 seconds are under the threshold, so no reward is waiting when the focus goes.
// Thirty minutes without focus would be enough to pay if only the focus times counted, but a frame
// ran in each of them.
TEST_F(CAbsenceRewardManagerTests, AWindowThatKeptPlayingWithoutFocusEarnsNoAbsence)
{
    CAbsenceRewardManager& absence = StartAfter(100);
    absence.OnCheck();
    driver.Step(1);
    absence.OnApplicationFocus(false);
    for (int minute = 1; minute <= 30; ++minute)
    {
        MoveTo(After(100 + 60.0 * minute));
        driver.Step(1); // frames go on: the corals pay in play
    }
    absence.OnApplicationFocus(true);
    EXPECT_TRUE(screens.shown.empty());
    // Suspended without frames, the time counts.
    absence.OnApplicationFocus(false);
    // The last frame ran at 1900 and the return is at 2800, so 900 seconds count.
    MoveTo(After(100 + 1800 + 900));
    absence.OnApplicationFocus(true);
    ASSERT_EQ(screens.shown.size(), 1u);
    EXPECT_EQ(screens.shown[0].text, Text(Income() * BigInteger(int64_t{900})));
}

TEST_F(CAbsenceRewardManagerTests, QuitKeepsTheLeaveTimeUntilTheAbsenceIsCountedAndPaid)
{
    CAbsenceRewardManager& absence = StartAfter(3600);
    MoveTo(After(3700));
    // Quitting before the check must not save the current time, or the 3600 seconds not yet
    // counted would be lost. The same holds below while the reward is unclaimed; only after the
    // claim does a quit save its own moment.
    absence.OnApplicationQuit();
    EXPECT_EQ(Record().last_time, Now()) << "before the absence step";
    absence.OnCheck();
    absence.OnApplicationQuit();
    EXPECT_EQ(Record().last_time, Now()) << "with the reward unclaimed";
    Claim();
    MoveTo(After(5000));
    absence.OnApplicationQuit();
    EXPECT_EQ(Record().last_time, After(5000)) << "after the claim";
}

// Until the check has run, a focus return neither offers a reward nor moves the leave time, so the
// later check can still count the whole absence from the saved moment.
TEST_F(CAbsenceRewardManagerTests, FocusChangesBeforeTheAbsenceStepTouchNothing)
{
    CAbsenceRewardManager& absence = StartAfter(3600);
    absence.OnApplicationFocus(false);
    MoveTo(After(7200));
    absence.OnApplicationFocus(true);
    EXPECT_TRUE(screens.shown.empty());
    EXPECT_EQ(Record().last_time, Now());
}

// OnWithTutorial takes the place of OnCheck: the 3600 seconds before it bring no popup, but it
// opens the way for focus returns, and the 600 seconds from 3600 to 4200 count as usual.
TEST_F(CAbsenceRewardManagerTests, TheEntryAfterTheFirstTutorialShowsNothingButALaterReturnDoes)
{
    CAbsenceRewardManager& absence = StartAfter(3600);
    absence.OnWithTutorial();
    EXPECT_TRUE(screens.shown.empty());
    absence.OnApplicationFocus(false);
    MoveTo(After(3600 + 600));
    absence.OnApplicationFocus(true);
    ASSERT_EQ(screens.shown.size(), 1u);
    EXPECT_EQ(screens.shown[0].text, Text(Income() * BigInteger(int64_t{600})));
}

TEST_F(CAbsenceRewardManagerTests, OfflineNothingIsCheckedAndAClaimKeepsTheRewardAndItsPopup)
{
    screens.online = false;
    CAbsenceRewardManager& absence = StartAfter(3600);
    absence.OnCheck();
    EXPECT_TRUE(screens.shown.empty());
    // An offline check does not count as done, so the same manager can check again once online and
    // still finds the full 3600 seconds.
    EXPECT_FALSE(absence.is_checked);

    screens.online = true;
    absence.OnCheck();
    ASSERT_EQ(screens.shown.size(), 1u);
    screens.online = false;
    // An offline claim pays nothing, keeps the reward and the leave time, and shows the popup
    // again so that the player can retry.
    Claim();
    user->HandleMessage(GAME_MESSAGE::ABSENCE_NOTI_REWARD, MakeGameMessageArgs(std::string("x")));
    EXPECT_EQ(Vitality(), BigInteger());
    EXPECT_TRUE(absence.HasReward());
    EXPECT_TRUE(screens.notices.empty());
    ASSERT_EQ(screens.shown.size(), 2u) << "the popup comes back";
    EXPECT_EQ(Record().last_time, Now());

    screens.online = true;
    Claim();
    EXPECT_EQ(Vitality(), BigInteger() + Income() * BigInteger(int64_t{3600}));
}

TEST_F(CAbsenceRewardManagerTests, ANotificationLaunchDoublesTheFirstCheckOnlyAndTheVideoDoublesAgain)
{
    screens.fromNotification = true;
    CAbsenceRewardManager& absence = StartAfter(3600);
    absence.OnCheck();
    // The amount before any doubling. The notification launch makes it 2 times and the video 4
    // times as large.
    const BigInteger base = Income() * BigInteger(int64_t{3600});
    ASSERT_EQ(screens.shown.size(), 1u);
    EXPECT_EQ(screens.shown[0].text, Text(base * 2.0f));
    EXPECT_FALSE(screens.fromNotification) << "the flag resets at the first check";

    user->HandleMessage(GAME_MESSAGE::ABSENCE_SHOW_VIDEO);
    ASSERT_TRUE(screens.video);
    // A second request while the first video is pending leaves that one in place.
    user->HandleMessage(GAME_MESSAGE::ABSENCE_SHOW_VIDEO);
    EXPECT_TRUE(absence.isVideoPending());
    // The callback is taken out of the fake before it runs, so the call does not depend on the
    // member it came from.
    auto watched = std::move(screens.video);
    watched(true);
    EXPECT_EQ(Vitality(), BigInteger() + base * 2.0f * 2.0f);
    ASSERT_EQ(CountSent(GAME_MESSAGE::ADD_BUBBLE_BONUS), 1);
    EXPECT_FLOAT_EQ(std::any_cast<float>(ArgsOf(GAME_MESSAGE::ADD_BUBBLE_BONUS)[0][0]), 2.0f);
    EXPECT_EQ(screens.hidden, 1);
    ASSERT_EQ(screens.shown.size(), 2u);
    EXPECT_TRUE(screens.shown[1].confirm);
    EXPECT_EQ(screens.shown[1].text, Text(base * 2.0f * 2.0f));
    // 3600 seconds are 0.125 of the cap; the confirming popup shows twice that, although the
    // amount is four times the base.
    EXPECT_NEAR(screens.shown[1].progress, 0.25f, 1e-4f);

    // A later return is not doubled by the old launch.
    absence.OnApplicationFocus(false);
    MoveTo(After(3600 + 600));
    absence.OnApplicationFocus(true);
    ASSERT_EQ(screens.shown.size(), 3u);
    EXPECT_EQ(screens.shown[2].text, Text(Income() * BigInteger(int64_t{600})));
}

TEST_F(CAbsenceRewardManagerTests, AVideoNotWatchedGrantsNothingAndKeepsTheOffer)
{
    CAbsenceRewardManager& absence = StartAfter(3600);
    absence.OnCheck();
    user->HandleMessage(GAME_MESSAGE::ABSENCE_SHOW_VIDEO);
    ASSERT_TRUE(screens.video);
    auto skipped = std::move(screens.video);
    // A video that was not watched ends the pending state but leaves the popup open and the reward
    // waiting, so the player can still claim it or ask for a video again.
    skipped(false);
    EXPECT_EQ(Vitality(), BigInteger());
    EXPECT_TRUE(absence.HasReward());
    EXPECT_FALSE(absence.isVideoPending());
    EXPECT_EQ(screens.hidden, 0);
    EXPECT_EQ(CountSent(GAME_MESSAGE::ADD_BUBBLE_BONUS), 0);
}

TEST_F(CAbsenceRewardManagerTests, TheRewardNoticeNamesTheAmountOnline)
{
    StartAfter(3600).OnCheck();
    user->HandleMessage(GAME_MESSAGE::ABSENCE_NOTI_REWARD, MakeGameMessageArgs(std::string("1.234K")));
    ASSERT_EQ(screens.notices.size(), 1u);
    EXPECT_EQ(screens.notices[0], "1.234K");
}

} // namespace
} // namespace ExpansionMap
