#pragma once

#include <string>

namespace ExpansionMap
{

// The pearl payment of a tank as the payment popup sends it to the server.
struct FishTankPayment
{
    static constexpr int kPurchaseFishTank = 7; // the payment content kind of a tank

    int contents_type = kPurchaseFishTank;
    int contents_idx = 0; // the tank's item row
    int cash = 0;         // its price in pearls
    std::string secret;   // the row value that goes with the request
    int level = 0;
};

} // namespace ExpansionMap
