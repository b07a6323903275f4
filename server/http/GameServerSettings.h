#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "server/http/GameServer.h"

namespace lumar::server
{
// The settings the game server reads (engine/core/Settings layers), so lumar-server and the game's
// embedded server are configured by one piece of code:
//   server.api_key              the "apikey" every call carries: 32 letters and digits, required
//   server.max_body_bytes       larger request bodies are refused (default 1048576)
//   server.max_playdata_bytes   play data an account may keep, all maps together (default 4194304)
//   server.sandbox_receipt_key  the key the local sandbox store signs its receipts with
//   server.testers              "user_idx:role,..." tester roles granted at start
//   server.status               0 running, 1 not yet open
//   server.open_date            the opening date the version check tells, ms since 1970 UTC
//   server.threads              HTTP threads, which run the calls too (default: cores)
//   server.max_connections      open HTTP connections; more are closed at once (default 10000)
// Values are never logged or put in an error text, only key names.
namespace settings_keys
{
inline constexpr std::string_view kApiKey = "server.api_key";
inline constexpr std::string_view kMaxBodyBytes = "server.max_body_bytes";
inline constexpr std::string_view kMaxPlayDataBytes = "server.max_playdata_bytes";
inline constexpr std::string_view kSandboxReceiptKey = "server.sandbox_receipt_key";
inline constexpr std::string_view kTesters = "server.testers";
inline constexpr std::string_view kStatus = "server.status";
inline constexpr std::string_view kOpenDate = "server.open_date";
inline constexpr std::string_view kThreads = "server.threads";
inline constexpr std::string_view kMaxConnections = "server.max_connections";
} // namespace settings_keys

// 32 ASCII letters and digits.
bool IsValidApiKey(std::string_view key);
// "12:1, 40:99" -> {{12, 1}, {40, 99}}; empty text -> none. Roles are 0, 1 (TESTER) and 99 (GOD).
// Nullopt with the reason in `error` on a malformed entry.
std::optional<std::vector<TesterGrant>> ParseTesters(std::string_view text, std::string* error = nullptr);

// Options with the call service's configuration, the tester grants, the HTTP threads and connection
// cap and the content folder filled in from the settings; host, port, storage and its connections
// keep their defaults for the caller to set. Nullopt with the reason in `error` when a setting is missing or
// invalid.
std::optional<GameServerOptions> GameServerOptionsFromSettings(std::string* error = nullptr);
} // namespace lumar::server
