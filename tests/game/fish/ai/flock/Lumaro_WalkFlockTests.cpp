/*
 * These tests drive walking fish and the controller that hands them targets. A test builds a
 * FlockWorld, sets up a Lumaro_WalkController with a target box and, where a fish is needed, makes
 * one and joins it with AddChild. Simulated time is then stepped through the world's driver, and
 * the test reads back waypoints, waiting flags, states, agent speed or position. Targets are
 * random, so most checks use bounds taken from the box sizes, or shrink the box to zero to fix the
 * target exactly. Configuration goes into the MakeController callback, and a child must join
 * before it can draw targets.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/Collider.h"
#include "engine/render/Layers.h"
#include "game/fish/ai/flock/Lumaro_FlyController.h"
#include "game/fish/ai/flock/Lumaro_WalkChild.h"
#include "game/fish/ai/flock/Lumaro_WalkController.h"
#include "tests/game/fish/ai/flock/FlockFixture.h"

namespace ExpansionMap
{
namespace
{
using namespace FlockTest;

// Without an agent nothing carries the fish along, so tests using this one look at targets,
// turning and states rather than at distance walked.
constexpr FishParts kBareWalker{.walkChild = true};
// The agent needs a mesh to walk on, so the tests that use these parts call BuildGround first.
constexpr FishParts kAgentWalker{.walkChild = true, .agent = true};

// A walk controller whose box stays put: centre `center`, half extents `box`.
Lumaro_WalkController& Box(FlockWorld& world, const glm::vec3& center, const glm::vec3& box)
{
    // The callback captures the box values by reference, so it is valid only while this call runs.
    // The controller sits at the origin, which makes the configured centre the world centre as
    // well.
    return world.MakeController<Lumaro_WalkController>("Walk", {0, 0, 0},
                                                       [&](Lumaro_WalkController& c)
                                                       {
                                                           c.isChangeRandomWaypoint = false;
                                                           c.currentMoveAreaPosition = center;
                                                           c.waypointArea = box;
                                                       });
}

TEST(Lumaro_WalkController, FilterByFamilyTypeKeepsTheControllersThatAllowTheFamily)
{
    FlockWorld world;
    // Returns the controller as its interface pointer, so that the lists below compare by
    // identity.
    auto make = [&](const char* name, std::vector<FISH_FAMILY_TYPE> excluded) -> IController*
    {
        return &world.MakeController<Lumaro_WalkController>(
            name, {0, 0, 0}, [&](Lumaro_WalkController& c) { c.excludeFamilyTypes = excluded; });
    };
    IController* noSeals = make("NoSeals", {FISH_FAMILY_TYPE::Seal});
    IController* open = make("Open", {});
    IController* noSealsNoPenguins =
        make("NoSealsNoPenguins", {FISH_FAMILY_TYPE::Penguin, FISH_FAMILY_TYPE::Seal});
    // A controller of another type has no family list at all; the filter must let it through.
    IController* fly = &world.MakeController<Lumaro_FlyController>("Fly", {0, 0, 0}, [](auto&) {});
    const std::vector<IController*> all{noSeals, open, noSealsNoPenguins};
    const std::vector<IController*> sealless{noSeals, noSealsNoPenguins};

    struct Case
    {
        std::vector<IController*> list;
        FISH_FAMILY_TYPE family;
        std::vector<IController*> expected;
    };
    // The vectors are compared element by element, so the order of the input has to survive the
    // filtering. Mustelid is in no list and all three stay; Penguin drops only the third; Seal
    // drops the first and the third.
    const Case cases[] = {
        {all, FISH_FAMILY_TYPE::Mustelid, all},
        {all, FISH_FAMILY_TYPE::Penguin, {noSeals, open}},
        {all, FISH_FAMILY_TYPE::Seal, {open}},
        {sealless, FISH_FAMILY_TYPE::Seal, sealless},    // every one excludes it: the list unchanged
        {{noSeals, fly}, FISH_FAMILY_TYPE::Seal, {fly}}, // no list excludes nothing
        {{}, FISH_FAMILY_TYPE::Seal, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Lumaro_WalkController::FilterByFamilyType(c.list, c.family), c.expected)
            << "family " << static_cast<int>(c.family) << " over " << c.list.size();
}

TEST(Lumaro_WalkController, TheWaypointIntervalIsDrawnInItsRangeAndAtLeastOneSecond)
{
    struct Case
    {
        float min, max, low, high;
    };
    // The range 0.2 to 0.5 lies wholly below the floor of one second, so the result is exactly 1.
    // The range 0 to 2 straddles it and can give 1 to 2.
    for (const Case c : {Case{4, 10, 4, 10}, Case{0.2f, 0.5f, 1, 1}, Case{3, 3, 3, 3}, Case{0, 2, 1, 2}})
    {
        FlockWorld world;
        auto& walk = world.MakeController<Lumaro_WalkController>("Walk", {0, 0, 0},
                                                                 [&](Lumaro_WalkController& w)
                                                                 {
                                                                     w.randomWaypointIntervalMin = c.min;
                                                                     w.randomWaypointIntervalMax = c.max;
                                                                 });
        // The draw is random, so only its bounds can be checked. No time passes first: the
        // interval is already there once the controller is made.
        EXPECT_GE(walk.waypointInterval(), c.low) << c.min << ".." << c.max;
        EXPECT_LE(walk.waypointInterval(), c.high) << c.min << ".." << c.max;
    }
}

TEST(Lumaro_WalkController, TheBoxStartsAroundTheControllerAndMovesOnlyOnceAChildHasJoined)
{
    FlockWorld world;
    auto& walk = world.MakeController<Lumaro_WalkController>("Walk", {50, 0, 0},
                                                             [](Lumaro_WalkController& w)
                                                             {
                                                                 // Equal ends fix the interval at two seconds, which
                                                                 // lets the waits below be counted in whole
                                                                 // intervals.
                                                                 w.randomWaypointIntervalMin = 2;
                                                                 w.randomWaypointIntervalMax = 2;
                                                                 // Acts as an offset here: the centre expected below
                                                                 // is the controller's position plus this, (50, 0, 0)
                                                                 // + (0, 1, 0) = (50, 1, 0).
                                                                 w.currentMoveAreaPosition = {0, 1, 0};
                                                                 w.moveArea = {5, 0, 5};
                                                                 w.waypointArea = {1, 0, 1};
                                                             });
    // More than two intervals go by with no child, so a box that moved on the timer alone would
    // have left its start by now.
    world.driver().AdvanceTime(4.5f);
    // Not yet moved: around the controller (a first walker's targets are its land, not the origin's).
    EXPECT_EQ(walk.GetWayPointCenterPosition(), glm::vec3(50, 1, 0));
    // The bound of 6 is the 5 of moveArea plus the 1 of waypointArea. Targets drawn around the
    // world origin would miss it by far.
    for (int i = 0; i < 20; ++i)
    {
        const glm::vec3 target = walk.CalcRandomPointWithWayPoint();
        EXPECT_LE(std::abs(target.x - 50.0f), 6.0f) << i;
    }

    walk.AddChild(world.MakeFish(kWalker, {50, 0, 0}, kBareWalker).GetComponent<Lumaro_WalkChild>());
    // One more full interval, now with a child, gives the box its first move.
    world.driver().AdvanceTime(2.0f);
    // The box centre stays within 5 - 1 = 4 of the controller on x and z, so the whole box remains
    // inside the move area.
    const glm::vec3 box = walk.currentWaypointPosition;
    EXPECT_LE(std::abs(box.x - 50.0f), 4.0f);
    EXPECT_LE(std::abs(box.z), 4.0f);
    EXPECT_NE(box, glm::vec3(0.0f));
    // The height offset is not part of currentWaypointPosition; it is added when the centre is
    // asked for.
    EXPECT_EQ(walk.GetWayPointCenterPosition(), box + glm::vec3(0, 1, 0));
}

TEST(Lumaro_WalkController, TargetsAreSnappedToTheMeshWithinFiveUnits)
{
    struct Case
    {
        glm::vec3 center;
        bool snapped;
    };
    // The ground is at height 0, so centres at 3 and -2 are near enough to be snapped. At x = 100
    // there is no mesh in reach and the target keeps the height of the box.
    for (const Case c : {Case{{0, 3, 0}, true}, Case{{4, -2, 4}, true}, Case{{100, 3, 0}, false}})
    {
        FlockWorld world;
        world.BuildGround();
        auto& walk = Box(world, c.center, {2, 0, 2});
        for (int i = 0; i < 20; ++i)
        {
            const glm::vec3 p = walk.CalcRandomPointWithWayPoint();
            if (c.snapped)
                EXPECT_NEAR(p.y, 0.0f, 0.3f);
            else
                EXPECT_EQ(p.y, c.center.y);
            // Snapping must not drag the target out of the box sideways; 0.01 is allowed on top of
            // the half extent of 2.
            EXPECT_LE(std::abs(p.x - c.center.x), 2.01f);
        }
    }
}

TEST(Lumaro_WalkController, AControllerIsValidWhenAWholePathReachesIt)
{
    FlockWorld world;
    world.BuildGround();
    auto& walk = Box(world, {5, 0, 5}, {2, 0, 2});
    // A start on the ground has a complete path to the box. The second start lies off the mesh, so
    // no whole path exists and the controller is refused.
    EXPECT_TRUE(walk.ValidController({-10, 0, -10}));
    EXPECT_FALSE(walk.ValidController({100, 0, 100}));
}

TEST(Lumaro_WalkChild, ATargetWithinOneUnitMeansWaitingTwoSeconds)
{
    struct Case
    {
        glm::vec3 boxCenter;
        bool walks;
    };
    // The fish stands at the origin. In the first box a target is at most 0.3 * sqrt(2), about
    // 0.42, away and so under one unit; in the second it is at least 5.7 away.
    for (const Case c : {Case{{0, 0, 0}, false}, Case{{0, 0, 6}, true}})
    {
        FlockWorld world;
        auto& walk = Box(world, c.boxCenter, {0.3f, 0, 0.3f});
        auto* child = world.MakeFish(kWalker, {0, 0, 0}, kBareWalker).GetComponent<Lumaro_WalkChild>();
        // Facing +x puts the fish a quarter turn from the far box on +z, so a turn towards the
        // target shows clearly in its forward vector.
        child->transform().SetEulerAngles({0, 90, 0});
        walk.AddChild(child);
        // Still inside the two seconds of waiting, but long enough for the other fish to turn and
        // set off.
        world.driver().AdvanceTime(1.5f);
        EXPECT_EQ(child->isFirstBehaviour(), !c.walks) << c.boxCenter.z;
        if (!c.walks)
        {
            EXPECT_TRUE(child->isWaiting()) << "beside a target too near to walk to";
        }
        // The walking fish must have swung round to +z, while the waiting one keeps its old
        // heading along +x.
        if (c.walks)
            EXPECT_GT(glm::dot(child->transform().forward(), glm::vec3(0, 0, 1)), 0.8f);
        else
            EXPECT_GT(glm::dot(child->transform().forward(), glm::vec3(1, 0, 0)), 0.99f);
        // Brings the total to 2.2 s, just past the wait, so the first behaviour is over in both
        // cases.
        world.driver().AdvanceTime(0.7f);
        EXPECT_FALSE(child->isFirstBehaviour());
    }
}

TEST(Lumaro_WalkChild, AFishThatCannotTurnStillSetsOff)
{
    // kFlier's row has no turn speed: the turn is left to the agent instead of lasting for ever.
    FlockWorld world;
    auto& walk = Box(world, {0, 0, 6}, {0.3f, 0, 0.3f});
    auto* child = world.MakeFish(kFlier, {0, 0, 0}, kBareWalker).GetComponent<Lumaro_WalkChild>();
    child->transform().SetEulerAngles({0, 90, 0});
    walk.AddChild(child);
    // Three steps are enough because no turning phase may be waited for; the heading starts a
    // quarter turn off the target.
    world.driver().Step(3);
    EXPECT_FALSE(child->isFirstBehaviour());
    // The fish has no agent, so setting off changes its state and not its position.
    EXPECT_EQ(child->transform().position(), glm::vec3(0.0f));
}

TEST(Lumaro_WalkChild, AWalkToATargetAnotherFishStandsOnEndsBesideIt)
{
    // The agents keep apart: a fish standing on the target would hold the walker off it for the
    // whole walk time.
    struct Case
    {
        bool taken;
        float nearest, farthest; // the walker's distance from the target once it has stopped
    };
    // With a free target the walker must stop practically on it. With a taken one it must stop at
    // least 0.3 short, yet no farther off than 2.
    for (const Case c : {Case{false, 0.0f, 0.3f}, Case{true, 0.3f, 2.0f}})
    {
        FlockWorld world;
        world.BuildGround();
        const glm::vec3 target{0, 0, 6};
        // Zero half extents leave a single possible target, so the distance can be measured
        // against a known point.
        auto& walk = Box(world, target, {0, 0, 0});
        // The blocker has an agent but no walk child, so the walker's agent has to avoid it while
        // it never wanders off itself.
        if (c.taken)
            world.MakeFish(kOther, target, FishParts{.agent = true});
        auto* child = world.MakeFish(kWalker, {0, 0, 0}, kAgentWalker).GetComponent<Lumaro_WalkChild>();
        walk.AddChild(child);
        // Wait for the departure first: the arrival test below only asks for a stopped agent,
        // which a fish that has not yet set off would also satisfy.
        ASSERT_TRUE(world.driver().RunUntil([&] { return !child->agent()->isStopped(); }, 20));
        // The limit is 80 steps, which the message gives as 8 s, so a step is a tenth of a second
        // here.
        EXPECT_TRUE(world.driver().RunUntil([&] { return child->agent()->isStopped(); }, 80))
            << (c.taken ? "taken" : "free") << ": still walking after 8 s";
        const float left = glm::distance(child->transform().position(), target);
        EXPECT_GE(left, c.nearest) << (c.taken ? "taken" : "free");
        EXPECT_LE(left, c.farthest) << (c.taken ? "taken" : "free");
    }
}

TEST(Lumaro_WalkChild, RestAndWakeupSetTheWaitingState)
{
    using S = Lumaro_WalkChild::STATE;
    struct Case
    {
        ANIMAL_AI_STATE rest;
        S expected;
    };
    // Only IDLE and SIT have a resting state of their own; the three moving states all leave the
    // child MOVABLE.
    const Case cases[] = {{ANIMAL_AI_STATE::IDLE, S::IDLE},
                          {ANIMAL_AI_STATE::SIT, S::SIT},
                          {ANIMAL_AI_STATE::MOVE, S::MOVABLE},
                          {ANIMAL_AI_STATE::SWIM, S::MOVABLE},
                          {ANIMAL_AI_STATE::BREACHING, S::MOVABLE}};
    FlockWorld world;
    auto* child = world.MakeFish(kWalker, {0, 0, 0}, kBareWalker).GetComponent<Lumaro_WalkChild>();
    for (const Case& c : cases)
    {
        // Waking the child between cases keeps the state left by one case from deciding the next.
        child->Wakeup();
        child->Rest(c.rest);
        EXPECT_EQ(child->currentState, c.expected) << static_cast<int>(c.rest);
    }
}

TEST(Lumaro_WalkChild, TheEndOfAWanderLoopRestsAnInactiveFish)
{
    struct Case
    {
        int species;
        Lumaro_WalkChild::STATE after;
    };
    // The two runs differ only in species, so the state at the end of the loop comes from the
    // species' data.
    for (const Case c :
         {Case{kWalker, Lumaro_WalkChild::STATE::MOVABLE}, Case{kOther, Lumaro_WalkChild::STATE::IDLE}})
    {
        FlockWorld world;
        // A zero box on the fish makes the target its own position. That is under one unit away,
        // so the loop consists of the two-second wait.
        auto& walk = Box(world, {0, 0, 0}, {0, 0, 0});
        auto* child = world.MakeFish(c.species, {0, 0, 0}, kBareWalker).GetComponent<Lumaro_WalkChild>();
        walk.AddChild(child);
        child->Wakeup();
        // Half a second more than that wait, so the loop has ended and the choice between resting
        // and going on is made.
        world.driver().AdvanceTime(2.5f);
        EXPECT_EQ(child->currentState, c.after) << "species " << c.species;
    }
}

TEST(Lumaro_WalkChild, AFishRestingWithoutAnAnimationStillWakesUp)
{
    FlockWorld world;
    // Targets are at least 5 units away, so the short wait for near targets plays no part. The box
    // is wide enough for a second draw to differ from the first.
    auto& walk = Box(world, {0, 0, 8}, {3, 0, 3});
    // An animation player whose fish has no animator: nothing it plays ever finishes.
    auto* child = world.MakeFish(kWalker, {0, 0, 0}, FishParts{.walkChild = true, .machine = true})
                      .GetComponent<Lumaro_WalkChild>();
    walk.AddChild(child);
    world.driver().AdvanceTime(1.0f);
    // The fish must be past its first behaviour, or the unchanged waypoint below would prove
    // nothing about resting.
    ASSERT_FALSE(child->isFirstBehaviour());
    const glm::vec3 resting = child->wayPoint();
    // Far longer than the two-second wait, so time alone does not end this rest; it takes the
    // Wakeup below.
    world.driver().AdvanceTime(6.0f);
    EXPECT_EQ(child->wayPoint(), resting);
    EXPECT_TRUE(child->isWaiting());
    child->Wakeup();
    world.driver().AdvanceTime(2.5f);
    // A new waypoint shows that the wander loop really runs again, not merely that the waiting
    // flag was cleared.
    EXPECT_NE(child->wayPoint(), resting);
    EXPECT_FALSE(child->isWaiting());
}

TEST(Lumaro_WalkChild, StoppingAWaitingChildEndsItsWait)
{
    FlockWorld world;
    auto& walk = Box(world, {0, 0, 8}, {3, 0, 3});
    auto* child = world.MakeFish(kWalker, {0, 0, 0}, FishParts{.walkChild = true, .machine = true})
                      .GetComponent<Lumaro_WalkChild>();
    walk.AddChild(child);
    world.driver().AdvanceTime(1.0f);
    // Guards the test: on a child that never waited, the check after Stop would pass without
    // showing anything.
    ASSERT_TRUE(child->isWaiting());
    child->Stop();
    EXPECT_FALSE(child->isWaiting());
}

TEST(Lumaro_WalkChild, SettingTheCurrentWaypointChangesNothing)
{
    FlockWorld world;
    world.BuildGround();
    auto& walk = Box(world, {6, 0, 0}, {1, 0, 1});
    auto* child = world.MakeFish(kWalker, {0, 0, 0}, kAgentWalker).GetComponent<Lumaro_WalkChild>();
    walk.AddChild(child);
    world.driver().Step(3);
    // The count of started routines is taken as a baseline, so that a needless restart of the walk
    // would show up.
    const auto routines = lumar::TestDriver::Count().routines;
    const glm::vec3 target = child->wayPoint();
    // A difference of 1e-7 counts as the same waypoint: no routine is started and the stored value
    // stays as it was, without the tiny offset.
    child->SetWayPoint(target + glm::vec3(0, 0, 1e-7f));
    EXPECT_EQ(lumar::TestDriver::Count().routines, routines);
    EXPECT_EQ(child->wayPoint(), target);

    // A waypoint that really differs is stored at once, and the agent receives it as its
    // destination by the next step.
    child->SetWayPoint({-5, 0, -5});
    EXPECT_EQ(child->wayPoint(), glm::vec3(-5, 0, -5));
    world.driver().Step();
    EXPECT_NEAR(glm::distance(child->agent()->destination(), glm::vec3(-5, 0, -5)), 0.0f, 0.3f);
}

TEST(Lumaro_WalkChild, ATouchHurriesAWalkingFishForOneSecondWithoutChangingItsTarget)
{
    FlockWorld world;
    world.BuildGround();
    // The target is at least 9 units off, so the fish is still walking when the hurry ends about a
    // second later.
    auto& walk = Box(world, {0, 0, 10}, {1, 0, 1});
    auto* child = world.MakeFish(kWalker, {0, 0, 0}, kAgentWalker).GetComponent<Lumaro_WalkChild>();
    walk.AddChild(child);
    // MoveFast treats a standing fish differently, as the next test shows, so the touch has to
    // come while the agent is moving.
    ASSERT_TRUE(world.driver().RunUntil([&] { return !child->agent()->isStopped(); }, 200));
    const glm::vec3 target = child->wayPoint();
    child->MoveFast();
    // The walker's normal speed is 2, and the touch multiplies it at once.
    EXPECT_FLOAT_EQ(child->agent()->speed(), 2.0f * Lumaro_WalkChild::SURPRISE_SPEED);
    world.driver().AdvanceTime(0.9f);
    EXPECT_FLOAT_EQ(child->agent()->speed(), 3.0f);
    EXPECT_EQ(child->wayPoint(), target);
    // Now 1.1 s after the touch, so the hurry has run out and the normal speed is back.
    world.driver().AdvanceTime(0.2f);
    EXPECT_FLOAT_EQ(child->agent()->speed(), 2.0f);
}

TEST(Lumaro_WalkChild, ATouchMakesAStandingFishRunOffAndWanderOn)
{
    FlockWorld world;
    world.BuildGround();
    // Ordinary targets can only be the origin, so a waypoint farther out must come from the touch.
    auto& walk = Box(world, {0, 0, 0}, {0, 0, 0});
    auto* child = world.MakeFish(kWalker, {0, 0, 0}, kAgentWalker).GetComponent<Lumaro_WalkChild>();
    walk.AddChild(child);
    world.driver().Step(2);
    child->Stop();
    ASSERT_TRUE(child->agent()->isStopped());
    child->MoveFast();
    // Unlike a walking fish, a standing one gets a new waypoint straight away, between 3 and 7.5
    // units from where it stands.
    const float run = glm::distance(child->wayPoint(), glm::vec3(0, 0, 0));
    EXPECT_GT(run, 3.0f);
    EXPECT_LT(run, 7.5f);
    EXPECT_FLOAT_EQ(child->agent()->speed(), 3.0f);
    float farthest = 0.0f;
    // The greatest distance is kept over all frames, because the fish may already be on its way
    // back when the loop ends.
    for (int frame = 0; frame < 30; ++frame)
    {
        world.driver().Step();
        farthest = std::max(farthest, glm::length(child->transform().position()));
    }
    EXPECT_GT(farthest, 3.0f);
    EXPECT_FLOAT_EQ(child->agent()->speed(), 2.0f);
    // Back to wandering: the next targets are drawn from the box at the origin again.
    EXPECT_TRUE(world.driver().RunUntil([&] { return glm::length(child->wayPoint()) < 0.3f; }, 300));
}

TEST(Lumaro_WalkChild, TheFootFixStandsTheFishOnTheGroundAndTiltsAllButPenguins)
{
    struct Case
    {
        int species;
        bool tilts;
    };
    for (const Case c : {Case{kWalker, true}, Case{kPenguin, false}})
    {
        FlockWorld world;
        lumar::GameObject* slope = lumar::GameObject::Create("Slope");
        // The foot fix needs ground it can find, and the test provides it as a collider on this
        // layer.
        slope->SetLayer(lumar::render::Layers::NameToLayer("NavMesh"));
        slope->transform().SetEulerAngles({20, 0, 0});
        slope->AddComponent<lumar::physics::BoxCollider>().SetSize({20, 0.2f, 20});
        const glm::vec3 normal = slope->transform().up();
        auto* child = world.MakeFish(c.species, {0, 2, 0}, kBareWalker).GetComponent<Lumaro_WalkChild>();
        world.driver().Step(30);
        // The slope is 0.2 thick, so its surface lies 0.1 from the centre along the normal.
        // Straight above the centre that is 0.1 / cos 20°, about 0.106.
        EXPECT_NEAR(child->transform().position().y, 0.1f / std::cos(glm::radians(20.0f)), 0.05f);
        const float upright = glm::dot(child->transform().up(), glm::vec3(0, 1, 0));
        const float alongNormal = glm::dot(child->transform().up(), normal);
        // An upright fish would score only cos 20°, about 0.94, against the normal, so 0.999
        // proves the tilt. A penguin has to stay vertical on the same slope.
        if (c.tilts)
            EXPECT_GT(alongNormal, 0.999f);
        else
            EXPECT_GT(upright, 0.9999f);
    }
}

TEST(Lumaro_WalkChild, MoveToRandomPositionPlacesTheFishAroundItsController)
{
    FlockWorld world;
    auto& walk = world.MakeController<Lumaro_WalkController>("Walk", {30, 0, 0},
                                                             [](Lumaro_WalkController& w)
                                                             {
                                                                 w.isChangeRandomWaypoint = false;
                                                                 w.moveArea = {4, 0, 3};
                                                                 w.waypointArea = {1, 0, 1};
                                                             });
    auto* child = world.MakeFish(kWalker, {0, 0, 0}, kBareWalker).GetComponent<Lumaro_WalkChild>();
    walk.AddChild(child);
    // Placement is random, so it is repeated. The limits are moveArea less waypointArea: 4 - 1 = 3
    // on x and 3 - 1 = 2 on z.
    for (int i = 0; i < 20; ++i)
    {
        child->MoveToRandomPosition();
        const glm::vec3 p = child->transform().position();
        EXPECT_LE(std::abs(p.x - 30.0f), 3.0f);
        EXPECT_LE(std::abs(p.z), 2.0f);
    }
}

TEST(Lumaro_WalkChild, MoveToRandomPositionStandsTheFishOnTheWalkableGround)
{
    FlockWorld world;
    world.BuildGround();
    auto& walk = world.MakeController<Lumaro_WalkController>("Walk", {5, 0, 0},
                                                             [](Lumaro_WalkController& w)
                                                             {
                                                                 w.isChangeRandomWaypoint = false;
                                                                 // The height of 2 makes the drawn positions miss the
                                                                 // ground, so only a snap to the mesh can bring them
                                                                 // back to 0.
                                                                 w.moveArea = {3, 2, 3};
                                                                 w.waypointArea = {1, 0, 1};
                                                             });
    auto* child = world.MakeFish(kWalker, {0, 0, 0}, kBareWalker).GetComponent<Lumaro_WalkChild>();
    walk.AddChild(child);
    for (int i = 0; i < 20; ++i)
    {
        child->MoveToRandomPosition();
        const glm::vec3 p = child->transform().position();
        EXPECT_NEAR(p.y, 0.0f, 0.15f)
            << "drawn up to 2 units above or below the ground (the mesh lies within a cell)";
        // Again 3 - 1 = 2 around the controller at x = 5, with a little slack for the snap.
        EXPECT_LE(std::abs(p.x - 5.0f), 2.0f + 1e-3f);
    }
}

} // namespace
} // namespace ExpansionMap
