/*
 * Checks how a spawned fish is put together from its table rows and prefab, and how it passes work
 * on to its behaviour machine. The tests build a FishWorld, which supplies tables, models and
 * pools, spawn a fish by row index and read back rows, anchors, state or animation. The state set
 * just before, through aiManager() or StartAIController, decides which anchor or message is
 * expected. Tests of the starting behaviour build a new world for each case, so nothing recorded
 * in one case reaches the next.
 */
#include "game/fish/ai/CFish.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/fish/ai/CAIController.h"
#include "game/fish/ai/CFishAIStateManager.h"
#include "game/fish/ai/CFishAnimationPlayer.h"
#include "game/fish/ai/CFishResourceManager.h"
#include "tests/game/fish/ai/RecordingStates.h"
#include "game/fish/ai/states/CAIDiving.h"
#include "game/fish/ai/states/CAIWander.h"
#include "game/frame/IState.h"
#include "game/tables/RefFish.h"
#include "game/tables/RefFishAIProperty.h"
#include "game/tables/TableRandom.h"
#include "tests/game/fish/ai/FishAIFixture.h"
#include "tests/support/LogCapture.h"

namespace ExpansionMap
{
namespace
{
using namespace FishAITest;

TEST(CFish, CreateGivesALiveFishWithItsRowsAndMachine)
{
    FishWorld world;
    auto& pools = world.MakePools();
    auto* tank = lumar::GameObject::Create("Tank");
    CFish* fish = CFish::Create(pools, *RefFish::Find(kLandFish), &tank->transform());
    ASSERT_NE(fish, nullptr);
    EXPECT_EQ(fish->fishData().idx, kLandFish);
    EXPECT_EQ(fish->fishData().currentLocation, FISH_LOCATION::LAND);
    ASSERT_NE(fish->refFish(), nullptr);
    EXPECT_EQ(fish->refFish()->idx, kLandFish);
    ASSERT_NE(fish->refProperty(), nullptr);
    EXPECT_EQ(fish->refProperty()->idx, kLandFish);
    ASSERT_NE(fish->aiManager(), nullptr);
    EXPECT_NE(fish->aiManager()->animationPlayer(), nullptr);
    EXPECT_EQ(fish->transform().parent(), &tank->transform());
    EXPECT_TRUE(fish->gameObject().activeSelf());
    EXPECT_EQ(fish->gameObject().tag(), "Fish");
    const float scale = fish->transform().localScale().x;
    EXPECT_GE(scale, 0.8f);
    EXPECT_LE(scale, 1.2f);
    // One draw serves all three axes; three separate draws would distort the model and fail this
    // exact comparison.
    EXPECT_EQ(fish->transform().localScale(), glm::vec3(scale));
}

TEST(CFish, AFishWithoutAnAIRowTakesTheFirstRow)
{
    FishWorld world;
    // The property table has rows for idx 1 and 5, and the sea fish is neither, so refProperty()
    // is the table's first row instead of null.
    CFish* fish = world.Spawn(kSeaFish);
    ASSERT_NE(fish, nullptr);
    ASSERT_NE(fish->refProperty(), nullptr);
    EXPECT_EQ(fish->refProperty()->idx, 1);
}

TEST(CFish, AReusedObjectKeepsOneFishAndOneMachineAndGetsAFreshScale)
{
    FishWorld world;
    // A fixed seed gives the same eight scales on each run, so the comparison at the end can't
    // fail by chance.
    TableRandom::Seed(7);
    std::vector<float> scales;
    CFish* first = world.Spawn(kLandFish);
    ASSERT_NE(first, nullptr);
    CFishAIStateManager* machine = first->aiManager();
    lumar::GameObject* object = &first->gameObject();
    for (int i = 0; i < 8; ++i)
    {
        world.pools().Push(object, kLandFish);
        CFish* again = world.Spawn(kLandFish);
        ASSERT_EQ(&again->gameObject(), object);
        EXPECT_EQ(again, first);
        EXPECT_EQ(again->aiManager(), machine);
        scales.push_back(again->transform().localScale().x);
    }
    // After eight reuses each component must still exist once. If spawning added them without
    // looking for the existing ones, these counts would grow with every pass, and the states would
    // go past the six of one machine.
    EXPECT_EQ(object->GetComponents<CFish>().size(), 1u);
    EXPECT_EQ(object->GetComponents<CFishAIStateManager>().size(), 1u);
    EXPECT_EQ(object->GetComponents<CFishAnimationPlayer>().size(), 1u);
    EXPECT_EQ(object->GetComponents<IState>().size(), 6u);
    // Drawn anew on every spawn, not kept from the first.
    EXPECT_NE(std::count(scales.begin(), scales.end(), scales.front()), static_cast<long>(scales.size()));
}

TEST(CFish, DistancesFallBackToSevenWhenZeroOrLess)
{
    FishWorld world;
    struct Case
    {
        int fish;
        float target;
        float creation;
    };
    // The fish table holds 4.5 and 3.0 for the land fish, 0 and 0 for the sea fish, -1 and -2 for
    // the sky fish. A value has to be above zero to be used as authored.
    const Case cases[] = {
        {kLandFish, 4.5f, 3.0f}, // authored
        {kSeaFish, 7.0f, 7.0f},  // 0
        {kSkyFish, 7.0f, 7.0f},  // negative
    };
    for (const Case& c : cases)
    {
        CFish* fish = world.Spawn(c.fish);
        ASSERT_NE(fish, nullptr);
        EXPECT_FLOAT_EQ(fish->GetTargetDistance(), c.target) << c.fish;
        EXPECT_FLOAT_EQ(fish->GetCreationDistance(), c.creation) << c.fish;
    }
}

TEST(CFish, AnchorsAreFoundByNameAmongDescendantsAndFollowTheState)
{
    FishWorld world;
    CFish* fish = world.Spawn(kSeaFish);
    ASSERT_NE(fish, nullptr);
    struct Case
    {
        FISH_AI_STATE state;
        const char* bubble;
        const char* target;
    };
    // SCHOOLING is the one state here that takes the water pair. It stands between two states with
    // land anchors, so the switch is checked in both directions: a result kept from the first
    // lookup would fail on the second or third case.
    const Case cases[] = {
        {FISH_AI_STATE::WANDER, "anchor_bubble_land", "target_land"},
        {FISH_AI_STATE::SCHOOLING, "anchor_bubble_water", "target_water_01"},
        {FISH_AI_STATE::DIVING, "anchor_bubble_land", "target_land"},
        {FISH_AI_STATE::FLYING, "anchor_bubble_land", "target_land"},
        {FISH_AI_STATE::BREACHING, "anchor_bubble_land", "target_land"},
    };
    for (const Case& c : cases)
    {
        // The bubble anchors sit inside Body and the targets directly under the root, so the
        // lookup has to search the model at more than one depth.
        fish->aiManager()->ChangeState(c.state);
        ASSERT_NE(fish->GetTransformBubble(), nullptr);
        ASSERT_NE(fish->GetTransformTarget(), nullptr);
        EXPECT_EQ(fish->GetTransformBubble()->gameObject().name(), c.bubble) << EnumName(c.state);
        EXPECT_EQ(fish->GetTransformTarget()->gameObject().name(), c.target) << EnumName(c.state);
    }
}

TEST(CFish, BeforeAnyStateTheLandAnchorsAreUsedAndMissingAnchorsStayEmpty)
{
    FishWorld world;
    CFish* fish = world.Spawn(kSeaFish);
    ASSERT_NE(fish, nullptr);
    ASSERT_NE(fish->GetTransformBubble(), nullptr);
    EXPECT_EQ(fish->GetTransformBubble()->gameObject().name(), "anchor_bubble_land");

    // The plain model has a Body and nothing else under its root. The lookup gives null instead of
    // some other transform, both before a state is set and in SCHOOLING, so callers have to check
    // the result.
    CFish* plain = world.Spawn(kPlainFish);
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(plain->GetTransformBubble(), nullptr);
    EXPECT_EQ(plain->GetTransformTarget(), nullptr);
    plain->aiManager()->ChangeState(FISH_AI_STATE::SCHOOLING);
    EXPECT_EQ(plain->GetTransformBubble(), nullptr);
}

TEST(CFish, TheTargetAnchorLogsTheStateAsAWarning)
{
    FishWorld world;
    CFish* fish = world.Spawn(kSeaFish);
    fish->aiManager()->ChangeState(FISH_AI_STATE::SCHOOLING);
    // Capturing starts after the change of state, so that the count covers GetTransformTarget
    // alone.
    lumar::testing::LogCapture log;
    fish->GetTransformTarget();
    EXPECT_EQ(log.Count(lumar::LogLevel::Warning, "[STATE]: SCHOOLING"), 1);
}

TEST(CFish, StartAIControllerChoosesTheStateByInitialLocation)
{
    struct Case
    {
        int fish;
        bool random;
        FISH_AI_STATE state;
        std::optional<AIStateMessage> placement; // what the start asks of a sea or sky state
    };
    // With random false the fish enters its state and is sent nothing. With random true it also
    // gets one placement message, and whether it is a sea or a sky fish decides which.
    const Case cases[] = {
        {kSeaFish, false, FISH_AI_STATE::SCHOOLING, std::nullopt},
        {kSeaFish, true, FISH_AI_STATE::SCHOOLING, AIStateMessage::FORCE_MOVE_TO_STARTING_POSITION},
        {kSkyFish, false, FISH_AI_STATE::FLYING, std::nullopt},
        {kSkyFish, true, FISH_AI_STATE::FLYING, AIStateMessage::FORCE_MOVE_TO_RANDOM_POSITION},
    };
    for (const Case& c : cases)
    {
        FishWorld world;
        CFish* fish = world.Spawn(c.fish);
        ASSERT_NE(fish, nullptr);
        // The recorders have to be in the machine before StartAIController enters a state; added
        // later, they would miss both the enter and the message.
        UseStandIns(*fish);
        fish->StartAIController(c.random);
        EXPECT_EQ(fish->aiManager()->GetCurrentState(), c.state) << c.fish << " " << c.random;
        const RecordingState* state =
            c.state == FISH_AI_STATE::FLYING
                ? static_cast<const RecordingState*>(fish->gameObject().GetComponent<RecordingFlying>())
                : fish->gameObject().GetComponent<RecordingSchooling>();
        ASSERT_NE(state, nullptr);
        // The placement has to arrive as a message to the running state, not by entering that
        // state a second time.
        EXPECT_EQ(state->enterCount(), 1);
        if (c.placement)
        {
            ASSERT_EQ(state->messages().size(), 1u) << c.fish;
            EXPECT_TRUE(state->messages()[0].Is(*c.placement)) << c.fish;
        }
        else
        {
            EXPECT_TRUE(state->messages().empty()) << c.fish;
        }
    }

    // A land fish wanders; without a map there is no walk controller to place it, so it stays put.
    for (const bool random : {false, true})
    {
        FishWorld world;
        world.tank().transform().SetPosition(glm::vec3(100.0f, 50.0f, 100.0f));
        CFish* fish = world.Spawn(kLandFish);
        ASSERT_NE(fish, nullptr);
        fish->StartAIController(random);
        EXPECT_EQ(fish->aiManager()->GetCurrentState(), FISH_AI_STATE::WANDER);
        EXPECT_EQ(fish->transform().position(), glm::vec3(100.0f, 50.0f, 100.0f));
    }
}

TEST(CFish, WithoutAMapControllerDetermineWalkControllerLogsOnceAndChangesNothing)
{
    FishWorld world;
    CFish* fish = world.Spawn(kLandFish);
    fish->StartAIController(false);
    const glm::vec3 before = fish->transform().position();
    lumar::testing::LogCapture log;
    for (int i = 0; i < 3; ++i)
        fish->DetermineWalkController(true);
    // Once per process: an earlier test may have logged it already.
    EXPECT_LE(log.Count(lumar::LogLevel::Warning, "no AI controller"), 1);
    // Without a master controller the machine stays at INDIVIDUAL, although the same land fish is
    // put in GROUP mode as soon as the map has a controller.
    EXPECT_EQ(fish->aiManager()->currentAIMode(), AI_MODE::INDIVIDUAL);
    EXPECT_EQ(fish->aiManager()->aiMasterController(), nullptr);
    EXPECT_EQ(fish->transform().position(), before);
}

TEST(CFish, DetermineWalkControllerSetsTheModeByIndependence)
{
    struct Case
    {
        int fish;
        bool random;
        AI_MODE mode;
    };
    // The mode comes from the property row: the seal's row is marked independent, so it walks
    // alone, while the land fish's row is not, so it joins the group. The random flag changes
    // neither.
    const Case cases[] = {
        {kLandFish, false, AI_MODE::GROUP},
        {kLandFish, true, AI_MODE::GROUP},
        {kSealFish, false, AI_MODE::INDIVIDUAL},
        {kSealFish, true, AI_MODE::INDIVIDUAL},
    };
    for (const Case& c : cases)
    {
        FishWorld world;
        auto* map = lumar::GameObject::Create("AIController");
        CAIController* controller = &map->AddComponent<CAIController>();
        world.fishMap.aiController = [controller] { return controller; };
        world.tank().transform().SetPosition(glm::vec3(-50.0f));
        CFish* fish = world.Spawn(c.fish);
        fish->StartAIController(false);
        fish->DetermineWalkController(c.random);
        EXPECT_EQ(fish->aiManager()->currentAIMode(), c.mode) << c.fish << " " << c.random;
        // The map has no walk controller, so nothing places the fish.
        EXPECT_EQ(fish->transform().position(), glm::vec3(-50.0f)) << c.fish << " " << c.random;
    }
}

TEST(CFish, ForwardsReachTheMachine)
{
    FishWorld world;
    CFish* fish = world.Spawn(kSeaFish);
    fish->StartAIController(false);
    int told = 0;
    // The address of owner, not its value, is the key the handler is stored under, so removal has
    // to pass the same address.
    const int owner = 0;
    fish->OnAddHander_ChangeState(&owner, [&told] { ++told; });
    fish->aiManager()->ChangeState(FISH_AI_STATE::BREACHING);
    EXPECT_EQ(told, 1);
    // After the removal a further change leaves told at 1. The handler captures a local by
    // reference, so it must not stay registered beyond this test.
    fish->OnRemoveHander_ChangeState(&owner);
    fish->aiManager()->ChangeState(FISH_AI_STATE::SCHOOLING);
    EXPECT_EQ(told, 1);

    // The animation is chosen apart from the behaviour state: the machine is still in SCHOOLING
    // while the DIVING row of the animation table gives the clip "dive".
    fish->PlayAnimation(ANIMAL_AI_STATE::DIVING);
    EXPECT_EQ(fish->aiManager()->animationPlayer()->prevAnimationStateName(), "dive");
    EXPECT_EQ(fish->aiManager()->animationPlayer()->prevState(), ANIMAL_AI_STATE::DIVING);
    // A message the state does not handle is ignored.
    fish->SendStateMessage(AIStateMessage::ON_TOUCH_HEART, EmptyGameMessageArgs());
    fish->RemoveFromAIController();
    EXPECT_EQ(fish->aiManager()->GetCurrentState(), FISH_AI_STATE::SCHOOLING);
}

} // namespace
} // namespace ExpansionMap
