#pragma once

#include <string_view>

namespace ExpansionMap
{

// What each idle minute of the play-time manager sets off on the floors above.
class IPlayTimeReports
{
public:
    static constexpr std::string_view kServiceName = "IPlayTimeReports";
    virtual ~IPlayTimeReports() = default;

    // The PLAY_IDLE_TIME unlock action, with the whole idle minutes counted so far; every minute.
    virtual void SendPlayIdleTime(int minutes) = 0;
    // Open fish screens show the new progress; every minute, after SendPlayIdleTime.
    virtual void RefreshFishCells() = 0;
};

} // namespace ExpansionMap
