#include "game/root/FishPopupServices.h"

#include "game/frame/GAME_MESSAGE.h"
#include "game/frame/GameMessageArgs.h"
#include "game/net/CApiManager.h"
#include "game/progression/CTimingControlManager.h"
#include "game/root/standin/Screens.h"
#include "game/userdata/CUser.h"

namespace ExpansionMap
{

bool FishPopupServicesService::IsOffline()
{
    const CApiManager* api = CApiManager::KeptInstance();
    return api != nullptr && api->IsOffline();
}

bool FishPopupServicesService::IsNeedToPlayHiddenFishTutorial()
{
    return standin::CTutorialManager::IsNeedToPlayTutorial(
        standin::CTutorialManager::START_CONDITION::HIDDEN_FISH_GET);
}

void FishPopupServicesService::StartTutorial()
{
    if (standin::CTutorialManager* tutorials = standin::CTutorialManager::KeptInstance())
        tutorials->StartTutorial();
}

void FishPopupServicesService::SendNextTimingControl()
{
    if (CUser* user = CUser::Current(); user != nullptr && !user->isDestroyed())
        user->HandleMessage(GAME_MESSAGE::NEXT_TIMING_CONTROL,
                            MakeGameMessageArgs(CTimingControlManager::TYPE::INITIALIZE_ATTENDANCE));
}

} // namespace ExpansionMap
