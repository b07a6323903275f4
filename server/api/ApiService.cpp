/*
 * Runs a call through fixed gates, namely path, API key, body size and token, and then hands it to
 * the handler its route names. Create checks the configuration, loads the price tables and fills a
 * pool of storage connections, from which a Lease borrows one at a time. Failures at the gates
 * mostly leave as a bare Result with an HTTP error status, while failures met later travel inside
 * a 200 envelope.
 */
#include "server/api/ApiService.h"

#include <chrono>
#include <exception>

#include <openssl/crypto.h>

#include "engine/core/ContentFolder.h"
#include "engine/core/Log.h"
#include "server/api/ApiService_local.h"

namespace lumar::server
{
namespace
{
// Equal lengths are compared in constant time; the key's length is no secret.
bool KeyMatches(std::string_view configured, std::string_view given)
{
    // An empty configured key matches nothing, not even an empty header. The size test must come
    // before the comparison, which reads the same number of bytes from both buffers.
    return !configured.empty() && configured.size() == given.size() &&
           CRYPTO_memcmp(configured.data(), given.data(), configured.size()) == 0;
}

// An unknown path for the log: at most 64 characters, anything unprintable as '?'.
std::string Printable(std::string_view path)
{
    std::string out;
    // Line breaks in a path would otherwise split the log entry. A path of 70 characters is logged
    // as its first 64 and three dots.
    for (char ch : path.substr(0, 64))
        out += (ch >= 0x20 && ch < 0x7f) ? ch : '?';
    if (path.size() > 64)
        out += "...";
    return out;
}

} // namespace

namespace api
{
void LogRefusal(std::string_view path, P::ErrorCode code, std::string_view why)
{
    Log::Warning("api: {} refused with {} {}: {}", path, static_cast<int>(code), P::ErrorCodeName(code), why);
}

ApiAnswer Refused(std::string_view path, P::ErrorCode code, std::string_view why)
{
    // The reason stays in the log; the client receives the code alone.
    LogRefusal(path, code, why);
    P::ResponseBase envelope;
    envelope.result = P::Result(code);
    return {200, P::Write(envelope)};
}

ApiAnswer Refused(std::string_view path, StorageStatus status, std::string_view why)
{
    // The cast relies on StorageStatus and ErrorCode sharing their numbers, so a status added to
    // one needs the same value in the other.
    return Refused(path, static_cast<P::ErrorCode>(static_cast<int>(status)), why);
}

ApiAnswer Bare(int status, std::string_view path, P::ErrorCode code, std::string_view why)
{
    LogRefusal(path, code, why);
    // The body is the Result itself, not wrapped in a ResponseBase as Refused does it.
    return {status, P::Write(P::Result(code))};
}
} // namespace api

std::int64_t ApiService::Impl::Now() const
{
    if (config.now)
        return config.now();
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

const std::vector<ApiService::Impl::Route>& ApiService::Impl::Routes()
{
    // This table drives both dispatch and Paths(), so a call added here is served and listed at
    // once. Paths are compared whole, including the closing slash. The flag says whether Handle
    // must resolve a token before the handler runs; a handler that uses c.user needs it true, as
    // the user is 0 otherwise.
    static const std::vector<Route> routes{
        {"/account/ping/", &Impl::Ping, false},
        {"/account/login/", &Impl::Login, false},
        {"/account/linkaccount/", &Impl::LinkAccount, true},
        {"/account/changeaccount/", &Impl::ChangeAccount, true},
        {"/gameplay/getlistmail/", &Impl::GetListMail, true},
        {"/gameplay/getrewardmail/", &Impl::GetRewardMail, true},
        {"/account/verifyiap/", &Impl::VerifyIAP, true},
        {"/gameplay/saveplaydata/", &Impl::SavePlayData, true},
        {"/gameplay/loadplaydata/", &Impl::LoadPlayData, true},
        {"/account/versioncheck/", &Impl::VersionCheck, false},
        {"/account/cashpayment/", &Impl::CashPayment, true},
        {"/account/cheatmaster/", &Impl::CheatMaster, true},
        {"/gameplay/clientlog/", &Impl::ClientLog, true},
        {"/log/game_server_100/cs_zent_user_master.php", &Impl::ServiceLog, true},
        {"/log/game_server_100/cs_zent_login_log.php", &Impl::ServiceLog, true},
        {"/log/game_server_100/cs_zent_pay_log.php", &Impl::ServiceLog, true},
    };
    return routes;
}

const ApiService::Impl::Route* ApiService::Impl::FindRoute(std::string_view path)
{
    for (const Route& route : Routes())
        if (path == route.path)
            return &route;
    return nullptr;
}

ApiService::Impl::Lease::Lease(Impl& owner) : impl(owner)
{
    std::unique_lock lock(impl.poolMutex);
    // With two connections a third concurrent call waits here until one is returned. A thread must
    // not take a second lease while it holds one: with a single connection it would wait for
    // itself. The predicate also covers wake-ups without a free connection.
    impl.poolFreed.wait(lock, [this] { return !impl.idle.empty(); });
    held = impl.idle.back();
    impl.idle.pop_back();
}

ApiService::Impl::Lease::~Lease()
{
    {
        std::lock_guard lock(impl.poolMutex);
        impl.idle.push_back(held);
    }
    // Notifying after the inner block has released the mutex lets the woken thread take it
    // straight away. One connection came back, so one waiter is enough.
    impl.poolFreed.notify_one();
}

std::unique_ptr<ApiService> ApiService::Create(std::vector<std::unique_ptr<ServerStorage>> storages,
                                               ApiConfig config, std::string* error)
{
    auto fail = [error](std::string why) -> std::unique_ptr<ApiService>
    {
        Log::Error("api: cannot start: {}", why);
        if (error)
            *error = std::move(why);
        return nullptr;
    };
    if (storages.empty())
        return fail("no storage connection");
    // Leases hand out these pointers without checking them, so a null must be stopped here.
    for (const auto& storage : storages)
        if (!storage)
            return fail("a storage connection is missing");
    if (config.serverStatus != P::ServerStatus::RUNNING &&
        config.serverStatus != P::ServerStatus::READY_TO_GLOBAL_OPEN)
        return fail("server status must be 0 (running) or 1 (ready to open)");
    if (config.apiKey.empty())
        Log::Warning("api: no API key is set; every call will be refused");
    std::string contentDir = config.contentDir;
    if (contentDir.empty())
        contentDir = ContentFolder::Find().found.string();
    std::string tableError;
    // Prices and shop rows are read once at start; changed tables take effect with a newly created
    // service.
    auto book = PriceBook::Load(contentDir, &tableError);
    if (!book)
        return fail("content tables: " + tableError);

    // The constructor is private, which rules out make_unique.
    std::unique_ptr<ApiService> service(new ApiService());
    service->impl = std::make_unique<Impl>();
    Impl& impl = *service->impl;
    impl.config = std::move(config);
    impl.book = std::move(*book);
    impl.storages = std::move(storages);
    // The idle list borrows raw pointers, while impl.storages owns the connections and must keep
    // them as long as leases can exist.
    for (auto& storage : impl.storages)
        impl.idle.push_back(storage.get());
    return service;
}

// Defined here because Impl is incomplete in the header, and unique_ptr needs the full type to
// delete it.
ApiService::~ApiService() = default;

const std::vector<std::string>& ApiService::Paths()
{
    static const std::vector<std::string> paths = []
    {
        std::vector<std::string> list;
        for (const Impl::Route& route : Impl::Routes())
            list.emplace_back(route.path);
        return list;
    }();
    return paths;
}

ApiAnswer ApiService::Handle(const ApiCall& call)
{
    return impl->Handle(call);
}

ApiAnswer ApiService::Impl::Handle(const ApiCall& call)
{
    try
    {
        // The order of the gates decides the answer: an unknown path is 404 even without a key,
        // and a wrong key or an oversized body is turned away before storage is asked anything.
        const Route* route = FindRoute(call.path);
        if (!route)
            return api::Bare(404, Printable(call.path), P::ErrorCode::NotExists, "unknown path");
        if (!KeyMatches(config.apiKey, call.apikey))
            return api::Bare(401, route->path, P::ErrorCode::InvalidParam,
                             call.apikey.empty() ? "no api key" : "wrong api key");
        if (call.body.size() > config.maxBodyBytes)
            return api::Bare(413, route->path, P::ErrorCode::InvalidParam,
                             "body of " + std::to_string(call.body.size()) + " bytes is too big");
        // The clock is read once, so the token check and the handler work with the same instant.
        CallContext context{call, route->path, 0, Now()};
        if (route->needsToken)
        {
            const auto owner = Storage()->CheckToken(call.token, context.now);
            // A bad token gets a bare 401. Any other storage failure is no verdict on the token
            // and goes out as a 200 envelope with its own code.
            if (owner.status == StorageStatus::TokenExpired)
                return api::Bare(401, route->path, P::ErrorCode::TokenExpired,
                                 call.token.empty() ? "no token" : "unknown or expired token");
            if (!owner.ok())
                return api::Refused(route->path, owner.status, "token check failed");
            context.user = owner.value;
        }
        return (this->*(route->handler))(context);
    }
    catch (...)
    {
        // Whatever a handler throws ends here as a 500 without details for the client. Leases held
        // at that point are given back as the stack unwinds.
        Log::CurrentException("api: call");
        return {500, P::Write(P::Result(P::ErrorCode::ServerError))};
    }
}
} // namespace lumar::server
