/*
 * Builds daily-mission settings from JSON rows and finds one by its exact name in a map kept
 * beside the other tables.
 */
#include "game/tables/RefDailyMissionConfig.h"

#include "game/tables/CTableManager.h"
#include "game/tables/TableLookup.h"

namespace ExpansionMap
{

RefDailyMissionConfig RefDailyMissionConfig::FromJson(const TableJson::Json& row)
{
    RefDailyMissionConfig r;
    TableJson::Read(row, "key", r.key);
    TableJson::Read(row, "value", r.value);
    return r;
}

const RefDailyMissionConfig* RefDailyMissionConfig::Find(const std::string& key)
{
    const auto& map = CTableManager::Tables().dailymissionConfigByName;
    auto it = map.find(key);
    // The map's values are row pointers, so the caller gets the shared row and not a copy.
    return it == map.end() ? nullptr : it->second;
}

} // namespace ExpansionMap
