#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "game/protocol/ErrorCode.h"
#include "game/protocol/Messages.h"

namespace ExpansionMap
{

// The game server's pearl payments, as the payment confirmation (CPopupCashCommon) sends them.
class ICashPaymentServer
{
public:
    static constexpr std::string_view kServiceName = "ICashPaymentServer";
    virtual ~ICashPaymentServer() = default;

    // A fresh request id (letters and digits) for a payment not sent before.
    virtual std::string NewRequestId() = 0;
    // Sends the payment under `requestId` (CApiSender::CashPayment, owner USER): the server carries it
    // out once per id. Exactly one of the two runs, once: `onPaid` with the server's acceptance
    // (after the account took its balance), or `onFailed` with the code of a refusal, a failure or a
    // time-out (after the client's own error handling). A call re-sent after a new sign-in reports
    // only its last outcome.
    virtual void SendCashPayment(const Protocol::CashPaymentReq& req, const std::string& requestId,
                                 std::function<void(const Protocol::CashPaymentAck&)> onPaid,
                                 std::function<void(Protocol::ErrorCode)> onFailed) = 0;
    // The pearl count of the HUD and the shop again, from the account (CShopView::OnPearlChanged).
    virtual void OnPearlChanged() = 0;
};

} // namespace ExpansionMap
