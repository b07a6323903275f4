#include "game/userdata/CPlayTimeManager.h"

#include "game/frame/GAME_MESSAGE.h"
#include "game/userdata/CUser.h"

namespace ExpansionMap
{

CPlayTimeManagerHooks& CPlayTimeManager::Hooks()
{
    static CPlayTimeManagerHooks hooks;
    return hooks;
}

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
        co_await minute;
        if (accumPlaytimeMin != kMaxMinutes)
            ++accumPlaytimeMin;
        if (Hooks().sendPlayIdleTime)
            Hooks().sendPlayIdleTime(accumPlaytimeMin);
        if (Hooks().refreshFishCells)
            Hooks().refreshFishCells();
    }
}

} // namespace ExpansionMap
