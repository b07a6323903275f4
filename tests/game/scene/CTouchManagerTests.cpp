#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <glm/geometric.hpp>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/TestDriver.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/platform/Input.h"
#include "engine/render/Camera.h"
#include "game/frame/GAME_MESSAGE.h"
#include "game/base/Service.h"
#include "game/scene/CTouchManager.h"
#include "game/tables/WorldEnums.h"
#include "game/userdata/CUser.h"
#include "tests/game/scene/SceneFakes.h"

namespace ExpansionMap
{
namespace
{

using lumar::platform::Input;
using lumar::platform::Touch;
using lumar::platform::TouchPhase;

Touch At(int finger, TouchPhase phase, glm::vec2 position)
{
    Touch touch;
    touch.fingerId = finger;
    touch.phase = phase;
    touch.position = position;
    return touch;
}

class CTouchManagerTest : public ::testing::Test
{
protected:
    FakeTouchScreens screens;
    ScopedServices<ITouchScreens> services{screens};

    void SetUp() override
    {
        Input::Reset();
        inputHook = Input::AttachToEngine(driver.engine());
        screens = {};
        user = &lumar::GameObject::Create("User")->AddComponent<CUser>();
        user->Initialize(CUser::Account{});
        for (GAME_MESSAGE message :
             {GAME_MESSAGE::SCREEN_TAP, GAME_MESSAGE::GEN_EFFECT_POOL, GAME_MESSAGE::MAKE_EFFECT_POOL})
            user->RegisterMessageHandler(message,
                                         [this, message](const GameMessageArgs& args) {
                                             sent.push_back({message, args});
                                         });
        touch = &user->gameObject().AddComponent<CTouchManager>();
        touch->Initialize(*user);
        // Past the tap interval counted from Initialize.
        driver.Step(1, 0.5f);
    }
    void TearDown() override
    {
        driver.engine().RemoveFrameHook(inputHook);
        Input::Reset();
    }

    // One frame with exactly these touches.
    void Frame(std::vector<Touch> touches, float delta = 1.0f / 60.0f)
    {
        Input::InjectTouches(std::move(touches));
        driver.Step(1, delta);
    }

    int Count(GAME_MESSAGE message) const
    {
        int count = 0;
        for (const auto& s : sent)
            count += s.message == message ? 1 : 0;
        return count;
    }
    std::vector<glm::vec3> EffectPoints() const
    {
        std::vector<glm::vec3> points;
        for (const auto& s : sent)
            if (s.message == GAME_MESSAGE::GEN_EFFECT_POOL)
            {
                EXPECT_EQ(GetGameMessageArg<EFFECT_TYPE>(s.args, 0), EFFECT_TYPE::TOUCH);
                points.push_back(GetGameMessageArg<glm::vec3>(s.args, 1));
            }
        return points;
    }

