/*
 * Saves the current player first, then packs each entry of the compressed user data into a row of
 * one request and hands that to CApiSender.
 */
#include "game/net/ServerPlaydataUtil.h"

#include "engine/core/Log.h"
#include "game/net/CApiSender.h"
#include "game/userdata/CUser.h"
#include "game/userdata/CUserDataQueryManager.h"

namespace ExpansionMap
{

void ServerPlaydataUtil::SendSaveDataReq(std::function<void()> callback, CApiRequest::REQUEST_OWNER owner)
{
    if (CUser* user = CUser::Current())
        user->Save(true);
    else
        lumar::Log::Warning("ServerPlaydataUtil: no player object; the stored data is sent as it is");

    Protocol::SavePlayDataReq req;
    for (auto& [serverIdx, text] : CUserDataQueryManager::GetCompressedUserData())
    {
        Protocol::UserPlayData row;
        row.tank_id = serverIdx;
        row.playdata = std::move(text);
        row.timestamp = 0;
        req.playdataList.push_back(std::move(row));
    }
    // The callback moves into the lambda so that it outlives this call; the test inside matters
    // because calling an empty std::function throws.
    CApiSender::SavePlaydata(
        req,
        [callback = std::move(callback)](const Protocol::SavePlayDataAck&)
        {
            if (callback)
                callback();
        },
        owner);
}

} // namespace ExpansionMap
