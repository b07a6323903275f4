/*
 * Carries the outcome of store purchases to the rest of the game: a pearl change goes to the HUD
 * and the other pearl views, a verified purchase refreshes the shop, and purchase data goes to
 * attribution and the pay log. InstallStoreServices must run before code asks for
 * IPurchaseReports.
 */
#include "game/root/StoreServices.h"

#include "game/base/Service.h"
#include "game/net/IPearlViews.h"
#include "game/root/GameServices.h"
#include "game/services/AttributionManager.h"
#include "game/services/SDKManager.h"
#include "game/services/ZentManager.h"
#include "game/ui/CUIManager.h"
#include "game/ui/hud/CMainUI.h"
#include "game/ui/hud/IHudShop.h"
#include "game/userdata/CUser.h"

namespace ExpansionMap
{

void PurchaseReportsService::OnPearlChanged()
{
    CUser* user = CUser::Current();
    // Exists() is asked first, so Instance() is called only when there is a UI manager.
    CMainUI* hud = CUIManager::Exists() ? CUIManager::Instance().get_component<CMainUI>() : nullptr;
    if (user != nullptr && hud != nullptr)
        hud->OnRefresh_Cash(user->account().cash());
    // Runs even without a user or HUD, as the other views do not depend on them.
    Service<IPearlViews>::Get().OnPearlChanged();
}

void PurchaseReportsService::OnVerifyIAPSucceeded()
{
    Service<IHudShop>::Get().RefreshShop();
}

void PurchaseReportsService::SendPurchaseEvent(const RefShop& row, const std::string& orderId)
{
    // The desktop's one store is the sandbox store: its receipts never count as revenue.
    SDKManager::Instance().attribution().SendPurchaseEvent(row, orderId, true);
}

void PurchaseReportsService::SendPayLog(const std::string& orderId, const RefShop& row)
{
    SDKManager::Instance().zent().SendPayLog(orderId, row);
}

void InstallStoreServices()
{
    // Static because Install receives a pointer that is used after this function returns.
    static PurchaseReportsService purchaseReports;
    Service<IPurchaseReports>::Install(&purchaseReports);
}

} // namespace ExpansionMap
