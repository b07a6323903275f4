/*
 * Sends pearl payments to the server and brings the outcome back to the caller that started them.
 * Success returns through the lambda given to CApiSender::CashPayment, while failure arrives
 * through the shared OnApiError. The two meet in a map keyed by request id, and whichever comes
 * first removes the entry. Tank payments enter another way: they open the confirmation popup and
 * hear of success through its callback.
 */
#include "game/root/CashPaymentServices.h"

#include <map>
#include <string>
#include <utility>

#include "game/net/CApiRequest.h"
#include "game/net/CApiSender.h"
#include "game/root/ShopServices.h"
#include "game/screens/CPopupCashCommon.h"
#include "game/screens/shop/CShopView.h"
#include "game/ui/CUIManager.h"
#include "game/ui/hud/CMainUI.h"
#include "game/userdata/CUser.h"

namespace ExpansionMap
{
namespace
{
// The failure handler of each payment in flight, by request id.
std::map<std::string, std::function<void(Protocol::ErrorCode)>>& Failures()
{
    static std::map<std::string, std::function<void(Protocol::ErrorCode)>> failures;
    return failures;
}
} // namespace

std::string CashPaymentServerService::NewRequestId()
{
    return CApiRequest::NewRequestId();
}

void CashPaymentServerService::SendCashPayment(const Protocol::CashPaymentReq& req,
                                               const std::string& requestId,
                                               std::function<void(const Protocol::CashPaymentAck&)> onPaid,
                                               std::function<void(Protocol::ErrorCode)> onFailed)
{
    // Kept before sending: an offline client refuses the call before CashPayment returns.
    Failures()[requestId] = std::move(onFailed);
    CApiSender::CashPayment(
        req,
        [requestId, onPaid = std::move(onPaid)](const Protocol::CashPaymentAck& ack)
        {
            // The failure handler is dropped before onPaid runs, so a later error under the same
            // id finds nothing to call.
            Failures().erase(requestId);
            if (onPaid)
                onPaid(ack);
        },
        requestId);
}

void CashPaymentServerService::OnPearlChanged()
{
    // A current shop view takes the notice itself and the function ends there. Without one the HUD
    // is redrawn directly, which needs both a user and a HUD.
    if (CShopView* shop = CurrentShopView())
    {
        shop->OnPearlChanged();
        return;
    }
    CUser* user = CUser::Current();
    CMainUI* hud = CUIManager::Exists() ? CUIManager::Instance().get_component<CMainUI>() : nullptr;
    if (user != nullptr && hud != nullptr)
        hud->OnRefresh_Cash(user->account().cash());
}

void CashPaymentServerService::OnApiError(const Protocol::Result& result, const CApiRequest& request)
{
    if (request.uri != CApiSender::uri_cash_payment)
        return;
    auto it = Failures().find(request.request_id);
    if (it == Failures().end())
        return;
    // Moved out and erased before the call, because the handler may start a new payment that
    // inserts into the same map.
    std::function<void(Protocol::ErrorCode)> onFailed = std::move(it->second);
    Failures().erase(it);
    if (onFailed)
        onFailed(result.errorCode);
}

bool CashPaymentsService::ShowCashPayment(const FishTankPayment& payment, int cost,
                                          std::function<void()> onSuccess)
{
    const Protocol::CashPaymentReq req(static_cast<std::uint8_t>(payment.contents_type), payment.contents_idx,
                                       payment.cash, payment.secret, payment.level);
    CPopupCashCommon::Show(req, cost,
                           [onSuccess = std::move(onSuccess)](const Protocol::CashPaymentAck&)
                           {
                               if (onSuccess)
                                   onSuccess();
                           });
    // True says that the popup was requested, not that the payment went through; that is reported
    // by onSuccess.
    return true;
}

} // namespace ExpansionMap
