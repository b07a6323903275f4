#pragma once

#include <functional>

#include "game/protocol/Messages.h"

namespace ExpansionMap
{

// The pearl payment confirmation: not built yet. Show logs that and neither asks nor pays, so the
// callback never runs.
class CPopupCashCommon
{
public:
    static void Show(const Protocol::CashPaymentReq& cashPaymentReq, int cost,
                     std::function<void(const Protocol::CashPaymentAck&)> callback);
};

} // namespace ExpansionMap
