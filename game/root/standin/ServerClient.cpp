/*
 * Fills a login request with the device's platform type and hands it to CApiSender together with
 * the request owner and the callback.
 */
#include "game/root/standin/ServerClient.h"

#include <utility>

#include "game/frame/PlatformUtil.h"
#include "game/net/CApiSender.h"

namespace ExpansionMap::standin
{

void GameServerUtil::LoginToGameServer(CApiRequest::REQUEST_OWNER owner, LoginCallback callback)
{
    Protocol::LoginReq req;
    req.platform_type = PlatformUtil::GetCurrentDevicePlatformType();
    CApiSender::Login(std::move(req), owner, std::move(callback));
}

} // namespace ExpansionMap::standin
