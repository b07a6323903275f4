#pragma once

#include <string>

namespace ExpansionMap
{

// The store purchasing wrapper.
class CEngineInAppPurchasing
{
public:
    static CEngineInAppPurchasing& Instance();

    // Starts the store purchase of that product; its verified result arrives through the purchase flow.
    void BuyProductID(const std::string& product_id_engine);
};

} // namespace ExpansionMap
