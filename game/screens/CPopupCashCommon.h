#pragma once

#include <functional>

#include "game/protocol/Messages.h"

namespace ExpansionMap
{

// The pearl payment confirmation every pearl purchase goes through.
class CPopupCashCommon
{
public:
    CPopupCashCommon() = delete;

    using Callback = std::function<void(const Protocol::CashPaymentAck&)>;

    // The Cancel / OK dialog, then the server's payment; the callback runs with its success answer.
    static void Show(const Protocol::CashPaymentReq& cashPaymentReq, int cost, Callback callback);
};

} // namespace ExpansionMap
