/*
 * Drives UltimateOrbitCamera with injected touches, wheel turns and colliders, and checks its
 * modes, zoom, drag, collision, roll and view reset. Most tests go through Frame, which hands over
 * the touches and runs one engine frame of a chosen length. Others call a single step such as
 * CollisionCasts, AddTouchVelocity or ReportHeight, so that the rest of the frame cannot disturb
 * the numbers. Input is static state and is reset before and after a test, and the services the
 * camera asks are quiet fakes owned by the fixture.
 */
#include <gtest/gtest.h>

#include <vector>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/TestDriver.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Input.h"
#include "game/frame/GAME_MESSAGE.h"
#include "game/scene/CCameraManager.h"
#include "game/scene/UltimateOrbitCamera.h"
#include "game/userdata/CUser.h"
#include "tests/support/LogCapture.h"
#include "tests/game/scene/SceneFakes.h"

namespace ExpansionMap
{
namespace
{

using lumar::platform::Input;
using lumar::platform::Touch;
using lumar::platform::TouchPhase;
using MODE = UltimateOrbitCamera::CAMERA_MODE;

// Position and delta are independent. The drag tests give a delta while the finger stays in place,
// and the pinch tests move positions with a delta of zero, because a pinch is measured from the
// distance between the fingers.
Touch Finger(int id, TouchPhase phase, glm::vec2 position, glm::vec2 delta = glm::vec2(0.0f))
{
    Touch touch;
    touch.fingerId = id;
    touch.phase = phase;
    touch.position = position;
    touch.deltaPosition = delta;
    return touch;
}

// A camera circling a target at the origin from 10 units behind it, looking along +Z, with touch on.
class UltimateOrbitCameraTest : public ::testing::Test
{
protected:
    // Declared before the driver and so destroyed after it: the fakes are still installed while
    // the driver goes down.
    QuietSceneServices scene;

    void SetUp() override
    {
        Input::Reset();
        inputHook = Input::AttachToEngine(driver.engine());
        user = &lumar::GameObject::Create("User")->AddComponent<CUser>();
        user->Initialize(CUser::Account{});
        user->RegisterMessageHandler(GAME_MESSAGE::CHANGE_TOUCH_ENABLE,
                                     [this](const GameMessageArgs&) { ++touchMessages; });
        targetObject = lumar::GameObject::Create("target");
        camera = &lumar::GameObject::Create("rig")->AddComponent<UltimateOrbitCamera>();
        // The values below are assigned after this step so that the set-up done in Start cannot
        // overwrite them.
        driver.Step(1); // Start: the set-up
        camera->target = &targetObject->transform();
        camera->distance = 10.0f;
        camera->targetDistance = 10.0f;
        camera->maxDistance = 25.0f;
        camera->minDistance = 5.0f;
        camera->SetPower(UltimateOrbitCamera::POWER::ON);
        camera->SetCameraMode(MODE::ORBIT_CUSTOM);
        camera->EnableTouchControl(true);
        camera->transform().SetPosition({0.0f, 0.0f, -10.0f});
        // Cleared last, because switching touch on above may itself send a message.
        touchMessages = 0;
    }
    void TearDown() override
    {
        // The hook is removed while the driver, a member, is still alive.
        driver.engine().RemoveFrameHook(inputHook);
        Input::Reset();
    }

    // The list is the whole set of fingers for this frame; an empty one means that all fingers are
    // lifted.
    void Frame(std::vector<Touch> touches, float delta = 1.0f / 60.0f)
    {
        Input::InjectTouches(std::move(touches));
        driver.Step(1, delta);
    }

    // A collider with this tag whose near side is `gap` units from the camera's collision sphere along dir.
    lumar::GameObject* Obstacle(const char* tag, glm::vec3 dir, float gap)
    {
        constexpr float radius = 0.5f;
        lumar::GameObject* object = lumar::GameObject::Create(tag);
        object->SetTag(tag);
        // The centre lies at gap + 0.5 + collisionRadius from the camera, which leaves exactly the
        // gap between the two surfaces. dir may have any length except zero.
        object->transform().SetPosition(camera->transform().position() +
                                        glm::normalize(dir) * (gap + radius + camera->collisionRadius));
        object->AddComponent<lumar::physics::SphereCollider>().SetRadius(radius);
        // Some tests cast straight away without running a frame, so the physics world has to learn
        // the new position here.
        lumar::physics::Physics::SyncTransforms();
        return object;
    }

