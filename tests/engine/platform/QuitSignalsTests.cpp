/*
 * Raises real signals in the test process to check that QuitSignals notes them, that the next
 * Engine::Step turns the note into a quit request, and that a hangup ignored beforehand stays
 * ignored. Handlers and the noted signal belong to the process, so they are put back between
 * tests.
 */
#include "engine/platform/QuitSignals.h"

#include <csignal>
#include <cstring>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/Engine.h"

namespace lumar::platform
{
namespace
{

class QuitSignalsTest : public ::testing::TestWithParam<int>
{
protected:
    void TearDown() override
    {
        QuitSignals::Reset();
        std::signal(GetParam(), SIG_DFL);
    }
};

TEST_P(QuitSignalsTest, ASignalQuitsAtTheNextFrameWithExitCodeZero)
{
    QuitSignals::Reset();
    Engine engine;
    QuitSignals::AttachToEngine(engine);
    ASSERT_EQ(std::raise(GetParam()), 0);
    EXPECT_EQ(QuitSignals::received(), GetParam());
    EXPECT_FALSE(engine.quitRequested()) << "the handler only notes the signal";
    engine.Step(0.01f);
    EXPECT_TRUE(engine.quitRequested());
    EXPECT_EQ(engine.exitCode(), 0);
}

TEST(QuitSignalsNohupTest, AHangupIgnoredAtStartStaysIgnored)
{
    QuitSignals::Reset();
    // Has to come before AttachToEngine: this is the state nohup leaves a program in at its start.
    std::signal(SIGHUP, SIG_IGN);
    Engine engine;
    QuitSignals::AttachToEngine(engine);
    ASSERT_EQ(std::raise(SIGHUP), 0);
    engine.Step(0.01f);
    EXPECT_EQ(QuitSignals::received(), 0);
    EXPECT_FALSE(engine.quitRequested());
    // There is no fixture here to restore the handlers, so the test does it by hand.
    std::signal(SIGHUP, SIG_DFL);
    std::signal(SIGINT, SIG_DFL);
    std::signal(SIGTERM, SIG_DFL);
}

INSTANTIATE_TEST_SUITE_P(Signals, QuitSignalsTest, ::testing::Values(SIGINT, SIGTERM, SIGHUP),
                         [](const auto& instance) { return std::string(sigabbrev_np(instance.param)); });

} // namespace
} // namespace lumar::platform