    struct Sent
    {
        GAME_MESSAGE message;
        GameMessageArgs args;
    };
    lumar::TestDriver driver;
    int inputHook = 0;
    CUser* user = nullptr;
    CTouchManager* touch = nullptr;
    std::vector<Sent> sent;
};

TEST_F(CTouchManagerTest, InitializeHasTheTouchEffectPoolMade)
{
    // The watchers were registered before Initialize, so its request is recorded.
    ASSERT_EQ(Count(GAME_MESSAGE::MAKE_EFFECT_POOL), 1);
    EXPECT_EQ(GetGameMessageArg<EFFECT_TYPE>(sent.front().args, 0), EFFECT_TYPE::TOUCH);
}

// One frame of touches: the taps and touch effects it gives, with some fingers (or all, a popup)
// blocked by the screens.
TEST_F(CTouchManagerTest, LiftedFingersTapOncePerFrameAndShowAnEffectEach)
{
    constexpr int kAll = -2;
    struct Case
    {
        std::string name;
        std::vector<Touch> touches;
        std::vector<int> blocked; // finger ids over UI; kAll: a popup is open
        int taps;
        int effects;
    };
    const glm::vec2 p(300.0f, 200.0f);
    const std::vector<Case> cases = {
        {"one lifted finger", {At(0, TouchPhase::Ended, p)}, {}, 1, 1},
        {"two lifted in one frame", {At(1, TouchPhase::Ended, p), At(2, TouchPhase::Ended, p)}, {}, 1, 2},
        {"lifted over a button", {At(0, TouchPhase::Ended, p)}, {0}, 0, 1},
        {"one over a button, one over water",
         {At(1, TouchPhase::Ended, p), At(2, TouchPhase::Ended, p)},
         {1},
         1,
         2},
        {"a popup is open", {At(1, TouchPhase::Ended, p), At(2, TouchPhase::Ended, p)}, {kAll}, 0, 2},
        {"four lifted: the fourth is ignored",
         {At(1, TouchPhase::Ended, p), At(2, TouchPhase::Ended, p), At(3, TouchPhase::Ended, p),
          At(4, TouchPhase::Ended, p)},
         {1, 2, 3},
         0,
         3},
        {"fingers down, moving or still",
         {At(1, TouchPhase::Began, p), At(2, TouchPhase::Moved, p), At(3, TouchPhase::Stationary, p)},
         {},
         0,
         0},
        {"a cancelled touch", {At(0, TouchPhase::Canceled, p)}, {}, 0, 0},
        {"the lifted one among held ones",
         {At(1, TouchPhase::Stationary, p), At(2, TouchPhase::Ended, p)},
         {},
         1,
         1},
        {"no touch", {}, {}, 0, 0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        screens.isTapBlocked = [&c](int finger)
        {
            for (int b : c.blocked)
                if (b == kAll || b == finger)
                    return true;
            return false;
        };
        sent.clear();
        Frame(c.touches);
        EXPECT_EQ(Count(GAME_MESSAGE::SCREEN_TAP), c.taps);
        EXPECT_EQ(Count(GAME_MESSAGE::GEN_EFFECT_POOL), c.effects);
        driver.Step(1, 0.5f); // the next case starts past the tap interval
    }
}

// A finger lifted in every frame: at most one tap per 0.1 s of the scaled game clock.
TEST_F(CTouchManagerTest, TapsAreSpacedByTheIntervalOfTheScaledClock)
{
    struct Case
    {
        float frameDelta; // unscaled s
        float timeScale;
        int frames;
        int taps;
    };
    const std::vector<Case> cases = {
        {0.03f, 1.0f, 40, 10}, // 1.2 s: every fourth frame (0.12 s)
        {0.25f, 1.0f, 8, 8},   // frames longer than the interval: every lift taps
        {0.03f, 0.5f, 70, 10}, // half speed: every seventh frame (0.105 s of game time)
        {0.03f, 2.0f, 40, 20}, // double speed: every other frame (0.12 s)
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "delta " << c.frameDelta << " scale " << c.timeScale);
        lumar::Time::SetTimeScale(1.0f);
        driver.Step(1, 0.5f);
        lumar::Time::SetTimeScale(c.timeScale);
        sent.clear();
        for (int i = 0; i < c.frames; ++i)
            Frame({At(0, TouchPhase::Ended, {10.0f, 10.0f})}, c.frameDelta);
        EXPECT_EQ(Count(GAME_MESSAGE::SCREEN_TAP), c.taps);
        EXPECT_EQ(Count(GAME_MESSAGE::GEN_EFFECT_POOL), c.frames) << "the effect shows on every lift";
    }
    lumar::Time::SetTimeScale(1.0f);
}

// Lifts exactly the interval apart are all taps, whatever the frame rate and however long the game has
// run (the float clock is quantised to 0.24 ms after an hour and to 8 ms after a day).
TEST_F(CTouchManagerTest, LiftsExactlyTheIntervalApartAllTap)
{
    struct Case
    {
        int fps;
        int framesApart;    // framesApart / fps = 0.1 s
        float playedBefore; // s of game time before the first lift
    };
    const std::vector<Case> cases = {
        {60, 6, 0.0f},    {60, 6, 3600.0f}, {60, 6, 86400.0f}, {10, 1, 0.0f},    {10, 1, 3600.0f},
        {30, 3, 7200.0f}, {50, 5, 0.0f},    {50, 5, 3600.0f},  {70, 7, 1234.5f}, {120, 12, 3600.0f},
    };
    constexpr int kLifts = 50;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.fps << " fps after " << c.playedBefore << " s");
        driver.Step(1, c.playedBefore + 0.5f);
        sent.clear();
        const float delta = 1.0f / static_cast<float>(c.fps);
        for (int lift = 0; lift < kLifts; ++lift)
        {
            for (int frame = 1; frame < c.framesApart; ++frame)
                Frame({}, delta);
            Frame({At(0, TouchPhase::Ended, {10.0f, 10.0f})}, delta);
        }
        EXPECT_EQ(Count(GAME_MESSAGE::SCREEN_TAP), kLifts);
    }
}

