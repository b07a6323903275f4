/*
 * Runs coroutines on a Host component and checks in which frame each kind of wait lets them go on,
 * how nested routines hand over, and what ends them. The routines write marks through pointers to
 * the test's locals, and the test steps the driver and compares. Two parameterised suites run one
 * body each over a table, of waits and of ways to stop. The Invoke test covers delayed calls on
 * the same kind of host.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/core/TestDriver.h"
#include "engine/core/Time.h"
#include "tests/support/LogCapture.h"

using namespace lumar;

namespace
{
// Its journal mixes the host's own callbacks with entries written by routines, which shows where
// in the frame a routine resumes.
class Host : public Component
{
public:
    void Update() override { journal.push_back("Update"); }
    void LateUpdate() override { journal.push_back("LateUpdate"); }
    std::vector<std::string> journal;
};

// Sets `flag` when destroyed: shows whether a routine's frame was torn down.
struct Sentinel
{
    bool* flag;
    ~Sentinel() { *flag = true; }
};

Routine WaitSecondsThenMark(float seconds, int* resumedFrame)
{
    co_await WaitForSeconds{seconds};
    *resumedFrame = Time::frameCount();
}

Routine WaitRealtimeThenMark(float seconds, int* resumedFrame)
{
    co_await WaitForSecondsRealtime{seconds};
    *resumedFrame = Time::frameCount();
}

Routine Forever(bool* destroyed, int* ticks)
{
    // Lives in the coroutine frame. The loop below never ends, so its destructor can run only when
    // the frame itself is destroyed.
    Sentinel s{destroyed};
    while (true)
    {
        co_await NextFrame{};
        // Comes after the wait, so it counts resumptions; starting the routine leaves it at 0.
        ++*ticks;
    }
}

Routine Inner(std::vector<std::string>* j)
{
    j->push_back("inner start");
    co_await NextFrame{};
    j->push_back("inner end");
}

Routine Outer(std::vector<std::string>* j)
{
    j->push_back("outer start");
    // Awaiting a Routine runs it at once up to its first wait, and this body goes on in the same
    // frame in which the inner one finishes.
    co_await Inner(j);
    j->push_back("outer after inner");
    co_await NextFrame{};
    j->push_back("outer end");
}

Routine Throws(bool* after)
{
    co_await NextFrame{};
    throw std::runtime_error("routine failed");
    *after = true;
}
} // namespace

struct WaitCase
{
    const char* name;
    // Builds the routine for a case; the pointer is where it stores the frame in which it resumed.
    std::function<Routine(int*)> make;
    float timeScale;
    int expectedFrame; // frame in which the routine resumes; -1: never within 30 frames
};

class RoutineWaits : public ::testing::TestWithParam<WaitCase>
{
};

// Frames are 0.1 s; routines start during frame 1.
TEST_P(RoutineWaits, ResumeInTheExpectedFrame)
{
    const WaitCase& c = GetParam();
    // Left untouched if the routine never resumes, which is the result expected of the frozen
    // case.
    int resumed = -1;
    TestDriver driver(0.1f);
    auto& host = GameObject::Create("Host")->AddComponent<Host>();
    driver.Step();
    Time::SetTimeScale(c.timeScale);
    host.StartCoroutine(c.make(&resumed));
    // Thirty frames are 3 s, well past the latest resumption in the table, frame 11.
    driver.Step(30);
    EXPECT_EQ(resumed, c.expectedFrame);
}

namespace
{
Routine UntilFlag(int* frame)
{
    // The predicate is asked during the frame loop, so the routine resumes in the very frame in
    // which the condition first holds, frame 4.
    co_await WaitUntil{[] { return Time::frameCount() >= 4; }};
    *frame = Time::frameCount();
}
Routine WhileEarly(int* frame)
{
    co_await WaitWhile{[] { return Time::frameCount() < 6; }};
    *frame = Time::frameCount();
}
Routine OneFrame(int* frame)
{
    co_await NextFrame{};
    *frame = Time::frameCount();
}
} // namespace

// The numbers count from frame 1. At full speed 0.5 s takes five frames of 0.1 s, giving frame 6.
// At half speed a frame adds 0.05 s, so it takes ten, giving frame 11. Realtime still adds 0.1 s a
// frame at scale 0 and gives 6 again.
INSTANTIATE_TEST_SUITE_P(
    Kinds, RoutineWaits,
    ::testing::Values(
        WaitCase{"NextFrame", OneFrame, 1.0f, 2},
        WaitCase{"GameSeconds", [](int* f) { return WaitSecondsThenMark(0.5f, f); }, 1.0f, 6},
        WaitCase{"ZeroSecondsWaitsAFrame", [](int* f) { return WaitSecondsThenMark(0.0f, f); }, 1.0f, 2},
        WaitCase{"GameSecondsAtHalfSpeed", [](int* f) { return WaitSecondsThenMark(0.5f, f); }, 0.5f, 11},
        WaitCase{"GameSecondsFrozenAtScaleZero", [](int* f) { return WaitSecondsThenMark(0.5f, f); }, 0.0f,
                 -1},
        WaitCase{"RealtimeIgnoresScaleZero", [](int* f) { return WaitRealtimeThenMark(0.5f, f); }, 0.0f, 6},
        WaitCase{"Until", UntilFlag, 1.0f, 4}, WaitCase{"While", WhileEarly, 1.0f, 6}),
    [](const ::testing::TestParamInfo<WaitCase>& p) { return std::string(p.param.name); });

TEST(Routine, RunsSynchronouslyToFirstWaitAndResumesAfterUpdate)
{
    TestDriver driver;
    auto& host = GameObject::Create("Host")->AddComponent<Host>();
    driver.Step();
    host.journal.clear();
    // The host comes in as a parameter because parameters are copied into the coroutine frame,
    // while captures stay in the lambda object.
    auto body = [](Host* h) -> Routine
    {
        h->journal.push_back("routine 1");
        co_await NextFrame{};
        h->journal.push_back("routine 2");
        co_await WaitForEndOfFrame{};
        h->journal.push_back("end of frame");
    };
    host.StartCoroutine(body(&host));
    EXPECT_EQ(host.journal, (std::vector<std::string>{"routine 1"}));
    driver.Step();
    // The routine resumes between Update and LateUpdate, and the wait for the end of the frame is
    // over within the same step.
    EXPECT_EQ(host.journal,
              (std::vector<std::string>{"routine 1", "Update", "routine 2", "LateUpdate", "end of frame"}));
}

TEST(Routine, NestedRoutineRunsToCompletionBeforeTheOuterGoesOn)
{
    std::vector<std::string> j;
    TestDriver driver;
    auto& host = GameObject::Create("Host")->AddComponent<Host>();
    RoutineHandle h = host.StartCoroutine(Outer(&j));
    EXPECT_EQ(j, (std::vector<std::string>{"outer start", "inner start"}));
    driver.Step();
    // One step brings both the inner end and the outer's next line, so returning from a nested
    // routine costs no extra frame.
    EXPECT_EQ(j, (std::vector<std::string>{"outer start", "inner start", "inner end", "outer after inner"}));
    EXPECT_TRUE(h.isRunning());
    driver.Step();
    EXPECT_EQ(j.back(), "outer end");
    EXPECT_FALSE(h.isRunning());
}

// Each level waits its own way: the wait that holds the routine is always the innermost one.
TEST(Routine, NestedTimedWaitsHoldTheRoutineInTurn)
{
    std::vector<std::pair<std::string, int>> marks;
    TestDriver driver(0.1f);
    auto& host = GameObject::Create("Host")->AddComponent<Host>();
    driver.Step();
    auto inner = [](decltype(marks)* m) -> Routine
    {
        co_await WaitForSeconds{0.25f};
        m->emplace_back("inner", Time::frameCount());
        co_await NextFrame{};
        m->emplace_back("inner again", Time::frameCount());
    };
    // The capture lives in this lambda object and not in the coroutine frame, so the object has to
    // stay in scope while the routine may still use it.
    auto outer = [inner](decltype(marks)* m) -> Routine
    {
        co_await inner(m);
        co_await WaitForSeconds{0.5f};
        m->emplace_back("outer", Time::frameCount());
    };
    host.StartCoroutine(outer(&marks));
    driver.Step(15);
    // Starting in frame 1, 0.25 s needs three frames of 0.1 s and ends in frame 4. One more frame
    // gives 5, and 0.5 s from there takes five frames, giving 10.
    EXPECT_EQ(marks, (decltype(marks){{"inner", 4}, {"inner again", 5}, {"outer", 10}}));
}

// Once its owner is destroyed a routine's wait predicate is not asked again.
TEST(Routine, ADestroyedOwnersPredicateIsNotAskedAgain)
{
    int asked = 0;
    bool resumed = false;
    TestDriver driver;
    auto& host = GameObject::Create("Host")->AddComponent<Host>();
    auto body = [](int* count, bool* done) -> Routine
    {
        // The limit of 100 is never reached in this test, so the routine is still waiting when its
        // owner is destroyed.
        co_await WaitUntil{[count] { return ++*count > 100; }};
        *done = true;
    };
    host.StartCoroutine(body(&asked, &resumed));
    driver.Step(2);
    EXPECT_EQ(asked, 2);
    GameObject::Destroy(&host.gameObject());
    driver.Step(3);
    EXPECT_EQ(asked, 2);
    EXPECT_FALSE(resumed);
}

struct StopCase
{
    const char* name;
    // Gets both the host and the handle so that all cases share one signature; only StopCoroutine
    // uses the handle.
    std::function<void(Host&, RoutineHandle)> stop;
};

class RoutineStops : public ::testing::TestWithParam<StopCase>
{
};

TEST_P(RoutineStops, EndTheRoutineAndFreeItsFrame)
{
    bool destroyed = false;
    int ticks = 0;
    TestDriver driver;
    auto& host = GameObject::Create("Host")->AddComponent<Host>();
    RoutineHandle h = host.StartCoroutine(Forever(&destroyed, &ticks));
    driver.Step(2);
    // Shows that the routine was really running, without which the unchanged count below would
    // prove nothing.
    EXPECT_EQ(ticks, 2);
    GetParam().stop(host, h);
    // In the DestroyObject case the host is gone after these steps, so the checks below use only
    // the handle and the locals.
    driver.Step(3);
    EXPECT_EQ(ticks, 2);
    EXPECT_TRUE(destroyed);
    EXPECT_FALSE(h.isRunning());
}

INSTANTIATE_TEST_SUITE_P(
    Ways, RoutineStops,
    ::testing::Values(
        StopCase{"StopCoroutine", [](Host& c, RoutineHandle h) { c.StopCoroutine(h); }},
        StopCase{"StopAll", [](Host& c, RoutineHandle) { c.StopAllCoroutines(); }},
        StopCase{"DisableComponent", [](Host& c, RoutineHandle) { c.SetEnabled(false); }},
        StopCase{"DeactivateObject", [](Host& c, RoutineHandle) { c.gameObject().SetActive(false); }},
        StopCase{"DestroyObject", [](Host& c, RoutineHandle) { GameObject::Destroy(&c.gameObject()); }}),
    [](const ::testing::TestParamInfo<StopCase>& p) { return std::string(p.param.name); });

TEST(Routine, StartOnInactiveObjectDoesNotRun)
{
    bool destroyed = false;
    int ticks = 0;
    lumar::testing::LogCapture log;
    TestDriver driver;
    GameObject* go = GameObject::Create("Off");
    auto& host = go->AddComponent<Host>();
    go->SetActive(false);
    RoutineHandle h = host.StartCoroutine(Forever(&destroyed, &ticks));
    // A refused start returns an empty handle and logs a warning. The routine is not kept for
    // later either: activating the object afterwards does not run it.
    EXPECT_FALSE(h);
    go->SetActive(true);
    driver.Step(2);
    EXPECT_EQ(ticks, 0);
    EXPECT_EQ(log.Count(LogLevel::Warning, "StartCoroutine"), 1);
}

TEST(Routine, ExceptionEndsOnlyThatRoutineAndIsLogged)
{
    bool after = false;
    bool destroyed = false;
    int ticks = 0;
    lumar::testing::LogCapture log;
    TestDriver driver;
    auto& host = GameObject::Create("Host")->AddComponent<Host>();
    RoutineHandle bad = host.StartCoroutine(Throws(&after));
    host.StartCoroutine(Forever(&destroyed, &ticks));
    driver.Step(3);
    EXPECT_FALSE(bad.isRunning());
    EXPECT_FALSE(after);
    // The other routine on the same host ticks in all three frames, including the one in which its
    // neighbour throws.
    EXPECT_EQ(ticks, 3);
    EXPECT_EQ(log.Count(LogLevel::Exception, "routine failed"), 1);
}

TEST(Invoke, DelayedAndRepeatingCallsFollowGameTimeAndStopOnCancelOrDisable)
{
    int once = 0;
    int repeated = 0;
    TestDriver driver(0.1f);
    auto& host = GameObject::Create("Host")->AddComponent<Host>();
    // Not yet due after two frames (0.2 s), it runs in the third (0.3 s) and never again.
    host.Invoke([&] { ++once; }, 0.25f);
    host.InvokeRepeating([&] { ++repeated; }, 0.0f, 0.2f);
    EXPECT_TRUE(host.IsInvoking());
    driver.Step(2);
    EXPECT_EQ(once, 0);
    driver.Step(1);
    EXPECT_EQ(once, 1);
    driver.Step(10);
    EXPECT_EQ(once, 1);
    // Thirteen frames are 1.3 s, and calls due at 0, 0.2 and so on up to 1.2 s make seven. The
    // range leaves room for one that slips through float rounding.
    EXPECT_GE(repeated, 6);
    EXPECT_LE(repeated, 7);

    host.CancelInvoke();
    const int sofar = repeated;
    driver.Step(5);
    EXPECT_EQ(repeated, sofar);
    EXPECT_FALSE(host.IsInvoking());

    host.Invoke([&] { ++once; }, 0.1f);
    // Switching off and on again with no step between is enough to lose the pending call; enabling
    // does not bring it back.
    host.SetEnabled(false);
    host.SetEnabled(true);
    driver.Step(5);
    EXPECT_EQ(once, 1) << "disabling cancels pending calls";

    // At scale 0 game time stands still, so the delay of 0.1 s never runs out.
    Time::SetTimeScale(0.0f);
    host.Invoke([&] { ++once; }, 0.1f);
    driver.Step(5);
    EXPECT_EQ(once, 1) << "frozen game time";
}

namespace
{
Routine ThrowsInside()
{
    // Waiting first makes the exception come from a later frame's resumption and not from within
    // StartCoroutine.
    co_await NextFrame{};
    throw std::runtime_error("nested failure");
}

Routine WaitsOnFailingChild(bool* continued)
{
    co_await ThrowsInside();
    *continued = true;
}

Routine StopsItself(Host* host, int* steps)
{
    ++*steps;
    // Called while this very body is running, so it can't be cut off on the spot: it runs on to
    // the co_await and is not resumed from there.
    host->StopAllCoroutines();
    co_await NextFrame{};
    ++*steps;
}
} // namespace

TEST(Routine, ExceptionInNestedRoutineEndsTheOuterToo)
{
    bool continued = false;
    lumar::testing::LogCapture log;
    TestDriver driver;
    auto& host = GameObject::Create("Host")->AddComponent<Host>();
    RoutineHandle h = host.StartCoroutine(WaitsOnFailingChild(&continued));
    driver.Step(3);
    EXPECT_FALSE(continued);
    EXPECT_FALSE(h.isRunning());
    // Two routines end, but the exception is logged once, for the chain as a whole.
    EXPECT_EQ(log.Count(LogLevel::Exception, "nested failure"), 1);
}

TEST(Routine, RoutineThatStopsItselfEndsAtItsNextWait)
{
    int steps = 0;
    TestDriver driver;
    auto& host = GameObject::Create("Host")->AddComponent<Host>();
    RoutineHandle h = host.StartCoroutine(StopsItself(&host, &steps));
    EXPECT_EQ(steps, 1);
    // Already false when StartCoroutine returns, before any frame has been stepped.
    EXPECT_FALSE(h.isRunning());
    driver.Step(3);
    EXPECT_EQ(steps, 1);
}
