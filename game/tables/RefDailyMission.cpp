/*
 * Turns JSON rows into daily-mission records and looks one up in the loaded dailymission table by
 * its mission type.
 */
#include "game/tables/RefDailyMission.h"

#include "game/tables/CTableManager.h"
#include "game/tables/TableLookup.h"

namespace ExpansionMap
{

RefDailyMission RefDailyMission::FromJson(const TableJson::Json& row)
{
    RefDailyMission r;
    TableJson::Read(row, "idx", r.idx);
    TableJson::Read(row, "goal", r.goal);
    TableJson::Read(row, "mission_type", r.mission_type);
    TableJson::Read(row, "reward_type", r.reward_type);
    TableJson::Read(row, "reward_value", r.reward_value);
    TableJson::Read(row, "instantly_complete_cost", r.instantly_complete_cost);
    TableJson::Read(row, "icon", r.icon);
    TableJson::Read(row, "textcode_name", r.textcode_name);
    TableJson::Read(row, "textcode_explain", r.textcode_explain);
    return r;
}

// Scans the table from the front and compares mission_type only, not idx, so when several rows
// share a type the earliest one wins. The caller must handle nullptr for a type without a row.
const RefDailyMission* RefDailyMission::Find(MISSION_TYPE missionType)
{
    return TableLookup::First(CTableManager::Tables().dailymission, [missionType](const RefDailyMission& m)
                              { return m.mission_type == missionType; });
}

} // namespace ExpansionMap
