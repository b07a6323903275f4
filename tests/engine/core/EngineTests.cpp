/*
 * Runs whole engine loops and checks option parsing, frame counts, exit codes and pacing. Scenes
 * are registered with SceneManager before Run, which loads the start scene, steps the frames and
 * shuts the world down, so results are read afterwards from counters, Time and the return value.
 * The last tests measure real time and use wide limits to tell a paced loop from an unpaced one.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"

using namespace lumar;

namespace
{
class QuitAtFrame : public Component
{
public:
    explicit QuitAtFrame(int f) : frame(f) {}
    void Update() override
    {
        if (Time::frameCount() == frame)
            Application::Quit(3);
    }
    void OnApplicationQuit() override { ++quitCalls; }
    int frame;
    // Static, because the component goes away with its world before Run returns and the test reads
    // the count after that. A test has to reset it first.
    static inline int quitCalls = 0;
};

// The pointers lead into the strings of args, so args must outlive the result and stay unchanged.
// No closing null pointer is added; callers pass the size as the count.
std::vector<char*> Argv(std::vector<std::string>& args)
{
    std::vector<char*> argv;
    for (auto& a : args)
        argv.push_back(a.data());
    return argv;
}
} // namespace

TEST(Engine, ParsesLoopOptionsAndKeepsTheRest)
{
    // The second --frames has a value that isn't a number, so it goes to the remaining arguments
    // together with that value, and the 120 read earlier stays.
    std::vector<std::string> args{"lumar", "--headless", "--frames", "120",      "--fixed-delta",
                                  "0.5",   "--set",      "k=v",      "--frames", "oops"};
    auto argv = Argv(args);
    EngineOptions o = Engine::ParseOptions(static_cast<int>(argv.size()), argv.data());
    EXPECT_TRUE(o.headless);
    EXPECT_EQ(o.frames, 120);
    EXPECT_FLOAT_EQ(o.fixedDelta, 0.5f);
    EXPECT_EQ(o.startScene, 0);
    EXPECT_EQ(o.args, (std::vector<std::string>{"--set", "k=v", "--frames", "oops"}));
}

TEST(Engine, RunLoadsStartSceneAndStepsTheRequestedFrames)
{
    int frames = 0;
    SceneManager::Register("engine-test-start", 0, [&](Scene&) { GameObject::Create("Start"); });
    Engine engine;
    engine.AddFrameHook(FramePhase::EndFrame, [&] { ++frames; });
    EngineOptions o;
    o.headless = true;
    o.frames = 5;
    o.fixedDelta = 0.25f;
    EXPECT_EQ(engine.Run(o), 0);
    EXPECT_EQ(frames, 5);
    // Five steps of 0.25 s; binary floating point holds 0.25 exactly, so the sum gathers no error.
    EXPECT_DOUBLE_EQ(Time::timeAsDouble(), 1.25);
    EXPECT_EQ(SceneManager::GetActiveScene(), nullptr) << "Run shuts the world down at the end";
}

TEST(Engine, QuitFromAComponentEndsTheLoopWithItsExitCode)
{
    SceneManager::Register("engine-test-quit", 0,
                           [](Scene&) { GameObject::Create("Q")->AddComponent<QuitAtFrame>(4); });
    QuitAtFrame::quitCalls = 0;
    Engine engine;
    EngineOptions o;
    o.headless = true;
    o.fixedDelta = 0.01f;
    // A backstop: if the quit at frame 4 failed, the loop would still end, and the exit code check
    // would report it.
    o.frames = 100;
    EXPECT_EQ(engine.Run(o), 3);
    EXPECT_EQ(QuitAtFrame::quitCalls, 1);
}

namespace
{
// Seconds that Run takes for `frames` frames at a target of four frames per second.
double RunSecondsAtFourFramesPerSecond(bool headless, float fixedDelta, int frames)
{
    Engine engine;
    engine.SetTargetFrameRate(4);
    EngineOptions o;
    o.headless = headless;
    o.fixedDelta = fixedDelta;
    o.frames = frames;
    o.startScene = 9999; // none: only the loop is timed
    const auto start = std::chrono::steady_clock::now();
    engine.Run(o);
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}
} // namespace

// Three frames have two gaps of 0.25 s between them, hence the half second. The fixedDelta of 0
// selects measured time.
TEST(Engine, RunsOfMeasuredTimePaceToTheTargetFrameRateWindowedOrHeadless)
{
    // Paced, three frames at 4 fps take at least half a second.
    for (const bool headless : {false, true})
        EXPECT_GE(RunSecondsAtFourFramesPerSecond(headless, 0.0f, 3), 0.5) << "headless " << headless;
}

// Eight frames have seven gaps, 7 * 0.25 = 1.75 s when paced; the limit of 1.0 lies well below
// that and still leaves a slow machine some room.
TEST(Engine, RunsOfFixedDeltasStepWithoutPacing)
{
    // Paced, eight frames at 4 fps would take at least 1.75 seconds.
    for (const bool headless : {false, true})
        EXPECT_LT(RunSecondsAtFourFramesPerSecond(headless, 0.25f, 8), 1.0) << "headless " << headless;
}
