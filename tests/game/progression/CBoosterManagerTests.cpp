// The booster manager: bonuses, one run routine per booster, extensions, buying with pearls, trials,
// grants and the entry-time repair of saved times; every timer runs on the pinned test clock.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/base/Service.h"
#include "game/progression/CBoosterManager.h"
#include "game/tables/RefBooster.h"
#include "game/userdata/Booster.h"
#include "tests/game/progression/BoostFakes.h"
#include "tests/game/progression/ProgressionFixture.h"
#include "tests/support/LogCapture.h"

namespace ExpansionMap
{
namespace
{
using ProgressionTest::FakeBoosterScreens;
using ProgressionTest::FakeWeather;

// Runs boosters from grant, purchase, trial or saved state to their end and checks the times,
// routines, messages and screens on the way. A booster is a record in the user data with a run end
// and two cool-down ends, one for purchases and one for trials; the manager follows its run with a
// routine. A buy request opens a popup, the choice made there leads to a payment or a video, and
// only their answer starts the run. Time moves only when a test pins the clock on and steps
// frames.
constexpr int kTide = 1;      // PRODUCT_INCREASE 2.0, 7200 s run and cool-down, 50 pearls
constexpr int kCurrent = 2;   // FISHCOST_DISCOUNT 0.8
constexpr int kSwirl = 3;     // SWIPE, snow
constexpr int kGreatTide = 4; // PRODUCT_INCREASE 3.0, rain

// Attaches the manager to the test user and puts fakes in place of the screens and the weather.
// The fakes keep the popups, payments and videos with their callbacks, so a test makes the
// player's choice and gives the server's answer itself.
class CBoosterManagerTests : public ProgressionTest::ProgressionFixture
{
protected:
    void SetUp() override
    {
        ProgressionFixture::SetUp();
        manager = &Attach<CBoosterManager>();
        Watch({GAME_MESSAGE::PLAY_ENV_EFFECT, GAME_MESSAGE::RESTORE_ENV_EFFECT,
               GAME_MESSAGE::INCREASE_ACHIEVEMENT_ACTION});
    }

    // Moves the pinned clock on and runs two frames so the routines see it.
    void Advance(int64_t seconds)
    {
        // The member keeps the sum of all moves, so Advance(600) followed by Advance(4799) stands
        // 5399 seconds after the start.
        clock = clock.AddSeconds(seconds);
        PinNow(clock);
        driver.Step(2);
    }
    // Puts a record straight into the user data, as if it had been saved earlier; no routine
    // follows it. A negative endAhead gives a run that is already over. The result refers into the
    // saved list, so use it before another booster is saved.
    Booster& Saved(int idx, int64_t startAgo, int64_t endAhead)
    {
        Booster booster(idx,
                        RefBooster::Find(idx) ? RefBooster::Find(idx)->booster_type : BOOSTER_TYPE::SWIPE);
        booster.startDurationTime = NowTicks() - startAgo * UserDataTest::kSecond;
        booster.endDurationTime = NowTicks() + endAhead * UserDataTest::kSecond;
        user->userData().boosters.push_back(booster);
        return user->userData().boosters.back();
    }
    void Grant(const RefBooster& row)
    {
        // Only the address of the row is sent, so the row must live until the message has been
        // handled.
        user->HandleMessage(GAME_MESSAGE::BOOSTER_GET, MakeGameMessageArgs(&row));
    }
    void Buy(int idx) { user->HandleMessage(GAME_MESSAGE::BOOSTER_BUY, MakeGameMessageArgs(idx)); }
    static RefBooster Reward(int idx, float duration)
    {
        // Works on a copy, so the reward's duration and its cool-time of 0 do not change the table
        // row.
        RefBooster copy = RefBooster::Copy(*RefBooster::Find(idx));
        copy.SetAnotherValue(duration, 0.0f);
        return copy;
    }
    // Whole seconds from the pinned time to a saved tick value, negative once that time has
    // passed.
    int64_t Ahead(int64_t ticks) const { return (ticks - NowTicks()) / UserDataTest::kSecond; }

