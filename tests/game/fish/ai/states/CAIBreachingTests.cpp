/*
 * Puts fish into the breaching state inside a simulated sea and follows them through waiting,
 * levelling out, leaping, splashing and returning to their ordinary school. The state moves the
 * fish into the breaching school and holds it there until it is inside the area and near the
 * surface; the leap then takes it out of that school and switches its school component off. The
 * tests detect the start of the leap by that switch and measure the later times from it. World,
 * map and fish come from the shared sea fixture.
 */
#include "game/fish/ai/states/CAIBreaching.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>

#include <glm/gtc/quaternion.hpp>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/fish/ai/CAIController.h"
#include "game/fish/ai/CFish.h"
#include "game/fish/ai/CFishAIStateManager.h"
#include "game/fish/ai/CFishAnimationPlayer.h"
#include "game/fish/ai/CWalkControllerContainer.h"
#include "game/fish/ai/flock/SchoolChild.h"
#include "game/fish/ai/flock/SchoolController.h"
#include "game/frame/GAME_MESSAGE.h"
#include "game/tables/WorldEnums.h"
#include "game/userdata/CUser.h"
#include "tests/game/fish/ai/states/SeaFixture.h"
#include "tests/support/LogCapture.h"

namespace ExpansionMap
{
namespace
{
using namespace SeaTest;
using STATE = FISH_AI_STATE;

// Length of a frame in seconds for the timed tests. Events can only be seen at frame ends, so the
// time tolerances are multiples of it.
constexpr float kFrame = 0.05f;

// Compares pointers, so it asks for this very component and not for an equal one.
bool InSchool(const SchoolController& school, const SchoolChild* child)
{
    return std::find(school._roamers.begin(), school._roamers.end(), child) != school._roamers.end();
}

// Maps an angle from 0 to 360 onto -180 to 180, so that a tilt slightly below zero reads as small:
// 359 becomes -1. It takes off one turn at most, so larger inputs are not reduced fully.
float Wrap(float degrees)
{
    return degrees > 180.0f ? degrees - 360.0f : degrees;
}

TEST(CAIBreaching, AFishOutsideTheAreaOrTooDeepKeepsWaitingInItsSchool)
{
    struct Case
    {
        const char* name;
        glm::vec3 centre; // of the breaching school
        glm::vec3 fish;
        bool still; // the school does not swim
    };
    // Each case breaks one of the two conditions for the leap: the first fish is shallow enough
    // but 40 units to the side, the second is within the area but 20 deep.
    const Case cases[] = {
        {"beside the area", {0.0f, -2.0f, 0.0f}, {40.0f, -1.0f, 0.0f}, true},
        {"under -5", {0.0f, -20.0f, 0.0f}, {0.0f, -20.0f, 0.0f}, false},
    };
    for (const Case& c : cases)
    {
        SeaWorld world(0.25f, c.centre);
        if (c.still)
        {
            // At 0.001 units per second the fish covers no more than 0.06 in the 60 s, so it can't
            // swim into the area by itself.
            world.map().breachSchool->_minSpeed = 0.001f;
            world.map().breachSchool->_maxSpeed = 0.001f;
        }
        CFish& fish = world.MakeFish(kCalmWhale, c.fish);
        auto* child = fish.gameObject().GetComponent<SchoolChild>();
        child->_speed = 0.0f;
        fish.aiManager()->ChangeState(STATE::BREACHING);
        world.driver().AdvanceTime(60.0f);
        const glm::vec3 at = fish.transform().position();
        ASSERT_TRUE(std::isfinite(at.x) && std::isfinite(at.y) && std::isfinite(at.z)) << c.name;
        // Guards the test's own premise. If the fish did reach the area above -5, leaving the
        // state would be correct and the checks below would mean nothing.
        ASSERT_FALSE(world.map().breachSchool->IsContainsXZ(at) && at.y >= -5.0f)
            << c.name << ": the fish got there";
        EXPECT_EQ(fish.aiManager()->GetCurrentState(), STATE::BREACHING) << c.name;
        EXPECT_TRUE(InSchool(*world.map().breachSchool, child)) << c.name;
        EXPECT_TRUE(child->enabled()) << c.name;
        // A waiting fish may still steer; turning is blocked only once it begins to level out.
        EXPECT_TRUE(child->isAllowRotation) << c.name;
        EXPECT_NE(fish.aiManager()->animationPlayer()->prevState(), ANIMAL_AI_STATE::BREACHING) << c.name;

        // Asked to, the waiting fish is put anywhere in its breaching school's area.
        fish.SendStateMessage(AIStateMessage::FORCE_MOVE_TO_RANDOM_POSITION, EmptyGameMessageArgs());
        // Distance from the school's centre on each axis, compared with the half sizes of the
        // area.
        const glm::vec3 offset = glm::abs(fish.transform().position() - c.centre);
        const glm::vec3 area = world.map().breachSchool->GetCubeArea();
        EXPECT_TRUE(offset.x <= area.x && offset.y <= area.y && offset.z <= area.z) << c.name;
    }
}

TEST(CAIBreaching, TheLeapLevelsOutSplashesAt945AndSwimsAgainAt16)
{
    // A remove message during the leap finds the fish out of its school already; nothing changes.
    for (const bool removeDuringLeap : {false, true})
    {
        SeaWorld world(kFrame);
        CFish& fish = world.MakeFish(kWhale, {0.0f, -1.0f, 0.0f});
        auto* child = fish.gameObject().GetComponent<SchoolChild>();
        // Starts the fish tilted in pitch and roll with a yaw of 90. Levelling out has to remove
        // the first two and keep the yaw.
        fish.transform().SetEulerAngles({20.0f, 90.0f, 10.0f});

        // Left empty until the effect message arrives, so a splash that never came can't be
        // mistaken for one at time 0.
        std::optional<float> splash;
        const lumar::Transform* splashAt = nullptr;
        std::optional<EFFECT_TYPE> splashType;
        world.user().RegisterMessageHandler(GAME_MESSAGE::GEN_EFFECT_POOL_BREACHING,
                                            [&](const GameMessageArgs& args)
                                            {
                                                splash = lumar::Time::time();
                                                splashType = GetGameMessageArg<EFFECT_TYPE>(args, 0);
                                                splashAt = GetGameMessageArg<lumar::Transform*>(args, 1);
                                            });
        std::optional<float> speedOnReentry;
        const int owner = 0;
        // The speed is read at the moment of the state change, since the fish can pick up speed
        // again in the frames after it. Only the address of `owner` is handed over, to identify
        // the handler.
        fish.aiManager()->OnAddHandler_ChangeState(&owner,
                                                   [&]
                                                   {
                                                       if (fish.aiManager()->GetCurrentState() ==
                                                           STATE::SCHOOLING)
                                                           speedOnReentry = child->_speed;
                                                   });

        const float start = lumar::Time::time();
        fish.aiManager()->ChangeState(STATE::BREACHING);
        ASSERT_TRUE(InSchool(*world.map().breachSchool, child));
        // This fish is already in the area and shallow, so levelling out begins with the state
        // change and the school may no longer turn it.
        EXPECT_FALSE(child->isAllowRotation);

        lumar::testing::LogCapture capture;
        std::optional<float> leap;
        // The 30 s limit ends the loop even if the fish never leaves the state; the checks after
        // it then fail instead of the test hanging.
        while (lumar::Time::time() - start < 30.0f && fish.aiManager()->GetCurrentState() == STATE::BREACHING)
        {
            world.driver().Step();
            // The first frame with the school component off marks the start of the leap.
            if (!leap && !child->enabled())
            {
                leap = lumar::Time::time();
                const glm::vec3 e = fish.transform().eulerAngles();
                EXPECT_LT(std::abs(Wrap(e.x)), 2.0f) << "pitch";
                EXPECT_LT(std::abs(Wrap(e.z)), 1.0f) << "roll";
                EXPECT_NEAR(Wrap(e.y), 90.0f, 2.0f) << "yaw";
                EXPECT_FALSE(InSchool(*world.map().breachSchool, child));
                EXPECT_EQ(fish.aiManager()->animationPlayer()->prevState(), ANIMAL_AI_STATE::BREACHING);
                EXPECT_EQ(fish.aiManager()->animationPlayer()->animator()->speed(), 1.0f);
            }
            // The window is one frame wide, so the message goes out about once, some 5 s into the
            // leap and well before the splash.
            if (removeDuringLeap && leap && lumar::Time::time() - *leap >= 5.0f &&
                lumar::Time::time() - *leap < 5.0f + kFrame)
                fish.RemoveFromAIController();
            if (leap && fish.aiManager()->GetCurrentState() == STATE::BREACHING)
            {
                // The fish's own transform never rises above the surface at y = 0 during the leap.
                EXPECT_LE(fish.transform().position().y, 0.0f);
            }
        }
        ASSERT_TRUE(leap.has_value()) << removeDuringLeap;
        // Level-out over 1 s of frames.
        EXPECT_NEAR(*leap - start, 1.0f, kFrame + 1e-3f) << removeDuringLeap;
        ASSERT_TRUE(splash.has_value()) << removeDuringLeap;
        // Measured from the start of the leap, not from the state change, which came about 1 s
        // earlier.
        EXPECT_NEAR(*splash - *leap, 9.45f, kFrame + 1e-3f) << removeDuringLeap;
        EXPECT_EQ(splashType, EFFECT_TYPE::WHALE_BREACHING_LARGE);
        EXPECT_EQ(splashAt, &fish.transform());

        EXPECT_EQ(fish.aiManager()->GetCurrentState(), STATE::SCHOOLING) << removeDuringLeap;
        // Two waits, each ending on the first frame past its time.
        EXPECT_NEAR(lumar::Time::time() - *leap, 16.0f, 2 * kFrame + 1e-3f) << removeDuringLeap;
        // The fish comes back to its school at a standstill.
        EXPECT_EQ(speedOnReentry, 0.0f);
        EXPECT_TRUE(InSchool(*world.map().school, child));
        // The remove message in the second run must not cause an error, although the fish has no
        // school at that time.
        EXPECT_EQ(capture.Count(lumar::LogLevel::Error), 0) << removeDuringLeap;
    }
}

TEST(CAIBreaching, WithoutABreachingSchoolTheFishSwimsOn)
{
    SeaWorld world(kFrame);
    // Emptied before the fish is made, so the state has no breaching school to find when it is
    // entered.
    world.map().controller->walkController->controllerArray.clear();
    CFish& fish = world.MakeFish(kWhale, {0.0f, -1.0f, 0.0f});
    // Capturing starts before the state change so that a warning given while entering the state is
    // counted too.
    lumar::testing::LogCapture capture;
    fish.aiManager()->ChangeState(STATE::BREACHING);
    world.driver().Step(2);
    EXPECT_EQ(fish.aiManager()->GetCurrentState(), STATE::SCHOOLING);
    // The fallback to schooling is reported once, not again on each of the two frames.
    EXPECT_EQ(capture.Count(lumar::LogLevel::Warning, "breaching school"), 1);
}

} // namespace
} // namespace ExpansionMap
