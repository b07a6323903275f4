/*
 * Answers what time it is from one process-wide state with three sources in fixed order: a pinned
 * time, the server time plus the time elapsed since it was set, and the device clock.
 */
#include "game/userdata/standin/ServerTime.h"

#include <chrono>

namespace ExpansionMap::standin
{

namespace
{
struct ClockState
{
    bool synchronised = false;
    int64_t serverMilliseconds = 0;
    std::chrono::steady_clock::time_point syncedAt{};
    std::optional<lumar::compat::DateTime> pinned;
    bool pinnedHasServerTime = true;
};

ClockState& State()
{
    static ClockState state;
    return state;
}
} // namespace

lumar::compat::DateTime ServerTime::CurrentTime()
{
    ClockState& s = State();
    if (s.pinned)
        return *s.pinned;
    if (!s.synchronised)
        return lumar::compat::DateTime::Now();
    // A steady clock is not moved by changes to the device's date. With 1000 set as server time, a
    // call 250 ms later yields 1250.
    const auto elapsed =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - s.syncedAt).count();
    return lumar::compat::DateTime::FromUnixMilliseconds(s.serverMilliseconds + elapsed);
}

bool ServerTime::HasServerTime()
{
    const ClockState& s = State();
    return s.pinned ? s.pinnedHasServerTime : s.synchronised;
}

void ServerTime::SetServerTime(int64_t unixMilliseconds)
{
    ClockState& s = State();
    s.synchronised = true;
    s.serverMilliseconds = unixMilliseconds;
    s.syncedAt = std::chrono::steady_clock::now();
}

void ServerTime::Reset()
{
    // Replacing the whole state also releases a pinned time.
    State() = ClockState{};
}

void ServerTime::SetTestTime(std::optional<lumar::compat::DateTime> now, bool hasServerTime)
{
    // The synchronisation stays underneath, so releasing the pin resumes server time with the
    // pinned interval counted in.
    State().pinned = now;
    State().pinnedHasServerTime = hasServerTime;
}

} // namespace ExpansionMap::standin