    FakeBoosterScreens screens;
    FakeWeather weather;
    // Declared after both fakes, so it is destroyed before them.
    ScopedServices<IBoosterScreens, IWeatherEffects> services{screens, weather};
    CBoosterManager* manager = nullptr;
    lumar::compat::DateTime clock = Now();
};

TEST_F(CBoosterManagerTests, BonusIsTheProductOfTheRunningBoostersOfThatTypeOnly)
{
    struct Case
    {
        const char* what;
        std::vector<std::pair<int, int64_t>> boosters; // idx, seconds of run left (negative: over)
        BOOSTER_TYPE type;
        float expected;
    };
    // Factors multiply: 2.0 and 3.0 give 6.0. A booster that is over or of another type leaves the
    // result alone, and with nothing to multiply it is 1.0.
    const Case cases[] = {
        {"none saved", {}, BOOSTER_TYPE::PRODUCT_INCREASE, 1.0f},
        {"two income boosters", {{kTide, 60}, {kGreatTide, 60}}, BOOSTER_TYPE::PRODUCT_INCREASE, 6.0f},
        {"one of them over", {{kTide, 60}, {kGreatTide, -1}}, BOOSTER_TYPE::PRODUCT_INCREASE, 2.0f},
        {"swipe never multiplies", {{kSwirl, 60}, {kTide, 60}}, BOOSTER_TYPE::SWIPE, 1.0f},
        {"discount", {{kCurrent, 60}, {kTide, 60}}, BOOSTER_TYPE::FISHCOST_DISCOUNT, 0.8f},
        {"a saved booster without a row counts as 1",
         {{99, 60}, {kTide, 60}},
         BOOSTER_TYPE::PRODUCT_INCREASE,
         2.0f},
    };
    for (const Case& c : cases)
    {
        user->userData().boosters.clear();
        for (const auto& [idx, left] : c.boosters)
        {
            Booster& b = Saved(idx, 10, left);
            // Without this type the record would be left out as a swipe booster, and the case of a
            // matching booster with no row would not be reached.
            if (idx == 99)
                b.type = BOOSTER_TYPE::PRODUCT_INCREASE;
        }
        EXPECT_FLOAT_EQ(CBoosterManager::GetBonusValue(c.type), c.expected) << c.what;
    }
}

// Traces one booster through three grants: 1800 seconds at first, 1200 left after 600, then two
// more grants for 4800. The later grants only move the end of the run, so the first routine and
// the first effect go on and nothing is started twice.
TEST_F(CBoosterManagerTests, RewardsExtendARunningBoosterInPlaceWithOneRoutine)
{
    const RefBooster reward = Reward(kSwirl, 1800.0f);
    Grant(reward);
    Booster* booster = Booster::Find(kSwirl);
    ASSERT_NE(booster, nullptr);
    EXPECT_EQ(Ahead(booster->endDurationTime), 1800);
    // A reward copy has a cool-time of 0: no cool-down.
    EXPECT_FALSE(booster->IsCooldown());
    const int64_t cooldownEnd = booster->endCooldownTime;

    Advance(600);
    Grant(reward);
    Grant(reward);
    booster = Booster::Find(kSwirl);
    EXPECT_EQ(Ahead(booster->endDurationTime), 1200 + 1800 + 1800);
    EXPECT_EQ(booster->endCooldownTime, cooldownEnd);
    EXPECT_EQ(manager->RunRoutineCount(), 1);
    EXPECT_EQ(CountSent(GAME_MESSAGE::PLAY_ENV_EFFECT), 1);
    EXPECT_EQ(weather.on, std::vector<WEATHER_TYPE>{WEATHER_TYPE::SNOW});

    // One second of the 4800 is left here; the two seconds that follow take the clock one second
    // past the end.
    Advance(4799);
    EXPECT_TRUE(manager->IsRunFollowed(kSwirl));
    Advance(2);
    EXPECT_FALSE(manager->IsRunFollowed(kSwirl));
    // One run, one restore: the weather and the key are given back once.
    ASSERT_EQ(CountSent(GAME_MESSAGE::RESTORE_ENV_EFFECT), 1);
    EXPECT_EQ(GetGameMessageArg<std::string>(ArgsOf(GAME_MESSAGE::RESTORE_ENV_EFFECT)[0], 0), "snow_swirl");
    EXPECT_EQ(weather.off, std::vector<WEATHER_TYPE>{WEATHER_TYPE::SNOW});
}

TEST_F(CBoosterManagerTests, EntryRepairKeepsStackedGrantsAndUndoesAClockSetBack)
{
    struct Case
    {
        const char* what;
        int64_t startAgo; // seconds before now (negative: after now)
        int64_t endAhead;
        int64_t expectedAhead;
    };
    // The row's run is 7200 seconds. A start 3600 ahead with an end 10800 ahead is a full run seen
    // from a clock set back, so it is moved to start now and ends 7200 ahead. An end before its
    // start leaves no run, so it becomes now. A long end with a start in the past is a stack of
    // grants and stays, up to the saved maximum.
    const Case cases[] = {
        {"stacked grants past six hours stay", 100, 30000, 30000},
        {"a plain run stays", 100, 7100, 7100},
        {"clock set back an hour", -3600, 10800, 7200},
        {"end before its start", -100, 50, 0},
        {"far future is clamped to the saved maximum", 10, 40 * 86400, Booster::kMaxSavedAheadSeconds},
        {"ended runs stay ended", 9000, -1800, -1800},
    };
    for (const Case& c : cases)
    {
        Booster booster(kTide, BOOSTER_TYPE::PRODUCT_INCREASE);
        booster.startDurationTime = NowTicks() - c.startAgo * UserDataTest::kSecond;
        booster.endDurationTime = NowTicks() + c.endAhead * UserDataTest::kSecond;
        booster.FixEndTime();
        EXPECT_EQ(Ahead(booster.endDurationTime), c.expectedAhead) << c.what;
    }
    lumar::testing::LogCapture log;
    Booster corrupt(kTide, BOOSTER_TYPE::PRODUCT_INCREASE);
    // A negative start can't be a time, so the repair sets it to 0, reports a change and logs a
    // warning that names the booster.
    corrupt.startCooldownTime = -5;
    corrupt.endCooldownTime = NowTicks() + 3600 * UserDataTest::kSecond;
    EXPECT_TRUE(corrupt.FixEndTime());
    EXPECT_EQ(corrupt.startCooldownTime, 0);
    EXPECT_GE(log.Count(lumar::LogLevel::Warning, "booster 1"), 1);
}

TEST_F(CBoosterManagerTests, EntrySkipsSavedBoostersWithoutARowAndRestartsTheOthers)
{
    Saved(99, 10, 600);
    Saved(kTide, 10, 600);
    // The run ended 100 seconds ago and the cool-down set below has 200 seconds left, so entry has
    // to follow the cool-down instead of a run.
    Booster& cooling = Saved(kCurrent, 7000, -100);
    cooling.endCooldownTime = NowTicks() + 200 * UserDataTest::kSecond;
    lumar::testing::LogCapture log;
    user->HandleMessage(GAME_MESSAGE::ON_ENTER_GAME);
    EXPECT_EQ(log.Count(lumar::LogLevel::Warning, "booster 99"), 1);
    EXPECT_TRUE(manager->IsRunFollowed(kTide));
    EXPECT_FALSE(manager->IsRunFollowed(99));
    EXPECT_EQ(screens.views, 1);
    // The running one shows no use toast at entry; the cooling one only its state.
    EXPECT_EQ(std::count(screens.events.begin(), screens.events.end(), "toast init"), 1);
    EXPECT_EQ(std::count(screens.events.begin(), screens.events.end(), "finish 2"), 1);
    // One second past the end of the cool-down: the reset comes from the frames run here and not
    // from the entry.
    Advance(201);
    EXPECT_EQ(std::count(screens.events.begin(), screens.events.end(), "reset 2"), 1);
}

TEST_F(CBoosterManagerTests, APurchasePaysInPearlsOnceAndAppliesOnceEvenWhenAnsweredTwice)
{
    user->account().UpdateCash(60);
    Buy(kTide);
    ASSERT_EQ(screens.popups.size(), 1u);
    EXPECT_TRUE(screens.popups[0].enableTrial);
    // The second argument is the choice in the popup: false pays the price, true asks for the
    // trial.
    screens.popups[0].choice(*RefBooster::Find(kTide), false);
    ASSERT_EQ(screens.payments.size(), 1u);
    const Protocol::CashPaymentReq& req = screens.payments[0].request;
    EXPECT_EQ(req.contents_type, Protocol::CashPaymentContent::PURCHASE_BOOSTER);
    EXPECT_EQ(req.contents_idx, kTide);
    EXPECT_EQ(req.cash_unsafe, 50);
    EXPECT_EQ(req.secret, RefBooster::Find(kTide)->_secret);
    EXPECT_EQ(req.level, 0);
    // Nothing changes before the server's answer.
    EXPECT_FALSE(Booster::Find(kTide)->IsDuration());

    screens.payments[0].onPaid();
    // The second answer to the same payment must change nothing; applied again it would put the
    // end at 14400 and count the achievement twice.
    screens.payments[0].onPaid();
    const Booster* booster = Booster::Find(kTide);
    EXPECT_EQ(Ahead(booster->endDurationTime), 7200);
    // The cool-down of a bought run begins with the run and not after it, so both end 7200 seconds
    // ahead.
    EXPECT_EQ(Ahead(booster->endCooldownTime), 7200);
    EXPECT_EQ(CountSent(GAME_MESSAGE::INCREASE_ACHIEVEMENT_ACTION), 1);
    EXPECT_EQ(GetGameMessageArg<MISSION_TYPE>(ArgsOf(GAME_MESSAGE::INCREASE_ACHIEVEMENT_ACTION)[0], 0),
              MISSION_TYPE::USE_BOOSTER_1_TIME);
    EXPECT_EQ(screens.costRefreshes, 1);

    // Running, then cooling down: a buy request does nothing.
    lumar::testing::LogCapture log;
    Buy(kTide);
    Advance(7201);
    user->account().UpdateCash(60);
    // After 7201 seconds the run and its cool-down are both over, so the cool-down is put 10
    // seconds ahead by hand to reach the case of cooling without running. Each of the two refused
    // requests logs one error.
    Booster::Find(kTide)->endCooldownTime = NowTicks() + 10 * UserDataTest::kSecond;
    Buy(kTide);
    EXPECT_EQ(screens.popups.size(), 1u);
    EXPECT_EQ(screens.payments.size(), 1u);
    EXPECT_EQ(log.Count(lumar::LogLevel::Error), 2);
}

TEST_F(CBoosterManagerTests, APriceIsCheckedAndChargedInItsOwnCurrency)
{
    struct Case
    {
        const char* what;
        const char* currency;
        int64_t pearls;
        int payments;
        int guides;
    };
    // The price is 50: a balance of exactly 50 pays, and 49 brings up the guide instead. A price
    // in gems is not taken from the pearls, however many there are, and shows no guide.
    const Case cases[] = {
        {"enough pearls", "PEARL", 50, 1, 0},
        {"too few pearls", "PEARL", 49, 0, 1},
        {"a gem price is refused", "GEM", 1000, 0, 0},
    };
    for (const Case& c : cases)
    {
        // The row is put together around the currency; the closing quote of its value opens the
        // second literal.
        std::string rows = R"([{"idx": 1, "booster_type": "PRODUCT_INCREASE", "currency_type": ")" +
                           std::string(c.currency) +
                           R"(", "is_show": true, "cost": 50, "value": 2.0, "duration": 7200.0,
            "cooltime": 7200.0, "duration_trial": 300.0, "cooltime_trial": 14400.0}])";
        UseTables({{"Table/main/main_booster", rows}});
        screens.payments.clear();
        screens.popups.clear();
        screens.guides = 0;
        // A booster left from the case before could be running or cooling down and block the
        // purchase, so each case starts without any.
        user->userData().boosters.clear();
        user->account().UpdateCash(c.pearls);
        Buy(1);
        ASSERT_EQ(screens.popups.size(), 1u) << c.what;
        screens.popups[0].choice(*RefBooster::Find(1), false);
        EXPECT_EQ(static_cast<int>(screens.payments.size()), c.payments) << c.what;
        EXPECT_EQ(screens.guides, c.guides) << c.what;
        if (!screens.payments.empty())
        {
            EXPECT_EQ(screens.payments[0].cost, 50) << c.what;
        }
    }
}

