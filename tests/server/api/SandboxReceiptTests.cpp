#include <functional>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <openssl/evp.h>
#include <openssl/hmac.h>

#include "game/protocol/SandboxReceipt.h"

namespace ExpansionMap::Protocol
{
namespace
{
constexpr const char* kKey = "sandbox-key-for-tests";

SandboxPlainReceipt Plain()
{
    SandboxPlainReceipt plain;
    plain.orderId = "SANDBOX.0001";
    plain.packageName = "lumar";
    plain.productId = "lumar.pearl.330";
    plain.purchaseTime = 1'780'000'000'000;
    plain.purchaseState = "0";
    plain.purchaseToken = "token-0001";
    return plain;
}

// Base64 of HMAC-SHA256(text, key), made apart from the code under test.
std::string SignedBase64(const std::string& text, const std::string& key)
{
    unsigned char mac[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()),
         reinterpret_cast<const unsigned char*>(text.data()), text.size(), mac, &length);
    std::string out(4 * ((length + 2) / 3) + 1, '\0');
    const int written =
        EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()), mac, static_cast<int>(length));
    out.resize(static_cast<std::size_t>(written));
    return out;
}

// The receipt with one step of its making changed.
std::string Edited(const std::function<void(nlohmann::json& receipt, nlohmann::json& payload)>& edit)
{
    auto receipt = nlohmann::json::parse(MakeSandboxReceipt(Plain(), kKey));
    auto payload = nlohmann::json::parse(receipt["Payload"].get<std::string>());
    edit(receipt, payload);
    receipt["Payload"] = payload.dump();
    return receipt.dump();
}

TEST(SandboxReceipt, ASignedReceiptVerifiesToItsPurchaseDataInTheStoresShape)
{
    const std::string text = MakeSandboxReceipt(Plain(), kKey);
    const auto receipt = nlohmann::json::parse(text);
    EXPECT_EQ(receipt["Store"], "GooglePlay");
    EXPECT_EQ(receipt["TransactionID"], "SANDBOX.0001");
    const auto payload = nlohmann::json::parse(receipt["Payload"].get<std::string>());
    const auto json = nlohmann::json::parse(payload["json"].get<std::string>());
    EXPECT_EQ(json["productId"], "lumar.pearl.330");
    EXPECT_EQ(json["purchaseTime"], 1'780'000'000'000);
    EXPECT_FALSE(payload["signature"].get<std::string>().empty());

    const auto plain = VerifySandboxReceipt(text, kKey);
    ASSERT_TRUE(plain.has_value());
    EXPECT_EQ(plain->orderId, "SANDBOX.0001");
    EXPECT_EQ(plain->productId, "lumar.pearl.330");
    EXPECT_EQ(plain->purchaseToken, "token-0001");
    EXPECT_EQ(plain->purchaseTime, 1'780'000'000'000);
}

TEST(SandboxReceipt, EveryAlteredOrForeignReceiptIsRefused)
{
    struct Case
    {
        const char* name;
        std::string text;
        std::string key;
    };
    const Case cases[] = {
        {"another key", MakeSandboxReceipt(Plain(), kKey), "another-key"},
        {"no key", MakeSandboxReceipt(Plain(), ""), ""},
        {"product changed after signing",
         Edited(
             [](auto&, auto& payload)
             {
                 auto json = nlohmann::json::parse(payload["json"].template get<std::string>());
                 json["productId"] = "lumar.pearl.8500";
                 payload["json"] = json.dump();
             }),
         kKey},
        {"signature of another text",
         Edited([](auto&, auto& payload)
                { payload["signature"] = "AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA="; }),
         kKey},
        {"signature not Base64", Edited([](auto&, auto& payload) { payload["signature"] = "%%%"; }), kKey},
        {"signature missing", Edited([](auto&, auto& payload) { payload.erase("signature"); }), kKey},
        {"another store", Edited([](auto& receipt, auto&) { receipt["Store"] = "AppleAppStore"; }), kKey},
        {"payload not JSON", R"({"Store":"GooglePlay","TransactionID":"x","Payload":"not json"})", kKey},
        {"not JSON", "GooglePlay:SANDBOX.0001", kKey},
        {"empty", "", kKey},
    };
    for (const Case& c : cases)
        EXPECT_FALSE(VerifySandboxReceipt(c.text, c.key).has_value()) << c.name;
}

TEST(SandboxReceipt, SignedPurchaseDataThatLacksAMemberOrHasTheWrongTypeIsRefused)
{
    for (
        const char* data :
        {R"({"orderId":"A","packageName":"p","productId":"x","purchaseState":"0","purchaseToken":"t"})",
         R"({"orderId":7,"packageName":"p","productId":"x","purchaseTime":1,"purchaseState":"0","purchaseToken":"t"})",
         R"(["orderId"])"})
    {
        nlohmann::json payload{{"json", data}, {"signature", SignedBase64(data, kKey)}};
        nlohmann::json receipt{{"Store", "GooglePlay"}, {"TransactionID", "A"}, {"Payload", payload.dump()}};
        EXPECT_FALSE(VerifySandboxReceipt(receipt.dump(), kKey).has_value()) << data;
    }
    // The same signing accepts well-formed data, so the refusals above are the data's.
    const std::string good =
        R"({"orderId":"A","packageName":"p","productId":"x","purchaseTime":1,"purchaseState":"0","purchaseToken":"t"})";
    nlohmann::json payload{{"json", good}, {"signature", SignedBase64(good, kKey)}};
    nlohmann::json receipt{{"Store", "GooglePlay"}, {"TransactionID", "A"}, {"Payload", payload.dump()}};
    EXPECT_TRUE(VerifySandboxReceipt(receipt.dump(), kKey).has_value());
}
} // namespace
} // namespace ExpansionMap::Protocol
