#pragma once

#include <string>
#include <string_view>

namespace ExpansionMap
{

class RefInstantProduct;

// What the shop screens ask of the floors above: the store purchase and the instant products' texts.
// root/ implements it.
class IShopServices
{
public:
    static constexpr std::string_view kServiceName = "IShopServices";
    virtual ~IShopServices() = default;

    // Starts the store purchase of the product; the verified result arrives through the purchase flow.
    virtual void BuyProductID(const std::string& productId) = 0;
    // The vitality the instant product gives now, as big-number text; empty when it cannot be told.
    virtual std::string InstantProductReward(const RefInstantProduct& product) = 0;
    // The instant product's reward as its popup line names it; empty when it cannot be told.
    virtual std::string InstantProductRewardString(const RefInstantProduct& product) = 0;
};

} // namespace ExpansionMap