TEST_F(CBoosterManagerTests, TrialCoolDownGoesStraightToPearlsOrOffersTheTrialButtonOff)
{
    user->account().UpdateCash(100);
    Buy(kTide);
    // No test code answers the video here: the fake does so itself unless answerVideosAt is reset,
    // as in the next test.
    screens.popups[0].choice(*RefBooster::Find(kTide), true);
    Booster* booster = Booster::Find(kTide);
    EXPECT_EQ(Ahead(booster->endDurationTime), 300);
    // The trial's cool-down begins after its run, 300 + 14400 = 14700 seconds ahead, and the
    // cool-down for purchases stays untouched.
    EXPECT_EQ(Ahead(booster->endCooldownTime_Trial), 300 + 14400);
    EXPECT_FALSE(booster->IsCooldown());

    Advance(301);
    EXPECT_TRUE(Booster::Find(kTide)->IsCooldown_Trial());
    // With the trial cooling down, a price in pearls leaves nothing to choose, so the request goes
    // to the payment without a second popup.
    Buy(kTide);
    EXPECT_EQ(screens.popups.size(), 1u);
    EXPECT_EQ(screens.payments.size(), 1u);

    // A gem-priced booster in its trial cool-down gets the popup with the trial button off.
    UseTables({{"Table/main/main_booster",
                R"([{"idx": 1, "booster_type": "PRODUCT_INCREASE", "currency_type": "GEM", "cost": 5,
                     "value": 2.0, "duration": 7200.0, "cooltime": 7200.0, "duration_trial": 300.0,
                     "cooltime_trial": 14400.0}])"}});
    Buy(kTide);
    ASSERT_EQ(screens.popups.size(), 2u);
    EXPECT_FALSE(screens.popups[1].enableTrial);
    // A trial asked anyway does not start while the trial cools down.
    const int64_t end = Booster::Find(kTide)->endDurationTime;
    screens.popups[1].choice(*RefBooster::Find(kTide), true);
    EXPECT_EQ(Booster::Find(kTide)->endDurationTime, end);
}

