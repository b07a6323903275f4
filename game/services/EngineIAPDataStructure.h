#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace ExpansionMap::EngineIAPDataStructure
{

// A Google-style store's purchase data.
struct PlainReceipt
{
    std::string orderId;
    std::string packageName;
    std::string productId;
    int64_t purchaseTime = 0;
    std::string purchaseState;
    std::string purchaseToken;

    // nullopt for text that is not an object or has a member of the wrong type.
    static std::optional<PlainReceipt> Parse(std::string_view text);
};

// A Google-style store's payload: the purchase data as text and its signature.
struct MarketReceipt
{
    std::string json;
    std::string signature;
    PlainReceipt receipt; // not in the JSON: filled by ParsePlainReceipt

    static std::optional<MarketReceipt> Parse(std::string_view text);
    bool ParsePlainReceipt();
    const PlainReceipt& Receipt() const { return receipt; }
};

// The purchase service's receipt of one product.
struct EngineReceipt
{
    std::string Store;
    std::string TransactionID;
    std::string Payload;
    MarketReceipt marketReceipt; // not in the JSON: filled by ParseMarketReceiptForGoogle

    static std::optional<EngineReceipt> Parse(std::string_view text);
    // Payload as a MarketReceipt and its json as a PlainReceipt; false when either does not parse.
    bool ParseMarketReceiptForGoogle();
    const MarketReceipt& GetMarketReceipt() const { return marketReceipt; }
};

} // namespace ExpansionMap::EngineIAPDataStructure
