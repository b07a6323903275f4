/*
 * Checks the game clock against a stopwatch the test moves by hand and an engine driver that steps
 * frames. A server synchronisation sets the clock and Elapse moves the stopwatch, but CurrentTime
 * shows the new time only after a driver step or a direct call of CalculateCurrentTime. The clock
 * and its stopwatch source are static, so the fixture resets them around each test.
 */
#include <cstdint>

#include <gtest/gtest.h>

#include "engine/core/SceneManager.h"
#include "engine/core/TestDriver.h"
#include "game/userdata/ServerTime.h"

using ExpansionMap::ServerTime;
using lumar::compat::DateTime;
using lumar::compat::DateTimeKind;

namespace
{
// A stopwatch the test moves by hand.
class ServerTimeTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ServerTime::SetStopwatchSource([this] { return nanoseconds; });
        ServerTime::Reset();
    }
    void TearDown() override
    {
        ServerTime::Reset();
        // The source reads a member of this fixture through its pointer, so it must be gone before
        // the fixture is destroyed.
        ServerTime::SetStopwatchSource(nullptr);
    }

    // Fractions of a millisecond survive down to the nanosecond: 1.7 adds 1,700,000.
    void Elapse(double milliseconds) { nanoseconds += static_cast<int64_t>(milliseconds * 1'000'000.0); }

    static int64_t MillisecondsOfNow() { return ServerTime::CurrentTime().ToUnixMilliseconds(); }

    lumar::TestDriver driver;
    // The start is not zero, so a clock that took the raw reading for elapsed time would be 5,000
    // ms ahead.
    int64_t nanoseconds = 5'000'000'000;
};
} // namespace

