/*
 * Counts minutes without a tap and reports the count after each wait. Initialize must run first,
 * as it stores the owner on which the handlers are registered. The user-created message then
 * starts the watch routine, and taps or regained focus put the counter back to 0.
 */
#include "game/userdata/CPlayTimeManager.h"

#include "game/base/Service.h"
#include "game/frame/GAME_MESSAGE.h"
#include "game/userdata/IPlayTimeReports.h"
#include "game/userdata/CUser.h"

namespace ExpansionMap
{

void CPlayTimeManager::Initialize(CUser& owner)
{
    user = &owner;
    RegisterHandlers();
}

void CPlayTimeManager::RegisterHandlers()
{
    user->RegisterMessageHandler(GAME_MESSAGE::POST_CREATE_USER,
                                 [this](const GameMessageArgs&) { OnPostCreateUser(); });
    user->RegisterMessageHandler(GAME_MESSAGE::SCREEN_TAP, [this](const GameMessageArgs&) { OnScreenTap(); });
}

void CPlayTimeManager::OnPostCreateUser()
{
    // Stopping the earlier watch keeps a repeated message from leaving two loops that both count.
    StopCoroutine(watch);
    watch = StartCoroutine(CheckIdleTime());
}

void CPlayTimeManager::OnScreenTap()
{
    RestartIdleTime();
}

void CPlayTimeManager::RestartIdleTime()
{
    accumPlaytimeMin = 0;
}

void CPlayTimeManager::OnApplicationFocus(bool focused)
{
    if (focused)
        accumPlaytimeMin = 0;
}

lumar::Routine CPlayTimeManager::CheckIdleTime()
{
    const lumar::WaitForSeconds minute{kIntervalSeconds};
    while (true)
    {
        // A tap does not restart this wait, so the interval in which it falls still adds 1.
        co_await minute;
        // The count stops at kMaxMinutes while the reports go on.
        if (accumPlaytimeMin != kMaxMinutes)
            ++accumPlaytimeMin;
        IPlayTimeReports& reports = Service<IPlayTimeReports>::Get();
        reports.SendPlayIdleTime(accumPlaytimeMin);
        reports.RefreshFishCells();
    }
}

} // namespace ExpansionMap
