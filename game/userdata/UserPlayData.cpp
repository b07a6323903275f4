/*
 * Turns the save text held by the server into a record in two stages, decoding and then parsing,
 * and logs a failure of either.
 */
#include "game/userdata/UserPlayData.h"

#include <string>

#include "engine/core/Log.h"
#include "game/userdata/CUserDataQueryManager.h"
#include "game/userdata/UserData.h"

namespace ExpansionMap::Protocol
{

ExpansionMap::UserData UserPlayData::GetUserData() const
{
    std::string text;
    std::string error;
    if (!CUserDataQueryManager::Decode(playdata, text, error))
    {
        lumar::Log::Error("server play data of tank {}: {}; shown as a fresh record", tank_id, error);
        return ExpansionMap::UserData{};
    }
    bool parsed = true;
    // A record comes back even when parsing fails, so the caller can't tell a fresh one from a
    // loaded one; the log entry is the trace.
    ExpansionMap::UserData record = CUserDataQueryManager::LoadData<ExpansionMap::UserData>(text, &parsed);
    if (!parsed)
        lumar::Log::Error("server play data of tank {}: the text is no record; shown as a fresh record",
                          tank_id);
    return record;
}

} // namespace ExpansionMap::Protocol
