/*
 * Exercises the wander state by driving a fish through its state machine and messages and then
 * reading the effects on its walk child, agent, animator and controller. Every test builds its own
 * WanderWorld, makes a fish, usually hands it to a controller with Join, then steps frames until a
 * state or condition is reached. FakeController stands in where the test needs a fixed blackboard
 * or counts of joins and leaves, and a real Lumaro_WalkController where movement or destruction
 * matters. The random source is shared by the whole process, so the test that compares draws seeds
 * it itself.
 */
#include "game/fish/ai/states/CAIWander.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <vector>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/anim/Animator.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/Navigation.h"
#include "engine/physics/Collider.h"
#include "engine/render/Layers.h"
#include "engine/render/MeshRenderer.h"
#include "game/fish/ai/CDivingPoint.h"
#include "game/fish/ai/CFish.h"
#include "game/fish/ai/CFishAIStateManager.h"
#include "game/fish/ai/CFishAnimationPlayer.h"
#include "game/fish/ai/flock/Lumaro_FlockMath.h"
#include "game/fish/ai/flock/Lumaro_WalkChild.h"
#include "game/fish/ai/flock/Lumaro_WalkController.h"
#include "game/fish/ai/flock/SchoolChild.h"
#include "game/tables/RefFishAIProperty.h"
#include "game/tables/TableRandom.h"
#include "tests/game/fish/ai/states/WanderFixture.h"
#include "tests/support/LogCapture.h"

