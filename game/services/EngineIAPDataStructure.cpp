#include "game/services/EngineIAPDataStructure.h"

#include <nlohmann/json.hpp>

namespace ExpansionMap::EngineIAPDataStructure
{
namespace
{
using Json = nlohmann::json;

std::optional<Json> ParseObject(std::string_view text)
{
    Json json = Json::parse(text.begin(), text.end(), nullptr, false);
    if (json.is_discarded() || !json.is_object())
        return std::nullopt;
    return json;
}

// A missing member keeps its default; a member of another type fails the read.
bool Read(const Json& json, const char* key, std::string& out)
{
    const auto it = json.find(key);
    if (it == json.end() || it->is_null())
        return true;
    if (!it->is_string())
        return false;
    out = it->get<std::string>();
    return true;
}

bool Read(const Json& json, const char* key, int64_t& out)
{
    const auto it = json.find(key);
    if (it == json.end() || it->is_null())
        return true;
    if (!it->is_number_integer())
        return false;
    out = it->get<int64_t>();
    return true;
}
} // namespace

std::optional<PlainReceipt> PlainReceipt::Parse(std::string_view text)
{
    const std::optional<Json> json = ParseObject(text);
    PlainReceipt r;
    if (!json || !Read(*json, "orderId", r.orderId) || !Read(*json, "packageName", r.packageName) ||
        !Read(*json, "productId", r.productId) || !Read(*json, "purchaseTime", r.purchaseTime) ||
        !Read(*json, "purchaseState", r.purchaseState) || !Read(*json, "purchaseToken", r.purchaseToken))
        return std::nullopt;
    return r;
}

std::optional<MarketReceipt> MarketReceipt::Parse(std::string_view text)
{
    const std::optional<Json> json = ParseObject(text);
    MarketReceipt r;
    if (!json || !Read(*json, "json", r.json) || !Read(*json, "signature", r.signature))
        return std::nullopt;
    return r;
}

bool MarketReceipt::ParsePlainReceipt()
{
    std::optional<PlainReceipt> plain = PlainReceipt::Parse(json);
    if (!plain)
        return false;
    receipt = std::move(*plain);
    return true;
}

std::optional<EngineReceipt> EngineReceipt::Parse(std::string_view text)
{
    const std::optional<Json> json = ParseObject(text);
    EngineReceipt r;
    if (!json || !Read(*json, "Store", r.Store) || !Read(*json, "TransactionID", r.TransactionID) ||
        !Read(*json, "Payload", r.Payload))
        return std::nullopt;
    return r;
}

bool EngineReceipt::ParseMarketReceiptForGoogle()
{
    std::optional<MarketReceipt> market = MarketReceipt::Parse(Payload);
    if (!market || !market->ParsePlainReceipt())
        return false;
    marketReceipt = std::move(*market);
    return true;
}

} // namespace ExpansionMap::EngineIAPDataStructure
