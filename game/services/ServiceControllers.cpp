/*
 * Binds three UI states to their controller types through CUIManager::SetController, one type per
 * state, in a single call that has to come before the screens are created.
 */
#include "game/services/ServiceControllers.h"

#include "game/services/CGatewayPage.h"
#include "game/services/CPopupAdsOut.h"
#include "game/services/CRateUsManager.h"
#include "game/ui/CUIManager.h"

namespace ExpansionMap
{

void RegisterServiceControllers()
{
    CUIManager::SetController<CGatewayPage>(UI_STATE::DATA_UI);
    // Rewarded videos and the outside services.
    CUIManager::SetController<CPopupAdsOut>(UI_STATE::POPUP_ADSOUT);
    CUIManager::SetController<CPopupRateUs>(UI_STATE::POPUP_RATEUS);
}

} // namespace ExpansionMap
