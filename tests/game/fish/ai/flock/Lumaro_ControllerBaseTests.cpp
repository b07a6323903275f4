/*
 * Checks how controllers take, keep, pass on and release their children, how they draw and report
 * group decisions per species, and how the gate, the spawner and prefab loading connect to them. A
 * typical test builds a FlockWorld, makes controllers through it, joins fish with AddChild and
 * reads back the roamer list, the species counts or the child's spawner. Group decisions are
 * driven by passing a tick to UpdateAIBehaviour, while movement and spawning need the driver to
 * step. The debug text, its callback and the random seed are static, so the tests that use them
 * depend on call order.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/resources/Resources.h"
#include "game/fish/ai/CFish.h"
#include "game/fish/ai/CFishAIStateManager.h"
#include "game/fish/ai/flock/Lumaro_ChangeController.h"
#include "game/fish/ai/flock/Lumaro_ControllerSpawner.h"
#include "game/fish/ai/flock/Lumaro_FlyChild.h"
#include "game/fish/ai/flock/Lumaro_FlyController.h"
#include "game/fish/ai/flock/Lumaro_LandingSpot.h"
#include "game/fish/ai/flock/Lumaro_WalkChild.h"
#include "game/fish/ai/flock/Lumaro_WalkController.h"
#include "game/tables/RefFish.h"
#include "game/tables/TableRandom.h"
#include "tests/game/fish/ai/flock/FlockFixture.h"

namespace ExpansionMap
{
namespace
{
using namespace FlockTest;

constexpr FishParts kWalkParts{.walkChild = true};
// Parts for the hand-over test, which reads a CFishAIStateManager and a HandOverState from each
// fish as well as its walk child.
constexpr FishParts kHandedParts{.walkChild = true, .machine = true};

// Builds a walk controller at the origin with random box changes switched off, so a moving
// waypoint box cannot influence tests that are about membership or decisions.
Lumaro_WalkController& StillWalkController(FlockWorld& world, const std::string& name)
{
    return world.MakeController<Lumaro_WalkController>(
        name, {0, 0, 0}, [](Lumaro_WalkController& c) { c.isChangeRandomWaypoint = false; });
}

// Makes a fish of species idx at the origin and joins its walk child to the controller. The parts
// passed in must include walkChild, because the component fetched here goes straight to AddChild
// and back to the caller.
Lumaro_WalkChild* Join(FlockWorld& world, IController& controller, int idx, FishParts parts = kWalkParts)
{
    auto* child = world.MakeFish(idx, {0, 0, 0}, parts).GetComponent<Lumaro_WalkChild>();
    controller.AddChild(child);
    return child;
}

// Reduces children to their species numbers in list order, one entry per child with duplicates
// kept, so that a test can compare membership and order in a single expectation.
std::vector<int> Species(const std::vector<IChild*>& children)
{
    std::vector<int> idx;
    for (const IChild* child : children)
        idx.push_back(child->GetRefFish()->idx);
    return idx;
}

// The threshold is inclusive: a species is listed as soon as its count equals it, and each species
// is judged by its own count.
TEST(Lumaro_ControllerBase, OverflowListsASpeciesFromItsDeploymentThresholdOn)
{
    struct Case
    {
        int walkers;  // threshold 3
        int penguins; // threshold 2
        // Expected species in the order they first joined. Walkers join before penguins below,
        // hence kWalker first in the last case.
        std::vector<int> overflow;
    };
    // With 2 walkers and 1 penguin both stay one short of 3 and 2. The next two rows lift one
    // species at a time to its exact threshold, and the last row puts both above it.
    const Case cases[] = {
        {2, 1, {}},
        {3, 1, {kWalker}},
        {2, 2, {kPenguin}},
        {4, 3, {kWalker, kPenguin}},
    };
    for (const Case& c : cases)
    {
        FlockWorld world;
        auto& controller = StillWalkController(world, "Walk");
        for (int i = 0; i < c.walkers; ++i)
            Join(world, controller, kWalker);
        for (int i = 0; i < c.penguins; ++i)
            Join(world, controller, kPenguin);
        EXPECT_EQ(controller.GetOverflowFishes(), c.overflow)
            << c.walkers << " walkers, " << c.penguins << " penguins";
    }
}

// Overflow order follows the first joining of a species and does not change when its earliest
// member leaves.
TEST(Lumaro_ControllerBase, AnEmptiedSpeciesKeepsItsKeyAndOrder)
{
    FlockWorld world;
    auto& controller = StillWalkController(world, "Walk");
    Lumaro_WalkChild* penguin = Join(world, controller, kPenguin);
    Join(world, controller, kWalker);
    Join(world, controller, kWalker);
    // The third walker brings kWalker to its threshold of 3. The two penguins that follow make
    // three of those, one more than they need.
    Join(world, controller, kWalker);
    Join(world, controller, kPenguin);
    Join(world, controller, kPenguin);
    EXPECT_EQ(controller.GetOverflowFishes(), (std::vector<int>{kPenguin, kWalker}));
    // Takes out the penguin that joined before the walkers. The remaining members joined as
    // walker, walker, walker, penguin, penguin, so an order worked out afresh from them would put
    // kWalker first.
    controller.RemoveChild(penguin);
    EXPECT_EQ(controller.GetChildCount(kPenguin), 2);
    // Two penguins still meet their threshold of 2, and the species keeps its place at the front.
    EXPECT_EQ(controller.GetOverflowFishes(), (std::vector<int>{kPenguin, kWalker}));
}

// The quantity is an upper limit: zero and negative values move nobody, and asking for more than
// there are moves all of that species without an error.
TEST(Lumaro_ControllerBase, MoveChildrenToSendsTheFirstChildrenOfTheSpeciesInJoiningOrder)
{
    struct Case
    {
        int quantity;
        // Walkers expected to arrive. Of the three in the source, quantity 5 can move just 3, and
        // quantity -1 moves 0.
        int movedA;
    };
    // A, B, A, A in joining order.
    for (const Case c : {Case{2, 2}, Case{0, 0}, Case{-1, 0}, Case{5, 3}})
    {
        FlockWorld world;
        auto& source = StillWalkController(world, "Source");
        auto& target = StillWalkController(world, "Target");
        std::vector<Lumaro_WalkChild*> children;
        for (int idx : {kWalker, kOther, kWalker, kWalker})
        {
            Lumaro_WalkChild* child = Join(world, source, idx, kHandedParts);
            // Each fish's HandOverState has to know the source controller before the move starts.
            child->GetComponent<HandOverState>()->controller = &source;
            children.push_back(child);
        }
        source.MoveChildrenTo(&target, kWalker, c.quantity);

        EXPECT_EQ(target.GetChildCount(kWalker), c.movedA) << "quantity " << c.quantity;
        // Counts on both sides must add up to the original three, so a child can be neither lost
        // nor listed twice.
        EXPECT_EQ(source.GetChildCount(kWalker), 3 - c.movedA);
        EXPECT_EQ(source.GetChildCount(kOther), 1);
        // Walkers in joining order. Index 1 is skipped because it holds the kOther fish that
        // joined between them.
        const std::vector<IChild*> movedFirst{children[0], children[2]};
        // Identity is checked for the first two walkers at most. In the quantity 5 case the third
        // one is covered by the counts alone.
        for (int i = 0; i < c.movedA && i < 2; ++i)
        {
            auto* child = static_cast<Lumaro_WalkChild*>(movedFirst[static_cast<std::size_t>(i)]);
            EXPECT_EQ(child->spawner(), &target);
            const CFishAIStateManager* machine = child->GetComponent<CFishAIStateManager>();
            // A moved child changes more than its list: its state machine must be in GROUP mode
            // and name the target as its master, or the fish would go on acting for the old
            // controller.
            EXPECT_EQ(machine->currentAIMode(), AI_MODE::GROUP);
            EXPECT_EQ(machine->aiMasterController(), &target);
        }
        // The kOther fish stands between the moved walkers, so this shows that the species filter
        // passes over it without starting a hand-over.
        EXPECT_EQ(children[1]->GetComponent<HandOverState>()->moves, 0);
    }
}

// Joining the same controller twice is a remove followed by an append, not a no-op and not a
// duplicate entry.
TEST(Lumaro_ControllerBase, AddingAMemberAgainMovesItToTheEndOfBothLists)
{
    FlockWorld world;
    auto& controller = StillWalkController(world, "Walk");
    Lumaro_WalkChild* first = Join(world, controller, kWalker);
    Lumaro_WalkChild* second = Join(world, controller, kWalker);
    Join(world, controller, kPenguin);

    // The list goes from first, second, penguin to second, penguin, first.
    controller.AddChild(first);
    const std::vector<IChild*>& roamers = controller.GetRoamerList();
    ASSERT_EQ(roamers.size(), 3u);
    EXPECT_EQ(roamers[0], second);
    EXPECT_EQ(roamers[2], first);
    EXPECT_EQ(Species(roamers), (std::vector<int>{kWalker, kPenguin, kWalker}));
    // Still 2 and not 3: the repeated join must not inflate the count that the overflow threshold
    // is compared with.
    EXPECT_EQ(controller.GetChildCount(kWalker), 2);
}

// Joining a second controller takes the child out of the first, without the caller having to call
// RemoveChild.
TEST(Lumaro_ControllerBase, AChildBelongsToOneControllerAtATime)
{
    FlockWorld world;
    auto& a = StillWalkController(world, "A");
    auto& b = StillWalkController(world, "B");
    Lumaro_WalkChild* child = Join(world, a, kWalker);
    b.AddChild(child);
    EXPECT_FALSE(a.Exists(kWalker));
    EXPECT_TRUE(b.Exists(kWalker));
    EXPECT_EQ(child->spawner(), &b);
    // ValidSpawner answers whether a controller may take the child, not whether it owns it. It is
    // therefore false for the current owner and true for the other controller.
    EXPECT_FALSE(child->ValidSpawner(&b));
    EXPECT_TRUE(child->ValidSpawner(&a));
}

// RemoveChild acts on a controller's own members only. The number of live routines shows whether
// the child's movement was stopped.
TEST(Lumaro_ControllerBase, RemovingAStrangerLeavesItRunning)
{
    FlockWorld world;
    auto& a = StillWalkController(world, "A");
    auto& b = StillWalkController(world, "B");
    Lumaro_WalkChild* child = Join(world, a, kWalker);
    // Taken after the join, so the child's running routine is part of the baseline.
    const auto before = lumar::TestDriver::Count().routines;
    b.RemoveChild(child);
    EXPECT_EQ(lumar::TestDriver::Count().routines, before);
    a.RemoveChild(child);
    // The owner's removal ends exactly one routine, which proves that the unchanged count above
    // was not due to a child that had nothing running.
    EXPECT_EQ(lumar::TestDriver::Count().routines, before - 1);
    EXPECT_TRUE(a.GetRoamerList().empty());
}

// A destroyed fish must vanish from the roamer list and from the species count, since a leftover
// entry would be a dangling pointer.
TEST(Lumaro_ControllerBase, ADestroyedChildLeavesItsController)
{
    FlockWorld world;
    auto& controller = StillWalkController(world, "Walk");
    Lumaro_WalkChild* child = Join(world, controller, kWalker);
    Join(world, controller, kPenguin);
    lumar::GameObject::Destroy(&child->gameObject());
    // The lists are read after a full step, so nothing is promised about them between Destroy and
    // the next frame.
    world.driver().Step();
    EXPECT_EQ(Species(controller.GetRoamerList()), (std::vector<int>{kPenguin}));
    EXPECT_FALSE(controller.Exists(kWalker));
}

// Due ticks are multiples of the species' interval counted from tick zero, not from the time of
// joining or the last draw.
TEST(Lumaro_ControllerBase, GroupDecisionsFallDueByTheSpeciesFrequency)
{
    // kWalker decides every 3 s, kPenguin every tick (-1), kFlier never (0), kOther every 2 s.
    struct Case
    {
        int species;
        int tick;
        bool draws;
    };
    // A walker at tick 7 draws nothing although it has no board yet and more than 3 s have gone
    // by, because 7 is no multiple of 3. Ticks 3 and 6 are.
    const Case cases[] = {
        {kWalker, 6, true}, {kWalker, 7, false}, {kWalker, 3, true}, {kPenguin, 1, true}, {kPenguin, 7, true},
        {kFlier, 1, false}, {kFlier, 6, false},  {kOther, 4, true},  {kOther, 5, false},
    };
    for (const Case& c : cases)
    {
        // A new world for each row, since a board drawn for an earlier row would make the null
        // check below meaningless.
        FlockWorld world;
        auto& controller = StillWalkController(world, "Walk");
        // Join fetches the walk child, so even kFlier gets one here. The decision depends on the
        // species and not on the kind of mover.
        Join(world, controller, c.species, FishParts{.walkChild = true, .flyChild = false});
        controller.UpdateAIBehaviour(c.tick);
        EXPECT_EQ(controller.GetCurrentAIBehaviour(c.species) != nullptr, c.draws)
            << "species " << c.species << " tick " << c.tick;
    }
}

// A due tick replaces the shared board with a new object, while ticks in between keep the same one
// and only report the time left.
TEST(Lumaro_ControllerBase, EachDrawMakesANewBoardAndUndueTicksOnlyReport)
{
    FlockWorld world;
    auto& controller = StillWalkController(world, "Walk");
    Join(world, controller, kWalker);
    std::vector<std::string> told;
    // The callback is static, so this one hook hears every controller. It receives the whole
    // collected text, not just the newest line.
    Lumaro_ControllerBase::onDebugMessageChanged = [&told](const std::string& text) { told.push_back(text); };

    controller.UpdateAIBehaviour(3);
    const auto first = controller.GetCurrentAIBehaviour(kWalker);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->currentAIState, ANIMAL_AI_STATE::MOVE); // the row's only weight
    // A species' first board adds no line, so nobody is told.
    EXPECT_TRUE(told.empty());

    controller.UpdateAIBehaviour(6);
    const auto second = controller.GetCurrentAIBehaviour(kWalker);
    // The pointers are compared because the contents cannot tell the boards apart: both draws give
    // MOVE.
    EXPECT_NE(second, first);
    ASSERT_EQ(told.size(), 1u);
    // The number in brackets follows the species. Right after a draw the full interval of 3 s
    // remains.
    EXPECT_EQ(told.back(), "[AI-Controller] - [Walk (1)], state MOVE, Remain time : 3 sec\n");

    // The text keeps growing until someone clears it. Without this the line of tick 6 would still
    // stand in front of the one expected next.
    Lumaro_ControllerBase::aiDebugMsg.clear();
    controller.UpdateAIBehaviour(7);
    // Tick 7 is not due, so the board is the same object, and 1 of its 3 seconds has passed.
    EXPECT_EQ(controller.GetCurrentAIBehaviour(kWalker), second);
    EXPECT_EQ(told.back(), "[AI-Controller] - [Walk (1)], state MOVE, Remain time : 2 sec\n");
}

// A species that never decides still gets a line, with NONE as its state.
TEST(Lumaro_ControllerBase, ASpeciesWithoutABoardReportsNone)
{
    FlockWorld world;
    auto& controller = StillWalkController(world, "Walk");
    Join(world, controller, kFlier, FishParts{.walkChild = true});
    controller.UpdateAIBehaviour(2);
    // An interval of 0 leaves nothing to count down, so at tick 2 the remaining time is 0 - 2 =
    // -2. The negative number is expected and is not clamped.
    EXPECT_EQ(Lumaro_ControllerBase::aiDebugMsg,
              "[AI-Controller] - [Walk (3)], state NONE, Remain time : -2 sec\n");
}

// Both controllers write to one text, which is what lets a listener show the whole tick at once.
TEST(Lumaro_ControllerBase, TheDebugTextCollectsEveryControllerOfATick)
{
    FlockWorld world;
    auto& a = StillWalkController(world, "A");
    auto& b = StillWalkController(world, "B");
    Join(world, a, kWalker);
    Join(world, b, kWalker);
    std::vector<std::string> told;
    Lumaro_ControllerBase::onDebugMessageChanged = [&told](const std::string& text) { told.push_back(text); };
    a.UpdateAIBehaviour(1);
    b.UpdateAIBehaviour(1);
    // One call per controller: the first carries A alone, the second carries A and B in update
    // order.
    ASSERT_EQ(told.size(), 2u);
    // Tick 1 is not due for either, so both report NONE with 3 - 1 = 2 seconds left.
    EXPECT_EQ(told[1], "[AI-Controller] - [A (1)], state NONE, Remain time : 2 sec\n"
                       "[AI-Controller] - [B (1)], state NONE, Remain time : 2 sec\n");
}

// The size is a half extent on each axis: with centre x 10 and size 3, x may lie from 7 to 13.
TEST(Lumaro_ControllerBase, RandomPositionsStayInTheBoxAndRepeatWithTheSeed)
{
    const glm::vec3 center{10, 2, -4};
    const glm::vec3 size{3, 0, 1};
    TableRandom::Seed(7);
    std::vector<glm::vec3> first;
    for (int i = 0; i < 200; ++i)
    {
        const glm::vec3 p = Lumaro_ControllerBase::GetRandomPosition(center, size);
        EXPECT_LE(std::abs(p.x - center.x), size.x);
        // A half extent of 0 must give the centre exactly, which is how callers pin an axis.
        EXPECT_EQ(p.y, center.y);
        EXPECT_LE(std::abs(p.z - center.z), size.z);
        first.push_back(p);
    }
    // Seeding again replays the sequence, so all 200 positions must match bit for bit. An extra
    // random draw inside GetRandomPosition would be replayed as well and does no harm.
    TableRandom::Seed(7);
    for (const glm::vec3& p : first)
        EXPECT_EQ(Lumaro_ControllerBase::GetRandomPosition(center, size), p);
}

// Each side is checked separately, and one missing target is enough to switch the component off.
TEST(Lumaro_ChangeController, AMissingTargetIsLoggedAndDisablesIt)
{
    struct Case
    {
        bool lhs;
        bool rhs;
        const char* line; // expected; nullptr: none
    };
    const Case cases[] = {
        {false, true, "Lumaro_ControllerBase Not Set(lhsTarget) : Changer"},
        {true, false, "Lumaro_ControllerBase Not Set(rhsTarget) : Changer"},
        {true, true, nullptr},
    };
    for (const Case& c : cases)
    {
        FlockWorld world;
        // Must exist before the changer is made, since the message is expected by the time
        // MakeController returns and no frame is stepped afterwards.
        LogCapture log;
        auto& left = StillWalkController(world, "Left");
        auto& right = StillWalkController(world, "Right");
        auto& changer = world.MakeController<Lumaro_ChangeController>("Changer", {0, 0, 0},
                                                                      [&](Lumaro_ChangeController& x)
                                                                      {
                                                                          if (c.lhs)
                                                                              x.lhsTarget = &left;
                                                                          if (c.rhs)
                                                                              x.rhsTarget = &right;
                                                                      });
        if (c.line != nullptr)
        {
            EXPECT_TRUE(log.Contains(c.line));
            EXPECT_FALSE(changer.enabled());
        }
        else
        {
            EXPECT_FALSE(log.Contains("Not Set"));
            EXPECT_TRUE(changer.enabled());
        }
    }
}

// The gate has both targets set, so it is enabled, yet a fish touching it joins neither a walk nor
// a fly controller.
TEST(Lumaro_ChangeController, WalkAndFlyControllersTakeNothingThroughTheTrigger)
{
    FlockWorld world;
    auto& left = StillWalkController(world, "Left");
    auto& right = world.MakeController<Lumaro_FlyController>("Right", {0, 0, 0}, [](auto&) {});
    auto& changer = world.MakeController<Lumaro_ChangeController>("Changer", {0, 0, 0},
                                                                  [&](Lumaro_ChangeController& x)
                                                                  {
                                                                      x.lhsTarget = &left;
                                                                      x.rhsTarget = &right;
                                                                  });
    lumar::GameObject& fish = world.MakeFish(kFlier, {0, 0, 0}, FishParts{.flyChild = true});
    auto& collider = fish.AddComponent<lumar::physics::SphereCollider>();
    // Called directly, so the test needs no physics step and no overlapping shapes.
    changer.OnTriggerEnter(collider);
    EXPECT_EQ(fish.GetComponent<Lumaro_FlyChild>()->spawner(), nullptr);
}

// The spawn flag works as a one-time request: nothing happens until it is set, and serving it
// clears it.
TEST(Lumaro_ControllerSpawner, ARequestMakesTheCopiesOnceAndJoinsThem)
{
    FlockWorld world;
    world.content().Write("Flock/bird.prefab.json",
                          R"({"name": "bird", "components": [{"type": "Lumaro_FlyChild"}]})");
    auto& controller = world.MakeController<Lumaro_FlyController>("Fly", {0, 10, 0}, [](auto&) {});
    auto& spawner = world.MakeController<Lumaro_ControllerSpawner>("Spawner", {0, 0, 0},
                                                                   [&](Lumaro_ControllerSpawner& s)
                                                                   {
                                                                       s.targetController = &controller;
                                                                       s.targetPrefab = "Flock/bird";
                                                                       s.amount = 3;
                                                                   });
    // A step without a request, to show that having a prefab, a controller and an amount does not
    // start anything by itself.
    world.driver().Step();
    EXPECT_EQ(spawner.transform().childCount(), 0);
    spawner.spawn = true;
    // Two frames, so a request that was not cleared would be served twice and leave 6 copies
    // instead of 3.
    world.driver().Step(2);
    EXPECT_FALSE(spawner.spawn);
    EXPECT_EQ(spawner.transform().childCount(), 3);
    // The copies carry no fish, so the controller cannot group them.
    EXPECT_TRUE(controller.GetRoamerList().empty());
}

} // namespace
} // namespace ExpansionMap

namespace ExpansionMap
{
namespace
{
using namespace FlockTest;

// Loads a whole flock from JSON and checks that numbers, vectors, enums and references between
// objects arrive in the components.
TEST(Lumaro_FlockComponents, PrefabsCarryTheSceneValuesAndReferences)
{
    FlockWorld world;
    // Enum fields accept a name or a number, as in the Seal and 13 entries. The gate names its
    // targets by path, and Sky/Right shows that a path may lead into a nested object.
    world.content().Write("AI/flock.prefab.json", R"({
      "name": "AIController",
      "children": [
        {"name": "Left", "transform": {"position": [5, 0, 0]}, "components": [{"type": "Lumaro_WalkController",
          "moveArea": [8, 1, 4], "waypointArea": [2, 0, 2], "currentMoveAreaPosition": [0, 0.5, 0],
          "randomWaypointIntervalMin": 6, "randomWaypointIntervalMax": 6, "isChangeRandomWaypoint": false,
          "_forceChildWaypoints": true, "isFixedController": true, "familyType": "Penguin",
          "excludeFamilyTypes": ["Seal", 13]}]},
        {"name": "Sky", "children": [{"name": "Right", "components": [{"type": "Lumaro_FlyController",
          "currentWaypointPosition": [1, 2, 3]}]}]},
        {"name": "Gate", "components": [{"type": "Lumaro_ChangeController", "lhsTarget": "Left",
          "rhsTarget": "Sky/Right"}]},
        {"name": "Perch", "components": [{"type": "Lumaro_LandingSpot", "landWaitTime": 4.5, "ignoreTrigger": true},
          {"type": "SphereCollider", "isTrigger": true}]},
        {"name": "Bird", "components": [{"type": "Lumaro_FlyChild", "_damping": 3}, {"type": "Lumaro_WalkChild",
          "_damping": 90, "stopDistance": 0.5}]}
      ]})");
    // The prefab names a SphereCollider, so the physics types have to be registered before it is
    // instantiated.
    lumar::physics::RegisterPhysicsComponents();
    lumar::GameObject* root = lumar::Resources::Instantiate("AI/flock");
    ASSERT_NE(root, nullptr);
    auto* left = root->transform().Find("Left")->gameObject().GetComponent<Lumaro_WalkController>();
    auto* right = root->transform().Find("Sky/Right")->gameObject().GetComponent<Lumaro_FlyController>();
    ASSERT_NE(left, nullptr);
    ASSERT_NE(right, nullptr);
    EXPECT_EQ(left->moveArea, glm::vec3(8, 1, 4));
    EXPECT_EQ(left->GetWayPointCenterPosition(), glm::vec3(5, 0.5f, 0)); // its box has not moved yet
    // Minimum and maximum are both 6, which makes the random interval predictable.
    EXPECT_EQ(left->waypointInterval(), 6.0f);
    EXPECT_FALSE(left->isChangeRandomWaypoint);
    EXPECT_TRUE(left->_forceChildWaypoints);
    EXPECT_TRUE(left->IsFixedController());
    EXPECT_EQ(left->GetFamilyType(), FISH_FAMILY_TYPE::Penguin);
    EXPECT_EQ(*left->GetExcludeFamilyTypes(),
              (std::vector<FISH_FAMILY_TYPE>{FISH_FAMILY_TYPE::Seal, FISH_FAMILY_TYPE::Mustelid}));
    EXPECT_EQ(right->currentWaypointPosition, glm::vec3(1, 2, 3));
    // The prefab gives Right no moveArea, so this is the default of the fly controller.
    EXPECT_EQ(right->moveArea, glm::vec3(25, 5, 5));

    auto* gate = root->transform().Find("Gate")->gameObject().GetComponent<Lumaro_ChangeController>();
    // The resolved references are the very components found by path, one a walk and the other a
    // fly controller.
    EXPECT_EQ(gate->lhsTarget.get(), left);
    EXPECT_EQ(gate->rhsTarget.get(), right);
    EXPECT_TRUE(gate->enabled());

    auto* perch = root->transform().Find("Perch")->gameObject().GetComponent<Lumaro_LandingSpot>();
    EXPECT_EQ(perch->landWaitTime, 4.5f);
    EXPECT_TRUE(perch->ignoreTrigger);
    lumar::GameObject& bird = root->transform().Find("Bird")->gameObject();
    EXPECT_EQ(bird.GetComponent<Lumaro_FlyChild>()->_damping, 3.0f);
    EXPECT_EQ(bird.GetComponent<Lumaro_WalkChild>()->_damping, 90.0f);
    EXPECT_EQ(bird.GetComponent<Lumaro_WalkChild>()->stopDistance, 0.5f);
    // The first mover of the object answers for it.
    EXPECT_EQ(bird.GetComponent<IChild>(), bird.GetComponent<Lumaro_FlyChild>());
}

// With forced waypoints a box change gives every child a new target at once. Without them a child
// keeps its old target until its own move ends.
TEST(Lumaro_ControllerBase, MovingTheBoxWithForcedWaypointsSendsEveryChildOnAtOnce)
{
    for (const bool forced : {true, false})
    {
        FlockWorld world;
        auto& sky = world.MakeController<Lumaro_FlyController>("Fly", {0, 0, 0},
                                                               [&](Lumaro_FlyController& c)
                                                               {
                                                                   // Equal limits fix the interval at 2 s, so the 2.05
                                                                   // s below cover exactly one box change.
                                                                   c.randomWaypointIntervalMin = 2;
                                                                   c.randomWaypointIntervalMax = 2;
                                                                   c._forceChildWaypoints = forced;
                                                                   c.moveArea = {40, 0, 40};
                                                                   c.waypointArea = {0.5f, 0, 0.5f};
                                                               });
        std::vector<Lumaro_FlyChild*> children;
        for (int i = 0; i < 3; ++i)
        {
            // The children start 30 units from the first box, too far to arrive within about two
            // seconds. Otherwise they would pick a new target themselves and the unforced case
            // would fail.
            auto* child = world.MakeFish(kFlier, {0, 0, -30}, FishParts{.flyChild = true})
                              .GetComponent<Lumaro_FlyChild>();
            sky.AddChild(child);
            children.push_back(child);
        }
        world.driver().AdvanceTime(2.05f);
        const glm::vec3 box = sky.GetWayPointCenterPosition();
        // The old targets lie within half a unit of the origin. A box that had hardly moved would
        // hold them too, and the two cases could not be told apart.
        ASSERT_GT(glm::length(box), 1.0f);
        for (const Lumaro_FlyChild* child : children)
        {
            const bool inNewBox = std::abs(child->wayPoint().x - box.x) <= 0.5f &&
                                  std::abs(child->wayPoint().z - box.z) <= 0.5f;
            EXPECT_EQ(inNewBox, forced);
        }
    }
}

} // namespace
} // namespace ExpansionMap
