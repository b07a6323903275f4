#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "engine/compat/DateTime.h"
#include "engine/core/Routine.h"
#include "game/base/CSingletonMonobehaviour.h"

namespace ExpansionMap
{
// The game clock. Until the first synchronisation of the process it is the device's local time; from
// then on it is the server's time, advanced by a stopwatch of real time at the end of every frame (and
// by CalculateCurrentTime). Every timed record reads it. The net layer synchronises it from the login
// acknowledgement's timestamp through UpdateCurrentTimeFromServer.
//
// The clock's value belongs to the process; the persistent scene object runs the loop that advances it.
class ServerTime : public CSingletonMonobehaviour<ServerTime>
{
public:
    // Now: the synchronised server time (UTC) or, before any synchronisation, local now.
    static lumar::compat::DateTime CurrentTime();
    static int64_t CurrentTicks() { return CurrentTime().Ticks(); }
    // Whether the clock was synchronised since the process started.
    static bool HasServerTime();
    // The UTC moment milli milliseconds after 1970-01-01 00:00.
    static lumar::compat::DateTime GetTimeFromMilliSeconds(int64_t milli);

    // Sets the clock to the server's milliseconds since the epoch, restarts the stopwatch and replaces
    // any earlier time loop by a new one.
    void UpdateCurrentTimeFromServer(int64_t timestampUtc);
    // Adds the stopwatch's whole milliseconds to the synchronised time; the part of a millisecond is
    // carried to the next call. Nothing before the first synchronisation.
    static void CalculateCurrentTime();

    // The loop started by the last synchronisation (empty before one).
    const lumar::RoutineHandle& timeLoop() const { return timeLoop_; }

    // Tests: the stopwatch's source, nanoseconds of a steady clock (nullptr: the system's steady clock).
    static void SetStopwatchSource(std::function<int64_t()> nanoseconds);
    // Tests: back to never synchronised, which the game itself never does.
    static void Reset();
    // Tests: pins now (nullopt releases it); hasServerTime says whether the pinned clock counts as
    // synchronised.
    static void SetTestTime(std::optional<lumar::compat::DateTime> now, bool hasServerTime = true);

protected:
    void Awake() override;

private:
    lumar::Routine TimeLoop();

    lumar::RoutineHandle timeLoop_;
};

} // namespace ExpansionMap
