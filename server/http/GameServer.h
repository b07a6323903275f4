#pragma once

#include <memory>
#include <string>

#include "server/api/ApiService.h"
#include "server/storage/SqlConnection.h"

namespace lumar::server
{
struct GameServerOptions
{
    std::string host = "127.0.0.1";
    int port = 0; // 0: any free port
    StorageEngine engine = StorageEngine::Sqlite;
    std::string target; // SQLite file path, or a PostgreSQL connection string
    ApiConfig api;
    int threads = 8;     // HTTP worker threads
    int connections = 4; // storage connections shared by the workers
};

// The game server on HTTP: lumar-server runs one, and the game embeds one on loopback.
class GameServer
{
public:
    // Opens the storage, binds and starts serving on its own threads. Null with the reason in
    // `error` (never a connection string or key) when it cannot.
    static std::unique_ptr<GameServer> Start(GameServerOptions options, std::string* error = nullptr);
    ~GameServer(); // stops

    int Port() const;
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
