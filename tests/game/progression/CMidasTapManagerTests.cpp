// The Midas tap: the hold's tick rate at any frame rate, the tap on every fifth tick, holds stopped by
// a release, a popup or the trial's end, and trials that need the synchronised clock; the test clock
// drives every timer.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Input.h"
#include "engine/render/Camera.h"
#include "game/base/Service.h"
#include "game/progression/CMidasTapManager.h"
#include "game/tables/RefMidasTap.h"
#include "game/userdata/MidasTap.h"
#include "tests/game/progression/BoostFakes.h"
#include "tests/game/progression/ProgressionFixture.h"
#include "tests/support/LogCapture.h"

namespace ExpansionMap
{
namespace
{
using lumar::platform::Input;
using ProgressionTest::FakeMidasTapScreens;

// One default row whose value is the hold's speed in ticks a second, with the trial's length and
// cool-down in seconds. std::to_string writes a float as 10.000000, which JSON accepts as a
// number.
std::string MidasRow(float value, float durationTrial, float cooltimeTrial)
{
    return R"([{"idx": 1, "shop_idx": 501, "value": )" + std::to_string(value) +
           R"(, "icon_name": "IC_MidasTap", "name_key": "midas_name", "desc_key": "midas_desc", "duration_trial": )" +
           std::to_string(durationTrial) + R"(, "cooltime_trial": )" + std::to_string(cooltimeTrial) +
           R"(, "is_default": true}])";
}

class CMidasTapManagerTests : public ProgressionTest::ProgressionFixture
{
protected:
    void SetUp() override
    {
        ProgressionFixture::SetUp();
        // Input is shared state, so it is cleared before the hook is attached. The hook's id is
        // kept because TearDown needs it to detach from the engine.
        Input::Reset();
        inputHook = Input::AttachToEngine(driver.engine());
        lumar::GameObject* eye = lumar::GameObject::Create("Main Camera");
        eye->SetTag("MainCamera");
        eye->AddComponent<lumar::render::Camera>();
        manager = &Attach<CMidasTapManager>();
        Watch({GAME_MESSAGE::SCREEN_TAP});
    }
    void TearDown() override
    {
        // Lets go of a pointer that a test left pressed and runs two frames, so a hold can end
        // while the manager still exists. Only then is the hook removed and the input cleared.
        Input::QueueMouseButton(0, false, {100, 100});
        driver.Step(2);
        driver.engine().RemoveFrameHook(inputHook);
        Input::Reset();
        ProgressionFixture::TearDown();
    }
    void Bought() { user->HandleMessage(GAME_MESSAGE::MIDASTAP_BUY); }
    void Press() { Input::QueueMouseButton(0, true, {270, 480}); }
    void Release() { Input::QueueMouseButton(0, false, {270, 480}); }
    // Holds the pointer for `seconds` at `fps` frames a second and releases it.
    void Hold(float seconds, float fps)
    {
        // Rounding matters in the frame count below: a product such as seconds times fps may land
        // just under a whole number as a float, and a plain cast would lose a frame. The extra
        // step after the release lets the queued input be read.
        driver.SetFrameDelta(1.0f / fps);
        Press();
        driver.Step(static_cast<int>(std::lround(seconds * fps)));
        Release();
        driver.Step(1);
    }
    // Moves the pinned clock only. No frame runs, so the manager notices the new time at the next
    // driver.Step. Moves add up, since clock keeps the last value.
    void MoveClock(int64_t seconds)
    {
        clock = clock.AddSeconds(seconds);
        PinNow(clock);
    }

