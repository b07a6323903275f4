#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace ExpansionMap::Protocol
{
// The purchase data of a receipt from the desktop's sandbox store, shaped like a phone store's.
struct SandboxPlainReceipt
{
    std::string orderId; // one purchase; the game server grants each order once
    std::string packageName;
    std::string productId;    // the shop row's product_id_google
    int64_t purchaseTime = 0; // milliseconds since 1970-01-01 00:00 UTC
    std::string purchaseState;
    std::string purchaseToken;

    template <class S, class V> static void Members(S& s, V& v)
    {
        v("orderId", s.orderId);
        v("packageName", s.packageName);
        v("productId", s.productId);
        v("purchaseTime", s.purchaseTime);
        v("purchaseState", s.purchaseState);
        v("purchaseToken", s.purchaseToken);
    }
};

// The store name the sandbox store writes into its receipts.
inline constexpr const char* kSandboxStoreName = "GooglePlay";

// The sandbox store's receipt text for a purchase:
// {"Store":"GooglePlay","TransactionID":<orderId>,"Payload":<payload text>}, whose payload is
// {"json":<the plain receipt's JSON text>,"signature":<Base64 of HMAC-SHA256(json, key)>}.
// The key is shared by the store and the game server (the sandbox receipt key setting).
std::string MakeSandboxReceipt(const SandboxPlainReceipt& plain, std::string_view key);

// The plain receipt of a receipt text whose store is the sandbox store's and whose signature
// checks out with `key`; nullopt for anything else (text that does not parse, a member missing or of
// the wrong type, another store, a wrong signature) and always for an empty key.
std::optional<SandboxPlainReceipt> VerifySandboxReceipt(std::string_view text, std::string_view key);

} // namespace ExpansionMap::Protocol
