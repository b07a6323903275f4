/*
 * Checks how fly children move between targets in their controller's box and how a landing spot
 * catches, holds and releases one of them. The controller supplies targets, the child flies
 * towards them by itself, and a bound spot overrides this by sending the child to its own position
 * or freezing it. The driver advances time in frames of 0.1 s, and the expected distances, angles
 * and release times are worked out from that step. In the landing tests the flight speed is set to
 * zero, so the spot's decisions can be seen apart from the movement.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <tuple>

#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "game/fish/ai/flock/Lumaro_FlyChild.h"
#include "game/fish/ai/flock/Lumaro_FlyController.h"
#include "game/fish/ai/flock/Lumaro_LandingSpot.h"
#include "game/fish/ai/flock/Lumaro_WalkChild.h"
#include "tests/game/fish/ai/flock/FlockFixture.h"

namespace ExpansionMap
{
namespace
{
using namespace FlockTest;

constexpr FishParts kFlierParts{.flyChild = true};

// A fly controller whose box stays put: centre `center`, half extents `box`.
Lumaro_FlyController& Sky(FlockWorld& world, const glm::vec3& center, const glm::vec3& box)
{
    return world.MakeController<Lumaro_FlyController>("Fly", {0, 0, 0},
                                                      [&](Lumaro_FlyController& c)
                                                      {
                                                          c.isChangeRandomWaypoint = false;
                                                          c.currentMoveAreaPosition = center;
                                                          c.waypointArea = box;
                                                      });
}

// Makes a free fly child that has not joined a controller. With the default damping of 0 it cannot
// turn and flies straight along +Z.
Lumaro_FlyChild* Flier(FlockWorld& world, const glm::vec3& at, float damping = 0.0f)
{
    auto* child = world.MakeFish(kFlier, at, kFlierParts).GetComponent<Lumaro_FlyChild>();
    child->_damping = damping;
    return child;
}

float Angle(const glm::vec3& a, const glm::vec3& b)
{
    // The clamp keeps rounding from pushing the dot product past 1, where acos would return NaN.
    return glm::degrees(std::acos(std::clamp(glm::dot(glm::normalize(a), glm::normalize(b)), -1.0f, 1.0f)));
}

// The controller moves its box on its own timer, so an empty sky keeps changing as well.
TEST(Lumaro_FlyController, TheBoxMovesInsideTheAreaEvenWithoutChildren)
{
    for (const bool change : {true, false})
    {
        FlockWorld world;
        auto& sky = world.MakeController<Lumaro_FlyController>("Fly", {0, 0, 0},
                                                               [&](Lumaro_FlyController& c)
                                                               {
                                                                   c.randomWaypointIntervalMin = 2;
                                                                   c.randomWaypointIntervalMax = 2;
                                                                   c.isChangeRandomWaypoint = change;
                                                                   c.currentMoveAreaPosition = {0, 30, 0};
                                                                   c.moveArea = {10, 4, 6};
                                                                   c.waypointArea = {2, 1, 2};
                                                               });
        // Just past the fixed interval of 2 s, so one change has happened and the second, due at 4
        // s, has not.
        world.driver().AdvanceTime(2.05f);
        const glm::vec3 offset = sky.currentWaypointPosition;
        if (!change)
        {
            EXPECT_EQ(offset, glm::vec3(0.0f));
            continue;
        }
        EXPECT_NE(offset, glm::vec3(0.0f));
        // The offset is limited to the area minus the box, 10 - 2 = 8, 4 - 1 = 3 and 6 - 2 = 4, so
        // that the whole box stays inside the area and not just its centre.
        EXPECT_LE(std::abs(offset.x), 8.0f);
        EXPECT_LE(std::abs(offset.y), 3.0f);
        EXPECT_LE(std::abs(offset.z), 4.0f);
        EXPECT_EQ(sky.GetWayPointCenterPosition(), glm::vec3(0, 30, 0) + offset);
        // Even a place far outside the area is accepted by a fly controller.
        EXPECT_TRUE(sky.ValidController({1000, -50, 0}));
    }
}

// Two ranges are in play: targets come from the small box, while a random placement uses the whole
// area.
TEST(Lumaro_FlyController, TargetsAndRandomPlacesStayInTheirBoxes)
{
    FlockWorld world;
    auto& sky = world.MakeController<Lumaro_FlyController>("Fly", {0, 0, 0},
                                                           [](Lumaro_FlyController& c)
                                                           {
                                                               c.isChangeRandomWaypoint = false;
                                                               c.currentMoveAreaPosition = {0, 30, 0};
                                                               c.currentWaypointPosition = {5, 0, 0};
                                                               c.moveArea = {10, 4, 6};
                                                               c.waypointArea = {2, 1, 2};
                                                           });
    Lumaro_FlyChild* child = Flier(world, {0, 30, 0});
    sky.AddChild(child);
    for (int i = 0; i < 50; ++i)
    {
        // The box centre is the area centre (0, 30, 0) plus the box offset (5, 0, 0). Subtracting
        // it leaves the random part, limited by waypointArea.
        const glm::vec3 target = sky.CalcRandomPointWithWayPoint() - glm::vec3(5, 30, 0);
        EXPECT_LE(std::abs(target.x), 2.0f);
        EXPECT_LE(std::abs(target.y), 1.0f);
        child->MoveToRandomPosition();
        // Measured from the area centre and not from the box, so the offset of 5 plays no role.
        // The limits are again area minus box.
        const glm::vec3 placed = child->transform().position() - glm::vec3(0, 30, 0);
        EXPECT_LE(std::abs(placed.x), 8.0f);
        EXPECT_LE(std::abs(placed.y), 3.0f);
        EXPECT_LE(std::abs(placed.z), 4.0f);
    }
}

// Reaching a target starts the next move. When the next target is already reached too, the child
// has to wait for another frame, or the loop would never give control back.
TEST(Lumaro_FlyChild, AChildOnItsTargetEndsTheMoveAtOnceWithoutSpinningInOneFrame)
{
    FlockWorld world;
    // Zero extents make every target the same point, so each new move is finished the moment it
    // begins.
    auto& sky = Sky(world, {3, 10, 3}, {0, 0, 0});
    Lumaro_FlyChild* child = Flier(world, {3.1f, 10, 3}, 50.0f);
    sky.AddChild(child);
    world.driver().Step(10);
    // An unfinished move would have carried it 0.4 units a frame.
    EXPECT_EQ(child->transform().position(), glm::vec3(3.1f, 10, 3));
    EXPECT_EQ(child->wayPoint(), glm::vec3(3, 10, 3));
}

// Growing distance also counts as the end of a move. Without that rule a child that cannot turn
// fast enough would chase one target for good.
TEST(Lumaro_FlyChild, FlyingPastTheTargetEndsTheMoveAndPicksAnother)
{
    FlockWorld world;
    auto& sky = Sky(world, {0, 10, -20}, {1, 0, 1});
    // Facing away and never turning (damping 0): every step takes it farther from its target.
    Lumaro_FlyChild* child = Flier(world, {0, 10, 0});
    sky.AddChild(child);
    // Tuples, because a set needs an ordering and glm vectors have none.
    std::set<std::tuple<float, float, float>> targets;
    for (int frame = 0; frame < 12; ++frame)
    {
        targets.emplace(child->wayPoint().x, child->wayPoint().y, child->wayPoint().z);
        world.driver().Step();
    }
    EXPECT_GE(targets.size(), 3u);
    // At 0.4 units a frame twelve frames give at most 4.8 units along +Z. The lower limit leaves
    // room for frames spent on changing targets.
    EXPECT_GT(child->transform().position().z, 3.0f);
}

// The target lies at a right angle to the child's heading, so the slightest turn would show in the
// dot product.
TEST(Lumaro_FlyChild, WithoutDampingAChildNeverTurns)
{
    FlockWorld world;
    auto& sky = Sky(world, {10, 10, 0}, {0, 0, 0});
    Lumaro_FlyChild* child = Flier(world, {0, 10, 0});
    sky.AddChild(child);
    world.driver().Step(20);
    EXPECT_NEAR(glm::dot(child->transform().forward(), glm::vec3(0, 0, 1)), 1.0f, 1e-5f);
}

// A touch raises the speed from 4 to 6, a factor of 1.5, and the turn must grow by the same
// factor.
TEST(Lumaro_FlyChild, ATouchSpeedsTheChildAndItsTurnForOneSecond)
{
    struct Case
    {
        bool touched;
        float speed;
    };
    float turned[2] = {0, 0};
    for (const Case c : {Case{false, 4.0f}, Case{true, 6.0f}})
    {
        FlockWorld world;
        auto& sky = Sky(world, {0, 50, 0}, {0, 0, 0});
        // The damping is small so that the first turn covers just a fraction of the right angle. A
        // turn that reached its target would hide the factor.
        Lumaro_FlyChild* child = Flier(world, {0, 10, 0}, 0.1f);
        sky.AddChild(child);
        world.driver().Step();
        // The glm constructor takes w first, so this is the identity rotation. Both cases then
        // start their turn from +Z, whatever the first step did.
        child->transform().SetRotation(glm::quat(1, 0, 0, 0));
        if (c.touched)
            child->MoveFast();
        EXPECT_FLOAT_EQ(child->CurrentSpeed(), c.speed);
        child->SetWayPoint({100, 10, 0});
        // Read without a step in between: SetWayPoint already carries out the first turn of the
        // new move.
        turned[c.touched ? 1 : 0] = Angle(child->transform().forward(), glm::vec3(0, 0, 1));
        // At 0.9 s the boost must still hold, and 0.2 s later, at 1.1 s, it must be over.
        world.driver().AdvanceTime(0.9f);
        EXPECT_FLOAT_EQ(child->CurrentSpeed(), c.speed);
        world.driver().AdvanceTime(0.2f);
        EXPECT_FLOAT_EQ(child->CurrentSpeed(), 4.0f);
    }
    // Makes sure that there was a real turn, so the ratio below is not a division by almost
    // nothing.
    EXPECT_GT(turned[0], 0.5f);
    EXPECT_NEAR(turned[1] / turned[0], 1.5f, 0.02f);
}

// A spot at the origin, with a bound child `distance` units away along +X that cannot fly itself.
struct Landing
{
    // The world comes first and is therefore destroyed last. The two pointers below refer to
    // objects made through it and own nothing.
    FlockWorld world;
    Lumaro_LandingSpot* spot = nullptr;
    Lumaro_FlyChild* child = nullptr;

    explicit Landing(float distance, float landWaitTime = 2.0f)
    {
        // The controller's box is 50 units up, so none of its targets can equal the spot's
        // position. A waypoint at the origin can only have come from the spot.
        auto& sky = Sky(world, {0, 50, 0}, {1, 1, 1});
        spot = &world.MakeController<Lumaro_LandingSpot>(
            "Spot", {0, 0, 0}, [&](Lumaro_LandingSpot& s) { s.landWaitTime = landWaitTime; });
        child = Flier(world, {distance, 0, 0});
        sky.AddChild(child);
        // Without speed the child stays at the given distance however long the test runs.
        child->flySpeed = 0.0f;
        spot->SetTarget(child);
    }
};

// The spot has three ranges: from 5 units on it sends the child to itself, up to 0.5 it holds the
// child, and in between it leaves it alone.
TEST(Lumaro_LandingSpot, ABoundChildIsCalledInFromFiveUnitsAndHeldWithinHalfAUnit)
{
    struct Case
    {
        float distance;
        bool sent;
        bool held;
    };
    // Both limits are inclusive: 5.0 is sent and 4.9 is not, 0.5 is held and 0.6 is not.
    const Case cases[] = {{3.0f, false, false}, {0.6f, false, false}, {4.9f, false, false},
                          {6.0f, true, false},  {5.0f, true, false},  {0.4f, false, true},
                          {0.5f, false, true}};
    for (const Case& c : cases)
    {
        Landing landing(c.distance);
        landing.world.driver().Step();
        EXPECT_EQ(landing.child->wayPoint() == glm::vec3(0.0f), c.sent) << c.distance;
        EXPECT_EQ(!landing.child->move(), c.held) << c.distance;
        EXPECT_EQ(landing.spot->landing(), c.held) << c.distance;
        EXPECT_TRUE(landing.spot->HasChild());
        // A bound child is not valid for another binding, no matter which of the three ranges it
        // is in.
        EXPECT_FALSE(landing.child->ValidSpot(landing.spot));
    }
}

// The waiting time starts with the first held frame and not with the binding or the call to come
// in.
TEST(Lumaro_LandingSpot, ALandedChildIsReleasedLandWaitTimeAfterItsFirstHeldFrame)
{
    Landing landing(0.4f, 2.0f);
    landing.world.driver().Step();
    const float landed = landing.spot->landingTime();
    landing.world.driver().Step(19);
    EXPECT_TRUE(landing.spot->HasChild());
    EXPECT_FALSE(landing.child->move());
    // Nineteen more held frames have not renewed the start time. If they did, the child would
    // never be released.
    EXPECT_FLOAT_EQ(landing.spot->landingTime(), landed);
    // One count per held frame: 1 + 19 = 20.
    EXPECT_EQ(landing.spot->lerpCounter(), 20);
    // The twentieth frame was 1.9 s after the first. Two more pass the 2 s mark, with one to spare
    // for rounding in the summed time.
    landing.world.driver().Step(2);
    EXPECT_FALSE(landing.spot->HasChild());
    EXPECT_TRUE(landing.child->move());
    EXPECT_TRUE(landing.child->ValidSpot(landing.spot));
    // The counter has to start from zero for the next bird, whose turn would otherwise begin part
    // of the way through.
    EXPECT_EQ(landing.spot->lerpCounter(), 0);
    EXPECT_FALSE(landing.spot->landing());
}

// Yaw and pitch are blended separately and at different rates: 90 - 9 = 81 degrees and 30 - 5.25 =
// 24.75 degrees after one frame.
TEST(Lumaro_LandingSpot, AHeldChildTurnsToTheSpotsHeadingAndLevelsOut)
{
    Landing landing(0.2f);
    landing.child->transform().SetEulerAngles({30, 90, 0});
    landing.spot->transform().SetEulerAngles({0, 0, 0});
    landing.world.driver().Step();
    const glm::vec3 first = landing.child->transform().eulerAngles();
    EXPECT_NEAR(first.y, 81.0f, 0.5f);  // 10 % of the way at the first frame
    EXPECT_NEAR(first.x, 24.75f, 0.5f); // 17.5 % of the way
    landing.world.driver().Step(10);
    const glm::vec3 later = landing.child->transform().eulerAngles();
    // Adding 180 before fmod and taking it off again maps 359.9 to -0.1, so an angle just below a
    // full turn counts as near zero. A fixed share of 10 % would still leave about 28 degrees
    // after eleven frames, so the share has to grow.
    EXPECT_NEAR(std::fmod(later.y + 180.0f, 360.0f) - 180.0f, 0.0f, 0.01f);
    EXPECT_LT(std::fmod(later.x + 180.0f, 360.0f) - 180.0f, 5.0f);
}

// A child that never arrives gives up its flight after a time limit, and the spot does not send it
// a second time.
TEST(Lumaro_LandingSpot, AFlightThatEndsFarAwayLeavesTheChildBoundAndUnsent)
{
    Landing landing(10.0f);
    landing.world.driver().Step();
    ASSERT_EQ(landing.child->wayPoint(), glm::vec3(0.0f));
    // Counted while the flight to the spot is running, so its end shows as one routine less.
    const auto flying = lumar::TestDriver::Count().routines;
    landing.world.driver().AdvanceTime(30.5f);
    EXPECT_EQ(lumar::TestDriver::Count().routines, flying - 1);
    // More frames, to show that neither the spot nor the child starts another move.
    landing.world.driver().Step(5);
    EXPECT_EQ(lumar::TestDriver::Count().routines, flying - 1);
    EXPECT_TRUE(landing.spot->HasChild());
    EXPECT_EQ(landing.child->transform().position(), glm::vec3(10, 0, 0));
}

// A catch needs a free spot that does not ignore its trigger and a visitor whose first mover is a
// fly child bound to no other spot.
TEST(Lumaro_LandingSpot, TheTriggerCatchesOnlyAFreeFlyChild)
{
    enum class Visitor
    {
        FreeFlier,
        FlierOfAnotherSpot,
        Walker,
        WalkerThatAlsoFlies, // its first mover is the walk child
    };
    struct Case
    {
        Visitor visitor;
        bool ignoreTrigger;
        bool occupied;
        bool caught;
    };
    const Case cases[] = {
        {Visitor::FreeFlier, false, false, true}, {Visitor::FreeFlier, true, false, false},
        {Visitor::FreeFlier, false, true, false}, {Visitor::FlierOfAnotherSpot, false, false, false},
        {Visitor::Walker, false, false, false},   {Visitor::WalkerThatAlsoFlies, false, false, false},
    };
    for (const Case& c : cases)
    {
        FlockWorld world;
        auto& spot = world.MakeController<Lumaro_LandingSpot>(
            "Spot", {0, 0, 0}, [&](Lumaro_LandingSpot& s) { s.ignoreTrigger = c.ignoreTrigger; });
        auto& other = world.MakeController<Lumaro_LandingSpot>("Other", {50, 0, 0}, [](auto&) {});
        if (c.occupied)
            spot.SetTarget(Flier(world, {0, 1, 0}));
        // Remembered because an occupied spot must keep exactly this child, while a free one
        // starts with none.
        IChild* const before = spot.target();
        FishParts parts;
        parts.walkChild = c.visitor == Visitor::Walker || c.visitor == Visitor::WalkerThatAlsoFlies;
        parts.flyChild = c.visitor != Visitor::Walker;
        lumar::GameObject& fish = world.MakeFish(kFlier, {0, 0, 0}, parts);
        // Binds the visitor elsewhere before it touches the spot under test.
        if (c.visitor == Visitor::FlierOfAnotherSpot)
            other.SetTarget(fish.GetComponent<Lumaro_FlyChild>());
        auto& collider = fish.AddComponent<lumar::physics::SphereCollider>();
        spot.OnTriggerEnter(collider);
        const bool caught = spot.target() != before && spot.target() == fish.GetComponent<Lumaro_FlyChild>();
        EXPECT_EQ(caught, c.caught) << static_cast<int>(c.visitor) << " ignore " << c.ignoreTrigger
                                    << " occupied " << c.occupied;
        if (c.occupied)
        {
            EXPECT_EQ(spot.target(), before);
        }
    }
}

// A pooled fish carries every mover, the walk child first, and its collider sits on a model part.
TEST(Lumaro_LandingSpot, AFishFlyingNowIsCaughtThroughAColliderOnItsModel)
{
    // The same two movers as in the rejected case before, but now just one is enabled. The enabled
    // one decides, so the walk child in front does not hide an active fly child.
    for (const bool flying : {true, false})
    {
        FlockWorld world;
        auto& spot = world.MakeController<Lumaro_LandingSpot>("Spot", {0, 0, 0}, [](auto&) {});
        FishParts parts;
        parts.walkChild = true;
        parts.flyChild = true;
        lumar::GameObject& fish = world.MakeFish(kFlier, {0, 0, 0}, parts);
        fish.GetComponent<Lumaro_WalkChild>()->SetEnabled(!flying);
        fish.GetComponent<Lumaro_FlyChild>()->SetEnabled(flying);
        // The collider sits one level below the fish, so the spot has to search upwards from it to
        // find the movers.
        lumar::GameObject* part = lumar::GameObject::Create("Pelvis", &fish.transform());
        auto& collider = part->AddComponent<lumar::physics::SphereCollider>();
        spot.OnTriggerEnter(collider);
        EXPECT_EQ(spot.target() == fish.GetComponent<Lumaro_FlyChild>(), flying) << "flying " << flying;
    }
}

// The spot must drop its reference when the held child is destroyed, or it would stay occupied by
// an object that no longer exists.
TEST(Lumaro_LandingSpot, ADestroyedChildFreesTheSpot)
{
    Landing landing(0.3f);
    landing.world.driver().Step();
    lumar::GameObject::Destroy(&landing.child->gameObject());
    landing.world.driver().Step(2);
    EXPECT_FALSE(landing.spot->HasChild());
    EXPECT_FALSE(landing.spot->landing());
}

// A bird whose fish went back to its pool, or whose flying state let go of its fly child, would
// otherwise keep the spot from every other bird.
TEST(Lumaro_LandingSpot, AChildThatLeavesTheSkyFreesTheSpotAndMayMoveAgain)
{
    enum class Leaves
    {
        ObjectDeactivated,
        FlyChildDisabled,
    };
    struct Case
    {
        Leaves how;
        float distance; // held within half a unit, called in from five
    };
    // Each way of leaving is tried on a child being held and on one that was sent for, as these
    // are different states of the spot.
    const Case cases[] = {{Leaves::ObjectDeactivated, 0.3f},
                          {Leaves::ObjectDeactivated, 6.0f},
                          {Leaves::FlyChildDisabled, 0.3f},
                          {Leaves::FlyChildDisabled, 6.0f}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(::testing::Message() << static_cast<int>(c.how) << " at " << c.distance);
        Landing landing(c.distance);
        landing.world.driver().Step();
        ASSERT_TRUE(landing.spot->HasChild());
        if (c.how == Leaves::ObjectDeactivated)
            landing.child->gameObject().SetActive(false);
        else
            landing.child->SetEnabled(false);
        // A single frame is enough for the spot to notice. The object still exists in both cases,
        // so its child can be read afterwards.
        landing.world.driver().Step();
        EXPECT_FALSE(landing.spot->HasChild());
        EXPECT_FALSE(landing.spot->landing());
        EXPECT_TRUE(landing.child->ValidSpot(landing.spot)) << "the child is bound to no spot";
        EXPECT_TRUE(landing.child->move()) << "a held child is not left frozen";

        // The spot catches the next bird at once.
        lumar::GameObject& next = landing.world.MakeFish(kFlier, {0, 0, 0}, kFlierParts);
        auto& collider = next.AddComponent<lumar::physics::SphereCollider>();
        landing.spot->OnTriggerEnter(collider);
        EXPECT_EQ(landing.spot->target(), next.GetComponent<Lumaro_FlyChild>());
    }
}

} // namespace
} // namespace ExpansionMap
