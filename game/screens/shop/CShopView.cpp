/*
 * Forwards pearl and purchase news to the HUD and the shop tab. The targets are looked up anew on
 * each call instead of being stored, and a call whose target is absent does nothing.
 */
#include "game/screens/shop/CShopView.h"

#include "game/screens/shop/CMainMenuShopView.h"
#include "game/ui/CUIManager.h"
#include "game/ui/hud/CMainUI.h"
#include "game/userdata/CUser.h"

namespace ExpansionMap
{
namespace
{

CMainUI* Hud()
{
    CUIManager* ui = CUIManager::Get();
    return ui != nullptr ? ui->get_component<CMainUI>() : nullptr;
}

} // namespace

void CShopView::OnPearlChanged()
{
    CUser* user = CUser::Current();
    CMainUI* hud = Hud();
    // Needs both the user, for the count, and the HUD, for the display.
    if (user != nullptr && hud != nullptr)
        hud->OnRefresh_Cash(user->account().cash());
}

void CShopView::OnVerifyIAPSucceeded()
{
    if (CMainMenuShopView* shop = CMainMenuShopView::Find())
        shop->Refresh();
}

void CShopView::OnPackageItemPurchased(const RefShop& refShop)
{
    if (CMainMenuShopView* shop = CMainMenuShopView::Find())
        shop->OnRefreshAfterPurchasedPackage(refShop);
}

} // namespace ExpansionMap
