// The intro after the title tap, the pre-play sequence, and the tutorial due check they drive.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/TestDriver.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/platform/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/LowPolyWater.h"
#include "engine/render/RenderTypes.h"
#include "engine/resources/Resources.h"
#include "game/progression/CStoneManager.h"
#include "game/frame/ClientVersion.h"
#include "game/root/CExpansionMapUserFactory.h"
#include "game/root/CIntroManager.h"
#include "game/root/CameraRig.h"
#include "game/scene/CCameraManager.h"
#include "game/root/CPrePlaySequenceManager.h"
#include "game/progression/CTimingControlManager.h"
#include "game/scene/AudioManager.h"
#include "game/scene/CEnvManager.h"
#include "game/scene/CMapManager.h"
#include "game/tutorial/CTutorialManager.h"
#include "game/ui/hud/CNotificationPool.h"
#include "game/userdata/CUser.h"
#include "tests/game/fish/FishFakes.h"
#include "tests/game/progression/BoostFakes.h"
#include "tests/game/progression/RewardFakes.h"
#include "tests/game/progression/SkillFakes.h"
#include "tests/game/ui/UiFakes.h"
#include "tests/game/userdata/UserDataFixture.h"
#include "tests/game/progression/ProgressionFakes.h"
#include "tests/game/scene/SceneFakes.h"

namespace ExpansionMap::UserDataTest
{
namespace
{

using VIEW_TARGET = CCameraViewProperty::VIEW_TARGET;
using Tutorial = CTutorialManager;
using M = GAME_MESSAGE;

// Key of the forced tutorial's record in tutorialManagement. It is also the sequence number that
// Tutorial::IsPlaying(1, 1) asks about in TitleTap.
constexpr int kForceSeq = 1;
// The boundary is exact: a player saved at 18 still has the tutorial due, while one saved at 19
// does not. Tests that want a returning player therefore save kForcedEndScene + 1.
constexpr int kForcedEndScene = 18; // last scene of the shipped forced tutorial

// An empty component that gives a test something to start a coroutine on, as the view-init test
// does.
class RoutineHost : public lumar::Component
{
};

// One recorded message, stamped with both clocks. Game time follows the time scale and real time
// does not, so the hand-over test measures on the first and the time-scale test on the second.
struct Heard
{
    GAME_MESSAGE message;
    float gameTime;
    float realTime;
};

// The fakes are declared before the driver, so they are built before it and destroyed after it.
// Keep that order when adding members.
class IntroTest : public RecordTest
{
protected:
    FishTest::FishFakes fishFakes;
    ProgressionTest::BoostServiceFakes boostFakes;
    ProgressionTest::RewardServiceFakes rewardFakes;
    testing::UiFakes uiFakes;
    ProgressionTest::SkillFakes skillFakes;
    QuietSceneServices sceneServices;
    ProgressionTest::QuietProgressionServices progressionServices;
    std::vector<bool> stoneLooks; // the stone view's look requests (animated or not)

    // The base set-up runs first, then the process-wide registrations. The latest version is
    // static state, so it is cleared here as well as in TearDown: a case that expects no known
    // version must not see one from elsewhere.
    void SetUp() override
    {
        RecordTest::SetUp();
        lumar::render::RegisterRenderTypes();
        lumar::anim::RegisterAnimationComponents();
        // The boot scene makes it.
        AudioManager::Create();
        ClientVersion::ClearLatestVersion();
        // Each look request is kept in order. The hand-over test expects exactly one, not
        // animated, so its list must equal {false}.
        progressionServices.stoneViews.onStoneEvolutionResult = [this](bool play)
        { stoneLooks.push_back(play); };
    }

    // Puts back what outlives a test object: the known version, the time scale that the speed
    // tests change, and the content root that one test points at a folder without content.
    void TearDown() override
    {
        ClientVersion::ClearLatestVersion();
        lumar::Time::SetTimeScale(1.0f);
        lumar::Resources::SetContentRoot({});
        RecordTest::TearDown();
    }

