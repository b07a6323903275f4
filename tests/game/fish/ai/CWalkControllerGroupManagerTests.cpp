/*
 * Drives CWalkControllerGroupManager second by second and checks which fish it asks which
 * controller to move. A test hands it a list of controllers through RestartManagement, advances
 * the clock and compares the log of calls with the expected one. CountingController answers with
 * fixed head counts and writes down each request without moving a fish, so its counts stay the
 * same however many ticks run. The last test uses real walk controllers and fish instead, where a
 * move does change the counts.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "game/fish/ai/CFish.h"
#include "game/fish/ai/CFishAIStateManager.h"
#include "game/fish/ai/CWalkControllerGroupManager.h"
#include "game/fish/ai/IController.h"
#include "game/fish/ai/flock/Lumaro_ControllerBase.h"
#include "game/fish/ai/flock/Lumaro_WalkChild.h"
#include "game/fish/ai/flock/Lumaro_WalkController.h"
#include "game/frame/CStateManager.h"
#include "game/frame/IState.h"
#include "game/tables/RefFishAIProperty.h"
#include "tests/game/fish/ai/AIControllerFixture.h"

namespace ExpansionMap
{
namespace
{
using namespace AIControllerTest;

// A controller with set head counts per species that records what the group tick asks of it.
class CountingController : public lumar::Component, public IController
{
public:
    struct Move
    {
        int tick;
        std::string target;
        int refFishIdx;
        int quantity;
    };

    void AddChild(IChild*) override {}
    void RemoveChild(IChild*) override {}
    bool IsAddChild(lumar::GameObject&) override { return false; }
    bool Exists(int refFishIdx) const override { return GetChildCount(refFishIdx) > 0; }
    int GetChildCount(int refFishIdx) const override
    {
        const auto it = counts.find(refFishIdx);
        return it != counts.end() ? it->second : 0;
    }
    // The species at or over their deployment threshold, like the flock base.
    std::vector<int> GetOverflowFishes() const override
    {
        // Species come out in ascending idx order, the order of the map. Each idx in counts needs
        // a property row, since the result of Find is dereferenced. With a threshold of 2, a count
        // of 2 is already overflow.
        std::vector<int> overflow;
        for (const auto& [idx, count] : counts)
            if (count >= RefFishAIProperty::Find(idx)->deployment_threshold)
                overflow.push_back(idx);
        return overflow;
    }
    void MoveChildrenTo(IController* target, int refFishIdx, int quantity) override
    {
        moves->push_back({*tick, target->GetGameObject()->name(), refFishIdx, quantity});
    }
    const std::vector<IChild*>& GetRoamerList() const override { return none_; }
    lumar::GameObject* GetGameObject() override { return &gameObject(); }
    void UpdateAIBehaviour(int currentTickSec) override
    {
        updates->push_back(name() + "@" + std::to_string(currentTickSec));
        // The debug text is shared: what a controller leaves stays until the next tick starts.
        debugAtUpdate->push_back(Lumaro_ControllerBase::aiDebugMsg);
        // The name left behind is seen by the next controller of the same tick. That shows the
        // text is emptied once per tick and not before each controller.
        Lumaro_ControllerBase::aiDebugMsg += name();
    }
    std::shared_ptr<const CFishAIBlackboard> GetCurrentAIBehaviour(int) const override { return nullptr; }
    FISH_FAMILY_TYPE GetFamilyType() const override { return FISH_FAMILY_TYPE::None; }
    const std::vector<FISH_FAMILY_TYPE>* GetExcludeFamilyTypes() const override { return &exclude; }
    bool IsFixedController() const override { return false; }

    std::map<int, int> counts;
    std::vector<FISH_FAMILY_TYPE> exclude;
    // The logs are shared by the controllers of a test, so one vector keeps the order of calls
    // across them.
    std::shared_ptr<std::vector<Move>> moves;
    std::shared_ptr<std::vector<std::string>> updates;
    std::shared_ptr<std::vector<std::string>> debugAtUpdate;
    // Points at the manager's own counter, so a move is logged with the second in which it was
    // asked for. It has to be set before MoveChildrenTo runs, which dereferences it.
    const int* tick = nullptr;

private:
    std::vector<IChild*> none_;
};

// Stands in for the wander state's hand-over: leaves the old controller and joins the given one.
class HandOver : public lumar::Component, public IState
{
public:
    void on_enter() override {}
    void on_exit() override {}
    void on_message(const StateKey& message, const GameMessageArgs& args) override
    {
        if (!message.Is(AIStateMessage::MOVE_TO_OTHER_CONTROLLER))
            return;
        auto* walker = GetComponent<Lumaro_WalkChild>();
        // The fish leaves its old controller before it joins the new one, so it is not counted in
        // both. The pointer is null until a test or a first hand-over sets it.
        if (controller != nullptr)
            controller->RemoveChild(walker);
        controller = GetGameMessageArg<IController*>(args, 0);
        mode = GetGameMessageArg<AI_MODE>(args, 1);
        controller->AddChild(walker);
    }

    IController* controller = nullptr;
    AI_MODE mode = AI_MODE::INDIVIDUAL;
};

class CWalkControllerGroupManagerTest : public ::testing::Test
{
protected:
    // Each call makes a new game object, even when the name was used before. Controllers of
    // earlier cases may still exist but are out of play, because the manager works over the list
    // last given to RestartManagement.
    CountingController& Controller(const std::string& name, std::map<int, int> counts,
                                   std::vector<FISH_FAMILY_TYPE> exclude = {})
    {
        auto& c = lumar::GameObject::Create(name)->AddComponent<CountingController>();
        c.counts = std::move(counts);
        c.exclude = std::move(exclude);
        c.moves = moves;
        c.updates = updates;
        c.debugAtUpdate = debug;
        c.tick = &manager.currentTickSec;
        return c;
    }

    // Runs the tick for `seconds` whole seconds (and a little, so the last one is in).
    void Run(float seconds) { world.driver().AdvanceTime(seconds + 0.05f); }

    // Members are built in this order: the world comes first, so it is in place when the manager's
    // game object is created.
    AIWorld world;
    CWalkControllerGroupManager& manager =
        lumar::GameObject::Create("WalkControllers")->AddComponent<CWalkControllerGroupManager>();
    std::shared_ptr<std::vector<CountingController::Move>> moves =
        std::make_shared<std::vector<CountingController::Move>>();
    std::shared_ptr<std::vector<std::string>> updates = std::make_shared<std::vector<std::string>>();
    std::shared_ptr<std::vector<std::string>> debug = std::make_shared<std::vector<std::string>>();
};

// Lets EXPECT_EQ compare whole vectors of moves; PrintTo below makes a mismatch readable.
bool operator==(const CountingController::Move& a, const CountingController::Move& b)
{
    return a.tick == b.tick && a.target == b.target && a.refFishIdx == b.refFishIdx &&
           a.quantity == b.quantity;
}

void PrintTo(const CountingController::Move& m, std::ostream* os)
{
    *os << "{tick " << m.tick << ", to " << m.target << ", idx " << m.refFishIdx << ", " << m.quantity << "}";
}

TEST_F(CWalkControllerGroupManagerTest, EverySecondEachControllerDrawsItsDecisionsInListOrder)
{
    auto& a = Controller("A", {});
    auto& b = Controller("B", {});
    Lumaro_ControllerBase::aiDebugMsg = "old";
    manager.RestartManagement({&b, &a});
    // Time adds up across calls: 0.9 here and 2.05 from Run make 2.95 seconds, so ticks 1 and 2
    // fire and a third does not.
    world.driver().AdvanceTime(0.9f);
    EXPECT_TRUE(updates->empty()) << "nothing before the first second";
    Run(2.0f);
    EXPECT_EQ(*updates, (std::vector<std::string>{"B@1", "A@1", "B@2", "A@2"}));
    // The shared debug text is emptied at the start of each tick.
    EXPECT_EQ(*debug, (std::vector<std::string>{"", "B", "", "B"}));
    EXPECT_EQ(manager.currentTickSec, 2);

    // A restart counts from 0 again over the new list only.
    updates->clear();
    manager.RestartManagement({&a});
    EXPECT_EQ(manager.currentTickSec, 0);
    Run(1.0f);
    EXPECT_EQ(*updates, std::vector<std::string>{"A@1"});
}

TEST_F(CWalkControllerGroupManagerTest, ACrowdedSpeciesIsSpreadAtItsGroupChangeFrequency)
{
    // A holds 4 of the species (threshold 2), B none: half of A's 4 go to B when the tick matches.
    struct Case
    {
        int idx;
        const char* what;
        std::vector<int> ticks; // seconds of 1..4 at which 2 fish move
    };
    // A frequency of 2 moves fish in the seconds divisible by 2, -1 acts like 1, and 0 turns the
    // spreading off. Each matching second moves 2 fish again, because A still reports 4 after a
    // move that was merely recorded.
    const Case cases[] = {
        {kEverySecond, "frequency 1", {1, 2, 3, 4}},
        {kMinusOne, "frequency -1", {1, 2, 3, 4}},
        {kEveryOther, "frequency 2", {2, 4}},
        {kNever, "frequency 0", {}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        // The log is shared by all cases and has to be emptied, or moves of the case before would
        // be compared here too.
        moves->clear();
        auto& a = Controller("A", {{c.idx, 4}});
        auto& b = Controller("B", {});
        manager.RestartManagement({&a, &b});
        Run(4.0f);
        std::vector<CountingController::Move> expected;
        for (int tick : c.ticks)
            expected.push_back({tick, "B", c.idx, 2});
        EXPECT_EQ(*moves, expected);
    }
}

TEST_F(CWalkControllerGroupManagerTest, TheTargetIsTheFirstAllowedControllerBelowTheThreshold)
{
    using F = FISH_FAMILY_TYPE;
    struct Case
    {
        const char* what;
        std::map<int, int> b, c; // head counts in B and C (A holds 4 of the species)
        std::vector<F> aExcludes, bExcludes, cExcludes;
        int idx;
        std::vector<std::pair<std::string, int>> moved; // (target, fish) in tick order
    };
    const std::vector<F> mustelids{F::Mustelid};
    using Moved = std::vector<std::pair<std::string, int>>;
    const Moved toB{{"B", 2}}, toC{{"C", 2}}, nobody;
    // After the name come the counts in B and C, the exclusions of A, B and C, the species and the
    // expected moves. kEverySecond has threshold 2 and group size 3. In the first case A holds 4
    // and gives half; B holds 1, which is below 2, and the two holders are fewer than 3, so B gets
    // 2 fish.
    const Case cases[] = {
        {"the first below the threshold", {{kEverySecond, 1}}, {}, {}, {}, {}, kEverySecond, toB},
        // B at the threshold is crowded itself and sends half of its 2 on as well.
        {"a full one is passed over",
         {{kEverySecond, 2}},
         {},
         {},
         {},
         {},
         kEverySecond,
         {{"C", 2}, {"C", 1}}},
        {"an excluding one is passed over", {}, {}, {}, mustelids, {}, kEverySecond, toC},
        {"when all exclude, all are candidates", {}, {}, mustelids, mustelids, mustelids, kEverySecond, toB},
        {"none below the threshold", {{kEverySecond, 2}}, {}, {}, {}, mustelids, kEverySecond, nobody},
        // Group size 3: A, B and C already hold it, so B gets no more.
        {"the species is in enough groups",
         {{kEverySecond, 1}},
         {{kEverySecond, 1}},
         {},
         {},
         {},
         kEverySecond,
         nobody},
        {"an excluding holder does not count",
         {{kEverySecond, 1}},
         {{kEverySecond, 1}},
         {},
         {},
         mustelids,
         kEverySecond,
         toB},
        // Group size 1: A alone reaches it.
        {"a group size of one keeps it together", {}, {}, {}, {}, {}, kCrowded, nobody},
        // 10 % of 4 is 0.4 fish.
        {"a transfer rounding to 0 moves nobody", {}, {}, {}, {}, {}, kTrickle, nobody},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        moves->clear();
        // A's own 4 fish keep it above the threshold, so even when every controller is a candidate
        // it can't be the target and the choice falls to B.
        auto& a = Controller("A", {{c.idx, 4}}, c.aExcludes);
        auto& b = Controller("B", c.b, c.bExcludes);
        auto& cc = Controller("C", c.c, c.cExcludes);
        manager.RestartManagement({&a, &b, &cc});
        Run(1.0f);
        std::vector<CountingController::Move> expected;
        for (const auto& [target, quantity] : c.moved)
            expected.push_back({1, target, c.idx, quantity});
        EXPECT_EQ(*moves, expected);
    }
}

TEST_F(CWalkControllerGroupManagerTest, TheTransferIsTheRatioOfTheHeadCountTruncated)
{
    struct Case
    {
        int idx, count, moved;
    };
    // 50 %: 5 -> 2, 7 -> 3; 10 %: 19 -> 1, 20 -> 2, 30 -> 3 (exact whole percents, not float products).
    const Case cases[] = {
        {kEverySecond, 5, 2}, {kEverySecond, 7, 3}, {kTrickle, 19, 1}, {kTrickle, 20, 2}, {kTrickle, 30, 3}};
    // The share is cut, not rounded: half of 7 is 3.5 and gives 3, a tenth of 19 is 1.9 and gives
    // 1. At 20 the tenth reaches 2 exactly.
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::to_string(c.idx) + " x " + std::to_string(c.count));
        moves->clear();
        auto& a = Controller("A", {{c.idx, c.count}});
        auto& b = Controller("B", {});
        manager.RestartManagement({&a, &b});
        Run(1.0f);
        EXPECT_EQ(*moves, (std::vector<CountingController::Move>{{1, "B", c.idx, c.moved}}));
    }
}

TEST_F(CWalkControllerGroupManagerTest, SpreadFishChangeWalkControllersThroughTheirBehaviourMachine)
{
    // The return type is spelled out because the lambda would otherwise drop the reference and
    // return the controller by value.
    auto make = [](const std::string& name) -> Lumaro_WalkController&
    {
        auto& c = lumar::GameObject::Create(name)->AddComponent<Lumaro_WalkController>();
        c.isChangeRandomWaypoint = false;
        return c;
    };
    Lumaro_WalkController& crowded = make("Crowded");
    Lumaro_WalkController& empty = make("Empty");
    std::vector<HandOver*> states;
    for (int i = 0; i < 4; ++i)
    {
        lumar::GameObject& fish = world.MakeWalker(kEverySecond);
        // The order matters: the machine has to exist before a state can be added to it, and the
        // state has to be entered before a message can reach it.
        fish.GetComponent<CFish>()->AddAIManager();
        CFishAIStateManager* machine = fish.GetComponent<CFish>()->aiManager();
        states.push_back(&machine->stateManager()->add<HandOver>(FISH_AI_STATE::WANDER));
        machine->ChangeState(FISH_AI_STATE::WANDER);
        // The hand-over has to know which controller to leave. Left null, the fish would join the
        // new one without being removed from Crowded, and both would count it.
        states.back()->controller = &crowded;
        crowded.AddChild(fish.GetComponent<Lumaro_WalkChild>());
    }
    manager.RestartManagement({&crowded, &empty});
    // Second 1: half of the four move, the first in joining order; then both hold the threshold
    // and nobody moves again.
    Run(3.0f);
    EXPECT_EQ(crowded.GetChildCount(kEverySecond), 2);
    EXPECT_EQ(empty.GetChildCount(kEverySecond), 2);
    // After the setup this pointer changes in on_message alone, so the new value shows that the
    // move went through the fish's own machine and not by one controller passing its children
    // straight to the other.
    EXPECT_EQ(states[0]->controller, &empty);
    EXPECT_EQ(states[1]->controller, &empty);
    EXPECT_EQ(states[2]->controller, &crowded);
    EXPECT_EQ(states[0]->mode, AI_MODE::GROUP);
}

} // namespace
} // namespace ExpansionMap
