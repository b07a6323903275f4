#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "game/userdata/standin/Account.h"

namespace ExpansionMap::standin
{

// The game server's error codes (the names are shown in error dialogs).
enum class ErrorCode : std::int32_t
{
    Success = 0,
    DBError = 9001,
    TokenExpired = 9002,
    InvalidIdx = 9003,
    NotEnoughCash = 9004,
    SnsTokenExpired = 9005,
    AlreadyUsedReceipt = 9006,
    InvalidReceipt = 9007,
    InvalidParam = 9008,
    Ban = 9009,
    NetworkError = 9010,
    SystemError = 9011,
    NotFoundAccount = 9012,
    AlreadyExists = 9013,
    NotExists = 9014,
    NotExistsAccount = 9015,
    SandboxSuccess = 9016,
    AccountFull = 9017,
    KeepOfflinePlay = 9018,
    ServerError = 9996,
    Overflow = 9997,
    Pong = 9998,
    Unknown = 9999,
};

// The member name of a code; "" when ErrorCode has no member with that number.
std::string ErrorCodeName(std::int32_t code);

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
