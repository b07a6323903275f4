#include "game/root/standin/ServerClient.h"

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
