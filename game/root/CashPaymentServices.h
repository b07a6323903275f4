#pragma once

#include "game/fish/ICashPayments.h"
#include "game/protocol/Envelope.h"
#include "game/screens/ICashPaymentServer.h"

namespace ExpansionMap
{

class CApiRequest;

// The pearl payments: the payment confirmation's server calls (CApiSender::CashPayment under the
// confirmation's request id) and the fish manager's tank payments through the confirmation.
class CashPaymentServerService final : public ICashPaymentServer
{
public:
    std::string NewRequestId() override;
    void SendCashPayment(const Protocol::CashPaymentReq& req, const std::string& requestId,
                         std::function<void(const Protocol::CashPaymentAck&)> onPaid,
                         std::function<void(Protocol::ErrorCode)> onFailed) override;
    // The HUD's pearl count from the player's account.
    void OnPearlChanged() override;

    // The game's error callback hands over every failed call that is not sent again: a pearl
    // payment sent here hears its failure.
    static void OnApiError(const Protocol::Result& result, const CApiRequest& request);
};

class CashPaymentsService final : public ICashPayments
{
public:
    // Always offered: the confirmation dialog opens.
    bool ShowCashPayment(const FishTankPayment& payment, int cost, std::function<void()> onSuccess) override;
};

} // namespace ExpansionMap
