#pragma once

#include <memory>

#include "server/http/GameServer.h"

namespace lumar::app
{
// Starts the game's own server in this process on a free loopback port, over "server.sqlite" in the
// data folder, and points the game's server client at it ("server.url"). A damaged "server.sqlite"
// is moved aside under a dated name first (logged), so the server starts on a fresh one. Nothing is
// started when the server type is not LOCAL or a server address is configured. Keys that are not
// configured are made up for this run and handed to both sides in memory only. Null when nothing
// runs: the game then plays offline.
std::unique_ptr<server::GameServer> StartEmbeddedServer();
} // namespace lumar::app
