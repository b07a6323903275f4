#include "game/services/GameServerUtil.h"

#include <exception>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "game/frame/PlatformUtil.h"
#include "game/frame/Utility.h"
#include "game/net/CApiSender.h"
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
    SendLogin(Utility::GetTestID(), std::nullopt, requestOwner, std::move(callback));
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
        SendLogin(identity.LocalUserId(), identity.LocalUserName(), requestOwner, std::move(callback));
        return;
    }
    identity.Authenticate(
        [requestOwner, callback = std::move(callback)](bool success)
        {
            if (success)
            {
                IGameServicesIdentity& signedIn = Identity();
                SendLogin(signedIn.LocalUserId(), signedIn.LocalUserName(), requestOwner, callback);
                return;
            }
            isGamecenterLoginFailed = true;
            SendLogin("", std::string(), requestOwner, callback);
        });
}

void GameServerUtil::SendLogin(const std::string& platform_id, const std::optional<std::string>& nickname,
                               Owner requestOwner, LoginCallback callback)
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
    CApiSender::Login(std::move(req), requestOwner, std::move(callback));
}

} // namespace ExpansionMap