    // A player object with its managers, a saved forced-tutorial scene (none: a fresh player), the
    // map's camera and a recorder of the messages the intro sends.
    CUser& MakePlayer(std::optional<int> forcedScene)
    {
        CUser& player = lumar::GameObject::Create("user")->AddComponent<CUser>();
        player.Initialize(CUser::Account{});
        player.CreateUser(MAP_CODE::main);
        if (forcedScene)
            player.userData().tutorialManagement.SetProgress(kForceSeq, *forcedScene);
        CUserFactory::Create(player, MAP_CODE::main);
        // The recorder registers after the factory has made the managers, so their handlers run
        // first. A message that a manager sends while handling another is thus logged before the
        // one that caused it: POST_CREATE_USER comes after the CHECK_TIMING_CONTROL it leads to.
        for (GAME_MESSAGE m :
             {M::ON_ENTER_GAME, M::STONE_ANIMATION, M::ON_ENTER_GAME_WITHOUT_TUTORIAL, M::RESTORE_TAP_INPUT,
              M::POST_CREATE_USER, M::CHECK_TIMING_CONTROL, M::MAILBOX_GETLIST, M::CHANGE_TOUCH_ENABLE})
        {
            player.RegisterMessageHandler(
                m,
                [this, m](const GameMessageArgs& args)
                {
                    heard.push_back({m, lumar::Time::time(), lumar::Time::unscaledTime()});
                    // Touch and clipping are sampled inside the handler because the steps that
                    // follow could change them before the test looks. Messages can arrive while
                    // MakePlayer is still building the scene, hence the null check; water is
                    // assigned before orbit, so testing orbit covers both.
                    if (m == M::POST_CREATE_USER && orbit != nullptr)
                    {
                        touchAtHandOver = orbit->isTouchEnable();
                        clippingAtHandOver = water->clipping();
                    }
                    // The message list holds no arguments, so the animation type is kept
                    // separately. A later STONE_ANIMATION overwrites an earlier one.
                    if (m == M::STONE_ANIMATION)
                        stoneAnimation = GetGameMessageArg<CStoneManager::ANIMATION_TYPE>(args, 0);
                });
        }
        water = &lumar::GameObject::Create("water")->AddComponent<lumar::render::LowPolyWater>();
        CCameraManager::Instance().CreateViewProperties(MAP_CODE::main);
        orbit = CreateCameraRig();
        // EXPECT rather than ASSERT, because gtest's fatal assertions return without a value and
        // cannot be used in a function that returns a reference.
        EXPECT_NE(orbit, nullptr);
        CCameraManager::Instance().Initialize(orbit);
        driver.Step(1); // the rig's own start
        // Runs after the rig's start step, so each test begins with the camera on the stone view.
        // The long-intro test reads its home position from here.
        PlaceCameraOnView(VIEW_TARGET::STONE);
        user = &player;
        return player;
    }

    // What the title tap decides (the game root's StartPlay): the long intro for a forced tutorial
    // due at its first scene, else the short one.
    GAME_MESSAGE TitleTap()
    {
        // The order of the two checks matters. IsNeedToPlayTutorial marks a due tutorial as
        // playing, and only then can IsPlaying(1, 1) tell its scene. A fresh player gives true and
        // true, so the long intro; saved scene 3 gives true and false, so the short one; scene 19
        // stops at the first check. A second call for the same player would find the tutorial
        // already playing and answer false.
        const bool longIntro = Tutorial::Instance().IsNeedToPlayTutorial(Tutorial::START_CONDITION::FORCE) &&
                               Tutorial::IsPlaying(1, 1);
        const GAME_MESSAGE intro = longIntro ? M::START_INTRO_MOVIE : M::START_INTRO;
        user->HandleMessage(intro);
        return intro;
    }

    // Both ends are included, so passing the same time twice picks the messages of that one frame.
    // The exact float comparison holds because the stamps and the limits are unmodified readings
    // of the same clock. Three message kinds are left out to keep the expected lists to the entry
    // and hand-over messages; Count and First still see them.
    std::vector<GAME_MESSAGE> HeardBetween(float from, float to, bool realTime = false) const
    {
        std::vector<GAME_MESSAGE> out;
        for (const Heard& h : heard)
        {
            const float at = realTime ? h.realTime : h.gameTime;
            if (at >= from && at <= to && h.message != M::CHANGE_TOUCH_ENABLE &&
                h.message != M::CHECK_TIMING_CONTROL && h.message != M::MAILBOX_GETLIST)
                out.push_back(h.message);
        }
        return out;
    }

    // Returns a copy of the earliest entry, so the result stays valid when more messages are added
    // to the list.
    std::optional<Heard> First(GAME_MESSAGE message) const
    {
        for (const Heard& h : heard)
            if (h.message == message)
                return h;
        return std::nullopt;
    }

    int Count(GAME_MESSAGE message) const
    {
        return static_cast<int>(std::count_if(heard.begin(), heard.end(),
                                              [message](const Heard& h) { return h.message == message; }));
    }

    // Answers 0 when there is no record, which no test uses as a saved scene. The due check
    // creates a fresh player's record at scene 1, so 0 afterwards would mean that it had not.
    int SavedForcedScene() const
    {
        const auto* progress = user->userData().tutorialManagement.GetProgressOrNull(kForceSeq);
        return progress != nullptr ? progress->scene : 0;
    }

