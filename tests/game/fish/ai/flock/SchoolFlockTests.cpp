/*
 * Runs a school and its fish through simulated frames and checks the waypoint, steering, obstacle
 * avoidance, speed changes, and joining and leaving. The fixture holds the controller's object
 * inactive, so a test sets the controller's fields first, then calls Start, then adds fish, and
 * only then steps frames or advances time. Many tests overwrite the public state of a fish between
 * steps to isolate a single frame's result. The random table is seeded at construction, which
 * makes drawn speeds, angles and targets repeat from run to run.
 */
#include <algorithm>
#include <cmath>
#include <vector>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/TestDriver.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "game/fish/ai/flock/SchoolArea.h"
#include "game/fish/ai/flock/SchoolChild.h"
#include "game/fish/ai/flock/SchoolController.h"
#include "game/tables/TableRandom.h"
#include "tests/support/LogCapture.h"

namespace ExpansionMap
{
namespace
{

using lumar::GameObject;

// Length of one driver frame in seconds. Expected per-frame results are built from it: a speed of
// 6 gives a step of 6 / 60 = 0.1.
constexpr float kDt = 1.0f / 60.0f;

// A school at `at` (built inactive so its fields are set before it starts) and fish joined to it.
struct School
{
    // Declared first, so it exists before the constructor body creates any object and is destroyed
    // last.
    lumar::TestDriver driver{kDt};
    GameObject* object = nullptr;
    SchoolController* controller = nullptr;

    explicit School(glm::vec3 at = glm::vec3(0.0f), uint32_t seed = 11)
    {
        // Seeding comes before the controller exists, so whatever it draws at its start is
        // repeatable too.
        TableRandom::Seed(seed);
        object = GameObject::Create("School");
        object->SetActive(false);
        object->transform().SetPosition(at);
        controller = &object->AddComponent<SchoolController>();
    }
    // Activation is what lets the controller start. Values it reads at that moment, such as the
    // waypoint intervals or a child area, must be in place before this call.
    void Start() { object->SetActive(true); }

