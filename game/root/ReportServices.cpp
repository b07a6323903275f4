/*
 * Forwards reports and refresh requests from play time, progression and payments to the fish,
 * shop, user and attribution code. The objects hold no state, and the calls run straight through.
 * Those that need a shop view or a current user do nothing when there is none.
 */
#include "game/root/ReportServices.h"

#include "game/base/Service.h"
#include "game/fish/CFishUnlockManager.h"
#include "game/fish/IFishHud.h"
#include "game/progression/UnlockActionSender.h"
#include "game/root/FishManagerHooks.h"
#include "game/root/GameServices.h"
#include "game/userdata/CUser.h"
#include "game/userdata/CheatUtil.h"
#include "game/root/ShopServices.h"
#include "game/screens/shop/CShopView.h"
#include "game/services/AttributionManager.h"
#include "game/services/SDKManager.h"

namespace ExpansionMap
{

void PlayTimeReportsService::SendPlayIdleTime(int minutes)
{
    UnlockActionSender::SendPlayIdleTime(minutes);
}

void PlayTimeReportsService::RefreshFishCells()
{
    // The namespace is needed: the bare name would find this method and call it again without end.
    // The same holds for the two FishWorldService methods below.
    ExpansionMap::RefreshFishCells();
}

void FishWorldService::RefreshFishCells()
{
    ExpansionMap::RefreshFishCells();
}

void FishWorldService::EnableExpansionStep(int step)
{
    ExpansionMap::EnableExpansionStep(step);
}

std::vector<int> UnlockFishSearchService::FindUnlockFishes(const UnlockAction& action,
                                                           const FishUnlockManagement& management)
{
    return CFishUnlockManager::FindUnlockFishes(action, management);
}

void PearlViewsService::OnPearlChanged()
{
    // With no current shop view there is no display to update, and the change is not kept for
    // later.
    if (CShopView* shop = CurrentShopView())
        shop->OnPearlChanged();
}

void PaymentAttributionService::SendCashPayment(const Protocol::CashPaymentAck& ack)
{
    SDKManager::Instance().attribution().SendCashPayment(ack);
}

void CheatUserService::MakeCheatUser()
{
    if (CUser* user = CUser::Current())
        CheatUtil::MakeCheatUser(*user);
}

void CheatUserService::ShowNextFishNotice()
{
    // Goes through another installed service, so IFishHud has to be installed before this is
    // called.
    Service<IFishHud>::Get().ShowNextFishNotice();
}

void AttributionMilestonesService::SendStoneLevelUp(int level)
{
    SDKManager::Instance().attribution().SendStoneLevelUp(level);
}

} // namespace ExpansionMap
