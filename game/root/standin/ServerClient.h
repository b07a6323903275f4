#pragma once

#include <functional>

#include "game/net/CApiRequest.h"
#include "game/net/protocol/Messages.h"

namespace ExpansionMap::standin
{

// Stand-in of the login helper of the gateway: a guest login by the account ids kept on this device
// (a new account on the first start), without the platform's game-services identity.
class GameServerUtil
{
public:
    using LoginCallback = std::function<void(const Protocol::LoginAck&)>;

    static void LoginToGameServer(CApiRequest::REQUEST_OWNER owner, LoginCallback callback);
};

} // namespace ExpansionMap::standin