namespace ExpansionMap
{
namespace
{
using namespace WanderTest;
using STATE = FISH_AI_STATE;

// With no point given the board still carries a state, with a null divingPoint. FakeController
// hands out whatever board is set at that moment, so a test changes the group's decision by
// assigning a new one.
std::shared_ptr<CFishAIBlackboard> Board(ANIMAL_AI_STATE state, CDivingPoint* point = nullptr)
{
    auto board = std::make_shared<CFishAIBlackboard>();
    board->currentAIState = state;
    board->divingPoint = point;
    return board;
}

// Enters WANDER and hands the fish to `controller` in `mode`, as the controller choice does.
void Join(CFish& fish, IController* controller, AI_MODE mode)
{
    // The state is entered before the message goes out, because it is the wander state that has to
    // take up the controller and mode. No frame is stepped here, so a test can check what the
    // message alone did.
    fish.aiManager()->ChangeState(STATE::WANDER);
    fish.SendStateMessage(AIStateMessage::MOVE_TO_OTHER_CONTROLLER, MakeGameMessageArgs(controller, mode));
}

// This accessor and the two below dereference the component without a check. They are for fish
// from MakeFish, which come with a behaviour machine, a walk child and an agent.
CAIWander& Wander(CFish& fish)
{
    return *fish.GetComponent<CAIWander>();
}

Lumaro_WalkChild& Walker(CFish& fish)
{
    return *fish.GetComponent<Lumaro_WalkChild>();
}

lumar::nav::NavMeshAgent& Agent(CFish& fish)
{
    return *fish.GetComponent<lumar::nav::NavMeshAgent>();
}

// A walk flock controller at `center` whose waypoint box stays put.
Lumaro_WalkController& MakeWalkController(const glm::vec3& center)
{
    auto* object = lumar::GameObject::Create("Walk");
    // The object stays inactive until its areas are set, so the controller first becomes active
    // with the final values and not with its defaults.
    object->SetActive(false);
    object->transform().SetPosition(center);
    auto& walk = object->AddComponent<Lumaro_WalkController>();
    walk.isChangeRandomWaypoint = false;
    walk.moveArea = {4, 0, 4};
    walk.waypointArea = {1, 0, 1};
    object->SetActive(true);
    return walk;
}

// The walk child starts out resting and disabled, the opposite of what entry must leave behind.
// The disabled renderer is the control for the shadow layer: only the object with an enabled
// renderer may change layer.
TEST(CAIWander, EntryWakesTheWalkChildAndCastsTheFishShadow)
{
    WanderWorld world;
    CFish& fish = world.MakeFish(kWalker, {0, 0, 0});
    auto* body = lumar::GameObject::Create("Body", &fish.transform());
    body->AddComponent<lumar::render::MeshRenderer>();
    auto* hidden = lumar::GameObject::Create("Hidden", &fish.transform());
    hidden->AddComponent<lumar::render::MeshRenderer>().SetEnabled(false);
    Walker(fish).Rest(ANIMAL_AI_STATE::SIT);
    Walker(fish).SetEnabled(false);

    fish.aiManager()->ChangeState(STATE::WANDER);
    EXPECT_TRUE(Walker(fish).enabled());
    EXPECT_EQ(Walker(fish).currentState, Lumaro_WalkChild::STATE::MOVABLE);
    EXPECT_FALSE(Wander(fish).isArrivedOnDivingPoint());
    EXPECT_EQ(body->layer(), lumar::render::Layers::NameToLayer("CustomShadowCaster"));
    EXPECT_EQ(hidden->layer(), 0);
}

// The fish's master controller is set in GROUP mode only, while the wander state remembers the
// controller and the walk child joins it in both modes.
TEST(CAIWander, TheModeFollowsTheRequestUnlessTheTypeIgnoresTheGroup)
{
    struct Case
    {
        int fish;
        AI_MODE asked;
        AI_MODE mode;
        bool masterIsController;
        Lumaro_WalkChild::STATE behaviour; // after 6 s; the blackboard says IDLE
    };
    // The rows are chosen so that the final state shows who decided: kLoner draws only SIT,
    // kWalker draws only MOVE, and the blackboard says IDLE. A kWalker that ends MOVABLE therefore
    // used its own draw, and one that ends IDLE obeyed the board.
    const Case cases[] = {
        {kLoner, AI_MODE::GROUP, AI_MODE::INDIVIDUAL, false, Lumaro_WalkChild::STATE::SIT},
        {kLoner, AI_MODE::INDIVIDUAL, AI_MODE::INDIVIDUAL, false, Lumaro_WalkChild::STATE::SIT},
        {kWalker, AI_MODE::GROUP, AI_MODE::GROUP, true, Lumaro_WalkChild::STATE::IDLE},
        {kWalker, AI_MODE::INDIVIDUAL, AI_MODE::INDIVIDUAL, false, Lumaro_WalkChild::STATE::MOVABLE},
    };
    for (const Case& c : cases)
    {
        WanderWorld world;
        FakeController controller;
        controller.board = Board(ANIMAL_AI_STATE::IDLE);
        CFish& fish = world.MakeFish(c.fish, {0, 0, 0});
        Join(fish, &controller, c.asked);
        EXPECT_EQ(fish.aiManager()->currentAIMode(), c.mode) << c.fish;
        EXPECT_EQ(fish.aiManager()->aiMasterController(), c.masterIsController ? &controller : nullptr)
            << c.fish;
        EXPECT_EQ(Wander(fish).controller(), &controller);
        ASSERT_EQ(controller.children.size(), 1u);
        EXPECT_EQ(controller.children[0], &Walker(fish));

        // Both rows decide every 2 s and drawing starts after about 3 s, so 3 + 2 = 5 s is enough
        // for a first decision and 6 s leaves a margin.
        world.driver().AdvanceTime(6.0f);
        EXPECT_EQ(Walker(fish).currentState, c.behaviour) << c.fish << " asked " << EnumName(c.asked);
        EXPECT_EQ(fish.aiManager()->GetCurrentState(), STATE::WANDER);
    }
}

// Each mover starts in the wrong state, school child on and agent off. No frame runs after Join,
// so the message itself must make the switch.
TEST(CAIWander, StartingTheBehaviourSwitchesToTheWalkingMovers)
{
    WanderWorld world;
    FakeController controller;
    CFish& fish = world.MakeFish(kWalker, {0, 0, 0});
    fish.GetComponent<SchoolChild>()->SetEnabled(true);
    Agent(fish).SetEnabled(false);
    Join(fish, &controller, AI_MODE::GROUP);
    EXPECT_FALSE(fish.GetComponent<SchoolChild>()->enabled());
    EXPECT_TRUE(Walker(fish).enabled());
    EXPECT_TRUE(Agent(fish).enabled());
}

TEST(CAIWander, AFrequencyOfZeroDrawsEveryFrameAfterThreeSeconds)
{
    WanderWorld world;
    CFish& fish = world.MakeFish(kMixed, {0, 0, 0});
    // Seeding comes before Join so that the fish's first behaviour draw is the first value of the
    // sequence. One extra draw from this source in between would shift the sequence, and the
    // comparison below would find no match.
    TableRandom::Seed(7);
    Join(fish, nullptr, AI_MODE::INDIVIDUAL);
    const float start = lumar::Time::time();
    std::vector<Lumaro_WalkChild::STATE> seen;
    std::vector<float> times;
    // 70 frames of 0.1 s cover 7 s: about 3 s of waiting, then some 40 draws to compare.
    for (int i = 0; i < 70; ++i)
    {
        world.driver().Step();
        seen.push_back(Walker(fish).currentState);
        times.push_back(lumar::Time::time() - start);
    }

    // The same seed replays the draws; the walk child shows one of them every frame.
    TableRandom::Seed(7);
    const RefFishAIProperty* property = RefFishAIProperty::Find(kMixed);
    std::vector<Lumaro_WalkChild::STATE> draws;
    for (int i = 0; i < 70; ++i)
    {
        const ANIMAL_AI_STATE s = property->GetRandomState();
        draws.push_back(s == ANIMAL_AI_STATE::MOVE  ? Lumaro_WalkChild::STATE::MOVABLE
                        : s == ANIMAL_AI_STATE::SIT ? Lumaro_WalkChild::STATE::SIT
                                                    : Lumaro_WalkChild::STATE::IDLE);
    }
    // Finds the smallest k for which the first k frames are all MOVABLE and frame i from there on
    // shows draw i - k. With k = 30, for example, seen[30] must equal draws[0] and seen[31]
    // draws[1]. Since k stays below 40, at least 31 consecutive draws have to agree, which a
    // slower drawing rate would not give.
    std::optional<std::size_t> first;
    for (std::size_t k = 0; k < 40 && !first; ++k)
    {
        bool match = true;
        for (std::size_t i = 0; i < seen.size() && match; ++i)
            match = i < k ? seen[i] == Lumaro_WalkChild::STATE::MOVABLE : seen[i] == draws[i - k];
        if (match)
            first = k;
    }
    ASSERT_TRUE(first.has_value()) << "the states seen are not one draw per frame";
    EXPECT_GT(times[*first], 3.0f);
    // Sample i is taken after i + 1 frames, so index 30 is at 3.1 s. The limit of 3.25 s accepts a
    // start one or two frames after the 3 s mark.
    EXPECT_LT(times[*first], 3.0f + 2.5f * world.driver().frameDelta());
}

// The agent's stopped flag marks the two phases: it stays set while the fish turns on the spot and
// is cleared when the walk begins.
TEST(CAIWander, TheTurnBeforeTheWalkEndsAtADotOfPointNine)
{
    WanderWorld world;
    FakeController controller;
    CDivingPoint& point = world.AddDivingPoint({10, 0, 0});
    controller.board = Board(ANIMAL_AI_STATE::SWIM, &point);
    CFish& fish = world.MakeFish(kWalker, {0, 0, 0});
    Join(fish, &controller, AI_MODE::GROUP);
    // As leaving a flock controller does.
    Agent(fish).SetIsStopped(true);
    const glm::quat goal = Lumaro_FlockMath::LookRotation({1, 0, 0});

    // The fish leaves its controller and turns on the spot first.
    ASSERT_TRUE(world.driver().RunUntil([&] { return controller.removed > 0; }, 100));
    EXPECT_EQ(fish.aiManager()->divingPoint(), &point);
    // Leaving the controller to dive takes the fish out of its child list, but the wander state
    // keeps the pointer so that the fish can rejoin later.
    EXPECT_EQ(Wander(fish).controller(), &controller);
    // The dot of two rotations is the cosine of half the angle between them. From +Z to +X is 90
    // degrees, so it starts near cos 45 = 0.71, and 0.9 is reached with about 52 degrees still to
    // turn. The absolute value is needed because a quaternion and its negative are the same
    // rotation.
    float lastDot = std::abs(glm::dot(fish.transform().rotation(), goal));
    while (Agent(fish).isStopped())
    {
        EXPECT_LT(lastDot, 0.9f);
        world.driver().Step();
        // Ends the loop if the turn never finishes, which would otherwise hang the test.
        ASSERT_LT(lumar::Time::time(), 10.0f);
        // Updated only while the fish is still turning, so that after the loop lastDot belongs to
        // the last frame before the walk and dot to the frame that started it.
        if (Agent(fish).isStopped())
            lastDot = std::abs(glm::dot(fish.transform().rotation(), goal));
    }
    const float dot = std::abs(glm::dot(fish.transform().rotation(), goal));
    EXPECT_GE(dot, 0.9f);
    // 0.99 would mean about 16 degrees left, so the walk has to begin clearly before the fish
    // faces its target.
    EXPECT_LT(dot, 0.99f) << "the turn stops short of full alignment";
    EXPECT_EQ(Agent(fish).speed(), 2.0f);
    // The animator runs at 1.2 times the drawn speed, and this row always draws 2, which gives
    // 2.4.
    EXPECT_FLOAT_EQ(fish.aiManager()->animationPlayer()->animator()->speed(), 2.0f * 1.2f);
    EXPECT_EQ(fish.aiManager()->animationPlayer()->prevState(), ANIMAL_AI_STATE::MOVE);
}

TEST(CAIWander, TheTurnBeforeTheWalkEndsOnASteepSlopeToo)
{
    // The foot fix tilts the fish toward the ground under it while it turns: only its heading is judged.
    for (const float slope : {0.0f, 80.0f})
    {
        WanderWorld world;
        // A slab whose top passes a little above the flat ground under the fish.
        lumar::GameObject* ground = lumar::GameObject::Create("Slope");
        // The layer makes the slab count as ground for the foot fix, while the nav mesh the agent
        // walks on stays flat.
        ground->SetLayer(lumar::render::Layers::NameToLayer("NavMesh"));
        ground->transform().SetEulerAngles({0, 0, slope});
        // The rotation must be set first, because up() is read here. Half the slab's 0.2 thickness
        // is taken off along its own up axis, so the top face passes through (0, 0.1, 0) at any
        // slope. At 0 degrees the centre lies at height 0 and the top at 0.1.
        ground->transform().SetPosition(glm::vec3(0, 0.1f, 0) - 0.1f * ground->transform().up());
        ground->AddComponent<lumar::physics::BoxCollider>().SetSize({4.0f, 0.2f, 4.0f});
        FakeController controller;
        CDivingPoint& point = world.AddDivingPoint({-10, 0, 0});
        controller.board = Board(ANIMAL_AI_STATE::SWIM, &point);
        CFish& fish = world.MakeFish(kWalker, {0, 0, 0});
        Join(fish, &controller, AI_MODE::GROUP);
        Agent(fish).SetIsStopped(true);
        ASSERT_TRUE(world.driver().RunUntil([&] { return controller.removed > 0; }, 100)) << slope;
        EXPECT_TRUE(world.driver().RunUntil([&] { return !Agent(fish).isStopped(); }, 100))
            << "a slope of " << slope << " degrees: the fish is still turning after 10 s";
    }
}

TEST(CAIWander, TheWalkSpeedAndTheAnimationSpeedAreSeparateDraws)
{
    WanderWorld world;
    world.AddDivingPoint({0, 0, 6});
    CFish& fish = world.MakeFish(kRanged, {0, 0, 0});
    Join(fish, nullptr, AI_MODE::INDIVIDUAL);
    // Waiting for both conditions skips the turn on the spot, so the speeds read below are those
    // of the walk.
    ASSERT_TRUE(
        world.driver().RunUntil([&] { return !Agent(fish).isStopped() && Agent(fish).hasPath(); }, 100));
    const float walk = Agent(fish).speed();
    // Dividing by the animator's factor of 1.2 brings the value back to the row's own range of 1
    // to 3, where it can be compared with the walk speed.
    const float animation = fish.aiManager()->animationPlayer()->animator()->speed() / 1.2f;
    EXPECT_GE(walk, 1.0f);
    EXPECT_LE(walk, 3.0f);
    EXPECT_GE(animation, 1.0f);
    EXPECT_LE(animation, 3.0f);
    EXPECT_NE(walk, animation);
}

TEST(CAIWander, TheWalkTargetIsSnappedToTheMeshOnlyWithinFiveUnits)
{
    struct Case
    {
        glm::vec3 point;
        bool arrives; // at the mesh point nearest the diving point; else it dives after 300 s
    };
    // The ground ends at 20, so z = 23 is within the 5 unit search and the fish walks to the edge,
    // while z = 30 is not. At 2 units per second the reachable targets take about 5 and 10 s, well
    // under the 30 s limit below.
    const Case cases[] = {
        {{10, 0, 0}, true},  // on the mesh
        {{0, 0, 23}, true},  // 3 beyond the ground's edge
        {{0, 0, 30}, false}, // 10 beyond it
    };
    for (const Case& c : cases)
    {
        WanderWorld world;
        CDivingPoint& point = world.AddDivingPoint(c.point);
        CFish& fish = world.MakeFish(kSwimmer, {0, 0, 0});
        Join(fish, nullptr, AI_MODE::INDIVIDUAL);
        ASSERT_TRUE(world.driver().RunUntil([&] { return Agent(fish).hasPath(); }, 100)) << c.point.z;
        const float walkStart = lumar::Time::time();
        // 4000 frames are 400 s, enough for the 300 s timeout of the point that can't be reached.
        ASSERT_TRUE(world.RunUntilState(fish, STATE::DIVING, 4000)) << c.point.z;
        const float walked = lumar::Time::time() - walkStart;
        EXPECT_EQ(fish.aiManager()->divingPoint(), &point);
        const glm::vec3 at = fish.transform().position();
        if (c.arrives)
        {
            const auto target = lumar::nav::Navigation::SamplePosition(c.point, 5.0f);
            ASSERT_TRUE(target.has_value());
            EXPECT_LT(walked, 30.0f) << c.point.z;
            EXPECT_LT(glm::distance(at, target->position), 0.5f)
                << c.point.z << " at " << at.x << "," << at.z;
        }
        else
        {
            EXPECT_GT(walked, CAIWander::kDivingWalkTimeout);
            EXPECT_LT(walked, CAIWander::kDivingWalkTimeout + 0.5f);
            EXPECT_GT(glm::distance(at, c.point), 5.0f);
        }
    }
}

TEST(CAIWander, WithoutADivingPointTheFishKeepsWandering)
{
    WanderWorld world;
    CFish& fish = world.MakeFish(kSwimmer, {0, 0, 0});
    Join(fish, nullptr, AI_MODE::INDIVIDUAL);
    // 5 s is past the 3 s wait, so this fish has already drawn SWIM many times. Without a point
    // the draw must leave it in WANDER, and drawing must go on so that a point added later is
    // still used.
    world.driver().AdvanceTime(5.0f);
    EXPECT_EQ(fish.aiManager()->GetCurrentState(), STATE::WANDER);

    CDivingPoint& point = world.AddDivingPoint({4, 0, 0});
    ASSERT_TRUE(world.RunUntilState(fish, STATE::DIVING, 200));
    EXPECT_EQ(fish.aiManager()->divingPoint(), &point);
}

TEST(CAIWander, ObeyingFishWaitForTheFirstDecisionThenFollowItEveryFrame)
{
    WanderWorld world;
    FakeController controller;
    CFish& fish = world.MakeFish(kWalker, {0, 0, 0});
    Join(fish, &controller, AI_MODE::GROUP);
    world.driver().AdvanceTime(5.0f);
    EXPECT_EQ(Walker(fish).currentState, Lumaro_WalkChild::STATE::MOVABLE); // no decision yet

    // This row draws only MOVE, so SIT can come from nowhere but the board. A single frame is
    // enough, because an obeying fish does not wait for its own 2 s interval.
    controller.board = Board(ANIMAL_AI_STATE::SIT);
    world.driver().Step();
    EXPECT_EQ(Walker(fish).currentState, Lumaro_WalkChild::STATE::SIT);
    // The decision stands: a fish woken by something else rests again the next frame.
    Walker(fish).Wakeup();
    world.driver().Step();
    EXPECT_EQ(Walker(fish).currentState, Lumaro_WalkChild::STATE::SIT);
    controller.board = Board(ANIMAL_AI_STATE::MOVE);
    world.driver().Step();
    EXPECT_EQ(Walker(fish).currentState, Lumaro_WalkChild::STATE::MOVABLE);
}

TEST(CAIWander, AfterAJumpOutTheFishRejoinsTheControllerItDoveFromInItsMode)
{
    const AI_MODE modes[] = {AI_MODE::GROUP, AI_MODE::INDIVIDUAL};
    for (const AI_MODE mode : modes)
    {
        WanderWorld world;
        FakeController controller;
        CDivingPoint& point = world.AddDivingPoint({3, 0, 0});
        controller.board = Board(ANIMAL_AI_STATE::SWIM, &point);
        CFish& fish = world.MakeFish(kSwimmer, {0, 0, 0});
        Join(fish, &controller, mode);
        ASSERT_TRUE(world.RunUntilState(fish, STATE::SCHOOLING, 300)) << EnumName(mode);
        EXPECT_EQ(controller.removed, 1);
        EXPECT_TRUE(controller.children.empty());
        EXPECT_EQ(Wander(fish).controller(), &controller);

        // The jump-out puts the fish back on land and restarts the wander state.
        controller.board = Board(ANIMAL_AI_STATE::SIT);
        fish.transform().SetPosition({0, 0, 0});
        fish.aiManager()->ChangeState(STATE::WANDER);
        fish.SendStateMessage(AIStateMessage::START_AI_STATE, MakeGameMessageArgs(false));
        // One join comes from Join and the second from START_AI_STATE, which uses the remembered
        // controller and mode.
        EXPECT_EQ(controller.added, 2) << EnumName(mode);
        ASSERT_EQ(controller.children.size(), 1u);
        EXPECT_EQ(fish.aiManager()->currentAIMode(), mode);
        if (mode == AI_MODE::GROUP)
        {
            // It obeys the new decision.
            world.driver().AdvanceTime(6.0f);
            EXPECT_EQ(fish.aiManager()->GetCurrentState(), STATE::WANDER);
            EXPECT_EQ(Walker(fish).currentState, Lumaro_WalkChild::STATE::SIT);
        }
        else
        {
            // It keeps drawing its own behaviour and dives again.
            EXPECT_TRUE(world.RunUntilState(fish, STATE::DIVING, 100));
        }
    }
}

TEST(CAIWander, AFishWithoutAControllerLooksForItsLandingControllerFirst)
{
    struct Case
    {
        AIStateMessage message;
        GameMessageArgs args;
    };
    // Either message must start the search when no controller is remembered, and the fish then
    // joins in GROUP mode.
    const Case cases[] = {
        {AIStateMessage::START_AI_STATE, MakeGameMessageArgs(false)},
        {AIStateMessage::MAP_EXPANDED, EmptyGameMessageArgs()},
    };
    for (const Case& c : cases)
    {
        WanderWorld world;
        FakeController landing;
        world.AddLandingController(landing);
        CFish& fish = world.MakeFish(kWalker, {0, 0, 0});
        fish.aiManager()->ChangeState(STATE::WANDER);
        fish.SendStateMessage(c.message, c.args);
        EXPECT_EQ(Wander(fish).controller(), &landing) << EnumName(c.message);
        EXPECT_EQ(fish.aiManager()->currentAIMode(), AI_MODE::GROUP);
        EXPECT_EQ(fish.aiManager()->aiMasterController(), &landing);
        EXPECT_EQ(landing.children.size(), 1u);
    }
}

TEST(CAIWander, AFishWhoseKeptControllerWasDestroyedLooksForANewOne)
{
    WanderWorld world;
    FakeController landing;
    world.AddLandingController(landing);
    // A real controller is needed because it has a game object to destroy; FakeController has
    // none.
    Lumaro_WalkController& walk = MakeWalkController({5, 0, 5});
    CFish& fish = world.MakeFish(kWalker, {5, 0, 5});
    Join(fish, &walk, AI_MODE::GROUP);
    fish.aiManager()->ChangeState(STATE::SCHOOLING);
    lumar::GameObject::Destroy(&walk.gameObject());
    // The frame lets the destruction take effect before the fish wanders again, so the remembered
    // controller is really gone when START_AI_STATE looks at it.
    world.driver().Step();

    fish.aiManager()->ChangeState(STATE::WANDER);
    fish.SendStateMessage(AIStateMessage::START_AI_STATE, MakeGameMessageArgs(false));
    EXPECT_EQ(Wander(fish).controller(), &landing);
    EXPECT_EQ(landing.children.size(), 1u);
}

// Unlike START_AI_STATE, this message does not keep a controller that is still alive: the fish
// leaves the old one and joins the one found in the set.
TEST(CAIWander, MapExpandedMovesTheFishToTheControllerOfTheGrownMap)
{
    WanderWorld world;
    FakeController old;
    FakeController grown;
    world.AddLandingController(grown);
    CFish& fish = world.MakeFish(kWalker, {0, 0, 0});
    Join(fish, &old, AI_MODE::GROUP);
    fish.SendStateMessage(AIStateMessage::MAP_EXPANDED, EmptyGameMessageArgs());
    EXPECT_TRUE(old.children.empty());
    EXPECT_EQ(old.removed, 1);
    EXPECT_EQ(grown.children.size(), 1u);
    EXPECT_EQ(Wander(fish).controller(), &grown);
}

TEST(CAIWander, MessagesReachTheWalkChildOfARealController)
{
    WanderWorld world;
    Lumaro_WalkController& walk = MakeWalkController({5, 0, 5});
    // The fish starts far outside the controller's area, which spans 1 to 9 on x and z, so the
    // position check below passes only if the message moved it.
    CFish& fish = world.MakeFish(kWalker, {-15, 0, -15});
    Join(fish, &walk, AI_MODE::GROUP);
    EXPECT_EQ(Walker(fish).spawner(), &walk);
    EXPECT_EQ(walk.GetChildCount(kWalker), 1);

    fish.SendStateMessage(AIStateMessage::FORCE_MOVE_TO_RANDOM_POSITION, EmptyGameMessageArgs());
    const glm::vec3 at = fish.transform().position();
    EXPECT_LE(std::abs(at.x - 5.0f), 4.0f);
    EXPECT_LE(std::abs(at.z - 5.0f), 4.0f);

    fish.SendStateMessage(AIStateMessage::ON_TOUCH_HEART, EmptyGameMessageArgs());
    EXPECT_FLOAT_EQ(Agent(fish).speed(), 2.0f * Lumaro_WalkChild::SURPRISE_SPEED);

    fish.SendStateMessage(AIStateMessage::REMOVE_FROM_CONTROLLER, EmptyGameMessageArgs());
    EXPECT_EQ(walk.GetChildCount(kWalker), 0);
    // An explicit removal clears the remembered controller, whereas leaving to dive keeps it.
    EXPECT_EQ(Wander(fish).controller(), nullptr);
    EXPECT_TRUE(Agent(fish).isStopped());
}

TEST(CAIWander, ExitStopsTheWalkChildButKeepsTheFishInItsController)
{
    WanderWorld world;
    Lumaro_WalkController& walk = MakeWalkController({5, 0, 5});
    CFish& fish = world.MakeFish(kWalker, {5, 0, 5});
    Join(fish, &walk, AI_MODE::GROUP);
    world.driver().Step(3);
    // The agent is set moving at a speed that is not the row's, so the checks after the state
    // change prove that exit stopped it and restored the speed of 2.
    Agent(fish).SetIsStopped(false);
    Agent(fish).SetSpeed(7.0f);
    fish.aiManager()->ChangeState(STATE::SCHOOLING);
    EXPECT_TRUE(Agent(fish).isStopped());
    EXPECT_EQ(Agent(fish).speed(), 2.0f);
    EXPECT_EQ(walk.GetChildCount(kWalker), 1);
    EXPECT_EQ(Wander(fish).controller(), &walk);
    // Its walking routines have stopped: the fish stands still (the ground fix may settle it a hair).
    const glm::vec3 at = fish.transform().position();
    // 20 frames are 2 s, in which a fish still walking at 2 units per second would cover about 4
    // units.
    world.driver().Step(20);
    EXPECT_LT(glm::distance(fish.transform().position(), at), 1e-3f);
}

TEST(CAIWander, MalformedMessagesAreDroppedWithALogLine)
{
    WanderWorld world;
    FakeController controller;
    CFish& fish = world.MakeFish(kWalker, {0, 0, 0});
    Join(fish, &controller, AI_MODE::GROUP);
    lumar::testing::LogCapture log;
    // One payload is empty and the other holds the wrong type. Each is sent with both messages, so
    // every message name must be logged twice, and the fish must stay in the controller it joined
    // once.
    const GameMessageArgs bad[] = {EmptyGameMessageArgs(), MakeGameMessageArgs(42)};
    for (const GameMessageArgs& args : bad)
    {
        fish.SendStateMessage(AIStateMessage::MOVE_TO_OTHER_CONTROLLER, args);
        fish.SendStateMessage(AIStateMessage::START_AI_STATE, args);
    }
    EXPECT_EQ(Wander(fish).controller(), &controller);
    EXPECT_EQ(controller.added, 1);
    EXPECT_EQ(log.Count(lumar::LogLevel::Error, "MOVE_TO_OTHER_CONTROLLER"), 2);
    EXPECT_EQ(log.Count(lumar::LogLevel::Error, "START_AI_STATE"), 2);
}

} // namespace
} // namespace ExpansionMap
