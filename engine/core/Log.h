#pragma once

#include <cstddef>
#include <exception>
#include <functional>
#include <string>
#include <string_view>

#include <fmt/format.h>

namespace lumar
{
enum class LogLevel
{
    Debug,
    Info,
    Warning,
    Error,
    Exception // an exception caught at a callback boundary (logged at error severity)
};

// The engine's log: one spdlog logger named "lumar" on stderr, plus listeners that see every
// message at or above the logger's level. spdlog's default logger (spdlog::warn and the like) writes
// through it too. Never pass secrets (tokens, keys, passwords) in.
//
//   Log::Info("loaded table {} ({} rows)", name, rows);
//   int id = Log::AddListener([](LogLevel level, std::string_view text) { ... });
class Log
{
public:
    using Listener = std::function<void(LogLevel level, std::string_view text)>;

    template <class... A> static void Debug(fmt::format_string<A...> f, A&&... a)
    {
        Write(LogLevel::Debug, fmt::format(f, std::forward<A>(a)...));
    }
    template <class... A> static void Info(fmt::format_string<A...> f, A&&... a)
    {
        Write(LogLevel::Info, fmt::format(f, std::forward<A>(a)...));
    }
    template <class... A> static void Warning(fmt::format_string<A...> f, A&&... a)
    {
        Write(LogLevel::Warning, fmt::format(f, std::forward<A>(a)...));
    }
    template <class... A> static void Error(fmt::format_string<A...> f, A&&... a)
    {
        Write(LogLevel::Error, fmt::format(f, std::forward<A>(a)...));
    }

    // A milestone of the program (start-up, title reached, quit): written at info severity whatever
    // SetLevel says, so a game that turns its own logging down keeps them. LUMAR_LOG_LEVEL=warning
    // or error, and SetEnabled(false), drop them.
    template <class... A> static void Milestone(fmt::format_string<A...> f, A&&... a)
    {
        WriteMilestone(fmt::format(f, std::forward<A>(a)...));
    }

    // Logs a caught exception with where it was caught ("Update of CFoo on 'Stone'").
    static void Exception(std::string_view where, const std::exception& error);
    // As above for the exception being handled (inside a catch block); any type.
    static void CurrentException(std::string_view where);

    static void Write(LogLevel level, std::string_view text);
    static void WriteMilestone(std::string_view text);

    // Listeners run synchronously, in registration order, on the logging thread. A listener
    // that logs from inside its callback does not reach the listeners again.
    static int AddListener(Listener listener);
    static void RemoveListener(int id);
    static std::size_t ListenerCount();

    // Off: every message but exceptions is dropped (the exception handler keeps listening).
    static void SetEnabled(bool enabled);
    static bool enabled();
    // Messages below this level are dropped (default Info; Debug with LUMAR_LOG_LEVEL=debug).
    static void SetLevel(LogLevel level);
    static LogLevel level();
    static std::string_view LevelName(LogLevel level);
};
} // namespace lumar
