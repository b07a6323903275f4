/*
 * Drives CStateManager with states that write each callback to a shared journal, so that the order
 * of calls can be compared as a list of strings. States are added under enum keys after initialize
 * has chosen where they live: as components on the machine's own object, or on child objects of
 * their own. change_state then exits the current state and enters the next, and the tests follow
 * this through routines, nested changes, unknown keys and messages.
 */
#include "game/frame/CStateManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/TestDriver.h"
#include "engine/core/Transform.h"

namespace ExpansionMap
{

enum class PAGE_STATE
{
    MAINTENANCE = 0,
    UPDATE = 1,
    CONNECTION = 2,
    LOGIN = 3,
};
enum class OTHER
{
    // Has the same number as PAGE_STATE::LOGIN, so only the enumeration tells the two keys apart.
    THREE = 3,
};

// Gives the keys their text, which the tests see as child object names and message names. A
// specialisation has to stand in a namespace that encloses its template, so it cannot go into the
// unnamed namespace below.
template <> struct EnumNames<PAGE_STATE>
{
    static constexpr std::array<std::pair<PAGE_STATE, std::string_view>, 4> kNames{{
        {PAGE_STATE::MAINTENANCE, "MAINTENANCE"},
        {PAGE_STATE::UPDATE, "UPDATE"},
        {PAGE_STATE::CONNECTION, "CONNECTION"},
        {PAGE_STATE::LOGIN, "LOGIN"},
    }};
};

namespace
{

// The static list outlives a single test, which is why SetUp clears it.
std::vector<std::string>& Journal()
{
    static std::vector<std::string> journal;
    return journal;
}

// A state that journals its calls and runs a routine while it is active.
class JournalState : public lumar::Component, public IState
{
public:
    void on_enter() override
    {
        Journal().push_back("enter:" + label);
        // The routine is started before the hook runs, so a change made inside the hook leaves a
        // state whose routine already exists.
        StartCoroutine(Tick());
        if (onEnter)
        {
            onEnter();
        }
    }
    void on_exit() override { Journal().push_back("exit:" + label); }
    void on_message(const StateKey& message, const GameMessageArgs& args) override
    {
        Journal().push_back("message:" + label + ":" + message.name());
    }

    // Never finishes by itself; ticks stops rising only when the routine is stopped from outside.
    lumar::Routine Tick()
    {
        while (true)
        {
            ++ticks;
            co_await lumar::NextFrame{};
        }
    }

    std::string label;
    int ticks = 0;
    // Optional hook, empty by default. It lets a test act in the middle of a change, after the
    // entry is journalled.
    std::function<void()> onEnter;
};

class CStateManagerTests : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Journal().clear();
        object = lumar::GameObject::Create("Page");
        machine = &object->AddComponent<CStateManager>();
    }

    // The label is set after add has returned. This works because add does not enter the state;
    // on_enter would otherwise journal an empty label.
    JournalState& Add(PAGE_STATE key, const std::string& label)
    {
        JournalState& state = machine->add<JournalState>(key);
        state.label = label;
        return state;
    }

    lumar::TestDriver driver;
    lumar::GameObject* object = nullptr;
    CStateManager* machine = nullptr;
};

TEST_F(CStateManagerTests, ChangeExitsTheOldStateBeforeEnteringTheNewAndTracksThePreviousKey)
{
    machine->initialize(STATE_OBJECT_TYPE::ATTACH_TO_SINGLE_OBJECT);
    JournalState& maintenance = Add(PAGE_STATE::MAINTENANCE, "maintenance");
    JournalState& update = Add(PAGE_STATE::UPDATE, "update");
    Add(PAGE_STATE::LOGIN, "login");
    // Adding a state leaves it disabled and the machine without a current key until the first
    // change_state.
    EXPECT_FALSE(maintenance.enabled());
    EXPECT_TRUE(machine->get_current_state_type().empty());

    machine->change_state(PAGE_STATE::MAINTENANCE);
    machine->change_state(PAGE_STATE::UPDATE);
    machine->change_state(PAGE_STATE::LOGIN);
    // The first change has nothing to exit, so the list opens with an enter, and every later exit
    // comes before the matching enter.
    EXPECT_EQ(Journal(), (std::vector<std::string>{"enter:maintenance", "exit:maintenance", "enter:update",
                                                   "exit:update", "enter:login"}));
    EXPECT_TRUE(machine->get_prev_state_type().Is(PAGE_STATE::UPDATE));
    EXPECT_TRUE(machine->is_current_state(PAGE_STATE::LOGIN));
    EXPECT_FALSE(update.enabled());
}

TEST_F(CStateManagerTests, KeysCompareByEnumerationAndValue)
{
    machine->initialize(STATE_OBJECT_TYPE::ATTACH_TO_SINGLE_OBJECT);
    Add(PAGE_STATE::LOGIN, "login");
    machine->change_state(PAGE_STATE::LOGIN);
    EXPECT_TRUE(machine->is_current_state(StateKey(PAGE_STATE::LOGIN)));
    // Both keys hold the number 3; comparing numbers alone would wrongly match here.
    EXPECT_FALSE(machine->is_current_state(OTHER::THREE));
    EXPECT_FALSE(machine->is_current_state(PAGE_STATE::MAINTENANCE));
}