    FakeMidasTapScreens screens;
    ScopedServices<IMidasTapScreens> services{screens};
    CMidasTapManager* manager = nullptr;
    lumar::compat::DateTime clock = Now();
    int inputHook = 0;
};

TEST_F(CMidasTapManagerTests, AHoldTicksAtItsSpeedWhateverTheFrameRateAndTapsEveryFifthTick)
{
    struct Case
    {
        float value;
        float fps;
        float seconds;
    };
    // At 7 frames a second a frame lasts about 0.14 s, longer than a tick at speed 10, so one
    // frame must be able to hold more than one tick.
    const Case cases[] = {{10.0f, 60.0f, 10.0f}, {10.0f, 45.0f, 10.0f}, {10.0f, 24.0f, 10.0f},
                          {2.0f, 60.0f, 10.0f},  {2.0f, 33.0f, 10.0f},  {10.0f, 7.0f, 5.0f}};
    for (const Case& c : cases)
    {
        UseTables({{"Table/common/midas_tap", MidasRow(c.value, 600, 7200)}});
        Bought();
        sent.clear();
        Hold(c.seconds, c.fps);
        // The first tick needs the 0.1 s start delay and at most two frames to begin counting.
        const double held = c.seconds - CMidasTapManager::kStartDelay;
        // For speed 10 over 10 s: 9.9 s held gives 99 ticks. The small addend keeps floor from
        // dropping a tick when the product falls just short of a whole number.
        const int ideal = static_cast<int>(std::floor(held * c.value + 1e-3));
        // At 60 frames a second this is 1 + 1 = 2, so 97 to 99 ticks pass; at 7 it is 3 + 1 = 4,
        // so 45 to 49 pass.
        const int slack = static_cast<int>(std::ceil(2.0 / c.fps * c.value)) + 1;
        EXPECT_LE(manager->holdTicks(), ideal) << c.value << " at " << c.fps;
        EXPECT_GE(manager->holdTicks(), ideal - slack) << c.value << " at " << c.fps;
        // Taps fall on ticks 1, 6, 11 and so on, which is the tick count divided by 5 and rounded
        // up: 99 ticks give 20 taps.
        EXPECT_EQ(CountSent(GAME_MESSAGE::SCREEN_TAP), (manager->holdTicks() + 4) / 5)
            << c.value << " at " << c.fps;
        EXPECT_FALSE(manager->isHolding());
    }
}

TEST_F(CMidasTapManagerTests, TheFirstElevenTicksOfASpeedTenHoldTapThrice)
{
    UseTables({{"Table/common/midas_tap", MidasRow(10, 600, 7200)}});
    Bought();
    // A frame as long as one tick at speed 10 lets RunUntil stop at exactly 11 ticks; longer
    // frames could jump past it.
    driver.SetFrameDelta(0.1f);
    Press();
    driver.Step(1);
    const int shownBefore = screens.effectsShown;
    ASSERT_TRUE(driver.RunUntil([&] { return manager->holdTicks() >= 11; }, 40));
    EXPECT_EQ(manager->holdTicks(), 11);
    // Ticks 1, 6 and 11 tap, while the effect is shown on all eleven.
    EXPECT_EQ(CountSent(GAME_MESSAGE::SCREEN_TAP), 3);
    EXPECT_EQ(screens.effectsShown - shownBefore, 11);

    // Released: the hold stops and the effect shrinks away; a new press starts afresh.
    Release();
    driver.Step(1);
    EXPECT_FALSE(manager->isHolding());
    EXPECT_GE(screens.effectsHidden, 1);
    Press();
    driver.Step(1);
    EXPECT_TRUE(manager->isHolding());
    EXPECT_EQ(manager->holdTicks(), 0);
}

TEST_F(CMidasTapManagerTests, APopupStopsAHoldAndAHoldOverTheUIDoesNotStart)
{
    Bought();
    Press();
    driver.Step(3);
    ASSERT_TRUE(manager->isHolding());
    screens.popupOpen = true;
    driver.Step(1);
    EXPECT_FALSE(manager->isHolding());
    // The popup is closed and the pointer released first, so that only the UI under the pointer
    // can stop the next press.
    screens.popupOpen = false;
    Release();
    driver.Step(1);
    screens.overUI = true;
    Press();
    driver.Step(3);
    EXPECT_FALSE(manager->isHolding());
}

TEST_F(CMidasTapManagerTests, ATrialEndingMidHoldStopsTheHoldAndItsEffect)
{
    UseTables({{"Table/common/midas_tap", MidasRow(10, 300, 3600)}});
    user->HandleMessage(GAME_MESSAGE::MIDASTAP_SELECT);
    ASSERT_EQ(screens.offers.size(), 1u);
    EXPECT_TRUE(screens.offers[0]);
    // True takes the trial. The fake answers its video without help here, so the trial is already
    // running on the next line.
    screens.lastChoice(true);
    ASSERT_TRUE(MidasTap::Find()->IsDuration_Tiral());
    EXPECT_TRUE(manager->isActive());
    driver.SetFrameDelta(0.05f);
    Press();
    driver.Step(10);
    ASSERT_TRUE(manager->isHolding());
    const int hidden = screens.effectsHidden;

    // One second past the 300 s trial, with the pointer still down; the frames after it let the
    // manager see the end.
    MoveClock(301);
    driver.Step(3);
    EXPECT_FALSE(manager->isActive());
    EXPECT_FALSE(manager->isHolding());
    EXPECT_GT(screens.effectsHidden, hidden);
    const int taps = CountSent(GAME_MESSAGE::SCREEN_TAP);
    // One second of frames, enough for ten ticks at this speed, must add no tap.
    driver.Step(20);
    EXPECT_EQ(CountSent(GAME_MESSAGE::SCREEN_TAP), taps);

    // Trial at T for 300 s with a 3600 s cool-down: the next trial is offered from T + 3600 s.
    MoveClock(3600 - 301 - 1);
    user->HandleMessage(GAME_MESSAGE::MIDASTAP_SELECT);
    MoveClock(1);
    driver.Step(2);
    user->HandleMessage(GAME_MESSAGE::MIDASTAP_SELECT);
    ASSERT_EQ(screens.offers.size(), 3u);
    EXPECT_FALSE(screens.offers[1]);
    EXPECT_TRUE(screens.offers[2]);
}

TEST_F(CMidasTapManagerTests, ATrialNeedsTheSynchronisedClockBeforeItsVideo)
{
    // The time stays as it was and is only marked as not synchronised. The dialog still opens, but
    // with the trial unavailable.
    PinNow(Now(), false);
    user->HandleMessage(GAME_MESSAGE::MIDASTAP_SELECT);
    ASSERT_EQ(screens.offers.size(), 1u);
    EXPECT_FALSE(screens.offers[0]);
    lumar::testing::LogCapture log;
    // Choosing the trial all the same must be stopped before a video is asked for, since a trial's
    // start and end are stored as clock times.
    screens.lastChoice(true);
    EXPECT_EQ(screens.videosAsked, 0);
    EXPECT_EQ(log.Count(lumar::LogLevel::Warning, "not synchronised"), 1);
    EXPECT_FALSE(manager->isActive());
}

TEST_F(CMidasTapManagerTests, ASecondTrialWhileItsVideoIsPendingIsRefused)
{
    // Without a set answer the fake keeps the video's callback, which holds the trial in its
    // pending state until the test calls it.
    screens.answerVideosAt.reset();
    user->HandleMessage(GAME_MESSAGE::MIDASTAP_SELECT);
    auto choice = screens.lastChoice;
    choice(true);
    choice(true);
    EXPECT_EQ(screens.videosAsked, 1);
    EXPECT_TRUE(manager->isVideoPending());
    screens.videos[0](true);
    EXPECT_TRUE(MidasTap::Find()->IsDuration_Tiral());
    EXPECT_EQ(std::count(screens.events.begin(), screens.events.end(), "trial"), 1);
    // No offer without the server's answer.
    screens.serverAnswers = false;
    user->HandleMessage(GAME_MESSAGE::MIDASTAP_SELECT);
    EXPECT_EQ(screens.offers.size(), 1u);
}

TEST_F(CMidasTapManagerTests, ABoughtTapStaysActiveAfterItsTrialAndARepeatedAnswerAppliesOnce)
{
    UseTables({{"Table/common/midas_tap", MidasRow(10, 300, 3600)}});
    user->HandleMessage(GAME_MESSAGE::MIDASTAP_SELECT);
    screens.lastChoice(true);
    Bought();
    Bought();
    EXPECT_EQ(std::count(screens.events.begin(), screens.events.end(), "bought"), 1);
    // The trial is over, so from here the purchase alone keeps the tap active.
    MoveClock(301);
    driver.Step(3);
    EXPECT_TRUE(manager->isActive());
    EXPECT_FLOAT_EQ(manager->GetSpeed(), 10.0f);
    // False is the dialog's purchase button: it asks the store for the product instead of a video.
    screens.lastChoice(false);
    EXPECT_EQ(screens.purchases, std::vector<std::string>{"lumar.midastap"});
}

TEST_F(CMidasTapManagerTests, SavedTrialTimesFarAheadAreClampedAtCreation)
{
    UseTables({{"Table/common/midas_tap", MidasRow(10, 300, 3600)}});
    MidasTap& record = user->sharingData().midasTap;
    record.idx = 1;
    // The trial began 10 s ago and claims to last 90 more days. Each end is pulled back to its
    // start plus the table's length: 300 - 10 leaves 290 s of trial, and 3600 - 10 leaves 3590 s
    // of cool-down. Each correction logs one warning.
    record.startDurationTime_Trial = NowTicks() - 10 * UserDataTest::kSecond;
    record.endDurationTime_Trial = NowTicks() + 90 * 86400 * UserDataTest::kSecond;
    record.startCooldownTime_Trial = record.startDurationTime_Trial;
    record.endCooldownTime_Trial = record.endDurationTime_Trial;
    lumar::testing::LogCapture log;
    user->HandleMessage(GAME_MESSAGE::POST_CREATE_USER);
    EXPECT_EQ(record.endDurationTime_Trial, NowTicks() + 290 * UserDataTest::kSecond);
    EXPECT_EQ(record.endCooldownTime_Trial, NowTicks() + 3590 * UserDataTest::kSecond);
    EXPECT_EQ(log.Count(lumar::LogLevel::Warning, "midas tap"), 2);
    // With 290 s left the repaired trial goes on; it is shortened, not thrown away.
    EXPECT_TRUE(manager->isActive());
    EXPECT_EQ(screens.views, 1);
}

} // namespace
} // namespace ExpansionMap
