#include "game/services/GameServerUtil.h"

#include <algorithm>
#include <cctype>
#include <exception>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "game/frame/PlatformUtil.h"
#include "game/frame/Utility.h"
#include "game/net/CApiSender.h"
#include "game/protocol/IdentityProof.h"
#include "game/services/DesktopGameServicesIdentity.h"
#include "game/ui/CExceptionAlertPopup.h"

namespace ExpansionMap
{

std::unique_ptr<IGameServicesIdentity>& GameServerUtil::IdentitySlot()
{
    static std::unique_ptr<IGameServicesIdentity> identity;
    return identity;
}

IGameServicesIdentity& GameServerUtil::Identity()
{
    std::unique_ptr<IGameServicesIdentity>& slot = IdentitySlot();
    if (!slot)
        slot = std::make_unique<DesktopGameServicesIdentity>();
    return *slot;
}

void GameServerUtil::SetIdentity(std::unique_ptr<IGameServicesIdentity> identity)
{
    IdentitySlot() = std::move(identity);
}

void GameServerUtil::LoginToGameServer(Owner requestOwner, LoginCallback callback)
{
    try
    {
        if (PlatformUtil::IsEditor())
            LoginFromEditor(requestOwner, callback);
        else
            LoginFromDevice(requestOwner, callback);
    }
    catch (const std::exception& e)
    {
        lumar::Log::Error("GameServerUtil: login failed before it was sent: {}", e.what());
        CExceptionAlertPopup::Show(e.what());
        SendLogin("", std::string(), requestOwner, std::move(callback));
    }
}

void GameServerUtil::LoginFromEditor(Owner requestOwner, LoginCallback callback)
{
    std::string secret = Utility::GetTestID();
    const auto blank = [](unsigned char c) { return std::isspace(c) != 0; };
    secret.erase(secret.begin(), std::find_if_not(secret.begin(), secret.end(), blank));
    secret.erase(std::find_if_not(secret.rbegin(), secret.rend(), blank).base(), secret.end());
    const std::string platformId = secret.empty() ? std::string() : Protocol::IdentityDigest(secret);
    SendLogin(platformId, std::nullopt, requestOwner, std::move(callback), std::move(secret));
}

void GameServerUtil::LoginFromDevice(Owner requestOwner, LoginCallback callback)
{
    if (isGamecenterLoginFailed)
    {
        SendLogin("", std::string(), requestOwner, std::move(callback));
        return;
    }
    IGameServicesIdentity& identity = Identity();
    if (identity.IsAuthenticated())
    {
        SendLogin(identity.LocalUserId(), identity.LocalUserName(), requestOwner, std::move(callback),
                  identity.LocalUserProof());
        return;
    }
    identity.Authenticate(
        [requestOwner, callback = std::move(callback)](bool success)
        {
            if (success)
            {
                IGameServicesIdentity& signedIn = Identity();
                SendLogin(signedIn.LocalUserId(), signedIn.LocalUserName(), requestOwner, callback,
                          signedIn.LocalUserProof());
                return;
            }
            isGamecenterLoginFailed = true;
            SendLogin("", std::string(), requestOwner, callback);
        });
}

void GameServerUtil::SendLogin(const std::string& platform_id, const std::optional<std::string>& nickname,
                               Owner requestOwner, LoginCallback callback, std::string idProof)
{
    Protocol::LoginReq req;
    req.nickname = nickname.value_or(std::string());
    req.platform_type = PlatformUtil::GetCurrentDevicePlatformType();
    req.platform_id = platform_id;
    try
    {
        (void)nlohmann::json(req.nickname).dump();
    }
    catch (const nlohmann::json::type_error&)
    {
        lumar::Log::Warning("GameServerUtil: the nickname is no valid text; it is sent empty");
        req.nickname.clear();
        req.is_nickname_error = 1;
    }
    CApiSender::Login(std::move(req), requestOwner, std::move(callback), std::move(idProof));
}

} // namespace ExpansionMap