// While drags turn the camera, a finger that dragged does not tap; a finger that stayed within the slop
// does, and with camera control off every lift taps.
TEST_F(CTouchManagerTest, ADragThatTurnsTheCameraDoesNotTap)
{
    struct Case
    {
        std::string name;
        bool cameraDrags;
        std::vector<glm::vec2> way; // down, moves, lift
        int taps;
    };
    const glm::vec2 p(200.0f, 300.0f);
    const std::vector<Case> cases = {
        {"a drag with camera control", true, {p, p + glm::vec2(40.0f, 0.0f), p + glm::vec2(80.0f, 5.0f)}, 0},
        {"a drag out and back", true, {p, p + glm::vec2(0.0f, 60.0f), p}, 0},
        {"a small wobble", true, {p, p + glm::vec2(6.0f, -4.0f), p + glm::vec2(10.0f, 10.0f)}, 1},
        {"a tap in place", true, {p, p}, 1},
        {"a drag without camera control",
         false,
         {p, p + glm::vec2(40.0f, 0.0f), p + glm::vec2(80.0f, 5.0f)},
         1},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        screens.isCameraDragOn = [&c] { return c.cameraDrags; };
        sent.clear();
        Frame({At(3, TouchPhase::Began, c.way.front())});
        for (std::size_t i = 1; i + 1 < c.way.size(); ++i)
            Frame({At(3, TouchPhase::Moved, c.way[i])});
        Frame({At(3, TouchPhase::Ended, c.way.back())});
        EXPECT_EQ(Count(GAME_MESSAGE::SCREEN_TAP), c.taps);
        EXPECT_EQ(Count(GAME_MESSAGE::GEN_EFFECT_POOL), 1);
        driver.Step(1, 0.5f);
    }
    // The next touch of the same finger starts afresh.
    screens.isCameraDragOn = [] { return true; };
    sent.clear();
    Frame({At(3, TouchPhase::Began, p)});
    Frame({At(3, TouchPhase::Ended, p)});
    EXPECT_EQ(Count(GAME_MESSAGE::SCREEN_TAP), 1);
}

TEST_F(CTouchManagerTest, ThePhotoPopupTurnsTheEffectOffUntilItHides)
{
    const std::vector<Touch> lift = {At(0, TouchPhase::Ended, {50.0f, 60.0f})};
    user->HandleMessage(GAME_MESSAGE::SHOW_POPUP_CAMERA);
    sent.clear();
    Frame(lift);
    EXPECT_EQ(Count(GAME_MESSAGE::GEN_EFFECT_POOL), 0);
    EXPECT_EQ(Count(GAME_MESSAGE::SCREEN_TAP), 1) << "the tap itself still reaches the game";

    user->HandleMessage(GAME_MESSAGE::HIDE_POPUP_CAMERA);
    sent.clear();
    Frame(lift);
    EXPECT_EQ(Count(GAME_MESSAGE::GEN_EFFECT_POOL), 1);
}

TEST_F(CTouchManagerTest, TheEffectAppearsEightUnitsAlongTheUiCamerasRayThroughTheLiftedFinger)
{
    const glm::vec2 screen(120.0f, 90.0f);
    Frame({At(0, TouchPhase::Ended, screen)});
    ASSERT_EQ(EffectPoints().size(), 1u);
    EXPECT_EQ(EffectPoints()[0], glm::vec3(screen, 8.0f)) << "without a UI camera: straight into the screen";

    lumar::GameObject* cameraObject = lumar::GameObject::Create("Camera_UI");
    auto& camera = cameraObject->AddComponent<lumar::render::Camera>();
    cameraObject->transform().SetPosition(glm::vec3(3.0f, -2.0f, -20.0f));
    screens.uiCamera = [&camera]() -> const lumar::render::Camera* { return &camera; };
    sent.clear();
    Frame({At(0, TouchPhase::Ended, screen)});
    ASSERT_EQ(EffectPoints().size(), 1u);
    const glm::vec3 point = EffectPoints()[0];
    EXPECT_NEAR(glm::distance(point, camera.ScreenPointToRay(screen).origin), 8.0f, 1e-3f);
    const glm::vec3 back = camera.WorldToScreenPoint(point);
    EXPECT_NEAR(back.x, screen.x, 0.05f);
    EXPECT_NEAR(back.y, screen.y, 0.05f);
}

// Without a touch list of its own the mouse is touch 0: a click taps where the mouse was released.
TEST_F(CTouchManagerTest, AMouseClickTapsAsTouchZero)
{
    std::vector<int> asked;
    screens.isTapBlocked = [&asked](int finger)
    {
        asked.push_back(finger);
        return false;
    };
    Input::QueueMouseButton(0, true, {40.0f, 30.0f});
    driver.Step(1);
    EXPECT_EQ(Count(GAME_MESSAGE::SCREEN_TAP), 0) << "pressing alone is no tap";
    Input::QueueMouseButton(0, false, {44.0f, 33.0f});
    driver.Step(1);
    EXPECT_EQ(Count(GAME_MESSAGE::SCREEN_TAP), 1);
    EXPECT_EQ(asked, std::vector<int>{0});
    ASSERT_EQ(EffectPoints().size(), 1u);
    EXPECT_EQ(EffectPoints()[0], glm::vec3(44.0f, 33.0f, 8.0f));
}

} // namespace
} // namespace ExpansionMap
