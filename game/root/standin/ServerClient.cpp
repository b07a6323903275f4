#include "game/root/standin/ServerClient.h"

#include <array>
#include <optional>
#include <utility>

#include "engine/core/Log.h"

namespace ExpansionMap::standin
{
namespace
{

std::optional<GameServerUtil::LoginCallback>& PendingLogin()
{
    static std::optional<GameServerUtil::LoginCallback> pending;
    return pending;
}

} // namespace

std::string ErrorCodeName(std::int32_t code)
{
    static constexpr std::array<std::pair<std::int32_t, const char*>, 23> kNames{{
        {0, "Success"},          {9001, "DBError"},        {9002, "TokenExpired"},
        {9003, "InvalidIdx"},    {9004, "NotEnoughCash"},  {9005, "SnsTokenExpired"},
        {9006, "AlreadyUsedReceipt"}, {9007, "InvalidReceipt"}, {9008, "InvalidParam"},
        {9009, "Ban"},           {9010, "NetworkError"},   {9011, "SystemError"},
        {9012, "NotFoundAccount"}, {9013, "AlreadyExists"}, {9014, "NotExists"},
        {9015, "NotExistsAccount"}, {9016, "SandboxSuccess"}, {9017, "AccountFull"},
        {9018, "KeepOfflinePlay"}, {9996, "ServerError"},   {9997, "Overflow"},
        {9998, "Pong"},          {9999, "Unknown"},
    }};
    for (const auto& [value, name] : kNames)
    {
        if (value == code)
        {
            return name;
        }
    }
    return {};
}

CApiManager& CApiManager::Instance()
{
    static CApiManager manager;
    return manager;
}

void CApiManager::Initialize()
{
    // No server is configured yet: the client stays offline and the game plays on the local save.
    offline = true;
    connectionChecking = false;
}

void CApiManager::ReportError(const Result& result, const CApiRequest& request)
{
    const auto callbacks = errorCallbacks;
    for (const auto& callback : callbacks)
    {
        callback(result, request);
    }
}

void GameServerUtil::LoginToGameServer(CApiRequest::REQUEST_OWNER owner, LoginCallback callback)
{
    lumar::Log::Info("login requested (owner {}); no game server client yet, waiting",
                     owner == CApiRequest::REQUEST_OWNER::USER ? "USER" : "SYSTEM");
    PendingLogin() = std::move(callback);
}

bool GameServerUtil::HasPendingLogin()
{
    return PendingLogin().has_value();
}

bool GameServerUtil::CompletePendingLogin(const LoginAck& ack)
{
    auto pending = std::move(PendingLogin());
    PendingLogin().reset();
    if (!pending || !*pending)
    {
        return false;
    }
    (*pending)(ack);
    return true;
}

void CPopupNetworkLoading::Hide()
{
    ++hideCount;
}

} // namespace ExpansionMap::standin
