#pragma once

#include <functional>

#include "game/net/CApiRequest.h"

namespace ExpansionMap
{

// Uploads the player's saved data to the game server.
class ServerPlaydataUtil
{
public:
    ServerPlaydataUtil() = delete;

    // Saves the player object at once, then sends every map's compressed saved data (timestamp 0) with
    // CApiSender::SavePlaydata; `callback`, when given, runs on the acknowledgement. Failures reach
    // the client's error callbacks only. A SYSTEM upload shows no network wait.
    static void SendSaveDataReq(std::function<void()> callback = {},
                                CApiRequest::REQUEST_OWNER owner = CApiRequest::REQUEST_OWNER::USER);
};

} // namespace ExpansionMap
