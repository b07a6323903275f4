// One path of the game server's call service, built once per path (LUMAR_FUZZ_PATH).
// Input: the request body as the client posts it, answered with a valid key and a logged-in token
// on an in-memory SQLite storage.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "fuzz/FuzzSupport.h"
#include "server/api/ApiService.h"

#ifndef LUMAR_FUZZ_PATH
#error "LUMAR_FUZZ_PATH names the path this target answers"
#endif

namespace
{
using lumar::server::ApiCall;
using lumar::server::ApiService;

constexpr const char* kKey = "fuzzfuzzfuzzfuzzfuzzfuzzfuzzfuzz";
// The seed corpus of verifyiap holds receipts signed with this key.
constexpr const char* kReceiptKey = "fuzz-sandbox-receipt-key";
constexpr std::int64_t kNow = 1'780'000'000'000;

struct Server
{
    std::unique_ptr<ApiService> service;
    std::string token;
};

Server& TheServer()
{
    static Server server = []
    {
        lumar::Log::SetEnabled(false);
        std::vector<std::unique_ptr<lumar::server::ServerStorage>> storages;
        storages.push_back(
            lumar::server::ServerStorage::Open(lumar::server::StorageEngine::Sqlite, ":memory:"));
        FUZZ_CHECK(storages.back() != nullptr);
        lumar::server::ApiConfig config;
        config.apiKey = kKey;
        config.maxBodyBytes = 64 * 1024;
        config.contentDir = LUMAR_CONTENT_DIR;
        config.now = [] { return kNow; };
        config.sandboxReceiptKey = kReceiptKey;
        Server made;
        made.service = ApiService::Create(std::move(storages), config);
        FUZZ_CHECK(made.service != nullptr);
        const std::string login = R"({"user_idx":0,"platform_type":3,"platform_id":"","nickname":"",)"
                                  R"("is_nickname_error":0,"dbid":null})";
        ApiCall call;
        call.path = "/account/login/";
        call.apikey = kKey;
        call.body = login;
        const auto answer = made.service->Handle(call);
        const auto json = nlohmann::json::parse(answer.body, nullptr, false);
        FUZZ_CHECK(answer.status == 200 && json.is_object() && json.contains("token"));
        made.token = json["token"].get<std::string>();
        return made;
    }();
    return server;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Server& server = TheServer();
    const std::string body(reinterpret_cast<const char*>(data), size);
    ApiCall call;
    call.path = LUMAR_FUZZ_PATH;
    call.apikey = kKey;
    call.token = server.token;
    call.body = body;
    call.requestId = size % 2 ? "fuzz-request" : "";
    const auto answer = server.service->Handle(call);

    // Every body is a reply the client can read: an oversize one a bare result, the rest an envelope.
    const auto json = nlohmann::json::parse(answer.body, nullptr, false);
    FUZZ_CHECK(json.is_object());
    if (size > 64 * 1024)
    {
        FUZZ_CHECK(answer.status == 413 && json.value("errorCode", 0) == 9008);
        return 0;
    }
    FUZZ_CHECK(answer.status == 200);
    FUZZ_CHECK(json.contains("result") && json["result"].is_object());
    const int code = json["result"].value("errorCode", -1);
    FUZZ_CHECK(code == 0 || (code >= 9001 && code <= 9018) || (code >= 9996 && code <= 9999));
    FUZZ_CHECK(code != 9996); // no call may end in an exception
    // The pearl balance never goes below zero, whatever is paid.
    for (const char* balance : {"currentCash", "cash"})
        if (json.contains(balance) && json[balance].is_number_integer())
            FUZZ_CHECK(json[balance].get<std::int64_t>() >= 0);
    return 0;
}
