/*
 * Pins down the rules of a fish's state machine: the states it starts with, what a change does to
 * the state left and the state entered, when change handlers are told, and where group behaviour
 * comes from. Tests of the machine itself spawn a fish in a FishWorld and reach the machine
 * through aiManager(), while the static diving point lookups need no fish. Where entries and exits
 * are counted across changes, UseStandIns runs before the first ChangeState and the recording
 * components are then read from the fish's own game object.
 */
#include "game/fish/ai/CFishAIStateManager.h"

#include <gtest/gtest.h>

#include <string>
#include <typeinfo>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "game/fish/ai/CAIController.h"
#include "game/fish/ai/CFish.h"
#include "game/fish/ai/CFishAnimationPlayer.h"
#include "game/fish/ai/IController.h"
#include "tests/game/fish/ai/RecordingStates.h"
#include "game/fish/ai/states/CAIBreaching.h"
#include "game/fish/ai/states/CAIDiving.h"
#include "game/fish/ai/states/CAIFlying.h"
#include "game/fish/ai/states/CAIJumpOut.h"
#include "game/fish/ai/states/CAISchooling.h"
#include "game/fish/ai/states/CAIWander.h"
#include "game/frame/IState.h"
#include "game/frame/CStateManager.h"
#include "game/tables/RefFish.h"
#include "tests/game/fish/ai/FishAIFixture.h"

namespace ExpansionMap
{
namespace
{
using namespace FishAITest;

// A walk controller that has decided for one species only.
class OneSpeciesController final : public IController
{
public:
    explicit OneSpeciesController(int idx) : idx_(idx)
    {
        // The board is filled through a non-const pointer first, since board_ points to a const
        // blackboard that cannot be written later.
        auto board = std::make_shared<CFishAIBlackboard>();
        board->currentAIState = ANIMAL_AI_STATE::SIT;
        board_ = board;
    }
    std::shared_ptr<const CFishAIBlackboard> GetCurrentAIBehaviour(int refFishIdx) const override
    {
        // Each question is recorded before the answer is chosen, so a lookup answered with null is
        // listed too.
        asked.push_back(refFishIdx);
        return refFishIdx == idx_ ? board_ : nullptr;
    }
    // Mutable because the const lookup appends to it.
    mutable std::vector<int> asked;