    lumar::TestDriver driver;
    int inputHook = 0;
    CUser* user = nullptr;
    lumar::GameObject* targetObject = nullptr;
    UltimateOrbitCamera* camera = nullptr;
    int touchMessages = 0;
};

struct ModeCase
{
    // A plain int, so that values outside the enumeration can be asked for.
    int requested;
    MODE expected;
    bool logged;
};

TEST_F(UltimateOrbitCameraTest, OnlyModesOneToFourAreStoredAndAChangeIsLoggedAndStopsTheVelocities)
{
    // 0, 7 and -1 are refused, and 2 is the mode already in force, so those four log nothing and
    // keep the velocities. Only 1 and 4 are real changes.
    for (const ModeCase& c :
         {ModeCase{0, MODE::ORBIT_CUSTOM, false}, ModeCase{7, MODE::ORBIT_CUSTOM, false},
          ModeCase{-1, MODE::ORBIT_CUSTOM, false}, ModeCase{2, MODE::ORBIT_CUSTOM, false},
          ModeCase{1, MODE::ORBIT_ANIMATION, true}, ModeCase{4, MODE::ROTATING_90_DEGREE, true}})
    {
        // The return to ORBIT_CUSTOM comes before the velocities are set and the log is captured,
        // since that change would itself clear the former and write to the latter.
        camera->SetCameraMode(MODE::ORBIT_CUSTOM);
        camera->xVelocity = 3.0f;
        camera->yVelocity = -2.0f;
        lumar::testing::LogCapture log;
        camera->SetCameraMode(static_cast<MODE>(c.requested));
        EXPECT_EQ(camera->CameraMode(), c.expected) << c.requested;
        EXPECT_EQ(log.Contains("[CAMERA MODE CHANGE]"), c.logged) << c.requested;
        EXPECT_EQ(camera->xVelocity == 0.0f && camera->yVelocity == 0.0f, c.logged) << c.requested;
    }
}

struct PinchCase
{
    float y0, y1; // finger heights (pixels from the bottom)
    float limitPosY;
};

TEST_F(UltimateOrbitCameraTest, APinchStartsOnItsFirstFrameWhereverTheFingersAreAndZoomsFromTheSecond)
{
    // One finger starts above the limit, then on it, then below it at 50: unlike a drag, a pinch
    // is not barred by limitPosY.
    for (const PinchCase& c : {PinchCase{300, 300, 100}, PinchCase{100, 300, 100}, PinchCase{50, 300, 100}})
    {
        camera->limitPosY = c.limitPosY;
        camera->targetDistance = 10.0f;
        camera->distance = 10.0f;
        camera->pinchDist = 0.0f;
        Frame({Finger(1, TouchPhase::Began, {100, c.y0}), Finger(2, TouchPhase::Began, {200, c.y1})});
        // The first frame only records how far apart the fingers are; with nothing to compare
        // against, it must not zoom.
        EXPECT_FLOAT_EQ(camera->targetDistance, 10.0f) << "first frame, finger at " << c.y0;
        // Spread by 40 pixels: 5 x (-40 x 0.01) nearer.
        const float before = std::hypot(100.0f, c.y1 - c.y0);
        Frame({Finger(1, TouchPhase::Moved, {80, c.y0}), Finger(2, TouchPhase::Moved, {220, c.y1})});
        const float after = std::hypot(140.0f, c.y1 - c.y0);
        // With level fingers the gap grows from 100 to 140 and the distance falls from 10 to 8.
        // With heights 100 and 300 it grows from about 223.6 to 244.1, so the distance falls only
        // to about 8.97.
        EXPECT_NEAR(camera->targetDistance, 10.0f + 5.0f * (before - after) * 0.01f, 1e-4f) << c.y0;
        Frame({});
        // Lifting the fingers clears the stored gap, or the next pinch would be measured against
        // this one and jump.
        EXPECT_EQ(camera->pinchDist, 0.0f);
    }
}

TEST_F(UltimateOrbitCameraTest, APinchIsClampedToTheZoomRange)
{
    Frame({Finger(1, TouchPhase::Began, {500, 300}), Finger(2, TouchPhase::Began, {510, 300})});
    // Spreading from 10 to 1000 pixels asks for 49.5 units nearer, far beyond the minimum of 5.
    Frame({Finger(1, TouchPhase::Moved, {0, 300}), Finger(2, TouchPhase::Moved, {1000, 300})});
    EXPECT_FLOAT_EQ(camera->targetDistance, camera->minDistance);
    // Here the fingers meet, so their gap is 0, the same value a lifted pinch leaves behind. The
    // following frame checks that the range still holds after that.
    Frame({Finger(1, TouchPhase::Moved, {500, 300}), Finger(2, TouchPhase::Moved, {500, 300})});
    Frame({Finger(1, TouchPhase::Moved, {500, 300}), Finger(2, TouchPhase::Moved, {501, 300})});
    EXPECT_LE(camera->targetDistance, camera->maxDistance);
}

TEST_F(UltimateOrbitCameraTest, TheWheelZoomsInAndOut)
{
    Input::QueueWheel({0.0f, 1.0f});
    Frame({});
    EXPECT_NEAR(camera->targetDistance, 10.0f - 5.0f * Input::kWheelPinchPixels * 0.01f, 1e-4f);
    Input::QueueWheel({0.0f, -2.0f});
    Frame({});
    // The first notch took one step off and these two put two back, so the result is one step
    // above 10. Both values stay inside 5 to 25, so no clamping hides an error.
    EXPECT_NEAR(camera->targetDistance, 10.0f + 5.0f * Input::kWheelPinchPixels * 0.01f, 1e-4f);
}

struct HoldCase
{
    int frames;
    float delta;
    bool orbits;
};

TEST_F(UltimateOrbitCameraTest, ADragOrbitsOnlyOnceTheScreenWasHeldForATenthOfASecond)
{
    // Five frames of 1/60 make 0.083 seconds and seven make 0.117, on either side of the
    // threshold. A single frame of exactly 0.1 already counts.
    for (const HoldCase& c : {HoldCase{5, 1.0f / 60.0f, false}, HoldCase{1, 0.09f, false},
                              HoldCase{7, 1.0f / 60.0f, true}, HoldCase{1, 0.1f, true}})
    {
        Frame({}); // lifts every finger: hold time 0
        camera->transform().SetRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
        camera->Reset();
        // A frame of zero length puts the finger down without adding to the hold time.
        Frame({Finger(1, TouchPhase::Began, {400, 400})}, 0.0f);
        for (int i = 0; i < c.frames; ++i)
            Frame({Finger(1, TouchPhase::Moved, {400, 400}, {30, 0})}, c.delta);
        // The dot product of two unit rotations is the cosine of half the angle between them, and
        // its sign means nothing, hence the abs. Below 0.99999 the camera has turned by more than
        // about half a degree.
        const bool turned =
            std::abs(glm::dot(camera->transform().rotation(), glm::quat(1, 0, 0, 0))) < 0.99999f;
        EXPECT_EQ(turned, c.orbits) << c.frames << " x " << c.delta;
    }
}

TEST_F(UltimateOrbitCameraTest, TheForcedTutorialStopsTheDragButNotTheCollision)
{
    bool tutorial = true;
    // The flag is captured by reference, so clearing it below changes the answer without replacing
    // the handler.
    scene.tutorialState.isForcedTutorialPlaying = [&] { return tutorial; };
    camera->tmpPos = glm::vec3(0.0f);
    Obstacle("Ground", camera->transform().right(), 1.0f);
    // Frames of 0.2 seconds are past the hold threshold, so only the tutorial can be what stops
    // this drag.
    Frame({Finger(1, TouchPhase::Began, {400, 400})}, 0.2f);
    Frame({Finger(1, TouchPhase::Moved, {400, 400}, {40, 0})}, 0.2f);
    EXPECT_GT(std::abs(glm::dot(camera->transform().rotation(), glm::quat(1, 0, 0, 0))), 0.99999f);
    EXPECT_GT(camera->targetDistance, 10.5f) << "the right cast still pushes the camera out";

    tutorial = false;
    // The same drag without the tutorial turns the camera, which shows that the earlier one would
    // have worked.
    Frame({Finger(1, TouchPhase::Moved, {400, 400}, {40, 0})}, 0.2f);
    EXPECT_LT(std::abs(glm::dot(camera->transform().rotation(), glm::quat(1, 0, 0, 0))), 0.99999f);
}

struct VelocityCase
{
    bool rolled;
    glm::vec2 drag;
    float xVelocity, yVelocity;
};

TEST_F(UltimateOrbitCameraTest, ARolledCameraTakesHalfTheHorizontalAndTwiceTheVerticalDrag)
{
    // Upright, ten pixels across give 0.2 and ten pixels up give -0.1. Rolled, the first is halved
    // to 0.1 and the second doubled to -0.2.
    for (const VelocityCase& c :
         {VelocityCase{false, {10, 0}, 0.2f, 0.0f}, VelocityCase{true, {10, 0}, 0.1f, 0.0f},
          VelocityCase{false, {0, 10}, 0.0f, -0.1f}, VelocityCase{true, {0, 10}, 0.0f, -0.2f}})
    {
        camera->Rotate90Degree(c.rolled, true);
        // The roll is carried out over later frames and ends by returning to ORBIT_CUSTOM, so both
        // the mode and the flag are waited for.
        ASSERT_TRUE(driver.RunUntil(
            [&]
            { return camera->CameraMode() == MODE::ORBIT_CUSTOM && camera->isRotated90Degree() == c.rolled; },
            10));
        camera->SetPower(UltimateOrbitCamera::POWER::OFF); // only the velocity step below
        Frame({Finger(1, TouchPhase::Moved, {400, 400}, c.drag)});
        camera->Reset();
        // Set by hand to pass the hold threshold, since the single short frame above would not
        // reach it.
        camera->holdtime_current = 1.0f;
        camera->AddTouchVelocity();
        EXPECT_NEAR(camera->xVelocity, c.xVelocity, 1e-6f) << c.rolled;
        EXPECT_NEAR(camera->yVelocity, c.yVelocity, 1e-6f) << c.rolled;
        camera->SetPower(UltimateOrbitCamera::POWER::ON);
    }
}

TEST_F(UltimateOrbitCameraTest, ATouchThatBeginsBelowTheLimitNeverOrbits)
{
    camera->limitPosY = 100.0f;
    // One pixel under the limit. The place where the touch began decides, so moving up to 300
    // afterwards does not free it.
    Frame({Finger(1, TouchPhase::Began, {400, 99})}, 0.2f);
    for (int i = 0; i < 3; ++i)
        Frame({Finger(1, TouchPhase::Moved, {400, 300}, {40, 40})}, 0.2f);
    EXPECT_TRUE(camera->isLimitTouched());
    EXPECT_GT(std::abs(glm::dot(camera->transform().rotation(), glm::quat(1, 0, 0, 0))), 0.99999f);
    Frame({Finger(1, TouchPhase::Ended, {400, 300})});
    // A new touch that begins above the limit clears the block and orbits again.
    Frame({Finger(2, TouchPhase::Began, {400, 300})}, 0.2f);
    Frame({Finger(2, TouchPhase::Moved, {400, 300}, {40, 0})}, 0.2f);
    EXPECT_FALSE(camera->isLimitTouched());
    EXPECT_LT(std::abs(glm::dot(camera->transform().rotation(), glm::quat(1, 0, 0, 0))), 0.99999f);
}

struct ForwardCase
{
    const char* tag;
    float zoomVelocity;
    float pushed; // distance added
};

TEST_F(UltimateOrbitCameraTest, ZoomingTowardTheGroundOrStoneStopsTwoUnitsShort)
{
    for (const ForwardCase& c : {ForwardCase{"Ground", -1.0f, 0.5f}, ForwardCase{"SanhoStone", -1.0f, 0.5f},
                                 ForwardCase{"Untagged", -1.0f, 0.0f}, ForwardCase{"Ground", 1.0f, 0.0f}})
    {
        // The surface is 1.5 away and 2 units must stay free, so a forward zoom is pushed back by
        // 0.5. An untagged object does not count, and neither does a hit while the zoom velocity
        // is positive, which leads away from it.
        lumar::GameObject* wall = Obstacle(c.tag, camera->transform().forward(), 1.5f);
        camera->distance = 10.0f;
        // Different from distance on purpose: the equality checked below then shows that the push
        // also replaced the target, which would otherwise draw the camera on.
        camera->targetDistance = 12.0f;
        camera->zoomVelocity = c.zoomVelocity;
        camera->CollisionCasts();
        EXPECT_NEAR(camera->distance, 10.0f + c.pushed, 1e-3f) << c.tag << " " << c.zoomVelocity;
        if (c.pushed > 0.0f)
        {
            EXPECT_FLOAT_EQ(camera->targetDistance, camera->distance);
            EXPECT_NEAR(camera->zoomVelocity, 0.5f, 1e-3f);
        }
        // Removed from the physics world before the next case, which places its own obstacle on
        // the same spot.
        wall->SetActive(false);
        lumar::physics::Physics::SyncTransforms();
    }
}

TEST_F(UltimateOrbitCameraTest, SideAndVerticalHitsPushTheDistanceOutAndStopTheTurnTowardThem)
{
    // The obstacle is below, and a negative yVelocity turns the camera toward it. One call raises
    // the target distance from 10 to 12.5 and stops that turn.
    Obstacle("Ground", -camera->transform().up(), 0.5f);
    camera->yVelocity = -2.0f;
    camera->CollisionCasts();
    EXPECT_NEAR(camera->targetDistance, 10.0f + 0.5f + 2.0f, 1e-3f);
    EXPECT_EQ(camera->yVelocity, 0.0f);
}

TEST_F(UltimateOrbitCameraTest, RollingWhenAlreadyRolledDoesNothing)
{
    // Rolling maps the angles (x, y) to (-y, x), so (5, 7) becomes (-7, 5), and rolling back
    // restores them. A second swap on an already rolled camera would give x = -5 and spoil the way
    // back.
    camera->_x = 5.0f;
    camera->_y = 7.0f;
    camera->Rotate90Degree(true, true);
    ASSERT_TRUE(driver.RunUntil(
        [this] { return camera->CameraMode() == MODE::ORBIT_CUSTOM && camera->isRotated90Degree(); }, 10));
    EXPECT_FLOAT_EQ(camera->x(), -7.0f);
    EXPECT_FLOAT_EQ(camera->y(), 5.0f);
    EXPECT_NEAR(camera->transform().localEulerAngles().z, 90.0f, 1e-3f);
    camera->Rotate90Degree(true, false);
    Frame({});
    EXPECT_EQ(camera->CameraMode(), MODE::ORBIT_CUSTOM);
    EXPECT_FLOAT_EQ(camera->x(), -7.0f) << "the angle accumulators are swapped only once";
    camera->Rotate90Degree(false, false);
    EXPECT_TRUE(driver.RunUntil(
        [this] { return camera->CameraMode() == MODE::ORBIT_CUSTOM && !camera->isRotated90Degree(); }, 60));
    EXPECT_FLOAT_EQ(camera->x(), 5.0f);
    EXPECT_NEAR(camera->transform().localEulerAngles().z, 0.0f, 1e-3f);
}

TEST_F(UltimateOrbitCameraTest, TouchControlReportsOnlyAChange)
{
    // SetUp has left touch control on, so this call changes nothing and must send no message. Of
    // the two calls that switch it off, only the first is a change.
    camera->EnableTouchControl(true);
    EXPECT_EQ(touchMessages, 0);
    camera->EnableTouchControl(false);
    camera->EnableTouchControl(false);
    EXPECT_EQ(touchMessages, 1);
}

TEST_F(UltimateOrbitCameraTest, ViewInitWithNoTimeWarnsAndEndsAtOnce)
{
    lumar::testing::LogCapture log;
    int ended = 0;
    camera->DoViewInit(0.0f, [&] { ++ended; });
    // Checked without running a frame: the callback has to come from inside the call itself.
    EXPECT_EQ(ended, 1);
    EXPECT_TRUE(log.Contains("totalTime is wrong. :0"));
    EXPECT_EQ(camera->CameraMode(), MODE::ORBIT_CUSTOM);
}

TEST_F(UltimateOrbitCameraTest, ASecondViewInitEndsTheRunningOneFirst)
{
    // Turned away from its initial view, so that the move has a way to go.
    camera->transform().SetRotation(glm::angleAxis(glm::radians(60.0f), glm::vec3(0, 1, 0)));
    std::vector<int> ended;
    camera->DoViewInit(5.0f, [&] { ended.push_back(1); });
    driver.Step(3);
    EXPECT_EQ(camera->CameraMode(), MODE::VIEW_INIT);
    camera->DoViewInit(5.0f, [&] { ended.push_back(2); });
    driver.Step(2);
    // The first callback runs although its five seconds are far from over, so whoever waits for
    // that move is not left hanging.
    EXPECT_EQ(ended, std::vector<int>{1});
    EXPECT_EQ(camera->CameraMode(), MODE::VIEW_INIT);
    driver.AdvanceTime(5.5f);
    EXPECT_EQ(ended, (std::vector<int>{1, 2}));
    // The second move starts while VIEW_INIT is in force. Were it to remember that as the mode to
    // return to, the camera would never leave it.
    EXPECT_EQ(camera->CameraMode(), MODE::ORBIT_CUSTOM) << "the mode from before the first move";
}

// A component that runs another's routine, as the camera manager's IE_ViewReset does.
class RoutineHost : public lumar::Component
{
};

TEST_F(UltimateOrbitCameraTest, AViewInitWhoseRoutineIsStoppedGivesTheModeBack)
{
    auto& host = lumar::GameObject::Create("host")->AddComponent<RoutineHost>();
    // The routine belongs to the host, so stopping the host's coroutines cuts it off before its
    // normal end, and the camera gets no call of its own.
    host.StartCoroutine(camera->IE_ViewInit(5.0f, {}));
    driver.Step(2);
    ASSERT_EQ(camera->CameraMode(), MODE::VIEW_INIT);
    host.StopAllCoroutines();
    // No frame runs in between, so the mode has to be given back as part of stopping the routine.
    EXPECT_EQ(camera->CameraMode(), MODE::ORBIT_CUSTOM);
    bool ended = false;
    camera->DoViewInit(0.5f, [&] { ended = true; });
    EXPECT_TRUE(driver.RunUntil([&] { return ended; }, 120)) << "a later move is not left waiting";
}

struct HeightCase
{
    float height;
    float ratio;
};

TEST_F(UltimateOrbitCameraTest, TheHeightIsReportedAsARatioOfItsRange)
{
    // A start value outside the range from -1 to 1, so a missing report cannot pass for a right
    // one.
    float reported = 99.0f;
    scene.cameraSurroundings.environmentHeight = [&](float r) { reported = r; };
    // The scale differs by side: the values fit height / 30 above zero and height / 20 below it.
    // So 15 gives 0.5 and -10 gives -0.5, while 45 and -35 are cut to 1 and -1.
    for (const HeightCase& c : {HeightCase{15, 0.5f}, HeightCase{45, 1.0f}, HeightCase{0, 0.0f},
                                HeightCase{-10, -0.5f}, HeightCase{-35, -1.0f}})
    {
        camera->transform().SetPosition({0.0f, c.height, 0.0f});
        camera->ReportHeight();
        EXPECT_FLOAT_EQ(reported, c.ratio) << c.height;
        EXPECT_FLOAT_EQ(camera->camHeightRatio, c.ratio);
    }
}

TEST_F(UltimateOrbitCameraTest, TheRayTestReportsWhatLiesBetweenTheCameraAndTheTarget)
{
    lumar::Transform* hit = nullptr;
    EXPECT_FALSE(camera->TryGetRayHit(targetObject->transform(), glm::vec3(0.0f), hit));
    EXPECT_EQ(hit, nullptr);
    // Untagged is enough here: this test reports any collider in the way, whereas the forward
    // collision cast passes over untagged ones.
    lumar::GameObject* rock = Obstacle("Untagged", camera->transform().forward(), 3.0f);
    EXPECT_TRUE(camera->TryGetRayHit(targetObject->transform(), glm::vec3(0.0f), hit));
    EXPECT_EQ(hit, &rock->transform());
}

TEST_F(UltimateOrbitCameraTest, CustomOrbitPlacesTheCameraBehindThePivotRaisedForTheMenu)
{
    camera->tmpPosR = {0.0f, 0.0f, 4.0f};
    camera->tmpPosR_AddPosY = -10.0f;
    camera->distance = camera->targetDistance = camera->maxDistance = 20.0f;
    // The pivot eases toward its place, so 120 frames are allowed for it to settle. It ends at (0,
    // -10, 4), and the camera stands 20 units behind that, at z = 4 - 20 = -16.
    driver.Step(120);
    EXPECT_LT(glm::distance(camera->tmpPos, glm::vec3(0.0f, -10.0f, 4.0f)), 1e-3f);
    EXPECT_LT(glm::distance(camera->transform().position(), glm::vec3(0.0f, -10.0f, -16.0f)), 1e-3f);
}

TEST_F(UltimateOrbitCameraTest, AnimationEasesHomeAndAutoRotationSpinsFasterAndFaster)
{
    camera->SetCameraMode(MODE::ORBIT_ANIMATION);
    camera->transform().SetRotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0)));
    // From 90 degrees away the rotation has 240 frames to come back to initRotate; the abs accepts
    // either sign of the same rotation.
    driver.Step(240);
    EXPECT_GT(std::abs(glm::dot(camera->transform().localRotation(), camera->initRotate)), 0.9999f);

    camera->autoRotateOn = true;
    driver.Step(30);
    // Sampled twice, 30 frames apart, because a single positive speed would not show that the spin
    // keeps gaining.
    const float early = camera->xVelocity;
    driver.Step(30);
    EXPECT_GT(early, 0.0f);
    EXPECT_GT(camera->xVelocity, early);
}

} // namespace
} // namespace ExpansionMap
