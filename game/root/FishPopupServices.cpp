/*
 * Passes the fish popup's questions and requests on to the server client, the tutorial manager and
 * the current user. Nothing is stored here: each call looks its target up afresh, and a missing
 * target gives false or makes the call do nothing.
 */
#include "game/root/FishPopupServices.h"

#include "game/frame/GAME_MESSAGE.h"
#include "game/frame/GameMessageArgs.h"
#include "game/net/CApiManager.h"
#include "game/progression/CTimingControlManager.h"
#include "game/tutorial/CTutorialManager.h"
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
    CTutorialManager* tutorials = CTutorialManager::KeptInstance();
    return tutorials != nullptr &&
           tutorials->IsNeedToPlayTutorial(CTutorialManager::START_CONDITION::HIDDEN_FISH_GET);
}

void FishPopupServicesService::StartTutorial()
{
    if (CTutorialManager* tutorials = CTutorialManager::KeptInstance())
        tutorials->StartTutorial();
}

void FishPopupServicesService::SendNextTimingControl()
{
    // A user that still exists but is already marked destroyed gets no message, just as when there
    // is no user.
    if (CUser* user = CUser::Current(); user != nullptr && !user->isDestroyed())
        user->HandleMessage(GAME_MESSAGE::NEXT_TIMING_CONTROL,
                            MakeGameMessageArgs(CTimingControlManager::TYPE::INITIALIZE_ATTENDANCE));
}

} // namespace ExpansionMap