TEST_F(CStateManagerTests, LeavingAStateOnASingleObjectStopsItsRoutines)
{
    machine->initialize(STATE_OBJECT_TYPE::ATTACH_TO_SINGLE_OBJECT);
    JournalState& first = Add(PAGE_STATE::MAINTENANCE, "first");
    Add(PAGE_STATE::UPDATE, "second");
    machine->change_state(PAGE_STATE::MAINTENANCE);
    driver.Step(3);
    const int ticksWhileActive = first.ticks;
    // A lower bound, since a first tick made when the routine starts would bring the count above
    // the three steps.
    EXPECT_GE(ticksWhileActive, 3);
    machine->change_state(PAGE_STATE::UPDATE);
    driver.Step(3);
    // The object itself stays active in this mode, so the routine ends because the state was left,
    // not because its object was switched off.
    EXPECT_EQ(first.ticks, ticksWhileActive);
}

TEST_F(CStateManagerTests, NewObjectStatesLiveOnChildrenNamedAfterTheirKeyAndAreSwitchedByActivation)
{
    machine->initialize(STATE_OBJECT_TYPE::CREATE_NEW_OBJECT);
    JournalState& login = Add(PAGE_STATE::LOGIN, "login");
    JournalState& update = Add(PAGE_STATE::UPDATE, "update");
    // The name comes from the kNames entry of the key, not from the label.
    EXPECT_EQ(login.gameObject().name(), "LOGIN");
    EXPECT_EQ(login.transform().parent(), &object->transform());
    EXPECT_FALSE(login.gameObject().activeSelf());
    machine->change_state(PAGE_STATE::LOGIN);
    EXPECT_TRUE(login.gameObject().activeSelf());
    machine->change_state(PAGE_STATE::UPDATE);
    EXPECT_FALSE(login.gameObject().activeSelf());
    EXPECT_TRUE(update.gameObject().activeSelf());
}

TEST_F(CStateManagerTests, ChangeInsideOnEnterRunsCompletelyInsideTheOuterChange)
{
    machine->initialize(STATE_OBJECT_TYPE::ATTACH_TO_SINGLE_OBJECT);
    JournalState& maintenance = Add(PAGE_STATE::MAINTENANCE, "maintenance");
    Add(PAGE_STATE::UPDATE, "update");
    // The inner change runs while the outer change_state is still inside on_enter. For it to exit
    // maintenance, the machine must already hold maintenance as current before calling on_enter,
    // and the outer call must not overwrite the current or previous key once on_enter returns.
    maintenance.onEnter = [this] { machine->change_state(PAGE_STATE::UPDATE); };
    machine->change_state(PAGE_STATE::MAINTENANCE);
    EXPECT_EQ(Journal(), (std::vector<std::string>{"enter:maintenance", "exit:maintenance", "enter:update"}));
    EXPECT_TRUE(machine->is_current_state(PAGE_STATE::UPDATE));
    EXPECT_TRUE(machine->get_prev_state_type().Is(PAGE_STATE::MAINTENANCE));
}

TEST_F(CStateManagerTests, ChangeToAKeyNeverAddedLeavesTheMachineAsItWas)
{
    machine->initialize(STATE_OBJECT_TYPE::ATTACH_TO_SINGLE_OBJECT);
    JournalState& login = Add(PAGE_STATE::LOGIN, "login");
    machine->change_state(PAGE_STATE::LOGIN);
    // Drops "enter:login", so that an empty journal proves the failed change called neither
    // on_exit nor on_enter.
    Journal().clear();
    // CONNECTION is a valid enumerator with a name, but no state was added for it.
    machine->change_state(PAGE_STATE::CONNECTION);
    EXPECT_TRUE(Journal().empty());
    EXPECT_TRUE(machine->is_current_state(PAGE_STATE::LOGIN));
    EXPECT_EQ(machine->get_current_state(), &login);
    EXPECT_TRUE(login.enabled());
}

TEST_F(CStateManagerTests, MessagesReachTheCurrentStateOnly)
{
    machine->initialize(STATE_OBJECT_TYPE::ATTACH_TO_SINGLE_OBJECT);
    machine->send_state_message(PAGE_STATE::LOGIN, EmptyGameMessageArgs()); // before any state: dropped
    Add(PAGE_STATE::MAINTENANCE, "maintenance");
    Add(PAGE_STATE::LOGIN, "login");
    machine->change_state(PAGE_STATE::LOGIN);
    Journal().clear();
    // The key is the message here, not an address: the current state receives it whatever its
    // value. The journal entry holds the state's label first and then the message's name.
    machine->send_state_message(PAGE_STATE::LOGIN, EmptyGameMessageArgs());
    EXPECT_EQ(Journal(), (std::vector<std::string>{"message:login:LOGIN"}));
}

} // namespace
} // namespace ExpansionMap
