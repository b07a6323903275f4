#pragma once

#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "game/protocol/Envelope.h"
#include "game/protocol/ErrorCode.h"
#include "game/protocol/Messages.h"
#include "game/protocol/ProtocolJson.h"
#include "server/api/ApiService.h"
#include "server/api/PriceBook.h"

namespace lumar::server
{
namespace P = ExpansionMap::Protocol;

// One call being answered: what came in and who made it.
struct CallContext
{
    const ApiCall& call;
    std::string_view path; // known path, safe to log
    std::int32_t user = 0; // the token's account; 0 on calls without a token
    std::int64_t now = 0;
};

struct ApiService::Impl
{
    ApiConfig config;
    PriceBook book;
    std::vector<std::unique_ptr<ServerStorage>> storages;

    std::mutex poolMutex;
    std::condition_variable poolFreed;
    std::vector<ServerStorage*> idle;

    using Handler = ApiAnswer (Impl::*)(CallContext&);
    struct Route
    {
        const char* path;
        Handler handler;
        bool needsToken;
    };
    // Every path with its call; nullptr for a path not served.
    static const std::vector<Route>& Routes();
    static const Route* FindRoute(std::string_view path);

    // Holds one storage of the pool and hands it back at the end, however the holder ends.
    class Lease
    {
    public:
        explicit Lease(Impl& owner);
        ~Lease();
        Lease(const Lease&) = delete;
        Lease& operator=(const Lease&) = delete;

        ServerStorage* operator->() const { return held; }

    private:
        Impl& impl;
        ServerStorage* held;
    };

    // A storage of the pool for one storage call, `Storage()->Call(...)`: held only while the call
    // runs, so reading requests and writing answers never keeps a connection from other calls.
    // Arguments are evaluated while it is held: prepare big ones first.
    Lease Storage() { return Lease(*this); }

    std::int64_t Now() const;
    ApiAnswer Handle(const ApiCall& call);

    // The calls, one per path (ApiService_calls.cpp).
    ApiAnswer Ping(CallContext& c);
    ApiAnswer Login(CallContext& c);
    ApiAnswer LinkAccount(CallContext& c);
    ApiAnswer ChangeAccount(CallContext& c);
    ApiAnswer GetListMail(CallContext& c);
    ApiAnswer GetRewardMail(CallContext& c);
    ApiAnswer VerifyIAP(CallContext& c);
    ApiAnswer SavePlayData(CallContext& c);
    ApiAnswer LoadPlayData(CallContext& c);
    ApiAnswer VersionCheck(CallContext& c);
    ApiAnswer CashPayment(CallContext& c);
    ApiAnswer CheatMaster(CallContext& c);
    ApiAnswer ClientLog(CallContext& c);
    ApiAnswer ServiceLog(CallContext& c); // ApiService_logs.cpp
};

namespace api
{
// Writes one refused call's log line: the path, the code's name and why (never a value of the call).
void LogRefusal(std::string_view path, P::ErrorCode code, std::string_view why);

// 200 with the acknowledgement and result Success.
template <class Ack> ApiAnswer Ok(Ack ack)
{
    ack.result = P::Result(P::ErrorCode::Success);
    return {200, P::Write(ack)};
}

// 200 with an envelope that holds only the result; logged as a refusal.
ApiAnswer Refused(std::string_view path, P::ErrorCode code, std::string_view why);
// Storage failures keep their status as the code.
ApiAnswer Refused(std::string_view path, StorageStatus status, std::string_view why);

// HTTP refusals with a bare Result body; logged.
ApiAnswer Bare(int status, std::string_view path, P::ErrorCode code, std::string_view why);

// The request of the call, read strictly; nullopt after writing the InvalidParam answer to `refusal`.
template <class Req> std::optional<Req> Read(const CallContext& c, ApiAnswer& refusal)
{
    auto parsed = P::Parse<Req>(c.call.body, P::Members::Strict);
    if (!parsed.ok())
    {
        refusal = Refused(c.path, P::ErrorCode::InvalidParam, parsed.error.Describe());
        return std::nullopt;
    }
    return std::move(*parsed.value);
}

// Storage records as protocol records.
P::Account ToAccount(const AccountRecord& record);
std::vector<P::UserPlayData> ToPlayData(const std::vector<PlayDataRecord>& records);
std::vector<P::UserPurchasedItem> ToPurchasedItems(const std::vector<PurchasedItemRecord>& records);
P::UserMailBox ToMail(const MailRecord& record);
} // namespace api
} // namespace lumar::server
