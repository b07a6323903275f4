#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "game/protocol/Messages.h"

namespace ExpansionMap
{

// The pearl payment confirmation: shows the cost, sends the payment on OK and calls back once with the
// server's acknowledgement; cancel or a failed payment never calls back.
class CPopupCashCommon : public lumar::Component
{
public:
    using Callback = std::function<void(const Protocol::CashPaymentAck&)>;

    static void Show(const Protocol::CashPaymentReq& request, int cost, Callback callback);
};

} // namespace ExpansionMap