    lumar::TestDriver driver;
    // These pointers own nothing and are null until MakePlayer sets them. TitleTap and
    // SavedForcedScene dereference user without a check, so MakePlayer has to run first. A second
    // MakePlayer points them at the new objects.
    CUser* user = nullptr;
    UltimateOrbitCamera* orbit = nullptr;
    lumar::render::LowPolyWater* water = nullptr;
    std::vector<Heard> heard;
    std::optional<CStoneManager::ANIMATION_TYPE> stoneAnimation;
    // Optional so that a missing hand-over is not taken for touch being off: an empty value
    // compares unequal to false, and the check fails.
    std::optional<bool> touchAtHandOver;
    std::optional<bool> clippingAtHandOver;
};

// ---- The two intros and their hand-over ----

struct IntroCase
{
    // Becomes part of the gtest test name, so it must be unique within the suite and hold only
    // letters and digits.
    const char* name;
    std::optional<int> savedForcedScene; // none: a fresh player
    GAME_MESSAGE intro;
    float handOverAt; // seconds of game time after the tap
    // Messages sent in the same frame as the tap, in order. Empty means that nothing but the
    // filtered kinds may be sent then.
    std::vector<GAME_MESSAGE> atTap;
    std::vector<GAME_MESSAGE> atHandOver;
};

class IntroHandOver : public IntroTest, public ::testing::WithParamInterface<IntroCase>
{
};

TEST_P(IntroHandOver, SendsTheEntryMessagesAndHandsOverOnTime)
{
    const IntroCase& c = GetParam();
    MakePlayer(c.savedForcedScene);
    driver.Step(1);
    // Read just before the tap with no step between, so everything TitleTap sends synchronously
    // carries exactly this time.
    const float tap = lumar::Time::time();
    EXPECT_EQ(TitleTap(), c.intro);
    EXPECT_EQ(HeardBetween(tap, tap), c.atTap);

    // The hand-over is bracketed by 0.1 s on either side. For the long intro nothing may have come
    // at 23.9 s and it must be there at 24.1 s; for the short one the limits are 1.9 s and 2.1 s.
    driver.AdvanceTime(c.handOverAt - 0.1f);
    EXPECT_EQ(Count(M::POST_CREATE_USER), 0) << "hand-over too early";
    driver.AdvanceTime(0.2f);
    const std::optional<Heard> start = First(M::POST_CREATE_USER);
    // Fatal, because the lines below dereference start.
    ASSERT_TRUE(start.has_value()) << "no hand-over";
    EXPECT_NEAR(start->gameTime - tap, c.handOverAt, 0.1f);
    // Uses the recorded time of the hand-over rather than the current time, since the driver has
    // usually stepped on past that frame.
    EXPECT_EQ(HeardBetween(start->gameTime, start->gameTime), c.atHandOver);
    EXPECT_EQ(touchAtHandOver, false);

    // Play has begun. This fixture has no overlay, so a due forced tutorial gives control back at once
    // and keeps its saved scene for the next start.
    EXPECT_EQ(SavedForcedScene(), c.savedForcedScene.value_or(1));
    EXPECT_FALSE(Tutorial::isPlaying());
    EXPECT_EQ(stoneLooks, std::vector<bool>{false});

    // Runs well past the hand-over to show that no delayed step sends the play-start or entry
    // message again.
    driver.AdvanceTime(10.0f);
    EXPECT_EQ(Count(M::POST_CREATE_USER), 1);
    EXPECT_EQ(Count(M::ON_ENTER_GAME), 1) << "the game is entered once, also by a resumed tutorial";
}

// What a player past the forced tutorial gets at the tap. The comparison is on whole vectors, so
// the order counts as well as the content.
const std::vector<GAME_MESSAGE> kEntry{M::ON_ENTER_GAME, M::STONE_ANIMATION,
                                       M::ON_ENTER_GAME_WITHOUT_TUTORIAL};
// The hand-over to the forced tutorial, which (without an overlay here) gives control back at once
// with the entry messages of its end.
const std::vector<GAME_MESSAGE> kTutorialEnd{M::RESTORE_TAP_INPUT, M::ON_ENTER_GAME, M::POST_CREATE_USER,
                                             M::RESTORE_TAP_INPUT};

// The rows sit on both sides of each change in behaviour: none and 1 against 3 for the choice of
// intro, 3 against 5 for the stone being awake, and 18 against 19 for the tutorial being due.
INSTANTIATE_TEST_SUITE_P(
    Players, IntroHandOver,
    ::testing::Values(
        // The forced tutorial is due at scene 1: the long intro, then the tutorial (whose end sends
        // ON_ENTER_GAME and POST_CREATE_USER) instead of the intro's own POST_CREATE_USER.
        IntroCase{"FreshPlayer", std::nullopt, M::START_INTRO_MOVIE, 24.0f, {}, kTutorialEnd},
        IntroCase{"SavedAtTheFirstScene", 1, M::START_INTRO_MOVIE, 24.0f, {}, kTutorialEnd},
        // Past the forced tutorial: the short intro, the entry messages at once, play 2 s later.
        IntroCase{"ReturningPlayer",
                  kForcedEndScene + 1,
                  M::START_INTRO,
                  2.0f,
                  kEntry,
                  {M::RESTORE_TAP_INPUT, M::POST_CREATE_USER}},
        // In the middle of the forced tutorial: the short intro without the entry messages (the
        // tutorial's end sends them), the stone awake from scene 5 on, and the tutorial at its end.
        IntroCase{"ResumingTheForcedTutorial", 3, M::START_INTRO, 2.0f, {}, kTutorialEnd},
        IntroCase{"ResumingAfterTheStoneWoke", 5, M::START_INTRO, 2.0f, {M::STONE_ANIMATION}, kTutorialEnd},
        IntroCase{"AtTheForcedTutorialsLastScene",
                  kForcedEndScene,
                  M::START_INTRO,
                  2.0f,
                  {M::STONE_ANIMATION},
                  kTutorialEnd}),
    [](const ::testing::TestParamInfo<IntroCase>& row) { return std::string(row.param.name); });

// Checks the argument of STONE_ANIMATION, which the message lists of the hand-over test do not
// show.
TEST_F(IntroTest, ShortIntroWakesTheStone)
{
    MakePlayer(kForcedEndScene + 1);
    driver.Step(1);
    TitleTap();
    ASSERT_TRUE(stoneAnimation.has_value());
    EXPECT_EQ(*stoneAnimation, CStoneManager::ANIMATION_TYPE::WAKEUP);
}

// ---- The long intro and the time scale ----

struct TimeScaleCase
{
    float scale;
    float realSecondsToHandOver; // (2 + 9 + 9) / scale, then 3 + 1 at scale 1
};

class LongIntroTimeScale : public IntroTest, public ::testing::WithParamInterface<TimeScaleCase>
{
};

TEST_P(LongIntroTimeScale, WaitsFollowTheScaleUntilStepFiveSetsItBackToOne)
{
    const TimeScaleCase& c = GetParam();
    MakePlayer(std::nullopt);
    driver.Step(1);
    // Set before the tap, so the intro's first waits already run at this scale.
    lumar::Time::SetTimeScale(c.scale);
    driver.Step(1);
    const float tap = lumar::Time::unscaledTime();
    ASSERT_EQ(TitleTap(), M::START_INTRO_MOVIE);
    // The step limit only ends a run that never hands over. At 60 steps a second it allows 100 s,
    // and the slowest row needs 44 s.
    ASSERT_TRUE(driver.RunUntil([this] { return Count(M::POST_CREATE_USER) > 0; }, 6000));
    // Measured on the unscaled clock. On the game clock the first 20 s would look the same at
    // every scale.
    EXPECT_NEAR(First(M::POST_CREATE_USER)->realTime - tap, c.realSecondsToHandOver, 0.15f);
    EXPECT_FLOAT_EQ(lumar::Time::timeScale(), 1.0f);
}

// The waits before step five take 20 s of game time and the last 4 s run at scale 1: 20 / 2 + 4 =
// 14 s at double speed, and 20 / 0.5 + 4 = 44 s at half speed.
INSTANTIATE_TEST_SUITE_P(Scales, LongIntroTimeScale,
                         ::testing::Values(TimeScaleCase{1.0f, 24.0f}, TimeScaleCase{2.0f, 14.0f},
                                           TimeScaleCase{0.5f, 44.0f}));

TEST_F(IntroTest, LongIntroFilmsWithTheIntroCameraAndCleansUpAfterwards)
{
    MakePlayer(std::nullopt);
    driver.Step(1);
    // Taken before the tap, because the intro moves the game camera away from this place.
    const glm::vec3 home = orbit->transform().position();
    ASSERT_EQ(TitleTap(), M::START_INTRO_MOVIE);
    auto* intro = user->gameObject().GetComponent<CIntroManager>();
    ASSERT_NE(intro, nullptr);
    lumar::GameObject* introObject = intro->introObject();
    ASSERT_NE(introObject, nullptr);
    lumar::Transform* introCam = introObject->transform().Find(CIntroManager::kIntroCameraPath);
    ASSERT_NE(introCam, nullptr);
    auto* camera = introCam->GetComponent<lumar::render::Camera>();
    ASSERT_NE(camera, nullptr);
    // The intro camera supplies only a pose. Its own camera component stays disabled, and the game
    // camera is moved to its transform.
    EXPECT_FALSE(camera->enabled());
    // The orbit camera must be without power during the flight, as the game camera's position then
    // comes from the intro camera.
    EXPECT_EQ(orbit->power(), UltimateOrbitCamera::POWER::OFF);
    AudioManager* audio = AudioManager::AM();
    ASSERT_NE(audio, nullptr);
    ASSERT_NE(audio->introBgm, nullptr);
    EXPECT_TRUE(audio->bgmSpeaker_Intro->isPlaying());

    // Following: the game camera is where the animated intro camera is, and it moves.
    driver.AdvanceTime(6.0f);
    const glm::vec3 first = introCam->position();
    EXPECT_LT(glm::distance(orbit->transform().position(), first), 0.01f);
    // This is 10 s after the tap. Comparing with the position at 6 s proves that the animation
    // really plays; two cameras standing still would pass the distance check alone.
    driver.AdvanceTime(4.0f);
    EXPECT_GT(glm::distance(introCam->position(), first), 1.0f);
    EXPECT_LT(glm::distance(orbit->transform().position(), introCam->position()), 0.01f);
    EXPECT_EQ(orbit->power(), UltimateOrbitCamera::POWER::OFF);

    // The flight ends on the home view, where the orbit camera takes over without a jump.
    driver.AdvanceTime(9.7f);
    EXPECT_LT(glm::distance(introCam->position(), home), 0.5f);
    EXPECT_EQ(orbit->power(), UltimateOrbitCamera::POWER::OFF);
    // The steps so far add up to 6 + 4 + 9.7 = 19.7 s, just short of the 2 + 9 + 9 = 20 s at which
    // the flight ends. This one goes to 20.1 s, so the power must change between the two checks.
    driver.AdvanceTime(0.4f);
    EXPECT_EQ(orbit->power(), UltimateOrbitCamera::POWER::ON);
    EXPECT_LT(glm::distance(orbit->transform().position(), home), 0.5f);

    // After step 5 the orbit camera has its power back and eases to the stone view.
    ASSERT_TRUE(driver.RunUntil([this] { return Count(M::POST_CREATE_USER) > 0; }, 1200));
    EXPECT_EQ(orbit->power(), UltimateOrbitCamera::POWER::ON);
    EXPECT_FALSE(intro->isIntroMoviePlaying);
    // The pivot and the distance are eased separately, so both must have arrived for the camera to
    // be at rest on the view.
    EXPECT_LT(glm::distance(orbit->tmpPos, orbit->DestinationPivot()), 0.01f);
    EXPECT_NEAR(orbit->distance, orbit->targetDistance, 0.01f);
    EXPECT_EQ(touchAtHandOver, false);
    EXPECT_EQ(clippingAtHandOver, true);

    // The music and the intro object stay 5.5 s longer.
    driver.AdvanceTime(5.3f);
    EXPECT_NE(intro->introObject(), nullptr);
    EXPECT_TRUE(audio->bgmSpeaker_Intro->isPlaying());
    // Brings the time since the hand-over from 5.3 s to 5.7 s, past the 5.5 s at which the music
    // and the object go.
    driver.AdvanceTime(0.4f);
    driver.Step(1);
    EXPECT_EQ(intro->introObject(), nullptr);
    EXPECT_FALSE(audio->bgmSpeaker_Intro->isPlaying());
    // The clip is let go as well as stopped, so the speaker no longer refers to the intro music.
    EXPECT_EQ(audio->bgmSpeaker_Intro->clip(), nullptr);
}

TEST_F(IntroTest, ARestartDuringTheLongIntroStopsItsMusic)
{
    MakePlayer(std::nullopt);
    driver.Step(1);
    ASSERT_EQ(TitleTap(), M::START_INTRO_MOVIE);
    driver.AdvanceTime(5.0f);
    AudioManager* audio = AudioManager::AM();
    ASSERT_NE(audio, nullptr);
    ASSERT_TRUE(audio->bgmSpeaker_Intro->isPlaying());
    // Takes the player and the intro manager on it away 5 s into the long intro. The audio manager
    // lives on, so the music stops only if the intro's own end stops it.
    lumar::GameObject::Destroy(&user->gameObject());
    driver.Step(2);
    EXPECT_FALSE(audio->bgmSpeaker_Intro->isPlaying());
    // The waits of the interrupted intro must end with the player; a hand-over here would start
    // play without one.
    EXPECT_EQ(Count(M::POST_CREATE_USER), 0);
}

TEST_F(IntroTest, WithoutTheIntroObjectPlayStartsAtOnce)
{
    MakePlayer(std::nullopt);
    driver.Step(1);
    lumar::testing::LogCapture log;
    // Changed only after MakePlayer, so the player and the camera rig are still built from the
    // real content and just the intro object cannot be loaded.
    lumar::Resources::SetContentRoot(std::filesystem::temp_directory_path() / "lumar-no-content");
    ASSERT_EQ(TitleTap(), M::START_INTRO_MOVIE);
    EXPECT_TRUE(log.Contains("intro: cannot make Prefabs/tankobjects/main/Vesk_intro"));
    // The window is wide enough to take every recorded message. No step has run since the tap, so
    // the whole hand-over must have happened inside the call that handled it.
    EXPECT_EQ(HeardBetween(0.0f, 1000.0f), kTutorialEnd);
    EXPECT_EQ(orbit->power(), UltimateOrbitCamera::POWER::ON);
}

TEST_F(IntroTest, SpeedControlsFollowTheFingersOnTheScreen)
{
    struct Row
    {
        int touches;
        float scaleBefore;
        int skipForce;
        float scaleAfter; // toward 4 by 1/60 s x 5 per step
    };
    CIntroManager& intro = lumar::GameObject::Create("intro")->AddComponent<CIntroManager>();
    lumar::platform::Input::AttachToEngine(driver.engine());
    const float f = 5.0f / 60.0f;
    // With f = 5 / 60 = 0.0833, one step from scale 1 toward 4 gives 1 + 3 x 0.0833 = 1.25. A
    // second step gives 1.25 + 2.75 x 0.0833, about 1.479.
    const float once = 1.0f + 3.0f * f;
    // No finger drops the scale to 1 at once, even from 2. One finger takes one step and two
    // fingers take two; a third finger adds nothing, so its row equals the one for two.
    for (const Row& row :
         {Row{0, 2.0f, 0, 1.0f}, Row{0, 1.0f, 0, 1.0f}, Row{1, 1.0f, 1, once},
          Row{2, 1.0f, 2, once + (4.0f - once) * f}, Row{3, 1.0f, 2, once + (4.0f - once) * f}})
    {
        SCOPED_TRACE(row.touches);
        std::vector<lumar::platform::Touch> touches(static_cast<size_t>(row.touches));
        for (int i = 0; i < row.touches; ++i)
            touches[static_cast<size_t>(i)].fingerId = i;
        // Injected touches are read on the next engine step, so the order is inject, step, then
        // SetGameSpeed.
        lumar::platform::Input::InjectTouches(touches);
        intro.SetTimeScale(row.scaleBefore);
        driver.Step(1);
        intro.SetGameSpeed();
        EXPECT_EQ(intro.skipForce, row.skipForce);
        EXPECT_NEAR(lumar::Time::timeScale(), row.scaleAfter, 1e-4f);
    }
    intro.SetTimeScale(3.0f);
    intro.GameSpeedDown();
    EXPECT_FLOAT_EQ(lumar::Time::timeScale(), 1.0f);
    // The input state is static and the fixture's TearDown does not reset it, so the test does so
    // itself.
    lumar::platform::Input::Reset();
}

// ---- The pre-play sequence ----

struct PrePlayCase
{
    const char* name;
    // Without a value the test never calls SetLatestVersion, which leaves the cleared state from
    // SetUp.
    std::optional<int> latestVersionCode; // none: no version known
    int notices;
    int sounds;
};

class PrePlaySequence : public IntroTest, public ::testing::WithParamInterface<PrePlayCase>
{
};

TEST_P(PrePlaySequence, ShowsTheUpdateNoticeOnlyForANewerVersion)
{
    const PrePlayCase& c = GetParam();
    MakePlayer(kForcedEndScene + 1);
    if (c.latestVersionCode)
    {
        RefClientVersion latest;
        // Copies this build's own type, so that the version code is the only thing that differs
        // between the rows.
        latest.build_type = ClientVersion::GetBuildType();
        latest.version_code = *c.latestVersionCode;
        ClientVersion::SetLatestVersion(latest);
    }
    CNotificationPool& notifications = CNotificationPool::Instance();
    // Sends the play-start message directly. The pre-play sequence hangs on that message, so no
    // intro has to run first.
    user->HandleMessage(M::POST_CREATE_USER);
    AudioManager* audio = AudioManager::AM();
    ASSERT_NE(audio, nullptr);
    CNotificationUpdateCell* notice = notifications.notice_update.get();
    // A cell that was never made and one that is made but inactive both count as no notice.
    EXPECT_EQ(notice != nullptr && notice->is_active ? 1 : 0, c.notices);
    EXPECT_EQ(lumar::audio::AudioMixer::Instance().OneShotCount(audio->effectSpeaker->source()), c.sounds);
}

// The codes are taken relative to this build's own, so the rows stay equal, older and newer when
// the build's version changes.
INSTANTIATE_TEST_SUITE_P(
    Versions, PrePlaySequence,
    ::testing::Values(PrePlayCase{"NoVersionKnown", std::nullopt, 0, 0},
                      PrePlayCase{"SameVersion", ClientVersion::GetVersionCode(), 0, 0},
                      PrePlayCase{"OlderVersion", ClientVersion::GetVersionCode() - 1, 0, 0},
                      PrePlayCase{"NewerVersion", ClientVersion::GetVersionCode() + 1, 1, 1}),
    [](const ::testing::TestParamInfo<PrePlayCase>& row) { return std::string(row.param.name); });

TEST_F(IntroTest, PrePlayMessagesAreHandledBeforeTheNextPlayStartHandler)
{
    CUser& player = MakePlayer(kForcedEndScene + 1);
    std::optional<CTimingControlManager::TYPE> step;
    // A second handler next to the recorder's, needed because the recorder does not keep this
    // message's argument.
    player.RegisterMessageHandler(M::CHECK_TIMING_CONTROL, [&](const GameMessageArgs& args)
                                  { step = GetGameMessageArg<CTimingControlManager::TYPE>(args, 0); });
    // Drops whatever was recorded while the player was being made, so the list holds only what
    // this one message causes.
    heard.clear();
    player.HandleMessage(M::POST_CREATE_USER);
    std::vector<GAME_MESSAGE> order;
    for (const Heard& h : heard)
        order.push_back(h.message);
    // The recorder's play-start handler was registered after the managers.
    EXPECT_EQ(order,
              (std::vector<GAME_MESSAGE>{M::CHECK_TIMING_CONTROL, M::MAILBOX_GETLIST, M::POST_CREATE_USER}));
    EXPECT_EQ(step, CTimingControlManager::TYPE::INITIALIZE_ATTENDANCE);
}

// ---- The forced tutorial's due check ----

TEST_F(IntroTest, ForcedTutorialDueCheckFollowsTheSavedRecord)
{
    struct Row
    {
        std::optional<int> saved;
        bool due;
        // A fresh player's check writes scene 1 into the record. In the other rows the check
        // leaves the saved scene as it was.
        int sceneAfter; // saved scene after the check
    };
    for (const Row& row :
         {Row{std::nullopt, true, 1}, Row{1, true, 1}, Row{7, true, 7},
          Row{kForcedEndScene, true, kForcedEndScene}, Row{kForcedEndScene + 1, false, kForcedEndScene + 1}})
    {
        SCOPED_TRACE(row.saved.value_or(0));
        CUser& player = MakePlayer(row.saved);
        EXPECT_EQ(Tutorial::Instance().IsNeedToPlayTutorial(Tutorial::START_CONDITION::FORCE), row.due);
        EXPECT_EQ(Tutorial::isPlaying(), row.due);
        EXPECT_EQ(SavedForcedScene(), row.sceneAfter);
        // While one sequence is due no other is; past it, the shop's is due on its first check.
        EXPECT_EQ(Tutorial::Instance().IsNeedToPlayTutorial(Tutorial::START_CONDITION::SHOP_SUBMENU),
                  !row.due);
        // Each row needs a new player and no tutorial still playing: a sequence left over from
        // this row would make the next due check answer false.
        lumar::GameObject::Destroy(&player.gameObject());
        driver.Step(1);
    }
}

TEST_F(IntroTest, ADueTutorialIsNotDueTwice)
{
    MakePlayer(std::nullopt);
    lumar::testing::LogCapture log;
    EXPECT_TRUE(Tutorial::Instance().IsNeedToPlayTutorial(Tutorial::START_CONDITION::FORCE));
    // The first call has started the sequence, so the same question now gets false and a log line.
    // Callers must keep the first answer instead of asking again.
    EXPECT_FALSE(Tutorial::Instance().IsNeedToPlayTutorial(Tutorial::START_CONDITION::FORCE));
    EXPECT_TRUE(log.Contains("is tutorial already playing. FORCE"));
    EXPECT_TRUE(Tutorial::IsPlaying(Tutorial::START_CONDITION::FORCE));
    EXPECT_TRUE(Tutorial::IsPlaying(1, 1));
    EXPECT_FALSE(Tutorial::IsPlaying(1, 2));
}

// Touch starts off, so of the calls false, true, true, false only the second and fourth change
// anything, and the report is {true, false}. Water clipping is off while touch is on and the other
// way round.
TEST_F(IntroTest, TouchSwitchReportsOnlyChangesAndSetsTheOppositeWaterClipping)
{
    MakePlayer(kForcedEndScene + 1);
    std::vector<bool> reported;
    user->RegisterMessageHandler(M::CHANGE_TOUCH_ENABLE, [&](const GameMessageArgs& args)
                                 { reported.push_back(GetGameMessageArg<bool>(args, 0)); });
    ASSERT_FALSE(orbit->isTouchEnable());
    orbit->EnableTouchControl(false);
    orbit->EnableTouchControl(true);
    EXPECT_FALSE(water->clipping());
    orbit->EnableTouchControl(true);
    orbit->EnableTouchControl(false);
    EXPECT_TRUE(water->clipping());
    EXPECT_EQ(reported, (std::vector<bool>{true, false}));
}

TEST_F(IntroTest, ShortIntroHandsOverOnTheStoneViewInCustomOrbitWithTouchOff)
{
    MakePlayer(kForcedEndScene + 1);
    driver.Step(1);
    TitleTap();
    EXPECT_FALSE(orbit->isTouchEnable());
    EXPECT_EQ(orbit->CameraMode(), UltimateOrbitCamera::CAMERA_MODE::ORBIT_ANIMATION);
    // The limit is 300 steps, 5 s at 60 steps a second, for a hand-over that is due after 2 s.
    ASSERT_TRUE(driver.RunUntil([this] { return Count(M::POST_CREATE_USER) > 0; }, 300));
    EXPECT_EQ(touchAtHandOver, false);
    EXPECT_EQ(clippingAtHandOver, true);
    EXPECT_EQ(orbit->CameraMode(), UltimateOrbitCamera::CAMERA_MODE::ORBIT_CUSTOM);
    const CCameraProperty* stone = CCameraManager::Instance().viewProperty()->GetTarget(VIEW_TARGET::STONE);
    ASSERT_NE(stone, nullptr);
    // Compares addresses: the orbit camera must follow the stone view's own transform, not another
    // one at the same place.
    EXPECT_EQ(orbit->target.get(), &stone->transform());
    // Touch stays with the player's view button; the camera settles on the stone view meanwhile.
    driver.AdvanceTime(3.0f);
    EXPECT_FALSE(orbit->isTouchEnable());
    EXPECT_LT(glm::distance(orbit->tmpPos, orbit->DestinationPivot()), 0.05f);
}

TEST_F(IntroTest, ViewInitEasesToTheFocusedViewOverItsTime)
{
    MakePlayer(kForcedEndScene + 1);
    orbit->SetCameraMode(UltimateOrbitCamera::CAMERA_MODE::ORBIT_CUSTOM);
    // Moves the pivot well away from its destination and turns the camera to the identity
    // rotation, so the easing has a visible way to go in both.
    orbit->tmpPos = {30.0f, 5.0f, 0.0f};
    orbit->transform().SetRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    bool ended = false;
    auto* host = &lumar::GameObject::Create("host")->AddComponent<RoutineHost>();
    host->StartCoroutine(orbit->IE_ViewInit(3.0f, [&] { ended = true; }));
    // Half of the 3 s. The camera must still be more than one unit away, which rules out a jump to
    // the view; the next 1.6 s bring the total to 3.1 s, just past the end.
    driver.AdvanceTime(1.5f);
    EXPECT_FALSE(ended);
    EXPECT_EQ(orbit->CameraMode(), UltimateOrbitCamera::CAMERA_MODE::VIEW_INIT);
    EXPECT_GT(glm::distance(orbit->tmpPos, orbit->DestinationPivot()), 1.0f);
    driver.AdvanceTime(1.6f);
    EXPECT_TRUE(ended);
    EXPECT_LT(glm::distance(orbit->tmpPos, orbit->DestinationPivot()), 0.001f);
    // A quaternion and its negative describe the same rotation, so the absolute value of the dot
    // product is compared. Above 0.9999 the two rotations differ by less than about 1.7 degrees.
    EXPECT_GT(std::abs(glm::dot(orbit->transform().localRotation(), orbit->initRotate)), 0.9999f);
    EXPECT_EQ(orbit->CameraMode(), UltimateOrbitCamera::CAMERA_MODE::ORBIT_CUSTOM);
}

TEST_F(IntroTest, IntroMusicWithoutAClipWarnsAndStops)
{
    AudioManager* audio = AudioManager::AM();
    ASSERT_NE(audio, nullptr);
    // Starts real music first, so that the call with null has something to stop.
    audio->PlayIntroBGM(audio->introBgm);
    EXPECT_TRUE(audio->bgmSpeaker_Intro->isPlaying());
    lumar::testing::LogCapture log;
    audio->PlayIntroBGM(nullptr);
    EXPECT_EQ(log.Count(lumar::LogLevel::Warning, "intro clip is null."), 1);
    EXPECT_FALSE(audio->bgmSpeaker_Intro->isPlaying());
}

TEST_F(IntroTest, EnvironmentSpeakersStartTheirClipsWhenEnabled)
{
    AudioManager* audio = AudioManager::AM();
    ASSERT_NE(audio, nullptr);
    // One call must give all three speakers a clip and start them; the loop checks each in turn.
    audio->EnableEnvironmentSpeaker(true);
    lumar::audio::AudioSource* environment[] = {audio->envSpeaker_Sky.get(), audio->envSpeaker_Wave.get(),
                                                audio->envSpeaker_UnderTheSea.get()};
    for (int i = 0; i < 3; ++i)
    {
        lumar::audio::AudioSource* speaker = environment[i];
        ASSERT_NE(speaker, nullptr);
        EXPECT_NE(speaker->clip(), nullptr);
        EXPECT_TRUE(speaker->isPlaying());
    }
    audio->EnableEnvironmentSpeaker(false);
    EXPECT_FALSE(environment[0]->isPlaying());
}

TEST_F(IntroTest, TheMapsIntroCloudIsShownAndHidden)
{
    CMapManager& map = lumar::GameObject::Create("map")->AddComponent<CMapManager>();
    map.Initialize(MAP_CODE::main);
    ASSERT_NE(map.envManager(), nullptr);
    lumar::GameObject* cloud = map.envManager()->introCloud();
    ASSERT_NE(cloud, nullptr);
    // Hides before showing, so that neither check depends on how the map leaves the cloud after
    // Initialize.
    map.envManager()->IntroCloudVisible(false);
    EXPECT_FALSE(cloud->activeSelf());
    map.envManager()->IntroCloudVisible(true);
    EXPECT_TRUE(cloud->activeSelf());
}

} // namespace
} // namespace ExpansionMap::UserDataTest
