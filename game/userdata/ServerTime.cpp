/*
 * Keeps one process-wide clock state and answers time queries from it. A synchronisation stores
 * the server's moment and restarts the stopwatch; a coroutine then moves the stored moment forward
 * at the end of each frame. Reading the time does not advance it, so between two advances callers
 * see the same value. A pinned test time takes precedence over everything else.
 */
#include "game/userdata/ServerTime.h"

#include <chrono>

#include "engine/compat/TimeSpan.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace ExpansionMap
{
namespace
{
// Shared by the static functions and the scene object, so the time outlives any single instance.
struct ClockState
{
    std::optional<lumar::compat::DateTime> syncedServerTime;
    int64_t stopwatchStart = 0; // nanoseconds of the stopwatch's source
    std::function<int64_t()> source;
    std::optional<lumar::compat::DateTime> pinned;
    bool pinnedHasServerTime = true;
};

// Built on first use, so it is ready even for a caller running during static initialisation.
ClockState& State()
{
    static ClockState state;
    return state;
}

int64_t StopwatchNow()
{
    const ClockState& s = State();
    if (s.source)
        return s.source();
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}
} // namespace

lumar::compat::DateTime ServerTime::CurrentTime()
{
    const ClockState& s = State();
    if (s.pinned)
        return *s.pinned;
    if (s.syncedServerTime)
        return *s.syncedServerTime;
    return lumar::compat::DateTime::Now();
}

bool ServerTime::HasServerTime()
{
    const ClockState& s = State();
    return s.pinned ? s.pinnedHasServerTime : s.syncedServerTime.has_value();
}

lumar::compat::DateTime ServerTime::GetTimeFromMilliSeconds(int64_t milli)
{
    return lumar::compat::DateTime::FromUnixMilliseconds(milli);
}

// Keeps the root object, and with it this child, across scene changes so that the time loop goes
// on.
void ServerTime::Awake()
{
    lumar::GameObject::DontDestroyOnLoad(&transform().root().gameObject());
}

void ServerTime::UpdateCurrentTimeFromServer(int64_t timestampUtc)
{
    ClockState& s = State();
    s.syncedServerTime = GetTimeFromMilliSeconds(timestampUtc);
    // Restarted together with the new time; otherwise the real time that passed before the
    // synchronisation would be added on top of it.
    s.stopwatchStart = StopwatchNow();
    // Without this, every further synchronisation would leave one more endless loop running.
    StopAllCoroutines();
    timeLoop_ = StartCoroutine(TimeLoop());
}

void ServerTime::CalculateCurrentTime()
{
    ClockState& s = State();
    if (!s.syncedServerTime)
        return;
    const int64_t now = StopwatchNow();
    // The part of a millisecond stays on the stopwatch for the next advance.
    const int64_t elapsedMilliseconds = (now - s.stopwatchStart) / 1'000'000;
    s.syncedServerTime =
        s.syncedServerTime->AddTicks(elapsedMilliseconds * lumar::compat::TimeSpan::kTicksPerMillisecond);
    // Moves by the milliseconds used, not to now. A frame of 16,666,667 ns adds 16 ms and leaves
    // 666,667 ns; dropping that rest would lose about 40 ms per second at 60 frames.
    s.stopwatchStart += elapsedMilliseconds * 1'000'000;
}

lumar::Routine ServerTime::TimeLoop()
{
    CalculateCurrentTime();
    while (true)
    {
        co_await lumar::WaitForEndOfFrame{};
        CalculateCurrentTime();
    }
}

void ServerTime::SetStopwatchSource(std::function<int64_t()> nanoseconds)
{
    ClockState& s = State();
    s.source = std::move(nanoseconds);
    // Readings of two sources have no common zero, so the start must be taken again from the new
    // one.
    s.stopwatchStart = StopwatchNow();
}

// The stopwatch source stays as set, and a running loop is not stopped; its advances do nothing
// until the next synchronisation.
void ServerTime::Reset()
{
    ClockState& s = State();
    s.syncedServerTime.reset();
    s.stopwatchStart = StopwatchNow();
    s.pinned.reset();
    s.pinnedHasServerTime = true;
}

void ServerTime::SetTestTime(std::optional<lumar::compat::DateTime> now, bool hasServerTime)
{
    State().pinned = now;
    State().pinnedHasServerTime = hasServerTime;
}

} // namespace ExpansionMap
