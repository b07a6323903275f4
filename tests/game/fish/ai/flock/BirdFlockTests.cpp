/*
 * Drives a bird flock frame by frame, by default at 1/60 s, and checks soaring, steering between
 * neighbours, the shared time step, the removal of birds and the moving target point. Flock builds
 * the controller on an inactive object, so a test can set the fields before Start activates it.
 * Birds are added under that object after the start, and the driver is stepped to let them start
 * before their behaviour is read.
 */
#include <vector>

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/TestDriver.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "game/fish/ai/flock/BirdChild.h"
#include "game/fish/ai/flock/BirdController.h"
#include "game/tables/TableRandom.h"

namespace ExpansionMap
{
namespace
{

using lumar::GameObject;

constexpr float kDt = 1.0f / 60.0f;

struct Flock
{
    lumar::TestDriver driver{kDt};
    GameObject* object = nullptr;
    Lumaro_BirdController* controller = nullptr;

    explicit Flock(glm::vec3 at = glm::vec3(0.0f))
    {
        // Seeding again for each flock gives repeated runs of one case the same random draws, so
        // their results can be compared.
        TableRandom::Seed(5);
        object = GameObject::Create("Flock");
        object->SetActive(false);
        object->transform().SetPosition(at);
        controller = &object->AddComponent<Lumaro_BirdController>();
    }
    void Start() { object->SetActive(true); }

