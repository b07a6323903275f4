#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "server/api/ApiService.h"
#include "server/storage/ServerStorage.h"
#include "tests/server/storage/TestDatabase.h"

namespace lumar::server::test
{
using Json = nlohmann::json;

inline constexpr const char* kApiKey = "k3yK3yk3yK3yk3yK3yk3yK3yk3yK3yk3";
inline constexpr const char* kReceiptKey = "sandbox-receipt-key-of-the-tests";
inline constexpr std::int64_t kStart = 1'780'000'000'000;

std::string EngineName(const ::testing::TestParamInfo<StorageEngine>& info);

// A row of the shipped content tables ("main/main_booster.json"), by idx and, where given, by a
// column's value; fails the test when there is none.
Json ContentRow(const std::string& table, int idx, const char* column = nullptr, int value = 0);

struct Player
{
    std::int32_t idx = 0;
    std::string id;
    std::string token;
};

// A call service on a database of its own (both engines), with two storage connections, the
// shipped content tables and a clock the test moves; `admin` is one more connection for what
// no call does (sending mail, granting roles, reading the ledger).
class ApiTest : public ::testing::TestWithParam<StorageEngine>
{
protected:
    void SetUp() override;

    std::unique_ptr<ApiService> MakeService(ApiConfig config, std::string* error = nullptr);
    ApiConfig Config() const;

    struct Reply
    {
        int status = 0;
        Json body;
    };
    // One call with the test key; the body as JSON (discarded when it is none). `proof` goes in the
    // identity proof header.
    Reply Call(const std::string& path, const std::string& body, const std::string& token = "",
               const std::string& requestId = "", const std::string& key = kApiKey,
               const std::string& proof = "");
    // The same with a JSON body.
    Reply Send(const std::string& path, const Json& body, const std::string& token = "",
               const std::string& requestId = "", const std::string& proof = "");
    static int Code(const Reply& reply);

    // A guest login of a device whose identity secret is `device` (its platform id the secret's
    // digest, the secret as proof); fails the test when refused.
    Player Login(const std::string& device);
    // Pearls for the account through the admin connection.
    void Grant(std::int32_t user, std::int64_t pearls);
    std::int64_t Balance(std::int32_t user);

    std::unique_ptr<TestDatabase> database;
    std::unique_ptr<ServerStorage> admin;
    std::unique_ptr<ApiService> service;
    std::int64_t now = kStart;
};
} // namespace lumar::server::test
