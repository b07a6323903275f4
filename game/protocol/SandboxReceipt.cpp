/*
 * Builds and checks signed receipt texts made of three nested layers: the store receipt holds the
 * payload as text, and the payload holds the plain receipt as text beside its signature. Making
 * wraps from the inside out; verifying unwraps from the outside in and stops at the first layer
 * that fails.
 */
#include "game/protocol/SandboxReceipt.h"

#include <array>

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>

#include "game/base/Base64.h"
#include "game/protocol/ProtocolJson.h"

namespace ExpansionMap::Protocol
{
namespace
{
struct StoreReceipt
{
    std::string Store;
    std::string TransactionID;
    std::string Payload;

    template <class S, class V> static void Members(S& s, V& v)
    {
        v("Store", s.Store);
        v("TransactionID", s.TransactionID);
        v("Payload", s.Payload);
    }
};

struct MarketPayload
{
    std::string json;
    std::string signature;

    template <class S, class V> static void Members(S& s, V& v)
    {
        v("json", s.json);
        v("signature", s.signature);
    }
};

// The raw HMAC-SHA256 of the text; empty when OpenSSL fails.
std::string Sign(std::string_view text, std::string_view key)
{
    std::array<unsigned char, EVP_MAX_MD_SIZE> mac{};
    unsigned int length = 0;
    if (!HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()),
              reinterpret_cast<const unsigned char*>(text.data()), text.size(), mac.data(), &length))
        return {};
    return std::string(reinterpret_cast<const char*>(mac.data()), length);
}
} // namespace

std::string MakeSandboxReceipt(const SandboxPlainReceipt& plain, std::string_view key)
{
    MarketPayload payload;
    payload.json = Write(plain);
    // The signature covers the exact bytes of payload.json. Verification therefore hashes the
    // received text as it stands, because writing the fields again could change it.
    payload.signature = Base64::Encode(Sign(payload.json, key));
    StoreReceipt receipt;
    receipt.Store = kSandboxStoreName;
    receipt.TransactionID = plain.orderId;
    receipt.Payload = Write(payload);
    return Write(receipt);
}

std::optional<SandboxPlainReceipt> VerifySandboxReceipt(std::string_view text, std::string_view key)
{
    if (key.empty())
        return std::nullopt;
    auto receipt = Parse<StoreReceipt>(text, Members::Strict);
    if (!receipt.ok() || receipt.value->Store != kSandboxStoreName)
        return std::nullopt;
    auto payload = Parse<MarketPayload>(receipt.value->Payload, Members::Strict);
    if (!payload.ok())
        return std::nullopt;
    const auto signature = Base64::Decode(payload.value->signature);
    const std::string expected = Sign(payload.value->json, key);
    // An empty expected value means that the HMAC failed. The sizes are compared first because
    // CRYPTO_memcmp reads expected.size() bytes from both buffers, 32 for SHA-256.
    if (!signature || expected.empty() || signature->size() != expected.size() ||
        CRYPTO_memcmp(signature->data(), expected.data(), expected.size()) != 0)
        return std::nullopt;
    // The purchase fields are parsed after the signature has matched, so no field comes from an
    // unsigned text.
    auto plain = Parse<SandboxPlainReceipt>(payload.value->json, Members::Strict);
    if (!plain.ok())
        return std::nullopt;
    return std::move(*plain.value);
}

} // namespace ExpansionMap::Protocol
