#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "game/net/protocol/Records.h"

namespace ExpansionMap::standin
{

using Account = Protocol::Account;

// The result envelope: only its code is read here.
struct Result
{
    std::int32_t errorCode = 0;
};

// A request of the server client: only its owner is read here.
struct CApiRequest
{
    enum class REQUEST_OWNER : std::uint8_t
    {
        USER = 0,
        SYSTEM = 1,
    };
    REQUEST_OWNER request_owner = REQUEST_OWNER::SYSTEM;
};

// Stand-in of the server client: keeps the error handlers and the connection state; it sends
// nothing (offline play). Tests and the later client call ReportError to reach the handlers.
class CApiManager
{
public:
    using ErrorCallback = std::function<void(const Result&, const CApiRequest&)>;

    static CApiManager& Instance();

    void Initialize();
    void clear_error_callback() { errorCallbacks.clear(); }
    void add_error_callback(ErrorCallback callback) { errorCallbacks.push_back(std::move(callback)); }
    void EnableConnectionChecking() { connectionChecking = true; offline = false; }
    bool IsOffline() const { return offline; }
    void SetOffline(bool value) { offline = value; }

    // Calls every error handler, in order, as the real client does for a failed request.
    void ReportError(const Result& result, const CApiRequest& request);
    std::size_t ErrorCallbackCount() const { return errorCallbacks.size(); }
    bool connectionChecking = false;

private:
    std::vector<ErrorCallback> errorCallbacks;
    bool offline = true;
};

// Stand-in of the login helper: there is no server yet, so the request waits until a test (or the
// later client) completes it with CompletePendingLogin.
class GameServerUtil
{
public:
    struct LoginAck
    {
        Account user;
    };
    using LoginCallback = std::function<void(const LoginAck&)>;

    static void LoginToGameServer(CApiRequest::REQUEST_OWNER owner, LoginCallback callback);
    static bool HasPendingLogin();
    // Delivers the answer to the waiting login; false when none waits.
    static bool CompletePendingLogin(const LoginAck& ack);
};

// Stand-in of the network-loading popup.
class CPopupNetworkLoading
{
public:
    static void Hide();
    static inline int hideCount = 0;
};

} // namespace ExpansionMap::standin
