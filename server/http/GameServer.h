#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "server/api/ApiService.h"
#include "server/http/HttpServer.h"
#include "server/storage/SqlConnection.h"

namespace lumar::server
{
// A tester account's role, granted when the server starts.
struct TesterGrant
{
    std::int32_t user_idx = 0;
    int player_role = 0; // 1 TESTER, 99 GOD; 0 takes the role away
};

struct GameServerOptions
{
    std::string host = "127.0.0.1";
    // A host other than a loopback address is refused unless this is set (lumar-server --listen).
    bool allowRemote = false;
    int port = 0; // 0: any free port
    StorageEngine engine = StorageEngine::Sqlite;
    std::string target; // SQLite file path, or a PostgreSQL connection string
    ApiConfig api;
    int threads = DefaultThreadCount(); // HTTP threads, which run the calls too
    int connections = 4;                // storage connections shared by the threads
    int maxConnections = 10000;         // open HTTP connections; more are closed at once
    std::vector<TesterGrant> testers;
};

// Whether `host` is a loopback address ("localhost", 127.0.0.0/8, ::1).
bool IsLoopbackHost(const std::string& host);

// The game server on HTTP: lumar-server runs one, and the game embeds one on loopback.
class GameServer
{
public:
    // Opens the storage, binds and starts serving on its own threads. Null with the reason in
    // `error` (never a connection string or key) when it cannot.
    static std::unique_ptr<GameServer> Start(GameServerOptions options, std::string* error = nullptr);
    ~GameServer(); // stops

    int Port() const;
    // Open HTTP connections.
    int Connections() const;
    // "http://host:port/"
    std::string BaseUrl() const;
    // Stops accepting, lets the calls in progress end, closes the storage. Idempotent.
    void Stop();

private:
    GameServer() = default;
    struct Impl;
    std::unique_ptr<Impl> impl;
};
} // namespace lumar::server
