/*
 * Checks how messages pass the level filter and the on/off switch on their way to listeners, and
 * that spdlog's default logger takes the same path. Results are read through a listener added by
 * the test or through a LogCapture. Level and switch are shared by the whole process, so tests
 * that change them hold a LevelGuard.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include <spdlog/spdlog.h>

#include "engine/core/Log.h"
#include "tests/support/LogCapture.h"

using namespace lumar;

namespace
{
// Works from the destructor, so it also runs when an ASSERT leaves the test early. It sets fixed
// values, enabled and Info, and not whatever was in force before.
struct LevelGuard
{
    ~LevelGuard()
    {
        Log::SetEnabled(true);
        Log::SetLevel(LogLevel::Info);
    }
};
} // namespace

TEST(Log, ListenersSeeLevelAndTextUntilRemoved)
{
    std::vector<std::pair<LogLevel, std::string>> seen;
    const int id = Log::AddListener([&](LogLevel level, std::string_view text)
                                    { seen.emplace_back(level, std::string(text)); });
    Log::Warning("table {} has {} rows", "main_fish", 3);
    Log::Exception("Update of CFoo on 'Stone'", std::runtime_error("bad index"));
    // The listener holds a reference to a local, so it must be removed before the test returns.
    Log::RemoveListener(id);
    Log::Error("not seen");
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0], (std::pair<LogLevel, std::string>{LogLevel::Warning, "table main_fish has 3 rows"}));
    EXPECT_EQ(seen[1].first, LogLevel::Exception);
    // The context and the exception's what() text are joined with a colon and a space.
    EXPECT_EQ(seen[1].second, "Update of CFoo on 'Stone': bad index");
}

TEST(Log, ListenerThatLogsDoesNotRecurseAndThrowingListenerIsContained)
{
    int calls = 0;
    const int a = Log::AddListener(
        [&](LogLevel, std::string_view)
        {
            // Stays at 1 because the message logged below is not delivered to this listener again;
            // otherwise each call would cause another without end.
            ++calls;
            Log::Info("from inside a listener");
        });
    const int b =
        Log::AddListener([](LogLevel, std::string_view) { throw std::runtime_error("listener bug"); });
    lumar::testing::LogCapture capture;
    Log::Info("outer");
    Log::RemoveListener(a);
    Log::RemoveListener(b);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(capture.Count(LogLevel::Info, "outer"), 1);
}

TEST(Log, LevelFilterAndDisablingNeverHideExceptions)
{
    LevelGuard guard;
    lumar::testing::LogCapture capture;
    Log::SetLevel(LogLevel::Warning);
    Log::Info("dropped info");
    Log::Warning("kept warning");
    Log::SetEnabled(false);
    Log::Error("dropped error");
    try
    {
        // An int has no what() text, which is why the entry ends in "unknown exception".
        throw 42;
    }
    catch (...)
    {
        Log::CurrentException("Start of CBar");
    }
    // The warning meets the raised level, and the exception gets through even though logging is
    // switched off by then.
    ASSERT_EQ(capture.entries().size(), 2u);
    EXPECT_EQ(capture.entries()[0].text, "kept warning");
    EXPECT_EQ(capture.entries()[1].level, LogLevel::Exception);
    EXPECT_EQ(capture.entries()[1].text, "Start of CBar: unknown exception");
}

TEST(Log, MilestonesOutliveALevelRaisedByTheGameButNotDisabling)
{
    LevelGuard guard;
    lumar::testing::LogCapture capture;
    Log::SetLevel(LogLevel::Warning);
    Log::Info("dropped info");
    Log::Milestone("title screen reached");
    Log::SetEnabled(false);
    Log::Milestone("dropped milestone");
    ASSERT_EQ(capture.entries().size(), 1u);
    // A milestone is recorded as Info although the filter stands at Warning. Unlike an exception,
    // it is dropped when logging is disabled.
    EXPECT_EQ(capture.entries()[0].level, LogLevel::Info);
    EXPECT_EQ(capture.entries()[0].text, "title screen reached");
}

TEST(Log, SpdlogsDefaultLoggerWritesThroughTheGamesLogAndItsLevel)
{
    LevelGuard guard;
    lumar::testing::LogCapture capture;
    ::testing::internal::CaptureStdout();
    spdlog::error("failed to load table {}", "main_fish");
    spdlog::warn("big number text too long");
    spdlog::info("loaded");
    spdlog::debug("dropped at the info level");
    Log::SetLevel(LogLevel::Warning);
    spdlog::info("dropped at the warning level");
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), "") << "nothing goes past the game's log";
    // Five messages lead to three entries: debug falls below Info, and the second info is dropped
    // because Log::SetLevel governs spdlog's logger too.
    ASSERT_EQ(capture.entries().size(), 3u);
    EXPECT_EQ(capture.entries()[0].level, LogLevel::Error);
    EXPECT_EQ(capture.entries()[0].text, "failed to load table main_fish");
    EXPECT_EQ(capture.entries()[1].level, LogLevel::Warning);
    EXPECT_EQ(capture.entries()[2].level, LogLevel::Info);
    EXPECT_EQ(capture.entries()[2].text, "loaded");
}
