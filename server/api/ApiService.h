#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "server/storage/ServerStorage.h"

namespace lumar::server
{
struct ApiConfig
{
    // The "apikey" header every call must carry (server.api_key): 32 letters and digits.
    std::string apiKey;
    // Bodies above this many bytes are refused (server.max_body_bytes).
    std::size_t maxBodyBytes = 1 << 20;
    // An account's stored play data (all its maps) may take at most this many bytes
    // (server.max_playdata_bytes); a save that would pass it is refused.
    std::int64_t maxPlayDataBytes = 4 << 20;
    // The game's content folder: prices, shop rows, maps and client versions come from its tables.
    std::string contentDir;
    // The server clock in ms since 1970 UTC; the system clock when empty.
    std::function<std::int64_t()> now;
    // The key the desktop's sandbox store signs its receipts with (server.sandbox_receipt_key); empty:
    // every receipt is refused as InvalidReceipt.
    std::string sandboxReceiptKey;
    // What the version check answers: ServerStatus RUNNING 0 or READY_TO_GLOBAL_OPEN 1 (server.status),
    // and the opening date in ms since 1970 UTC (server.open_date).
    std::uint8_t serverStatus = 0;
    std::int64_t serverOpenDate = 0;
};

// One call as the HTTP layer hands it over.
struct ApiCall
{
    std::string_view path; // "/account/login/"
    std::string_view apikey;
    std::string_view token; // "qx_token"; empty when absent
    std::string_view body;
    // "Content-Type"; read only by the log service's form paths (multipart/form-data).
    std::string_view contentType;
    // "qx_request_id"; empty when absent. A pearl payment retried with the same id charges once; the
    // id is the account's own and bound to the payment it first named.
    std::string_view requestId;
    // "qx_id_proof" (Protocol::kIdentityProofHeader); empty when absent. The secret whose digest is
    // the platform id of a guest login or of a social link, and of the social id a change of account
    // leads to. A secret: never logged.
    std::string_view idProof;
};

// The reply: HTTP status and JSON body.
struct ApiAnswer
{
    int status = 200;
    std::string body;
};

// The game server's calls over storage, free of any transport. Thread-safe: each call leases one
// of the storage connections it was given.
class ApiService
{
public:
    // Null with the reason in `error` when the configuration or the content tables cannot be used.
    static std::unique_ptr<ApiService> Create(std::vector<std::unique_ptr<ServerStorage>> storages,
                                              ApiConfig config, std::string* error = nullptr);
    ~ApiService();

    // Answers one call; never throws. Refusals: 404 unknown path, 401 wrong "apikey" (bare Result
    // InvalidParam) or unknown or expired "qx_token" (bare Result TokenExpired), 413 body too big;
    // anything else is 200 with the call's acknowledgement, whose "result" tells how it went. A guest
    // login by platform id without its proof is InvalidParam, a link or change of account without
    // the proof of its social id SnsTokenExpired.
    ApiAnswer Handle(const ApiCall& call);

    // The paths served, each with its leading and trailing "/".
    static const std::vector<std::string>& Paths();

private:
    ApiService() = default;
    struct Impl;
    std::unique_ptr<Impl> impl;
};
} // namespace lumar::server
