#pragma once

#include <functional>
#include <string_view>

#include "game/fish/FishTankPayment.h"

namespace ExpansionMap
{

// Payments in pearls that the server confirms.
class ICashPayments
{
public:
    static constexpr std::string_view kServiceName = "ICashPayments";
    virtual ~ICashPayments() = default;

    // The pearl spending confirmation and the server payment of a tank the player can afford;
    // onSuccess runs on the payment's success answer. False when no payment could be offered: the
    // purchase stops there.
    virtual bool ShowCashPayment(const FishTankPayment& payment, int cost,
                                 std::function<void()> onSuccess) = 0;
};

} // namespace ExpansionMap
