#pragma once

#include <string_view>

#include "game/protocol/Messages.h"

namespace ExpansionMap
{

// The attribution report of a cash payment the server acknowledged.
class IPaymentAttribution
{
public:
    static constexpr std::string_view kServiceName = "IPaymentAttribution";
    virtual ~IPaymentAttribution() = default;

    // After the balance and the pearl views were updated, before the caller's callback.
    virtual void SendCashPayment(const Protocol::CashPaymentAck& ack) = 0;
};

} // namespace ExpansionMap
