/*
 * Runs the camera manager on an orbit camera rig in a stepped engine, with injected touches and a
 * few colliders to hit. A tap goes through the input into the manager, which picks the object
 * under the finger, sets it as the camera's target and sends CHANGE_CAMERA_TARGET; the fixture
 * collects those messages. The other way in is a view preset, chosen by view, menu state and the
 * stone's evolution level, which also sets distances, clip planes and field of view. Targets and
 * distances change at once, while tilt and field of view ease over frames, so the tests for those
 * step the driver before comparing.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include <glm/geometric.hpp>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/TestDriver.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/LowPolyWater.h"
#include "engine/resources/Resources.h"
#include "game/frame/CObjectProperty.h"
#include "game/frame/GAME_MESSAGE.h"
#include "game/frame/GameMessageArgs.h"
#include "game/scene/CCameraManager.h"
#include "game/userdata/CUser.h"
#include "tests/game/userdata/UserDataFixture.h"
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
using VIEW_TARGET = CCameraViewProperty::VIEW_TARGET;

// The finger id is the same for every touch, so a Began and a later Ended belong to one finger and
// can form a tap.
Touch Finger(TouchPhase phase, glm::vec2 position)
{
    Touch touch;
    touch.fingerId = 1;
    touch.phase = phase;
    touch.position = position;
    return touch;
}

// The map's presets, a rig with a main camera looking along +Z from the origin, a fish straight ahead
// and a stone camera target.
class CCameraManagerTest : public UserDataTest::RecordTest
{
protected:
    QuietSceneServices scene;

    void SetUp() override
    {
        RecordTest::SetUp();
        // Input is static state shared by all tests, so it is cleared here and again in TearDown;
        // a touch left over would reach the next test.
        Input::Reset();
        // The id is kept because TearDown needs it to take the hook off the engine again.
        inputHook = Input::AttachToEngine(driver.engine());
        // These callbacks read the fixture's members when they are called, so a test switches the
        // menu or the tutorial just by setting a flag. It also lets the stone target be created
        // further down.
        scene.cameraScreens.isMenuOpen = [this] { return menuOpen; };
        scene.tutorialState.isForcedTutorialPlaying = [this] { return tutorial; };
        scene.cameraTargets.stoneCameraTarget = [this] { return &stoneTarget->transform(); };
        user = &lumar::GameObject::Create("User")->AddComponent<CUser>();
        user->Initialize(CUser::Account{});
        user->CreateUser(MAP_CODE::main);
        // Records the new target of each message in order. The size of the list tells how many
        // were sent, which the camera's own target cannot show.
        user->RegisterMessageHandler(GAME_MESSAGE::CHANGE_CAMERA_TARGET, [this](const GameMessageArgs& args)
                                     { targets.push_back(GetGameMessageArg<lumar::Transform*>(args, 0)); });
        stoneTarget = lumar::GameObject::Create("stone_target");
        manager = &CCameraManager::Instance();
        manager->CreateViewProperties(MAP_CODE::main);
        ASSERT_NE(manager->viewProperty(), nullptr);
        lumar::GameObject* rig = lumar::GameObject::Create("rig");
        camera = &rig->AddComponent<UltimateOrbitCamera>();
        // A child of the rig, so it follows the orbit while its own local rotation holds the tilt.
        lumar::GameObject* eye = lumar::GameObject::Create("Main Camera", &rig->transform());
        eye->SetTag("MainCamera");
        mainCamera = &eye->AddComponent<lumar::render::Camera>();
        driver.Step(1);
        manager->Initialize(camera);
        fish = Body("fish", "Fish", {0.0f, 0.0f, 10.0f});
    }
    void TearDown() override
    {
        // Done before the base class tears down; the driver is a member and so still exists here.
        driver.engine().RemoveFrameHook(inputHook);
        Input::Reset();
        RecordTest::TearDown();
    }

    lumar::GameObject* Body(const char* name, const char* tag, glm::vec3 at)
    {
        lumar::GameObject* object = lumar::GameObject::Create(name);
        object->SetTag(tag);
        object->transform().SetPosition(at);
        object->AddComponent<lumar::physics::SphereCollider>().SetRadius(1.0f);
        // Pushes the new position to the physics at once, so that a ray finds the collider without
        // depending on a frame in between.
        lumar::physics::Physics::SyncTransforms();
        return object;
    }

    // The camera at the origin looking along +Z, touch on, in the player's orbit.
    void PlayerView()
    {
        // With the power off the manager does not ease the main camera, which keeps the view
        // straight ahead while a tap's frames run.
        camera->SetPower(UltimateOrbitCamera::POWER::OFF);
        camera->SetCameraMode(MODE::ORBIT_CUSTOM);
        camera->EnableTouchControl(true);
        camera->transform().SetPosition(glm::vec3(0.0f));
        // glm takes w first, so this is the identity rotation.
        camera->transform().SetRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
        mainCamera->transform().SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    }

    // With the view from PlayerView, a ray through this point runs along +Z and meets the fish at
    // distance 10.
    glm::vec2 Centre() const
    {
        return {lumar::platform::Screen::width() * 0.5f, lumar::platform::Screen::height() * 0.5f};
    }

    // Takes three frames: finger down, finger up, and one with no touches, so that the ended touch
    // is not still present when the next tap begins.
    void Tap(glm::vec2 down, glm::vec2 up)
    {
        Input::InjectTouches({Finger(TouchPhase::Began, down)});
        driver.Step(1);
        Input::InjectTouches({Finger(TouchPhase::Ended, up)});
        driver.Step(1);
        Input::InjectTouches({});
        driver.Step(1);
    }

    // Declared after the scene services and therefore destroyed before them, so they outlive the
    // engine.
    lumar::TestDriver driver;
    int inputHook = 0;
    CUser* user = nullptr;
    CCameraManager* manager = nullptr;
    UltimateOrbitCamera* camera = nullptr;
    lumar::render::Camera* mainCamera = nullptr;
    lumar::GameObject* stoneTarget = nullptr;
    lumar::GameObject* fish = nullptr;
    bool menuOpen = false;
    bool tutorial = false;
    std::vector<lumar::Transform*> targets;
};

struct SlopCase
{
    glm::vec2 move;
    bool focuses;
};

TEST_F(CCameraManagerTest, ATapFocusesTheFishUnlessTheFingerMovedMoreThanTenPixels)
{
    // The limit applies to each axis alone and 10 is still a tap: (-10, 10) is about 14 pixels
    // long and focuses, while 11 on one axis does not.
    for (const SlopCase& c : {SlopCase{{11, 0}, false}, SlopCase{{0, -11}, false}, SlopCase{{10, 0}, true},
                              SlopCase{{-10, 10}, true}})
    {
        // The view and both targets are put back for each row, since a focus from the row before
        // would otherwise count as this row's result.
        PlayerView();
        manager->currentTargetObject.reset();
        camera->target.reset();
        Tap(Centre(), Centre() + c.move);
        EXPECT_EQ(camera->target.get() == &fish->transform(), c.focuses) << c.move.x << "," << c.move.y;
        EXPECT_EQ(manager->IsFishTargeted(), c.focuses);
    }
}

TEST_F(CCameraManagerTest, ATapFocusesAFishOrTheStoneAtItsTagsDistanceInTheCustomOrbit)
{
    PlayerView();
    Tap(Centre(), Centre());
    ASSERT_EQ(camera->target.get(), &fish->transform());
    EXPECT_EQ(camera->CameraMode(), MODE::ORBIT_CUSTOM);
    EXPECT_FLOAT_EQ(camera->targetDistance, 10.0f);
    EXPECT_EQ(manager->shadowCameraTarget(), &fish->transform()) << "the shadow follows the tapped object";
    // The whole list is compared, so a second message for the same tap would fail too.
    EXPECT_EQ(targets, std::vector<lumar::Transform*>{&fish->transform()});

    // The same collider gets another tag, so the distance of 20 instead of 10 can only come from
    // the tag.
    fish->SetTag("SanhoStone");
    manager->currentTargetObject.reset();
    camera->target.reset();
    PlayerView();
    Tap(Centre(), Centre());
    EXPECT_FLOAT_EQ(camera->targetDistance, 20.0f);

    // The ray still hits the collider, which shows that the tag decides and not the hit.
    fish->SetTag("Untagged");
    camera->target.reset();
    PlayerView();
    Tap(Centre(), Centre());
    EXPECT_EQ(camera->target.get(), nullptr) << "only fish and the stone (and coral pieces) are focused";
}

// Each row sets exactly one blocker and leaves the other two conditions open, so that every one of
// them is shown to be enough by itself.
struct BlockCase
{
    bool tutorial;
    bool locked;
    bool touchOn;
};

TEST_F(CCameraManagerTest, ATapDoesNothingDuringTheForcedTutorialInPhotoModeOrWithTouchOff)
{
    for (const BlockCase& c :
         {BlockCase{true, false, true}, BlockCase{false, true, true}, BlockCase{false, false, false}})
    {
        PlayerView();
        camera->EnableTouchControl(c.touchOn);
        tutorial = c.tutorial;
        manager->SetTargetLock(c.locked);
        camera->target.reset();
        manager->hitObject.reset();
        Tap(Centre(), Centre());
        EXPECT_EQ(camera->target.get(), nullptr) << c.tutorial << c.locked << c.touchOn;
    }
}

TEST_F(CCameraManagerTest, FocusingTheTargetAlreadyFocusedSendsNoTargetChange)
{
    manager->SetCameraFocusTarget(&fish->transform(), true);
    manager->SetCameraFocusTarget(&fish->transform(), false);
    EXPECT_EQ(targets.size(), 1u);
    // The second call sends no message but still applies its touch flag, so the manager must not
    // return before that step.
    EXPECT_FALSE(camera->isTouchEnable());
    manager->SetCameraFocusToViewProperty(VIEW_TARGET::STONE, MODE::ORBIT_CUSTOM);
    EXPECT_EQ(targets.size(), 2u);
}

struct LiftCase
{
    bool menuOpen;
    float lift;
};

TEST_F(CCameraManagerTest, TheStoneViewKeepingTheModeKeepsAFocusedFishAndLiftsItForTheMenu)
{
    for (const LiftCase& c : {LiftCase{true, -10.0f}, LiftCase{false, 0.0f}})
    {
        manager->SetCameraFocusTarget(&fish->transform(), true);
        menuOpen = c.menuOpen;
        // 5 is neither of the expected results, so a call that leaves the lift untouched fails in
        // both rows.
        camera->tmpPosR_AddPosY = 5.0f;
        manager->SetCameraFocusToViewProperty(VIEW_TARGET::STONE, MODE::KEEP);
        EXPECT_EQ(camera->target.get(), &fish->transform());
        EXPECT_FLOAT_EQ(camera->tmpPosR_AddPosY, c.lift);
    }
    // Without a fish the stone view is taken, keeping the mode.
    manager->SetCameraFocusTarget(&stoneTarget->transform(), true);
    menuOpen = false;
    manager->SetCameraFocusToViewProperty(VIEW_TARGET::STONE, MODE::KEEP);
    EXPECT_EQ(camera->target.get(), &manager->viewProperty()->GetTarget(VIEW_TARGET::STONE)->transform());
    EXPECT_EQ(camera->CameraMode(), MODE::ORBIT_CUSTOM);
}

TEST_F(CCameraManagerTest, APresetFocusSetsItsDistancesPivotTiltAndTheStoneAsShadowTarget)
{
    mainCamera->SetFieldOfView(30.0f);
    for (const bool open : {false, true})
    {
        menuOpen = open;
        manager->SetCameraFocusToViewProperty(VIEW_TARGET::STONE, MODE::ORBIT_ANIMATION);
        // The stone view is not a preset of its own: it resolves to MENU_ON or MENU_OFF, depending
        // on whether the menu is open at the time of the call.
        const CCameraProperty* preset =
            manager->viewProperty()->GetTarget(open ? VIEW_TARGET::MENU_ON : VIEW_TARGET::MENU_OFF);
        ASSERT_NE(preset, nullptr);
        EXPECT_EQ(camera->target.get(), &preset->transform());
        EXPECT_FLOAT_EQ(camera->targetDistance, preset->distance);
        EXPECT_FLOAT_EQ(camera->maxDistance, preset->distance + 15.0f);
        EXPECT_EQ(camera->tmpPosR, glm::vec3(0.0f, 0.0f, preset->distance));
        EXPECT_FLOAT_EQ(mainCamera->farClipPlane(), preset->farClip);
        // The camera aims at the preset, but the shadow must stay on the stone itself, which comes
        // from the scene's stoneCameraTarget callback.
        EXPECT_EQ(manager->shadowCameraTarget(), &stoneTarget->transform());
        EXPECT_FLOAT_EQ(manager->smoothTargetFov, preset->fieldOfView);
    }
    // The call sets only the goal for the field of view. The lens moves toward it frame by frame,
    // so it is compared after 300 frames.
    driver.Step(300);
    EXPECT_NEAR(mainCamera->fieldOfView(), manager->smoothTargetFov, 0.01f);
}

TEST_F(CCameraManagerTest, TheMainCameraEasesToTheFocusTiltAndFieldOfViewOnlyWhileThePowerIsOn)
{
    mainCamera->SetFieldOfView(30.0f);
    // Of these positional values the checks below read back 2 as the near plane, 1 as the height
    // in tmpPosR, 16 as the tilt around x and 50 as the field of view.
    manager->SetCameraFocus(&fish->transform(), false, 20.0f, 2.0f, CCameraManager::PLAY_MODE::ALWAYS,
                            MODE::ORBIT_ANIMATION, 8.0f, -6.0f, 0.0f, 1.0f, 0.0f, 50.0f, 320.0f, 16.0f, 0.0f,
                            0.0f, 50.0f, 0.0f);
    EXPECT_EQ(camera->power(), UltimateOrbitCamera::POWER::ON);
    EXPECT_FLOAT_EQ(mainCamera->nearClipPlane(), 2.0f);
    EXPECT_EQ(camera->tmpPosR, glm::vec3(0.0f, 1.0f, 0.0f));
    // Six frames are enough to leave 30 but not to arrive: a value set outright would already be
    // at 50 and fail the upper bound.
    driver.Step(6);
    const float early = mainCamera->fieldOfView();
    EXPECT_GT(early, 30.0f);
    EXPECT_LT(early, 49.0f) << "eased, not set";
    driver.Step(600);
    EXPECT_NEAR(mainCamera->fieldOfView(), 50.0f, 0.01f);
    EXPECT_NEAR(mainCamera->transform().localEulerAngles().x, 16.0f, 0.01f);

    camera->SetPower(UltimateOrbitCamera::POWER::OFF);
    // Gives the easing a new goal while the power is off. If it still ran, 60 frames would carry
    // the lens visibly away from 50.
    manager->smoothTargetFov = 70.0f;
    driver.Step(60);
    EXPECT_NEAR(mainCamera->fieldOfView(), 50.0f, 0.01f);
}

TEST_F(CCameraManagerTest, EveryEvolutionLevelHasItsPresetAndLevelsPastTheListTakeTheLastOnce)
{
    CCameraViewProperty& presets = *manager->viewProperty();
    for (VIEW_TARGET list : {VIEW_TARGET::MENU_OFF, VIEW_TARGET::MENU_ON, VIEW_TARGET::LEVELUP})
    {
        std::vector<const CCameraProperty*> seen;
        for (int level = 0; level < 3; ++level)
        {
            // The level is read from the user data on each lookup, so changing it here is enough
            // and nothing has to be created again.
            user->userData().stone.evolutionLevel = level;
            seen.push_back(presets.GetTarget(list));
            ASSERT_NE(seen.back(), nullptr) << EnumName(list) << " " << level;
        }
        EXPECT_NE(seen[0], seen[1]);
        EXPECT_NE(seen[1], seen[2]);
        lumar::testing::LogCapture log;
        // Level 7 lies beyond the three presets of each list and must give the last one, not null.
        user->userData().stone.evolutionLevel = 7;
        EXPECT_EQ(presets.GetTarget(list), seen[2]);
        EXPECT_EQ(presets.GetTarget(list), seen[2]);
        // Two lookups may log at most one error, since a lookup that runs often would otherwise
        // flood the log.
        EXPECT_LE(log.Count(lumar::LogLevel::Error, "past the end"), 1);
    }
    for (VIEW_TARGET single : {VIEW_TARGET::INTRO, VIEW_TARGET::PHOTO, VIEW_TARGET::ARTIFACT_GRAPE,
                               VIEW_TARGET::ARTIFACT_TOWER, VIEW_TARGET::ARTIFACT_SHELL})
        EXPECT_NE(presets.GetTarget(single), nullptr) << EnumName(single);
    // A value the lookup does not know throws, unlike a known view without a preset, which gives
    // null and is handled by the caller.
    EXPECT_THROW(presets.GetTarget(static_cast<VIEW_TARGET>(9)), std::invalid_argument);
}

TEST_F(CCameraManagerTest, AMissingPresetLogsAndLeavesTheCameraAlone)
{
    manager->viewProperty()->artifactPropertiesByKind.clear();
    // Gives the camera a target and a mode that a failed preset focus could overwrite; both are
    // checked to be unchanged at the end.
    manager->SetCameraFocusTarget(&fish->transform(), true);
    lumar::testing::LogCapture log;
    manager->SetCameraFocusToViewProperty(VIEW_TARGET::ARTIFACT_SHELL, MODE::ORBIT_ANIMATION);
    EXPECT_TRUE(log.Contains("target is null. ev lv: 0, state: ARTIFACT_SHELL"));
    EXPECT_EQ(camera->target.get(), &fish->transform());
    // The failed call asked for ORBIT_ANIMATION, so the mode must not be changed before the preset
    // has been found.
    EXPECT_EQ(camera->CameraMode(), MODE::ORBIT_CUSTOM);
}

TEST_F(CCameraManagerTest, TouchIsSavedAndGivenBackAndTheWaterClipsWhileTouchIsOff)
{
    auto& water = lumar::GameObject::Create("water")->AddComponent<lumar::render::LowPolyWater>();
    camera->EnableTouchControl(true);
    manager->SaveTouchEnable();
    camera->EnableTouchControl(false);
    // Clipping is the opposite of the touch state and follows it within the call, as no frame is
    // stepped here.
    EXPECT_TRUE(water.clipping());
    manager->LoadTouchEnable();
    EXPECT_TRUE(camera->isTouchEnable());
    EXPECT_FALSE(water.clipping());
}

TEST_F(CCameraManagerTest, WhatTheCameraLooksAtIsReported)
{
    EXPECT_FALSE(manager->IsFishTargeted());
    EXPECT_FALSE(manager->IsCustomObjectTargeted());
    // A coral piece: a trigger tagged as the stone, marked with its coral's idx. A tap focuses it.
    fish->SetActive(false);
    lumar::GameObject* coral = lumar::GameObject::Create("mesh");
    coral->SetTag("SanhoStone");
    coral->transform().SetPosition({0.0f, 0.0f, 6.0f});
    auto& box = coral->AddComponent<lumar::physics::BoxCollider>();
    box.SetSize({1.0f, 1.0f, 1.0f});
    // The tap's ray has to include triggers, or it would pass through coral pieces.
    box.SetTrigger(true);
    // The piece shares its tag with the stone, so this component and its id are what tell the two
    // apart.
    coral->AddComponent<CObjectProperty>().id = 104;
    lumar::physics::Physics::SyncTransforms();
    PlayerView();
    Tap(Centre(), Centre());
    EXPECT_TRUE(manager->IsCustomObjectTargeted());
    // The id comes from the object that was hit, so the tap must keep that object and not only its
    // transform as the camera's target.
    EXPECT_EQ(manager->GetCustomObjectId(), 104);
    EXPECT_FALSE(manager->IsFishTargeted());
    EXPECT_EQ(manager->GetTargetObject(), &coral->transform());
}

} // namespace
} // namespace ExpansionMap
