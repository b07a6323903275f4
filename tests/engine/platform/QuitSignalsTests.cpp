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

INSTANTIATE_TEST_SUITE_P(Signals, QuitSignalsTest, ::testing::Values(SIGINT, SIGTERM, SIGHUP),
                         [](const auto& info) { return std::string(sigabbrev_np(info.param)); });

} // namespace
} // namespace lumar::platform
