// The second event bus: typed handlers keyed by the event's class, known by their method.

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "game/frame/EventManager.h"
#include "tests/support/LogCapture.h"

namespace ExpansionMap::TOVAN
{
namespace
{

// Spawned and Caught hold the same data, so only their class can decide which handlers the bus
// calls.
struct Spawned
{
    int idx = 0;
};
struct Caught
{
    int idx = 0;
};
struct Shape
{
    // A virtual member makes Shape polymorphic, so typeid on a Shape reference yields the class of
    // the object behind it. Without it, a Round sent as a Shape would be looked up as Shape.
    virtual ~Shape() = default;
    int size = 0;
};
struct Round : Shape
{
    int radius = 0;
};

struct Listener
{
    void OnSpawned(const Spawned& e) { seen.push_back(name + ":spawned " + std::to_string(e.idx)); }
    // Same event, different method: this gives the tests a second handler for Spawned that the bus
    // does not take for a repeat of OnSpawned.
    void OnSpawnedAgain(const Spawned& e) { seen.push_back(name + ":again " + std::to_string(e.idx)); }
    void OnCaught(const Caught& e) { seen.push_back(name + ":caught " + std::to_string(e.idx)); }
    void OnRound(const Round& e) { seen.push_back(name + ":round " + std::to_string(e.radius)); }
    void OnShape(const Shape&) { seen.push_back(name + ":shape"); }

    std::string name;
    // A reference, so that both listeners write into one list and the order across objects can be
    // checked.
    std::vector<std::string>& seen;
};

class EventManagerTests : public ::testing::Test
{
protected:
    // Several tests read log lines that the bus writes only while this flag is on.
    void SetUp() override { bus.isUseDebugLog = true; }

