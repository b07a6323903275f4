/*
 * Runs a game server inside the process and hands its address to the rest of the program through
 * the settings. The order of steps carries the design: the keys must be in the settings before the
 * options are built from them, the database is checked before the server opens it, and
 * "server.url" is set only once a running server can report its address. A step that stops the
 * start logs its reason and gives null.
 */
#include "app/EmbeddedServer.h"

#include <openssl/rand.h>

#include <filesystem>
#include <string>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Settings.h"
#include "engine/prefs/DamagedSqlite.h"
#include "server/http/GameServerSettings.h"

namespace lumar::app
{
namespace
{

// 32 letters and digits from the system's random source; empty when it fails.
std::string MakeKey()
{
    // 26 + 26 + 10 characters make 62, the divisor used below; the array also holds a closing
    // zero, so its sizeof is 63.
    static constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    unsigned char bytes[32];
    if (RAND_bytes(bytes, sizeof bytes) != 1)
        return {};
    std::string key;
    for (unsigned char b : bytes)
        key += kAlphabet[b % 62]; // 256 % 62 leaves a slight bias, harmless for a per-run key
    return key;
}

// Keeps a configured key and makes one only for an empty setting. False means the random source
// failed, and the setting is then still empty.
bool FillKey(std::string_view setting)
{
    if (!Settings::GetString(setting).empty())
        return true;
    std::string key = MakeKey();
    if (key.empty())
        return false;
    Settings::Set(std::string(setting), std::move(key));
    return true;
}

// The game's own database is the game's to mend: a damaged one is kept under a dated name and the
// server starts afresh (the player's save is in the preferences store, and the game uploads it).
void MoveAsideIfDamaged(const std::filesystem::path& database)
{
    const prefs::SqliteCheck check = prefs::CheckSqliteFile(database);
    if (check.result != prefs::SqliteCheck::Result::Damaged)
        return;
    std::string error;
    if (const auto aside = prefs::MoveDamagedAside(database, error))
        Log::Error("game server: {} is damaged ({}); moved it to {} and started a fresh one",
                   database.string(), check.detail, aside->string());
    else
        Log::Error("game server: {} is damaged ({}) and cannot be moved aside: {}", database.string(),
                   check.detail, error);
}

} // namespace

std::unique_ptr<server::GameServer> StartEmbeddedServer()
{
    const std::string type = Settings::GetString("server.type", "LOCAL");
    // A successful start fills "server.url" itself, so a second call in the same run ends here.
    if (type != "LOCAL" || !Settings::GetString("server.url").empty())
    {
        Log::Info("game server: using the configured {} server", type);
        return nullptr;
    }
    if (!FillKey(server::settings_keys::kApiKey) || !FillKey(server::settings_keys::kSandboxReceiptKey))
    {
        Log::Warning("game server: no random source for its keys; playing offline");
        return nullptr;
    }
    std::string error;
    std::optional<server::GameServerOptions> options = server::GameServerOptionsFromSettings(&error);
    if (!options)
    {
        Log::Warning("game server: not started ({}); playing offline", error);
        return nullptr;
    }
    options->host = "127.0.0.1";
    // Port 0 lets the system pick a free port, so the real one is known only from BaseUrl after
    // the start.
    options->port = 0;
    options->engine = server::StorageEngine::Sqlite;
    const std::filesystem::path database = Application::persistentDataPath() / "server.sqlite";
    MoveAsideIfDamaged(database);
    options->target = database.string();
    options->threads = 2;
    options->connections = 2;
    std::unique_ptr<server::GameServer> running = server::GameServer::Start(std::move(*options), &error);
    if (!running)
    {
        Log::Warning("game server: not started ({}); playing offline", error);
        return nullptr;
    }
    Settings::Set("server.url", running->BaseUrl());
    Log::Info("game server: embedded on {}", running->BaseUrl());
    return running;
}

} // namespace lumar::app