    SchoolChild& AddFish(glm::vec3 at, float radius = 0.5f)
    {
        GameObject* fish = GameObject::Create("Fish");
        fish->transform().SetPosition(at);
        fish->AddComponent<lumar::physics::SphereCollider>().SetRadius(radius);
        auto& child = fish->AddComponent<SchoolChild>();
        // The component goes in switched off, and joining the school switches it on. A fish that
        // starts without a school would switch itself off, as a later test shows.
        child.SetEnabled(false);
        controller->AddFish(*fish, 1.0f);
        return child;
    }
};

TEST(SchoolController, IsContainsXZTestsXAndZOnlyWithBoundsIncluded)
{
    // An offset of 100 shows that the test is made around the school's position and not around the
    // origin: x = 80 is inside while x = -80 is not.
    School school(glm::vec3(100.0f, 0.0f, 0.0f));
    school.Start();
    struct Case
    {
        glm::vec3 pos;
        bool inside;
    };
    // The edges lie at x = 100 +- 25 and z = +-5. Both 75 and 125 count as inside and 125.01
    // doesn't; a height of 1000 makes no difference.
    const Case cases[] = {
        {{80, 0, 0}, true},       {{-80, 0, 0}, false}, {{125, 0, 0}, true},       {{75, 0, 0}, true},
        {{125.01f, 0, 0}, false}, {{100, 0, 5}, true},  {{100, 0, -5.01f}, false}, {{100, 1000, 0}, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(school.controller->IsContainsXZ(c.pos), c.inside)
            << c.pos.x << ", " << c.pos.y << ", " << c.pos.z;
    EXPECT_FLOAT_EQ(school.controller->GetHeight(), 5.0f);
}

TEST(SchoolArea, EulerAngleOfEachDirection)
{
    lumar::TestDriver driver;
    TableRandom::Seed(3);
    auto& area = GameObject::Create("Area")->AddComponent<SchoolArea>();
    using D = SchoolArea::DIRECTION;
    struct Fixed
    {
        D direction;
        glm::vec3 euler;
    };
    for (const Fixed& c :
         {Fixed{D::LEFT, {0, -90, 0}}, Fixed{D::RIGHT, {0, 90, 0}}, Fixed{D::UP, {-90, 0, 0}},
          Fixed{D::DOWN, {90, 0, 0}}, Fixed{D::FRONT, {0, 180, 0}}, Fixed{D::BACK, {0, 0, 0}}})
    {
        area.initialDirection = c.direction;
        EXPECT_EQ(area.GetRandomEulerAngle(), c.euler) << static_cast<int>(c.direction);
    }
    struct Random
    {
        D direction;
        glm::bvec3 drawn; // axes that get a random whole angle
    };
    for (const Random& c :
         {Random{D::RANDOM_LEFT_RIGHT, {false, true, false}},
          Random{D::RANDOM_FRONT_BACK, {false, true, false}}, Random{D::RANDOM_UP_DOWN, {true, false, false}},
          Random{D::RANDOM_LEFT_RIGHT_UP_DOWN, {true, true, false}}})
    {
        area.initialDirection = c.direction;
        float largest = 0.0f;
        // The draw has 359 possible whole angles, 0 to 358. With the fixed seed, 2000 draws are
        // enough to reach the top one, so the check on the largest value proves that 358 can occur
        // as well as that it is the limit.
        for (int i = 0; i < 2000; ++i)
        {
            const glm::vec3 e = area.GetRandomEulerAngle();
            for (int axis = 0; axis < 3; ++axis)
            {
                // An axis that isn't drawn has to be exactly 0, with no tolerance.
                if (!c.drawn[axis])
                {
                    EXPECT_EQ(e[axis], 0.0f);
                    continue;
                }
                EXPECT_EQ(e[axis], std::floor(e[axis]));
                EXPECT_GE(e[axis], 0.0f);
                EXPECT_LE(e[axis], 358.0f);
                largest = std::max(largest, e[axis]);
            }
        }
        // For the direction that draws two axes, the largest value is taken over both together.
        EXPECT_EQ(largest, 358.0f) << static_cast<int>(c.direction);
    }
}

TEST(SchoolChild, MovingToTheStartingPositionPlacesTheFishInTheAreaFacingItsDirection)
{
    School school(glm::vec3(0.0f, -10.0f, 0.0f));
    GameObject* areaObject = GameObject::Create("Start", &school.object->transform());
    // The area is 50 units from the school along x, so a fish placed around the school instead of
    // the area would fail the x check.
    areaObject->transform().SetPosition(glm::vec3(50.0f, -10.0f, 0.0f));
    auto& area = areaObject->AddComponent<SchoolArea>();
    area.areaX = 2.0f;
    area.areaY = 1.0f;
    area.areaZ = 3.0f;
    area.initialDirection = SchoolArea::DIRECTION::RANDOM_UP_DOWN;
    school.Start();
    // The controller picks up the area when it starts, which is why the area was attached and
    // filled in before Start.
    ASSERT_EQ(school.controller->startingArea, &area);
    SchoolChild& fish = school.AddFish(glm::vec3(0.0f));
    // Position and facing are drawn anew by each call, so one pass would prove little about the
    // limits.
    for (int i = 0; i < 50; ++i)
    {
        fish.MoveToStartingPosition();
        const glm::vec3 p = fish.transform().position();
        EXPECT_LE(std::abs(p.x - 50.0f), 2.0f);
        EXPECT_LE(std::abs(p.y + 10.0f), 1.0f);
        EXPECT_LE(std::abs(p.z), 3.0f);
        // facing (k, 0, 0): a pitch only, so the right axis stays +x
        const glm::vec3 right = fish.transform().right();
        EXPECT_NEAR(right.x, 1.0f, 1e-4f);
    }
}

TEST(SchoolChild, ItsSpeedBlendParameterGrowsAtTheSchoolsRateForTheDirection)
{
    struct Case
    {
        float speed;
        float targetSpeed;
        bool accelerationRate; // else the brake rate
    };
    // The rate follows the sign of the change: going from 10 down to 6 uses _acceleration, and
    // going from 6 up to 10 uses _brake.
    for (const Case c : {Case{10.0f, 6.0f, true}, Case{6.0f, 10.0f, false}})
    {
        School school;
        // With equal limits the interval isn't random. At 100 s no waypoint change falls into the
        // few frames of this test.
        school.controller->randomWaypointIntervalMin = school.controller->randomWaypointIntervalMax = 100.0f;
        school.Start();
        SchoolChild& fish = school.AddFish(glm::vec3(0.0f, 0.0f, -20.0f));
        school.driver.Step(2); // started and its first target picked
        fish._speed = c.speed;
        fish._targetSpeed = c.targetSpeed;
        fish.tParam = 0.0f;
        school.driver.Step(1);
        const float rate = c.accelerationRate ? school.controller->_acceleration : school.controller->_brake;
        EXPECT_NEAR(fish.tParam, kDt * rate, 1e-7f);
        // With tParam reset to 0, one frame brings it to kDt * rate, and the speed is the blend
        // between the two speeds at that fraction.
        EXPECT_NEAR(fish._speed, c.speed + (c.targetSpeed - c.speed) * kDt * rate, 1e-5f);
    }
}

TEST(SchoolChild, AtTimeScaleZeroItNeitherMovesTurnsNorLooksAhead)
{
    School school;
    school.controller->_avoidance = true;
    school.Start();
    SchoolChild& fish = school.AddFish(glm::vec3(0.0f));
    school.driver.Step(3);
    lumar::Time::SetTimeScale(0.0f);
    fish._wayPoint = glm::vec3(100.0f, 0.0f, 0.0f); // a target to the side
    const glm::vec3 position = fish.transform().position();
    const glm::quat rotation = fish.transform().rotation();
    // The counter changes as the fish looks ahead, so an unchanged value shows that the avoidance
    // step was skipped as well.
    const int lookAheadCounter = fish.frameCountForAvoidance;
    school.driver.Step(20);
    EXPECT_EQ(fish.transform().position(), position);
    EXPECT_EQ(fish.transform().rotation(), rotation);
    EXPECT_EQ(fish.frameCountForAvoidance, lookAheadCounter);
    // Moving again after a single frame at normal scale shows that the time scale held the fish,
    // and not some lasting stop.
    lumar::Time::SetTimeScale(1.0f);
    school.driver.Step(1);
    EXPECT_NE(fish.transform().position(), position);
}

TEST(SchoolChild, AnObstacleAheadTurnsTheTargetAwayAndSpeedsUpTheTurnUntilTheWayIsClear)
{
    School school;
    school.controller->_avoidance = true;
    school.controller->areaY = 1.0f; // top of the area at y = 1
    school.Start();
    SchoolChild& fish = school.AddFish(glm::vec3(0.0f));
    fish.isAllowRotation = false; // keep facing +z
    GameObject* wall = GameObject::Create("Wall");
    wall->transform().SetPosition(glm::vec3(0.0f, 0.0f, 2.5f));
    wall->AddComponent<lumar::physics::BoxCollider>().SetSize(glm::vec3(0.4f, 4.0f, 0.2f));
    // The turn angle is random, so the range is checked over 20 draws. Each round restores the
    // pose, speeds and counter so that it starts from the same situation.
    for (int round = 0; round < 20; ++round)
    {
        fish.transform().SetPosition(glm::vec3(0.0f));
        fish.transform().SetRotation(glm::quat(1, 0, 0, 0));
        // At speed 0 the fish stays at the origin. The obstacle is then straight ahead, and the
        // target can be measured from the origin.
        fish._speed = 0.0f;
        fish._targetSpeed = 0.0f;
        // A counter of 0 makes the fish look ahead on the very next frame.
        fish.frameCountForAvoidance = 0;
        school.driver.Step(1);
        ASSERT_FLOAT_EQ(fish.dampingOnAvoidance, school.controller->_avoidSpeed);
        // the target lies _avoidBackDistance away, 120 to 150 degrees off the direction away from the hit
        glm::vec3 toTarget = fish._wayPoint - glm::vec3(0.0f);
        EXPECT_LE(fish._wayPoint.y, 1.0f);
        // The height is limited separately by the top of the area, so distance and angle are
        // compared in the horizontal plane only.
        toTarget.y = 0.0f;
        EXPECT_NEAR(glm::length(toTarget), school.controller->_avoidBackDistance, 1e-3f);
        // The hit lies along +z, so the direction away from it is -z. 120 to 150 degrees off -z is
        // the same as 30 to 60 degrees off +z: the target still lies ahead, but to one side.
        const float degrees =
            glm::degrees(std::acos(glm::dot(glm::normalize(toTarget), glm::vec3(0, 0, -1))));
        EXPECT_GE(degrees, 120.0f - 0.05f);
        EXPECT_LE(degrees, 150.0f + 0.05f);
    }
    // One frame passes between destroying the wall and the look-ahead that is checked, and the
    // counter is set back to 0 so that this look-ahead happens at once.
    GameObject::Destroy(wall);
    school.driver.Step(1);
    fish.frameCountForAvoidance = 0;
    school.driver.Step(1);
    // A factor of 1 leaves the normal turning rate unchanged.
    EXPECT_FLOAT_EQ(fish.dampingOnAvoidance, 1.0f);
}

// The first avoidance target of a fish at the origin facing +z with a wall ahead; with side walls at
// x = +-1 the way to that target is blocked too.
glm::vec3 AvoidanceTarget(bool sideWalls)
{
    // Every call builds a fresh school with the default seed, so two calls go through the same
    // random draws up to the point where the side walls matter.
    School school;
    school.controller->_avoidance = true;
    school.Start();
    SchoolChild& fish = school.AddFish(glm::vec3(0.0f), 0.3f);
    fish.isAllowRotation = false;
    GameObject* wall = GameObject::Create("Wall");
    wall->transform().SetPosition(glm::vec3(0.0f, 0.0f, 2.5f));
    wall->AddComponent<lumar::physics::BoxCollider>().SetSize(glm::vec3(0.4f, 4.0f, 0.2f));
    if (sideWalls)
        for (const float x : {-1.05f, 1.05f})
        {
            GameObject* side = GameObject::Create("Side");
            side->transform().SetPosition(glm::vec3(x, 0.0f, 1.5f));
            // Each side wall is 0.1 thick and centred at 1.05, which puts its inner face at 1. It
            // spans z = 0 to 3, and the fish with its radius of 0.3 fits between the two without
            // touching.
            side->AddComponent<lumar::physics::BoxCollider>().SetSize(glm::vec3(0.1f, 4.0f, 3.0f));
        }
    fish._speed = fish._targetSpeed = 0.0f;
    school.driver.Step(1); // starts and looks ahead at once
    return fish._wayPoint;
}

TEST(SchoolChild, WhenTheWayToTheAvoidanceTargetIsBlockedTooItTurnsOnlyTenToTwentyDegrees)
{
    // the same seed draws the same first target with and without the side walls
    const glm::vec3 first = AvoidanceTarget(false);
    const glm::vec3 second = AvoidanceTarget(true);
    // Different targets prove that the side walls were noticed. Without that, the angles below
    // would say nothing about the second attempt.
    ASSERT_NE(first, second);
    // where the way to the first target meets a side wall (its face at x = +-1)
    const glm::vec3 way = glm::normalize(glm::vec3(first.x, 0.0f, first.z));
    const float face = way.x > 0.0f ? 1.0f : -1.0f;
    // Stretches the unit direction until its x reaches the wall face. For a way 30 degrees off +z,
    // (0.5, 0, 0.866), the factor is 1 / 0.5 = 2 and the hit is (1, 0, 1.73).
    const glm::vec3 hit = way * (face / way.x);
    // First targets lie 30 to 60 degrees off +z, so this distance is between about 1.15 and 2.
    ASSERT_LE(glm::length(hit), 3.0f);
    // The second turn is measured from the hit on the side wall, no longer from the wall in front.
    const glm::vec3 away = glm::normalize(-hit);
    glm::vec3 toSecond = second;
    toSecond.y = 0.0f;
    // The helper's school is already gone here, so the distance is written as a number instead of
    // being read from the controller.
    EXPECT_NEAR(glm::length(toSecond), 5.0f, 1e-3f);
    // Rounding can push the dot product of two unit vectors slightly past 1, where acos gives NaN;
    // the clamp prevents that.
    const float degrees =
        glm::degrees(std::acos(std::clamp(glm::dot(glm::normalize(toSecond), away), -1.0f, 1.0f)));
    EXPECT_GE(degrees, 10.0f - 0.1f);
    EXPECT_LE(degrees, 20.0f + 0.1f);
}

TEST(SchoolChild, MovingTheWaypointGivesNewTargetsOnlyWhenTheSchoolForcesThem)
{
    for (const bool forced : {false, true})
    {
        School school;
        school.controller->randomWaypointIntervalMin = school.controller->randomWaypointIntervalMax = 2.0f;
        school.controller->_forceChildWaypoints = forced;
        school.Start();
        SchoolChild& fish = school.AddFish(glm::vec3(0.0f, 0.0f, -30.0f));
        school.driver.Step(2);
        const glm::vec3 target = fish._wayPoint;
        const glm::vec3 waypoint = school.controller->currentWaypointPosition;
        // One full interval, then the controller's own delay, then 0.2 s of margin so that the
        // last frame falls past both.
        school.driver.AdvanceTime(2.0f + school.controller->delayBeforeNewWaypoint + 0.2f);
        EXPECT_NE(school.controller->currentWaypointPosition, waypoint);
        // The school's waypoint has moved in both runs. Only the forced run passes that on to the
        // fish; otherwise it keeps swimming to its old target.
        EXPECT_EQ(fish._wayPoint != target, forced) << "forced " << forced;
    }
}

TEST(SchoolController, TheWaypointStaysWhileTheSchoolIsEmpty)
{
    School school(glm::vec3(4.0f, 0.0f, 0.0f));
    school.controller->randomWaypointIntervalMin = school.controller->randomWaypointIntervalMax = 1.0f;
    school.Start();
    // Five intervals go by without a fish, and the waypoint must not have moved in any of them.
    school.driver.AdvanceTime(5.0f);
    EXPECT_EQ(school.controller->currentWaypointPosition, glm::vec3(4.0f, 0.0f, 0.0f));
    SchoolChild& fish = school.AddFish(glm::vec3(0.0f));
    // Slightly more than one interval is enough once a fish has joined, so the long empty time
    // hasn't stopped the waypoint changes for good.
    school.driver.AdvanceTime(1.1f);
    const glm::vec3 moved = school.controller->currentWaypointPosition;
    EXPECT_NE(moved, glm::vec3(4.0f, 0.0f, 0.0f));
    EXPECT_TRUE(school.controller->IsContainsXZ(moved));
    EXPECT_TRUE(fish.enabled());
}

TEST(SchoolChild, ATouchDashesThenBringsTheTargetSpeedBackToTheMiddleASecondLater)
{
    School school;
    school.Start();
    SchoolChild& fish = school.AddFish(glm::vec3(0.0f));
    school.driver.Step(2);
    fish.SetRun();
    // The dash applies to the current speed at once, without blending up to it and without waiting
    // for a frame.
    EXPECT_FLOAT_EQ(fish._speed, 15.0f);
    EXPECT_FLOAT_EQ(fish._targetSpeed, 15.0f);
    school.driver.AdvanceTime(0.9f);
    EXPECT_FLOAT_EQ(fish._targetSpeed, 15.0f);
    fish.SetRun(); // a second touch restarts the 1 s
    // 1.8 s after the first touch but only 0.9 s after the second. If the first timer were still
    // running, the target speed would have dropped at 1.0 s.
    school.driver.AdvanceTime(0.9f);
    EXPECT_FLOAT_EQ(fish._targetSpeed, 15.0f);
    // Now 1.1 s after the second touch, so its second is over.
    school.driver.AdvanceTime(0.2f);
    EXPECT_FLOAT_EQ(fish._targetSpeed, 8.0f);
}

TEST(SchoolChild, JoiningAndLeavingSwitchTheFishOnAndOffAndKeepItsSpeed)
{
    School school;
    school.Start();
    SchoolChild& fish = school.AddFish(glm::vec3(0.0f));
    // Joining takes effect inside AddFish; no frame has been stepped yet.
    EXPECT_TRUE(fish.enabled());
    EXPECT_EQ(fish._spawner, school.controller);
    school.driver.Step(5);
    // A recognisable value: if rejoining drew a new speed, the last check would show it.
    fish._speed = 7.5f;
    school.controller->RemoveFish(fish);
    EXPECT_FALSE(fish.enabled());
    EXPECT_EQ(fish._spawner, nullptr);
    EXPECT_TRUE(school.controller->_roamers.empty());
    const glm::vec3 at = fish.transform().position();
    // The object still exists after leaving, but its switched-off component no longer moves it.
    school.driver.Step(10);
    EXPECT_EQ(fish.transform().position(), at);
    school.controller->AddFish(fish.gameObject(), 1.0f);
    EXPECT_FLOAT_EQ(fish._speed, 7.5f);
    EXPECT_EQ(school.controller->_roamers.size(), 1u);
}

TEST(SchoolChild, ASchoolThatStandsStillKeepsItsFishInPlace)
{
    School school;
    // With both limits at 0, the random draw below can only give 0.
    school.controller->_minSpeed = 0.0f;
    school.controller->_maxSpeed = 0.0f;
    school.Start();
    SchoolChild& fish = school.AddFish(glm::vec3(1.0f, -2.0f, 3.0f));
    fish.SetRandomSpeed();
    school.driver.Step(30);
    const glm::vec3 at = fish.transform().position();
    // Tested apart from the distance so that a NaN, for instance from dividing by a zero speed, is
    // reported as such.
    EXPECT_TRUE(std::isfinite(at.x) && std::isfinite(at.y) && std::isfinite(at.z));
    EXPECT_LT(glm::distance(at, glm::vec3(1.0f, -2.0f, 3.0f)), 1e-4f);
}

TEST(SchoolChild, AFishWithoutASchoolSwitchesItselfOffAtItsStart)
{
    // Uses a bare driver instead of the fixture, so there is no controller the fish could belong
    // to.
    lumar::TestDriver driver;
    GameObject* fish = GameObject::Create("Fish");
    auto& child = fish->AddComponent<SchoolChild>();
    driver.Step(2);
    EXPECT_FALSE(child.enabled());
    EXPECT_EQ(fish->transform().position(), glm::vec3(0.0f));
}

TEST(SchoolChild, ARotationStartDelayHoldsTheTurnThatLong)
{
    School school;
    school.Start();
    SchoolChild& fish = school.AddFish(glm::vec3(0.0f));
    fish.SetRotationStartDelay(3.0f);
    EXPECT_FALSE(fish.isAllowRotation);
    school.driver.AdvanceTime(2.9f);
    EXPECT_FALSE(fish.isAllowRotation);
    school.driver.AdvanceTime(0.2f);
    EXPECT_TRUE(fish.isAllowRotation);
    // A delay of 0 doesn't block the turn even for a single frame.
    fish.SetRotationStartDelay(0.0f);
    EXPECT_TRUE(fish.isAllowRotation);
}

TEST(SchoolChild, EachFrameItTurnsTowardsItsTargetByTheDampingAndSwimsAlongItsNewFacing)
{
    School school;
    school.Start();
    SchoolChild& fish = school.AddFish(glm::vec3(0.0f));
    school.driver.Step(2);
    // The first two frames have already moved and turned the fish, so the pose is put back to give
    // the single measured frame a known start.
    fish.transform().SetPosition(glm::vec3(0.0f));
    fish.transform().SetRotation(glm::quat(1, 0, 0, 0));
    fish._wayPoint = glm::vec3(10.0f, 0.0f, 0.0f);
    fish._damping = 2.0f;
    fish.dampingOnAvoidance = 3.0f;
    fish._speed = fish._targetSpeed = 6.0f;
    school.driver.Step(1);
    // The turn covers the fraction kDt * 2 * 3 = 0.1 of the way to the target direction, which is
    // 9 of the 90 degrees between +z and +x.
    const glm::quat expected = glm::slerp(
        glm::quat(1, 0, 0, 0), glm::quatLookAtLH(glm::vec3(1, 0, 0), glm::vec3(0, 1, 0)), kDt * 2.0f * 3.0f);
    const glm::quat actual = fish.transform().rotation();
    // A quaternion and its negative are the same rotation, so only the size of the dot product
    // counts.
    EXPECT_NEAR(std::abs(glm::dot(actual, expected)), 1.0f, 1e-5f);
    const glm::vec3 step = fish.transform().position();
    EXPECT_NEAR(glm::length(step), 6.0f * kDt, 1e-5f);
    EXPECT_GT(step.x, 0.0f); // already turned towards +x
    // The step follows the facing after the turn. This fails if the fish moves before it rotates.
    EXPECT_NEAR(glm::dot(glm::normalize(step), fish.transform().forward()), 1.0f, 1e-5f);
}

TEST(SchoolChild, AMissingAnimatorIsReportedOnce)
{
    lumar::testing::LogCapture log;
    School school;
    school.Start();
    SchoolChild& fish = school.AddFish(glm::vec3(0.0f));
    // Asks for animator-driven animation on an object that has no animator. The error must appear
    // once in 30 frames, not once per frame.
    fish.isMecanimAni = true;
    school.driver.Step(30);
    EXPECT_EQ(log.Count(lumar::LogLevel::Error, "<b>thisAnim</b> is null!! name Fish"), 1);
}

} // namespace
} // namespace ExpansionMap

namespace ExpansionMap
{
namespace
{

TEST(SchoolController, ASchoolWithASetterCreatesItsOwnFishFromTheFirstTemplate)
{
    School school(glm::vec3(0.0f, -3.0f, 0.0f));
    GameObject* templ = GameObject::Create("Template");
    auto& templateChild = templ->AddComponent<SchoolChild>();
    templateChild.allowRandomScale = true;
    GameObject* unused = GameObject::Create("Unused");
    auto& setter = school.object->AddComponent<SchoolControllerSetter>();
    // Two templates are given, but the names checked below show that all three copies come from
    // the first. The setter has to be filled before Start, because the fish are created there.
    setter.childPrefab = {&templateChild, &unused->AddComponent<SchoolChild>()};
    setter.childAmount = 3;
    school.Start();
    ASSERT_EQ(school.controller->_roamers.size(), 3u);
    for (SchoolChild* fish : school.controller->_roamers)
    {
        EXPECT_NE(fish, &templateChild);
        EXPECT_EQ(fish->_spawner, school.controller);
        EXPECT_EQ(fish->gameObject().name(), "Template(Clone)");
        // allowRandomScale was set on the template only, so a scale drawn between 0.7 and 1 also
        // shows that the copies took over its fields.
        const float scale = fish->transform().localScale().x;
        EXPECT_GE(scale, 0.7f);
        EXPECT_LE(scale, 1.0f);
    }
    // the template itself has no school and switches itself off; the copies swim
    school.driver.Step(3);
    EXPECT_FALSE(templateChild.enabled());
    for (SchoolChild* fish : school.controller->_roamers)
    {
        EXPECT_TRUE(fish->enabled());
        EXPECT_NE(fish->transform().position(), glm::vec3(0.0f));
    }
}

} // namespace
} // namespace ExpansionMap