TEST_F(CBoosterManagerTests, ASecondRequestWhileATrialVideoIsPendingIsRefused)
{
    // Makes the fake hold the video back, so the request stays pending until the test answers it.
    screens.answerVideosAt.reset();
    Buy(kCurrent);
    screens.popups[0].choice(*RefBooster::Find(kCurrent), true);
    ASSERT_EQ(screens.videos.size(), 1u);
    EXPECT_TRUE(manager->IsVideoPending(kCurrent));
    Buy(kCurrent);
    // The first popup is answered a second time: the pending video must block this way in as well
    // as a new buy request.
    screens.popups[0].choice(*RefBooster::Find(kCurrent), true);
    EXPECT_EQ(screens.popups.size(), 1u);
    EXPECT_EQ(screens.videos.size(), 1u);

    screens.videos[0](true);
    EXPECT_FALSE(manager->IsVideoPending(kCurrent));
    EXPECT_EQ(Ahead(Booster::Find(kCurrent)->endDurationTime), 300);
    EXPECT_EQ(CountSent(GAME_MESSAGE::INCREASE_ACHIEVEMENT_ACTION), 1);

    // A video not watched to the end changes nothing and frees the request.
    user->userData().boosters.clear();
    Buy(kCurrent);
    screens.popups.back().choice(*RefBooster::Find(kCurrent), true);
    screens.videos.back()(false);
    EXPECT_FALSE(Booster::Find(kCurrent)->IsDuration());
    EXPECT_FALSE(manager->IsVideoPending(kCurrent));
}

