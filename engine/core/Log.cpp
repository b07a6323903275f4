/*
 * Filters messages by severity, writes those that pass to one spdlog logger, then hands them to
 * the registered listeners on the calling thread. Write and WriteMilestone each apply their own
 * filter and meet in Emit, while text logged through spdlog's default logger comes in through
 * ForwardingSink and Write. They share one LogState, built on first use and forced into being
 * during static initialisation. Its mutex guards the listener list; the level and the on/off
 * switch are atomics read without it.
 */
#include "engine/core/Log.h"

#include <atomic>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include <spdlog/details/null_mutex.h>
#include <spdlog/sinks/base_sink.h>
#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

namespace lumar
{
namespace
{
LogLevel FromSpd(spdlog::level::level_enum level)
{
    switch (level)
    {
    case spdlog::level::trace:
    case spdlog::level::debug:
        return LogLevel::Debug;
    case spdlog::level::info:
        return LogLevel::Info;
    case spdlog::level::warn:
        return LogLevel::Warning;
    default:
        return LogLevel::Error;
    }
}

// The sink of spdlog's default logger: what modules and libraries log through spdlog::info and the
// like goes through Log, with its level, its listeners and its one stream.
class ForwardingSink final : public spdlog::sinks::base_sink<spdlog::details::null_mutex>
{
protected:
    // The sink takes no lock of its own (null_mutex). A listener that logs through spdlog
    // re-enters this sink on the same thread, and a real non-recursive mutex would deadlock there.
    void sink_it_(const spdlog::details::log_msg& message) override
    {
        Log::Write(FromSpd(message.level), std::string_view(message.payload.data(), message.payload.size()));
    }
    void flush_() override {}
};

struct LogState
{
    std::mutex mutex;
    std::vector<std::pair<int, Log::Listener>> listeners;
    int nextId = 1;
    std::shared_ptr<spdlog::logger> logger;
    std::atomic<int> level{static_cast<int>(LogLevel::Info)};
    int userLevel = static_cast<int>(LogLevel::Info); // LUMAR_LOG_LEVEL; only milestones use it
    std::atomic<bool> enabled{true};

    LogState()
    {
        // Reuses a logger already registered under this name, since spdlog throws when a name is
        // registered twice.
        logger = spdlog::get("lumar");
        if (!logger)
        {
            logger = spdlog::stderr_color_mt("lumar");
        }
        logger->set_pattern("[%H:%M:%S.%e] [%^%l%$] %v");
        // Lets everything through, so that only Log's level decides; at spdlog's default of info,
        // SetLevel(LogLevel::Debug) would show nothing more.
        logger->set_level(spdlog::level::trace);
        auto forwarding = std::make_shared<spdlog::logger>("", std::make_shared<ForwardingSink>());
        forwarding->set_level(spdlog::level::trace); // Log's own level filters
        spdlog::set_default_logger(std::move(forwarding));
        if (const char* env = std::getenv("LUMAR_LOG_LEVEL"))
        {
            std::string v = env;
            if (v == "debug")
                level = static_cast<int>(LogLevel::Debug);
            else if (v == "warning" || v == "warn")
                level = static_cast<int>(LogLevel::Warning);
            else if (v == "error")
                level = static_cast<int>(LogLevel::Error);
            // Kept apart from level, which SetLevel changes later. An unrecognised value leaves
            // both at Info.
            userLevel = level.load();
        }
    }
};

LogState& State()
{
    static LogState state;
    return state;
}

// Before main: a module that logs through spdlog before its first Log call is in the game's log too.
[[maybe_unused]] const bool defaultLoggerForwards = (State(), true);

thread_local bool inListener = false;

spdlog::level::level_enum ToSpd(LogLevel level)
{
    switch (level)
    {
    case LogLevel::Debug:
        return spdlog::level::debug;
    case LogLevel::Info:
        return spdlog::level::info;
    case LogLevel::Warning:
        return spdlog::level::warn;
    case LogLevel::Error:
    case LogLevel::Exception:
        return spdlog::level::err;
    }
    return spdlog::level::info;
}

void Emit(LogState& s, LogLevel level, std::string_view text)
{
    // The text goes in as an argument, so braces in it are not read as format fields. Listeners
    // get it without the prefix.
    if (level == LogLevel::Exception)
        s.logger->log(ToSpd(level), "[exception] {}", text);
    else
        s.logger->log(ToSpd(level), "{}", text);
    if (inListener)
        return;
    // Works on a copy taken under the lock and calls without it, so a listener may add or remove
    // listeners without deadlock. One removed meanwhile can still get this message.
    std::vector<std::pair<int, Log::Listener>> listeners;
    {
        std::lock_guard lock(s.mutex);
        if (s.listeners.empty())
            return;
        listeners = s.listeners;
    }
    inListener = true;
    for (auto& [id, listener] : listeners)
    {
        // A throw must not escape: it would skip the remaining listeners and leave inListener
        // true, cutting this thread off from listeners for good.
        try
        {
            listener(level, text);
        }
        catch (...)
        {
            s.logger->error("a log listener threw");
        }
    }
    inListener = false;
}
} // namespace

void Log::Write(LogLevel level, std::string_view text)
{
    LogState& s = State();
    // Relies on LogLevel's ascending order: with the level at Warning (2), Info (1) is dropped and
    // Error (3) passes.
    if (level != LogLevel::Exception && (!s.enabled.load() || static_cast<int>(level) < s.level.load()))
        return;
    Emit(s, level, text);
}

void Log::WriteMilestone(std::string_view text)
{
    LogState& s = State();
    if (!s.enabled.load() || static_cast<int>(LogLevel::Info) < s.userLevel)
        return;
    Emit(s, LogLevel::Info, text);
}

void Log::Exception(std::string_view where, const std::exception& error)
{
    Write(LogLevel::Exception, fmt::format("{}: {}", where, error.what()));
}

void Log::CurrentException(std::string_view where)
{
    try
    {
        // Rethrows the exception being handled to recover its type; with none being handled this
        // calls std::terminate.
        throw;
    }
    catch (const std::exception& e)
    {
        Exception(where, e);
    }
    catch (...)
    {
        Write(LogLevel::Exception, fmt::format("{}: unknown exception", where));
    }
}

int Log::AddListener(Listener listener)
{
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    // Ids count up from 1 and are not handed out again after removal.
    const int id = s.nextId++;
    s.listeners.emplace_back(id, std::move(listener));
    return id;
}

void Log::RemoveListener(int id)
{
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    std::erase_if(s.listeners, [&](const auto& l) { return l.first == id; });
}

std::size_t Log::ListenerCount()
{
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    return s.listeners.size();
}

void Log::SetEnabled(bool enabled)
{
    State().enabled = enabled;
}

bool Log::enabled()
{
    return State().enabled.load();
}

void Log::SetLevel(LogLevel level)
{
    State().level = static_cast<int>(level);
}

LogLevel Log::level()
{
    return static_cast<LogLevel>(State().level.load());
}

std::string_view Log::LevelName(LogLevel level)
{
    switch (level)
    {
    case LogLevel::Debug:
        return "debug";
    case LogLevel::Info:
        return "info";
    case LogLevel::Warning:
        return "warning";
    case LogLevel::Error:
        return "error";
    case LogLevel::Exception:
        return "exception";
    }
    return "info";
}
} // namespace lumar
