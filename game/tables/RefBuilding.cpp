/*
 * Reads building rows and looks them up by idx, by default mark or by position in the table held
 * by CTableManager. The searches scan from the front, so the earliest match wins when values
 * repeat. Results point into that table and stay usable only while its rows stay in place.
 */
#include "game/tables/RefBuilding.h"

#include "game/tables/CTableManager.h"
#include "game/tables/TableLookup.h"

namespace ExpansionMap
{

RefBuilding RefBuilding::FromJson(const TableJson::Json& row)
{
    RefBuilding r;
    TableJson::Read(row, "idx", r.idx);
    TableJson::Read(row, "icon", r.icon);
    TableJson::Read(row, "resource", r.resource);
    TableJson::Read(row, "textcode_name", r.textcode_name);
    TableJson::Read(row, "textcode_explain", r.textcode_explain);
    TableJson::Read(row, "textcode_condition", r.textcode_condition);
    TableJson::Read(row, "unlock_quest_id", r.unlock_quest_id);
    TableJson::Read(row, "cost", r.cost);
    TableJson::Read(row, "heart_amount", r.heart_amount);
    TableJson::Read(row, "production_time", r.production_time);
    TableJson::Read(row, "add_fish_count", r.add_fish_count);
    TableJson::Read(row, "max_fish_count", r.max_fish_count);
    TableJson::Read(row, "is_default", r.is_default);
    TableJson::Read(row, "cost_rate", r.cost_rate);
    TableJson::Read(row, "evolution1", r.evolution1);
    TableJson::Read(row, "evolution2", r.evolution2);
    TableJson::Read(row, "legacy_max_level", r.legacy_max_level);
    TableJson::Read(row, "max_level", r.max_level);
    return r;
}

const std::vector<RefBuilding>& RefBuilding::FindAll()
{
    // Returns the table by reference, so callers iterate the live rows without copying their
    // strings.
    return CTableManager::Tables().buildings;
}

const RefBuilding* RefBuilding::Find(int idx)
{
    return TableLookup::First(CTableManager::Tables().buildings,
                              [idx](const RefBuilding& b) { return b.idx == idx; });
}

const RefBuilding* RefBuilding::FindDefault()
{
    // Depends on the is_default column alone; the row found need not be row 0, which is what First
    // returns. A table without a row marked 1 gives nullptr even when it has rows.
    return TableLookup::First(CTableManager::Tables().buildings,
                              [](const RefBuilding& b) { return b.is_default == 1; });
}

const RefBuilding* RefBuilding::First()
{
    return TableLookup::FrontOrNull(CTableManager::Tables().buildings);
}

} // namespace ExpansionMap
