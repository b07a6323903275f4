/*
 * Raises the saved launch count during Initialize when the hook reports a notification launch, and
 * sends the count when POST_CREATE_USER arrives, so the report includes the current launch.
 */
#include "game/progression/CRunAppUnlockActionManager.h"

#include "game/frame/GAME_MESSAGE.h"
#include "game/progression/UnlockActionSender.h"
#include "game/userdata/CUser.h"

namespace ExpansionMap
{

std::function<bool()>& CRunAppUnlockActionManager::LaunchedByLocalNotification()
{
    static std::function<bool()> hook;
    return hook;
}

void CRunAppUnlockActionManager::Initialize(CUser& owner)
{
    user = &owner;
    // The hook is tested first because calling an empty std::function throws; empty simply leaves
    // the count alone.
    if (LaunchedByLocalNotification() && LaunchedByLocalNotification()())
        user->userData().appLaunchData.IncreaseLaunchCount();
    RegisterHandlers();
}

void CRunAppUnlockActionManager::RegisterHandlers()
{
    user->RegisterMessageHandler(GAME_MESSAGE::POST_CREATE_USER,
                                 [this](const GameMessageArgs&) { OnPostCreateUser(); });
}

void CRunAppUnlockActionManager::OnPostCreateUser()
{
    UnlockActionSender::SendRunByAlarm(user->userData().appLaunchData.launchCountByLocalNoti);
}

} // namespace ExpansionMap