    // The rest of the controller contract is not asked here.
    void AddChild(IChild*) override {}
    void RemoveChild(IChild*) override {}
    bool IsAddChild(lumar::GameObject&) override { return false; }
    bool Exists(int) const override { return false; }
    int GetChildCount(int) const override { return 0; }
    std::vector<int> GetOverflowFishes() const override { return {}; }
    void MoveChildrenTo(IController*, int, int) override {}
    const std::vector<IChild*>& GetRoamerList() const override { return roamers_; }
    lumar::GameObject* GetGameObject() override { return nullptr; }
    void UpdateAIBehaviour(int) override {}
    FISH_FAMILY_TYPE GetFamilyType() const override { return FISH_FAMILY_TYPE::None; }
    const std::vector<FISH_FAMILY_TYPE>* GetExcludeFamilyTypes() const override { return nullptr; }
    bool IsFixedController() const override { return false; }

private:
    // Stays empty; GetRoamerList returns a reference, so it needs a vector that outlives the call.
    std::vector<IChild*> roamers_;
    int idx_;
    std::shared_ptr<const CFishAIBlackboard> board_;
};

// Adds one to ticks each time it is resumed and does not end by itself. The counter is held by
// reference across the waits, so the caller's int must outlive the routine.
lumar::Routine Forever(int& ticks)
{
    while (true)
    {
        ++ticks;
        co_await lumar::NextFrame{};
    }
}

TEST(CFishAIStateManager, MakesSixDisabledStatesInKeyOrderAndItsPlayer)
{
    FishWorld world;
    CFish* fish = world.Spawn(kSeaFish);
    CFishAIStateManager* machine = fish->aiManager();
    ASSERT_NE(machine->stateManager(), nullptr);
    EXPECT_EQ(&machine->stateManager()->gameObject(), &fish->gameObject());
    EXPECT_EQ(machine->fish(), fish);
    EXPECT_EQ(machine->currentAIMode(), AI_MODE::INDIVIDUAL);
    EXPECT_EQ(machine->aiMasterController(), nullptr);

    const auto states = fish->gameObject().GetComponents<IState>();
    ASSERT_EQ(states.size(), 6u);
    // typeid compares the exact dynamic type, so a state of a class derived from the expected one
    // would fail here. The list follows the order in which GetComponents returns the states.
    const std::vector<const std::type_info*> order{&typeid(CAIWander),    &typeid(CAIDiving),
                                                   &typeid(CAISchooling), &typeid(CAIJumpOut),
                                                   &typeid(CAIFlying),    &typeid(CAIBreaching)};
    for (std::size_t i = 0; i < states.size(); ++i)
    {
        EXPECT_EQ(typeid(*states[i]), *order[i]) << i;
        // IState is only the state side of the object; the enabled flag is read from its Component
        // side, hence the cast.
        EXPECT_FALSE(dynamic_cast<lumar::Component*>(states[i])->enabled()) << i;
        // Only recording states know a manager and an entry count, so a state for which this cast
        // gives null skips both checks.
        if (const auto* standIn = dynamic_cast<RecordingState*>(states[i]))
        {
            EXPECT_EQ(standIn->manager(), machine) << i;
            EXPECT_EQ(standIn->enterCount(), 0) << i;
        }
    }
    ASSERT_NE(machine->animationPlayer(), nullptr);
    EXPECT_EQ(machine->animationPlayer()->refFish(), fish->refFish());
    EXPECT_NE(machine->animationPlayer()->animator(), nullptr);
}

TEST(CFishAIStateManager, StateKeysAreWanderUntilThereIsAState)
{
    FishWorld world;
    CFishAIStateManager* machine = world.Spawn(kSeaFish)->aiManager();
    struct Step
    {
        FISH_AI_STATE change;
        FISH_AI_STATE current;
        FISH_AI_STATE previous;
    };
    EXPECT_EQ(machine->GetCurrentState(), FISH_AI_STATE::WANDER);
    EXPECT_EQ(machine->GetPrevState(), FISH_AI_STATE::WANDER);
    // The rows run on one machine, so their order matters. The first change has nothing to
    // remember and previous stays WANDER; after that it is the current key of the row before, so
    // SCHOOLING then JUMPOUT gives SCHOOLING. Repeating JUMPOUT makes both keys JUMPOUT, which
    // shows that a change to the same state still moves the keys along.
    const Step steps[] = {
        {FISH_AI_STATE::SCHOOLING, FISH_AI_STATE::SCHOOLING, FISH_AI_STATE::WANDER}, // no previous yet
        {FISH_AI_STATE::JUMPOUT, FISH_AI_STATE::JUMPOUT, FISH_AI_STATE::SCHOOLING},
        {FISH_AI_STATE::JUMPOUT, FISH_AI_STATE::JUMPOUT, FISH_AI_STATE::JUMPOUT},
        {FISH_AI_STATE::BREACHING, FISH_AI_STATE::BREACHING, FISH_AI_STATE::JUMPOUT},
    };
    for (const Step& s : steps)
    {
        machine->ChangeState(s.change);
        EXPECT_EQ(machine->GetCurrentState(), s.current);
        EXPECT_EQ(machine->GetPrevState(), s.previous);
    }
}

TEST(CFishAIStateManager, OnlyTheCurrentStateIsEnabled)
{
    FishWorld world;
    CFish* fish = world.Spawn(kSeaFish);
    UseStandIns(*fish);
    fish->aiManager()->ChangeState(FISH_AI_STATE::JUMPOUT);
    fish->aiManager()->ChangeState(FISH_AI_STATE::FLYING);
    auto* jumpOut = fish->gameObject().GetComponent<RecordingJumpOut>();
    auto* flying = fish->gameObject().GetComponent<RecordingFlying>();
    EXPECT_FALSE(jumpOut->enabled());
    EXPECT_TRUE(flying->enabled());
    // The two changes make JUMPOUT enter and leave once, while FLYING has entered and not yet
    // left.
    EXPECT_EQ(jumpOut->enterCount(), 1);
    EXPECT_EQ(jumpOut->exitCount(), 1);
    EXPECT_EQ(flying->enterCount(), 1);
    EXPECT_EQ(flying->exitCount(), 0);
}

TEST(CFishAIStateManager, ChangingToTheCurrentStateRunsExitAndEntryAndStopsItsRoutines)
{
    FishWorld world;
    CFish* fish = world.Spawn(kSeaFish);
    UseStandIns(*fish);
    CFishAIStateManager* machine = fish->aiManager();
    machine->ChangeState(FISH_AI_STATE::SCHOOLING);
    auto* school = fish->gameObject().GetComponent<RecordingSchooling>();
    int ticks = 0;
    // The routine is started on the state component itself, as it is that state's own routines
    // that a change has to stop.
    const lumar::RoutineHandle routine = school->StartCoroutine(Forever(ticks));
    world.driver().Step(3);
    ASSERT_TRUE(routine.isRunning());
    const int before = ticks;

    // The same key again is a full change: exits go from 0 to 1 and entries from 1 to 2, and the
    // state ends up enabled.
    machine->ChangeState(FISH_AI_STATE::SCHOOLING);
    EXPECT_EQ(school->exitCount(), 1);
    EXPECT_EQ(school->enterCount(), 2);
    EXPECT_TRUE(school->enabled());
    EXPECT_FALSE(routine.isRunning());
    world.driver().Step(3);
    // Three more frames without a tick show that the routine really stopped, beyond what its
    // handle reports.
    EXPECT_EQ(ticks, before);
}

TEST(CFishAIStateManager, ChangeHandlersRunAfterEntryOncePerOwner)
{
    FishWorld world;
    CFishAIStateManager* machine = world.Spawn(kSeaFish)->aiManager();
    std::vector<std::string> told;
    // Only the addresses of a and b matter, as owner keys; their equal values play no part.
    const int a = 0;
    const int b = 0;
    machine->OnAddHandler_ChangeState(
        &a, [&] { told.push_back("a:" + std::string(EnumName(machine->GetCurrentState()))); });
    machine->OnAddHandler_ChangeState(&b, [&] { told.push_back("b"); });
    // Adding again keeps one registration, moved to the end.
    machine->OnAddHandler_ChangeState(
        &a, [&] { told.push_back("a2:" + std::string(EnumName(machine->GetCurrentState()))); });
    machine->ChangeState(FISH_AI_STATE::DIVING);
    // The key in "a2:DIVING" is read inside the handler, so it proves that the new state is
    // already current when handlers run. An "a:" entry would mean that the replaced handler was
    // still registered.
    EXPECT_EQ(told, (std::vector<std::string>{"b", "a2:DIVING"}));

    told.clear();
    machine->OnRemoveHander_ChagneState(&b);
    machine->OnRemoveHander_ChagneState(&b); // removing what is not there is harmless
    machine->ChangeState(FISH_AI_STATE::DIVING);
    EXPECT_EQ(told, (std::vector<std::string>{"a2:DIVING"}));
}

TEST(CFishAIStateManager, AHandlerMayRemoveItselfWhileBeingTold)
{
    FishWorld world;
    CFishAIStateManager* machine = world.Spawn(kSeaFish)->aiManager();
    int calls = 0;
    const int owner = 0;
    // The handler takes out its own registration while the machine is still telling its handlers,
    // so that pass has to tolerate the change. The second ChangeState then finds nobody to tell
    // and calls stays at 1.
    machine->OnAddHandler_ChangeState(&owner,
                                      [&]
                                      {
                                          ++calls;
                                          machine->OnRemoveHander_ChagneState(&owner);
                                      });
    machine->ChangeState(FISH_AI_STATE::WANDER);
    machine->ChangeState(FISH_AI_STATE::SCHOOLING);
    EXPECT_EQ(calls, 1);
}

TEST(CFishAIStateManager, MessagesBeforeTheFirstStateAreDropped)
{
    FishWorld world;
    CFish* fish = world.Spawn(kSeaFish);
    // The fish hangs under the tank, so moving the tank puts it at 40 on each axis. If the message
    // or the removal below acted on the fish without a state, its position would differ from that.
    world.tank().transform().SetPosition(glm::vec3(40.0f));
    fish->aiManager()->SendStateMessage(AIStateMessage::FORCE_MOVE_TO_RANDOM_POSITION,
                                        EmptyGameMessageArgs());
    fish->aiManager()->RemoveFromAIController();
    EXPECT_EQ(fish->transform().position(), glm::vec3(40.0f));
}

TEST(CFishAIStateManager, GroupBehaviourComesFromTheMasterControllerForTheFishSpecies)
{
    FishWorld world;
    CFishAIStateManager* machine = world.Spawn(kLandFish)->aiManager();
    EXPECT_EQ(machine->GetCurrentAIBehaviour(), nullptr);

    OneSpeciesController decided(kLandFish);
    machine->SetAIMode(AI_MODE::GROUP, &decided);
    const auto board = machine->GetCurrentAIBehaviour();
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(board->currentAIState, ANIMAL_AI_STATE::SIT);
    // Exactly one entry: the machine asked once, with its own fish's index, and neither the
    // earlier lookup in INDIVIDUAL mode nor SetAIMode asked this controller.
    EXPECT_EQ(decided.asked, std::vector<int>{kLandFish});

    // This controller has decided for the sea fish only, so the land fish gets null although a
    // master is set.
    OneSpeciesController undecided(kSeaFish);
    machine->SetAIMode(AI_MODE::GROUP, &undecided);
    EXPECT_EQ(machine->GetCurrentAIBehaviour(), nullptr);

    // Both controllers are locals declared after world and are destroyed before it; handing in
    // null replaces the pointer to them while they still exist.
    machine->SetAIMode(AI_MODE::INDIVIDUAL, nullptr);
    EXPECT_EQ(machine->currentAIMode(), AI_MODE::INDIVIDUAL);
    EXPECT_EQ(machine->GetCurrentAIBehaviour(), nullptr);
}

TEST(CFishAIStateManager, DivingPointLookupsGiveNothingWithoutAController)
{
    FishWorld world;
    EXPECT_EQ(CFishAIStateManager::GetRandomDivingPoint(), nullptr);
    EXPECT_EQ(CFishAIStateManager::GetDivingPoint("shore", FISH_FAMILY_TYPE::Seal, glm::vec3(0.0f)), nullptr);
    EXPECT_EQ(CFishAIStateManager::GetDivingPoint("shore", FISH_FAMILY_TYPE::Penguin, glm::vec3(0.0f)),
              nullptr);

    // The stand-in controller has no diving points either.
    auto* map = lumar::GameObject::Create("AIController");
    CAIController* controller = &map->AddComponent<CAIController>();
    // The lookups are static and take no controller, so one is offered to them through the world's
    // fishMap functions.
    world.fishMap.aiController = [controller] { return controller; };
    world.fishMap.expansionStep = [] { return 2; };
    EXPECT_EQ(CFishAIStateManager::GetRandomDivingPoint(), nullptr);
    EXPECT_EQ(CFishAIStateManager::GetDivingPoint("shore", FISH_FAMILY_TYPE::Seal, glm::vec3(0.0f)), nullptr);
}

TEST(CAIControllerStandIn, CreateLogsThatTheMapHasNoControllerYet)
{
    FishWorld world;
    auto* parent = lumar::GameObject::Create("Map");
    EXPECT_EQ(CAIController::Create(MAP_CODE::main, &parent->transform()), nullptr);
    // A null result must not leave a half-made child under the parent that was passed in.
    EXPECT_EQ(parent->transform().childCount(), 0);
}

} // namespace
} // namespace ExpansionMap
