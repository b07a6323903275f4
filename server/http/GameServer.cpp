/*
 * Assembles the running game server from its storages, the call service and the HTTP server, and
 * takes it down in the opposite order. Start opens the storages, grants the tester roles through
 * the first, hands them all to the service and then starts HTTP with a handler that checks the key
 * before passing a call on. That handler holds a plain pointer to the service, so HTTP must have
 * stopped before the service goes, and Stop keeps to that order. A failure on the way returns null
 * with the reason, and whatever was built so far is released.
 */
#include "server/http/GameServer.h"

#include <arpa/inet.h>

#include <algorithm>
#include <mutex>
#include <utility>

#include <openssl/crypto.h>

#include "engine/core/Log.h"
#include "server/http/HttpServer.h"
#include "server/http/RefusalLog.h"

namespace lumar::server
{
// Names are not resolved: apart from "localhost", only numeric addresses can pass, so another name
// that points at this machine is not accepted.
bool IsLoopbackHost(const std::string& host)
{
    if (host == "localhost")
        return true;
    in_addr v4{};
    if (inet_pton(AF_INET, host.c_str(), &v4) == 1)
        return (ntohl(v4.s_addr) >> 24) == 127;
    in6_addr v6{};
    return inet_pton(AF_INET6, host.c_str(), &v6) == 1 && IN6_IS_ADDR_LOOPBACK(&v6);
}

struct GameServer::Impl
{
    // Declared before `http` so that it is destroyed after it, since the HTTP handler points into
    // the service.
    std::unique_ptr<ApiService> service;
    std::unique_ptr<HttpServer> http;
    std::shared_ptr<RefusalLog> refusals = std::make_shared<RefusalLog>();
    std::string baseUrl;
    std::mutex stopMutex;
};

namespace
{
// "::1" becomes "[::1]", as a URL needs to tell the address from the port; names and IPv4
// addresses hold no colon and stay as they are.
std::string UrlHost(const std::string& host)
{
    return host.find(':') != std::string::npos ? "[" + host + "]" : host;
}

// Equal lengths are compared in constant time; the key's length is no secret. No key configured
// refuses every call.
bool KeyMatches(std::string_view configured, std::string_view given)
{
    // The sizes must be compared first, because CRYPTO_memcmp reads that many bytes from both
    // sides.
    return !configured.empty() && configured.size() == given.size() &&
           CRYPTO_memcmp(configured.data(), given.data(), configured.size()) == 0;
}

bool IsServedPath(std::string_view path)
{
    const auto& paths = ApiService::Paths();
    return std::find(paths.begin(), paths.end(), path) != paths.end();
}

// Grants the configured tester roles; an account that does not exist yet is skipped with a warning.
bool GrantTesters(ServerStorage& storage, const std::vector<TesterGrant>& testers, std::string* error)
{
    // Stops at the first storage error; roles granted earlier in the list stay granted.
    for (const TesterGrant& tester : testers)
    {
        const Stored<bool> granted = storage.SetMasterPermission(tester.user_idx, tester.player_role);
        if (granted.status == StorageStatus::NotFoundAccount)
            Log::Warning("game server: tester account {} does not exist; no role granted", tester.user_idx);
        else if (!granted.ok())
        {
            if (error)
                *error = "cannot grant the tester role of account " + std::to_string(tester.user_idx);
            return false;
        }
    }
    return true;
}
} // namespace

std::unique_ptr<GameServer> GameServer::Start(GameServerOptions options, std::string* error)
{
    auto fail = [&](std::string reason) -> std::unique_ptr<GameServer>
    {
        if (error)
            *error = std::move(reason);
        return nullptr;
    };
    // Comes before any storage is opened, so a refused address leaves the database untouched.
    if (!options.allowRemote && !IsLoopbackHost(options.host))
        return fail("refusing to listen on " + options.host + ", which is not a loopback address");
    // Without this check, storages.front() below would be read from an empty vector.
    if (options.connections < 1)
        return fail("needs at least one storage connection");

    std::vector<std::unique_ptr<ServerStorage>> storages;
    for (int i = 0; i < options.connections; ++i)
    {
        std::string reason;
        std::unique_ptr<ServerStorage> storage = ServerStorage::Open(options.engine, options.target, &reason);
        if (!storage)
            return fail("cannot open the storage: " + reason);
        storages.push_back(std::move(storage));
    }
    std::string reason;
    if (!GrantTesters(*storages.front(), options.testers, &reason))
        return fail(reason);

    HttpServerOptions http;
    http.host = options.host;
    http.port = options.port;
    http.threads = options.threads;
    http.maxConnections = options.maxConnections;
    // Must be read before options.api is moved into the service; the key is copied out below for
    // the same reason.
    http.maxBodyBytes = options.api.maxBodyBytes;

    std::unique_ptr<GameServer> server(new GameServer());
    server->impl = std::make_unique<Impl>();
    std::string key = options.api.apiKey;
    server->impl->service = ApiService::Create(std::move(storages), std::move(options.api), &reason);
    if (!server->impl->service)
        return fail("cannot start the call service: " + reason);
    ApiService* service = server->impl->service.get();
    http.refusals = server->impl->refusals;
    // A call without the key is answered as the service would, but counted with the other refusals
    // instead of a warning line each, so a flood of them costs a few lines.
    auto handler = [service, refusals = server->impl->refusals,
                    key = std::move(key)](const ApiCall& call) -> ApiAnswer
    {
        // A call with a wrong key on a path that is not served goes on to the service, which
        // answers it itself.
        if (!KeyMatches(key, call.apikey) && IsServedPath(call.path))
        {
            refusals->Note(Refusal::BadApiKey);
            return {401, R"({"errorCode":9008,"errorMsg":"InvalidParam"})"};
        }
        return service->Handle(call);
    };
    server->impl->http = HttpServer::Start(http, std::move(handler), &reason);
    if (!server->impl->http)
        return fail(reason);
    // The port is asked from the running server because options.port may be 0, where a free one is
    // taken.
    server->impl->baseUrl =
        "http://" + UrlHost(options.host) + ":" + std::to_string(server->impl->http->Port()) + "/";
    return server;
}

GameServer::~GameServer()
{
    // Stop may have run already, as it has when RunServer ends normally. `http` is kept after
    // stopping, so HttpServer::Stop is then called a second time and has to allow that.
    if (impl)
        Stop();
}

int GameServer::Port() const
{
    return impl->http ? impl->http->Port() : 0;
}

int GameServer::Connections() const
{
    return impl->http ? impl->http->Connections() : 0;
}

std::string GameServer::BaseUrl() const
{
    return impl->baseUrl;
}

void GameServer::Stop()
{
    // A second caller waits here until the first has finished, so Stop does not return while the
    // service is still being closed.
    std::lock_guard lock(impl->stopMutex);
    // `http` is null when Start failed before the HTTP server came up, and the destructor still
    // passes through here.
    if (impl->http)
        impl->http->Stop();
    // The threads are done with the service: the storage closes with it.
    impl->service.reset();
}
} // namespace lumar::server