    EventManagerBase bus;
    std::vector<std::string> seen;
    Listener a{"a", seen};
    Listener b{"b", seen};
};

TEST_F(EventManagerTests, HandlersOfTheEventsClassRunInTheOrderAdded)
{
    bus.AddHandler<Spawned>({&a, &Listener::OnSpawned});
    bus.AddHandler<Spawned>({&b, &Listener::OnSpawnedAgain});
    bus.AddHandler<Caught>({&a, &Listener::OnCaught});
    lumar::testing::LogCapture log;
    bus.ExecuteEvent(Spawned{7});
    EXPECT_EQ(seen, (std::vector<std::string>{"a:spawned 7", "b:again 7"}));
    // The capture starts after the registrations, so this line comes from ExecuteEvent. The count
    // is 2 because the Caught handler belongs to another key.
    EXPECT_TRUE(log.Contains("[EventManager.AddHandler] event executed:Spawned, count:2"));
}

TEST_F(EventManagerTests, ASecondHandlerOfTheSameMethodIsRefusedEvenFromAnotherObject)
{
    bus.AddHandler<Spawned>({&a, &Listener::OnSpawned});
    lumar::testing::LogCapture log;
    // The object differs but the method pointer is equal, so the bus warns and keeps only the
    // first registration; b does not hear the event sent below.
    bus.AddHandler<Spawned>({&b, &Listener::OnSpawned});
    EXPECT_EQ(
        log.Count(lumar::LogLevel::Warning, "[EventManager.AddHandler]is already exist event : Spawned"), 1);
    bus.ExecuteEvent(Spawned{1});
    EXPECT_EQ(seen, (std::vector<std::string>{"a:spawned 1"}));
}

TEST_F(EventManagerTests, TheKeyIsTheRunTimeClassOfTheEvent)
{
    bus.AddHandler<Round>({&a, &Listener::OnRound});
    bus.AddHandler<Shape>({&a, &Listener::OnShape});
    Round round;
    round.radius = 3;
    const Shape& asShape = round;
    // The static type is Shape but the object is a Round, so only the Round handler runs. The
    // lookup does not go on to base classes, or OnShape would have added "a:shape".
    bus.ExecuteEvent(asShape);
    EXPECT_EQ(seen, (std::vector<std::string>{"a:round 3"}));
}

TEST_F(EventManagerTests, AHandlerRejectsAMissingOrForeignObject)
{
    EventManagerBase::EventHandler<Spawned> handler({&a, &Listener::OnSpawned});
    try
    {
        // The null check must fire even though the type matches. The try block is used so that the
        // message can be compared along with the exception type.
        handler.ExecuteEvent(nullptr, typeid(Spawned));
        ADD_FAILURE() << "a missing event was passed on";
    }
    catch (const std::invalid_argument& e)
    {
        EXPECT_STREQ(e.what(), "event is null");
    }
    const Caught caught{2};
    try
    {
        // Pointer and type agree with each other but not with the handler's own class, and the
        // message names both.
        handler.ExecuteEvent(&caught, typeid(Caught));
        ADD_FAILURE() << "a foreign event was passed on";
    }
    catch (const std::invalid_argument& e)
    {
        EXPECT_STREQ(
            e.what(),
            "[Caught] event doesn't matched with ExpansionMap::TOVAN::(anonymous namespace)::Spawned");
    }
    EXPECT_TRUE(seen.empty());
}

TEST_F(EventManagerTests, RemovingByMethodDropsEveryMatchAndTheEmptyEntry)
{
    bus.AddHandler<Spawned>({&a, &Listener::OnSpawned});
    bus.AddHandler<Spawned>({&a, &Listener::OnSpawnedAgain});
    lumar::testing::LogCapture log;
    bus.RemoveHandler<Spawned>({&b, &Listener::OnSpawned}); // the method decides, not the object
    EXPECT_TRUE(log.Contains("[EventManager.RemoveHandler] event removed: Spawned"));
    EXPECT_TRUE(bus.IsExist(typeid(Spawned)));
    // The call with b already took out a's OnSpawned. The class still has an entry because of
    // OnSpawnedAgain, so the error speaks of a missing handler, not of a missing event.
    bus.RemoveHandler<Spawned>({&a, &Listener::OnSpawned});
    EXPECT_EQ(
        log.Count(lumar::LogLevel::Error, "[EventManager.RemoveHandler]this event is not registered:Spawned"),
        1);
    bus.RemoveHandler<Spawned>({&a, &Listener::OnSpawnedAgain});
    EXPECT_FALSE(bus.IsExist(typeid(Spawned)));
    EXPECT_TRUE(log.Contains("[EventManager.IsExist]:False"));
    // With the last handler gone the entry is gone too, which leads to the other error, "none
    // event".
    bus.RemoveHandler<Spawned>({&a, &Listener::OnSpawned});
    EXPECT_EQ(log.Count(lumar::LogLevel::Error, "[EventManager.RemoveHandler]none event:Spawned"), 1);
    bus.ExecuteEvent(Spawned{4});
    EXPECT_TRUE(log.Contains(
        "[EventManager.ExecuteEvent]none Handler:ExpansionMap::TOVAN::(anonymous namespace)::Spawned"));
    EXPECT_TRUE(seen.empty());
}

TEST_F(EventManagerTests, AHandlerThatRemovesItselfStillLetsTheOthersOfThatCallRun)
{
    struct SelfRemover
    {
        void OnSpawned(const Spawned&)
        {
            // This changes the handler list while the bus is going through it. The listener a,
            // added later, must still receive event 5.
            bus->RemoveHandler<Spawned>({this, &SelfRemover::OnSpawned});
            ++calls;
        }
        // The pointer has to stay the first member, since remover{&bus} fills the members in order
        // and leaves calls at 0.
        EventManagerBase* bus;
        int calls = 0;
    } remover{&bus};
    bus.AddHandler<Spawned>({&remover, &SelfRemover::OnSpawned});
    bus.AddHandler<Spawned>({&a, &Listener::OnSpawned});
    bus.ExecuteEvent(Spawned{5});
    bus.ExecuteEvent(Spawned{6});
    EXPECT_EQ(remover.calls, 1);
    EXPECT_EQ(seen, (std::vector<std::string>{"a:spawned 5", "a:spawned 6"}));
}

TEST_F(EventManagerTests, RemoveAllDropsTheClassAndLogsOnlyWithDebugLogOn)
{
    bus.AddHandler<Spawned>({&a, &Listener::OnSpawned});
    bus.RemoveAllHandler(typeid(Spawned));
    EXPECT_FALSE(bus.IsExist(typeid(Spawned)));
    bus.isUseDebugLog = false;
    lumar::testing::LogCapture log;
    // The class has no entry by now, so this call and the send below both find nothing, and with
    // the flag off neither may log.
    bus.RemoveAllHandler(typeid(Spawned));
    bus.ExecuteEvent(Spawned{1});
    EXPECT_TRUE(log.entries().empty());
}

TEST(EventManagerInstance, IsOneBusForTheProcess)
{
    EXPECT_EQ(&EventManager::Instance(), &EventManager::Instance());
    // This reads state shared by the whole process, so a test that turned the flag on here without
    // resetting it would break this check.
    EXPECT_FALSE(EventManager::Instance().isUseDebugLog);
}

} // namespace
} // namespace ExpansionMap::TOVAN