TEST_F(CBoosterManagerTests, ACancelledBuyLeavesAnIdleRecordAndABoughtBoosterCanBeBoughtAfterItsCoolDown)
{
    // The popup gets no answer, which is what a cancel looks like to the manager. The request has
    // already made a record, and its zero times mean neither running nor cooling down.
    Buy(kSwirl);
    const Booster* idle = Booster::Find(kSwirl);
    ASSERT_NE(idle, nullptr);
    EXPECT_EQ(idle->endDurationTime, 0);
    EXPECT_EQ(idle->endCooldownTime, 0);

    // Cool-time shorter than the run: buyable again as soon as the run ends.
    UseTables({{"Table/main/main_booster",
                R"([{"idx": 3, "booster_type": "SWIPE", "currency_type": "PEARL", "cost": 30, "value": 1.0,
                     "duration": 1800.0, "cooltime": 600.0, "duration_trial": 300.0, "cooltime_trial": 14400.0}])"}});
    user->account().UpdateCash(100);
    screens.popups[0].choice(*RefBooster::Find(kSwirl), false);
    screens.payments[0].onPaid();
    // One second after the run of 1800 the cool-down of 600, counted from the same start, has long
    // ended, so the next request gets its popup at once.
    Advance(1801);
    Buy(kSwirl);
    EXPECT_EQ(screens.popups.size(), 2u);
}

} // namespace
} // namespace ExpansionMap
