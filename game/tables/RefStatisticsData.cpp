/*
 * Loads the entries of statistics pages and finds one by its data id in the shared tables. The
 * statistic_id and list_group_id columns are plain numbers here; grouping entries into lines
 * happens outside this class.
 */
#include "game/tables/RefStatisticsData.h"

#include "game/tables/CTableManager.h"
#include "game/tables/TableLookup.h"

namespace ExpansionMap
{

RefStatisticsData RefStatisticsData::FromJson(const TableJson::Json& row)
{
    RefStatisticsData r;
    TableJson::Read(row, "data_id", r.data_id);
    TableJson::Read(row, "statistic_id", r.statistic_id);
    TableJson::Read(row, "condition_type", r.condition_type);
    TableJson::Read(row, "local_ley", r.local_ley);
    TableJson::Read(row, "list_up", r.list_up);
    TableJson::Read(row, "list_group_id", r.list_group_id);
    TableJson::Read(row, "skill_id", r.skill_id);
    TableJson::Read(row, "booster_id", r.booster_id);
    TableJson::Read(row, "object_id", r.object_id);
    return r;
}

const RefStatisticsData* RefStatisticsData::Find(int idx)
{
    // Searches by data_id, not by page or group, and gives nullptr when no entry has that id.
    return TableLookup::First(CTableManager::Tables().statisticsDatas,
                              [idx](const RefStatisticsData& d) { return d.data_id == idx; });
}

} // namespace ExpansionMap