    // The number in the name is the flock's size before the bird joins, so the first is "Bird0".
    // The collider and the flocking flag are set before the controller receives the bird.
    Lumaro_BirdChild& AddBird(bool flocking, float radius = 1.0f)
    {
        GameObject* bird =
            GameObject::Create("Bird" + std::to_string(controller->_roamers.size()), &object->transform());
        bird->AddComponent<lumar::physics::SphereCollider>().SetRadius(radius);
        auto& child = bird->AddComponent<Lumaro_BirdChild>();
        child.IsFlocking = flocking;
        controller->AddBird(*bird);
        return child;
    }
};

TEST(BirdFlock, BirdsSoarOnlyWhenTheFlockGivesThemAChance)
{
    for (const float soarFrequency : {0.0f, 1.0f})
    {
        Flock flock;
        flock.controller->_soarFrequency = soarFrequency;
        flock.controller->_waypointDistance = 1000.0f; // every frame is an arrival and a new mode
        flock.Start();
        std::vector<Lumaro_BirdChild*> birds;
        for (int i = 0; i < 4; ++i)
            birds.push_back(&flock.AddBird(false));
        int soaringFrames = 0;
        for (int frame = 0; frame < 120; ++frame)
        {
            flock.driver.Step(1);
            for (const Lumaro_BirdChild* bird : birds)
                soaringFrames += bird->_soar && !bird->_dived ? 1 : 0;
        }
        // Four birds over 120 frames give 480 samples, so more than 400 means soaring in over five
        // sixths of them. Frames in which a bird has dived are not counted.
        if (soarFrequency == 0.0f)
            EXPECT_EQ(soaringFrames, 0);
        else
            EXPECT_GT(soaringFrames, 400);
    }
}

// Bird a at the origin heading for a target far ahead; bird b beside it, already flying along +x.
struct PairCase
{
    const char* name;
    glm::vec3 offsetOfB;
    bool aFlocks;
    bool touching;
};

class TwoBirds : public ::testing::TestWithParam<PairCase>
{
};

// Returns a's heading after one measured step. The birds first run three steps to start, then
// their positions, targets and b's heading are overwritten, so the random start does not reach the
// result. The shift moves the whole scene without changing its layout.
glm::vec3 SteerOfA(const PairCase& c, glm::vec3 shift)
{
    Flock flock(shift);
    flock.controller->_randomPositionTimer = 0.0f;
    flock.Start();
    Lumaro_BirdChild& a = flock.AddBird(c.aFlocks, 1.0f);
    Lumaro_BirdChild& b = flock.AddBird(false, 1.0f);
    flock.driver.Step(3); // started, first mode set
    a.transform().SetPosition(shift);
    b.transform().SetPosition(shift + c.offsetOfB);
    // Starting gives a bird a random scale; setting it back to 1 keeps b's reach at the collider's
    // own radius.
    b.transform().SetLocalScale(glm::vec3(1.0f));
    a._wayPoint = shift + glm::vec3(0.0f, 0.0f, 500.0f);
    b._wayPoint = shift + c.offsetOfB + glm::vec3(500.0f, 0.0f, 0.0f);
    b.cachedmovedir = glm::vec3(1.0f, 0.0f, 0.0f);
    // Clears what the three starting steps may have added to the counters.
    a._stuckCounter = b._stuckCounter = 0.0f;
    flock.driver.Step(1);
    return a.cachedmovedir;
}

TEST_P(TwoBirds, SteerByWaypointAloneOrByAlignmentAndSeparationWhenTouching)
{
    const PairCase& c = GetParam();
    const glm::vec3 steer = SteerOfA(c, glm::vec3(0.0f));
    glm::vec3 expected(0.0f, 0.0f, 1.0f); // straight at the target
    if (c.aFlocks && c.touching)
    {
        const glm::vec3 own(0.0f, 0.0f, 1.0f);
        const glm::vec3 other(1.0f, 0.0f, 0.0f);
        // The average includes the bird itself: (0, 0, 1) minus (0.5, 0, 0.5) gives (-0.5, 0,
        // 0.5). With b at (1, 0, 0.5), separation is about (-0.894, 0, -0.447), and the normalised
        // sum is about (-0.987, 0, 0.160). The target plays no part in this branch.
        const glm::vec3 alignment = glm::normalize(own - (own + other) / 2.0f);
        const glm::vec3 separation = glm::normalize(-c.offsetOfB);
        expected = glm::normalize(alignment + separation);
    }
    EXPECT_NEAR(glm::length(steer - expected), 0.0f, 1e-4f);
    // the same flock far from the world origin steers the same way
    const glm::vec3 shifted = SteerOfA(c, glm::vec3(800.0f, 40.0f, -300.0f));
    // The tolerance is ten times wider than above because floats near 800 are only about 0.00006
    // apart, so position differences lose precision.
    EXPECT_NEAR(glm::length(shifted - steer), 0.0f, 1e-3f);
}

// Two radii of 1 touch within a distance of 2: (1, 0, 0.5) is about 1.12 away and (0, -1.5, 0) is
// 1.5, while 2.05 just misses. The touching flag only selects the expected value and must agree
// with the offset.
INSTANTIATE_TEST_SUITE_P(
    Cases, TwoBirds,
    ::testing::Values(PairCase{"AloneFliesStraight", {30.0f, 0.0f, 0.0f}, true, false},
                      PairCase{"TouchingFlockingBirdSteers", {1.0f, 0.0f, 0.5f}, true, true},
                      PairCase{"TouchingFromBelowSteers", {0.0f, -1.5f, 0.0f}, true, true},
                      PairCase{"JustOutOfReachFliesStraight", {2.05f, 0.0f, 0.0f}, true, false},
                      PairCase{"NonFlockingBirdIgnoresItsNeighbour", {1.0f, 0.0f, 0.5f}, false, true}),
    [](const ::testing::TestParamInfo<PairCase>& param) { return param.param.name; });

TEST(BirdFlock, TheTimeStepKeepsItsLastValueWhileNoBirdIsEnabled)
{
    Flock flock;
    flock.controller->_updateDivisor = 2;
    flock.Start();
    Lumaro_BirdChild& a = flock.AddBird(false);
    Lumaro_BirdChild& b = flock.AddBird(false);
    flock.driver.Step(3);
    EXPECT_FLOAT_EQ(flock.controller->_activeChildren, 2.0f);
    EXPECT_FLOAT_EQ(flock.controller->_newDelta, 2.0f * kDt);
    // One bird leaves by its component and the other by its object. Both must lower the count at
    // once, without a step.
    a.SetEnabled(false);
    b.gameObject().SetActive(false);
    EXPECT_FLOAT_EQ(flock.controller->_activeChildren, 0.0f);
    // With a divisor of 2, a 0.05 s frame would give 0.1, so a value still at 2/60 shows that the
    // empty flock did not update it.
    flock.driver.Step(3, 0.05f);
    EXPECT_FLOAT_EQ(flock.controller->_newDelta, 2.0f * kDt);
    a.SetEnabled(true);
    EXPECT_FLOAT_EQ(flock.controller->_activeChildren, 1.0f);
    flock.driver.Step(1, 0.05f);
    EXPECT_FLOAT_EQ(flock.controller->_newDelta, 0.1f);
}

TEST(BirdFlock, RemovingChildrenTakesTheLastBirds)
{
    struct Case
    {
        int birds;
        int removed;
        int left;
    };
    // The cases cover a partial removal, a request for more birds than exist, which must stop at
    // zero, and a request for none.
    for (const Case c : {Case{5, 3, 2}, Case{2, 10, 0}, Case{3, 0, 3}})
    {
        Flock flock;
        flock.Start();
        std::vector<Lumaro_BirdChild*> birds;
        for (int i = 0; i < c.birds; ++i)
            birds.push_back(&flock.AddBird(false));
        flock.driver.Step(2);
        flock.controller->RemoveChild(c.removed);
        ASSERT_EQ(static_cast<int>(flock.controller->_roamers.size()), c.left);
        for (int i = 0; i < c.left; ++i)
            EXPECT_EQ(flock.controller->_roamers[static_cast<std::size_t>(i)],
                      birds[static_cast<std::size_t>(i)]);
        // The list is checked right after the call, but the child and active counts only after
        // another step, which gives the removed objects time to be destroyed.
        flock.driver.Step(1);
        EXPECT_EQ(flock.object->transform().childCount(), c.left);
        EXPECT_FLOAT_EQ(flock.controller->_activeChildren, static_cast<float>(c.left));
    }
}

TEST(BirdFlock, DestroyingTheBirdsEmptiesTheFlock)
{
    Flock flock;
    flock.Start();
    for (int i = 0; i < 4; ++i)
        flock.AddBird(true);
    flock.driver.Step(2);
    flock.controller->destroyBirds();
    EXPECT_TRUE(flock.controller->_roamers.empty());
    flock.driver.Step(2);
    EXPECT_EQ(flock.object->transform().childCount(), 0);
    EXPECT_FLOAT_EQ(flock.controller->_activeChildren, 0.0f);
}

TEST(BirdFlock, TheTargetPointMovesWithinItsBoxEveryPeriod)
{
    Flock flock(glm::vec3(10.0f, 20.0f, 30.0f));
    flock.controller->_randomPositionTimer = 2.0f;
    flock.controller->_positionSphere = 4.0f;
    flock.controller->_positionSphereHeight = 1.0f; // depth -1: the same as _positionSphere
    flock.controller->_startPosOffset = glm::vec3(0.0f, 3.0f, 0.0f);
    flock.Start();
    EXPECT_EQ(flock.controller->_posBuffer, glm::vec3(10.0f, 23.0f, 30.0f));
    // 1.9 s is just short of the 2 s period, so the point must still be at its start, 20 + 3 = 23
    // high. Each 2 s advance below then passes one more period end.
    flock.driver.AdvanceTime(1.9f);
    EXPECT_EQ(flock.controller->_posBuffer, glm::vec3(10.0f, 23.0f, 30.0f));
    float widestZ = 0.0f;
    for (int period = 0; period < 40; ++period)
    {
        flock.driver.AdvanceTime(2.0f);
        // Measured from the flock's position without the start offset, so a point left at height
        // 23 would fail the limit of 1 on y.
        const glm::vec3 d = flock.controller->_posBuffer - glm::vec3(10.0f, 20.0f, 30.0f);
        EXPECT_LE(std::abs(d.x), 4.0f);
        EXPECT_LE(std::abs(d.y), 1.0f);
        EXPECT_LE(std::abs(d.z), 4.0f);
        widestZ = std::max(widestZ, std::abs(d.z));
    }
    // A spread above 1 shows that depth follows _positionSphere (4) and not the height limit of 1.
    EXPECT_GT(widestZ, 1.0f);
}

TEST(BirdFlock, AStartingBirdIsPlacedAtTheTargetPointScaledAndAtMinimumSpeed)
{
    Flock flock(glm::vec3(0.0f, 50.0f, 0.0f));
    flock.Start();
    Lumaro_BirdChild& bird = flock.AddBird(false);
    // Parking the bird far away makes the last check prove that starting moved it to the target
    // point.
    bird.transform().SetPosition(glm::vec3(-100.0f));
    flock.driver.Step(1);
    EXPECT_TRUE(bird._instantiated);
    const float scale = bird.transform().localScale().x;
    EXPECT_GE(scale, 0.7f);
    EXPECT_LE(scale, 1.0f);
    EXPECT_GE(bird._avoidDistance, 4.5f);
    EXPECT_LE(bird._avoidDistance, 5.0f);
    // it started at the target point and moved one step at (about) the minimum speed
    EXPECT_LT(glm::length(bird.transform().position() - glm::vec3(0.0f, 50.0f, 0.0f)), 10.0f * kDt + 1e-4f);
}

} // namespace
} // namespace ExpansionMap
