#include "game/screens/ScreenControllers.h"

#include "game/screens/CPopupAddFishTank.h"
#include "game/screens/CPopupBooster.h"
#include "game/screens/CPopupDataConflict.h"
#include "game/screens/CPopupLevelUp.h"
#include "game/screens/CPopupMidasTap.h"
#include "game/screens/CPopupNewFishFriend.h"
#include "game/screens/CPopupSendFish.h"
#include "game/screens/CPopupNetworkLoading.h"
#include "game/screens/CPopupServer.h"
#include "game/ui/CUIManager.h"

namespace ExpansionMap
{

void RegisterScreenControllers()
{
    CUIManager::SetController<CPopupServer>(UI_STATE::POPUP_SERVER);
    CUIManager::SetController<CPopupNetworkLoading>(UI_STATE::POPUP_NETWORK_LOADING);
    CUIManager::SetController<CPopupDataConflict>(UI_STATE::POPUP_DATA_CONFLICT);
    // The fish popups.
    CUIManager::SetController<CPopupAddFishTank>(UI_STATE::POPUP_ADD_FISH_TANK);
    CUIManager::SetController<CPopupSendFish>(UI_STATE::POPUP_SEND_FISH);
    CUIManager::SetController<CPopupNewFishFriend>(UI_STATE::POPUP_NEW_FISH_FRIEND);
    // The booster, Midas-tap and level-up popups.
    CUIManager::SetController<CPopupBooster>(UI_STATE::POPUP_BOOSTER);
    CUIManager::SetController<CPopupMidasTap>(UI_STATE::POPUP_MIDASTAP);
    CUIManager::SetController<CPopupLevelUp>(UI_STATE::POPUP_LEVELUP);
}

} // namespace ExpansionMap