TEST_F(ServerTimeTest, BeforeAnySynchronisationItIsTheLocalDeviceTime)
{
    EXPECT_FALSE(ServerTime::HasServerTime());
    const DateTime before = DateTime::Now();
    const DateTime now = ServerTime::CurrentTime();
    const DateTime after = DateTime::Now();
    EXPECT_EQ(now.Kind(), DateTimeKind::Local);
    EXPECT_GE(now, before);
    EXPECT_LE(now, after);

    // Neither a direct advance nor frames may make an unsynchronised clock claim server time.
    Elapse(10'000);
    ServerTime::CalculateCurrentTime();
    driver.Step(3);
    EXPECT_FALSE(ServerTime::HasServerTime());
}

TEST_F(ServerTimeTest, SynchronisedTimeAdvancesByTheStopwatchAtTheEndOfEachFrame)
{
    ServerTime::Instance().UpdateCurrentTimeFromServer(0);
    EXPECT_TRUE(ServerTime::HasServerTime());
    EXPECT_EQ(ServerTime::CurrentTime().Kind(), DateTimeKind::Utc);
    EXPECT_EQ(MillisecondsOfNow(), 0);

    Elapse(1500);
    EXPECT_EQ(MillisecondsOfNow(), 0) << "the clock moves only when it is advanced";
    driver.Step(1);
    EXPECT_EQ(MillisecondsOfNow(), 1500);
    EXPECT_EQ(ServerTime::CurrentTime().ToSortableText(), "1970-01-01T00:00:01Z");
}

TEST_F(ServerTimeTest, EachStepCarriesThePartOfAMillisecondToTheNext)
{
    ServerTime::Instance().UpdateCurrentTimeFromServer(1'000);
    for (int frame = 0; frame < 10; ++frame)
    {
        // Ten steps of 1.7 ms make 17 ms. Dropping the fraction at each step would give 1,010, and
        // rounding each step would give 1,020.
        Elapse(1.7);
        driver.Step(1);
    }
    EXPECT_EQ(MillisecondsOfNow(), 1'017);
}

TEST_F(ServerTimeTest, FramesOfAnyLengthAddUpToTheRealTimeToTheMillisecond)
{
    const struct
    {
        const char* name;
        int64_t framesPerSecond;
        int64_t seconds;
    } cases[] = {
        {"an hour at 60 fps", 60, 3'600},
        {"an hour at 144 fps", 144, 3'600},
        {"ten seconds of 0.1 ms headless frames", 10'000, 10},
    };
    for (const auto& c : cases)
    {
        ServerTime::Instance().UpdateCurrentTimeFromServer(0);
        const int64_t start = nanoseconds;
        for (int64_t frame = 1; frame <= c.framesPerSecond * c.seconds; ++frame)
        {
            // The reading is worked out from the frame number, not by adding a frame length,
            // because 1,000,000,000 / 144 is not whole. The last frame thus lands exactly on the
            // full second.
            nanoseconds = start + frame * 1'000'000'000 / c.framesPerSecond;
            ServerTime::CalculateCurrentTime();
        }
        EXPECT_EQ(MillisecondsOfNow(), c.seconds * 1'000) << c.name;
    }
}

TEST_F(ServerTimeTest, ASecondSynchronisationReplacesTheValueAndLeavesOneTimeLoop)
{
    ServerTime& clock = ServerTime::Instance();
    clock.UpdateCurrentTimeFromServer(1'000'000);
    const lumar::RoutineHandle first = clock.timeLoop();
    Elapse(250);
    driver.Step(1);
    EXPECT_EQ(MillisecondsOfNow(), 1'000'250);

    clock.UpdateCurrentTimeFromServer(2'000'000);
    const lumar::RoutineHandle second = clock.timeLoop();
    EXPECT_FALSE(first.isRunning());
    EXPECT_TRUE(second.isRunning());
    EXPECT_EQ(MillisecondsOfNow(), 2'000'000);
    Elapse(40);
    // The stopwatch moved once but two frames pass, so the second frame must add nothing to the 40
    // ms.
    driver.Step(2);
    EXPECT_EQ(MillisecondsOfNow(), 2'000'040);
    EXPECT_TRUE(second.isRunning());
}

TEST_F(ServerTimeTest, AnExplicitAdvanceAfterTheBackgroundCountsTheWholeTimeAway)
{
    ServerTime::Instance().UpdateCurrentTimeFromServer(0);
    driver.Step(1);
    // The 0.4 ms stays below a full millisecond and must not show in the result.
    Elapse(3'600'000.4);
    ServerTime::CalculateCurrentTime();
    EXPECT_EQ(MillisecondsOfNow(), 3'600'000);
}

TEST_F(ServerTimeTest, TheClockObjectSurvivesASceneLoad)
{
    lumar::SceneManager::Register("server_time_scene", -1, [](lumar::Scene&) {});
    ServerTime& clock = ServerTime::Instance();
    clock.UpdateCurrentTimeFromServer(0);
    ASSERT_TRUE(lumar::SceneManager::LoadScene("server_time_scene"));
    driver.Step(1);
    // The same address shows that the load kept the object and did not put a new one in its place.
    ASSERT_EQ(ServerTime::KeptInstance(), &clock);
    EXPECT_TRUE(clock.timeLoop().isRunning());
    Elapse(20);
    driver.Step(1);
    EXPECT_EQ(MillisecondsOfNow(), 20);
}

TEST(ServerTimeRulesTest, MillisecondsAfterTheEpoch)
{
    const DateTime day = ServerTime::GetTimeFromMilliSeconds(86'400'000);
    EXPECT_EQ(day, *DateTime::FromParts(1970, 1, 2, 0, 0, 0, DateTimeKind::Utc));
    EXPECT_EQ(day.Kind(), DateTimeKind::Utc);
    // A value beyond 32 bits must come back with its last 123 ms intact.
    EXPECT_EQ(ServerTime::GetTimeFromMilliSeconds(1'767'225'600'123LL).ToUnixMilliseconds(),
              1'767'225'600'123LL);
}
