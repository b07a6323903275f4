/*
 * Fills level rows from JSON and answers level lookups and limits. The level data comes from the
 * level table, while the point limit comes from the separate single crab row.
 */
#include "game/tables/RefHermitCrabLevel.h"

#include "game/tables/CTableManager.h"
#include "game/tables/TableLookup.h"

namespace ExpansionMap
{

RefHermitCrabLevel RefHermitCrabLevel::FromJson(const TableJson::Json& row)
{
    RefHermitCrabLevel r;
    TableJson::Read(row, "level", r.level);
    TableJson::Read(row, "currency_type", r.currency_type);
    TableJson::Read(row, "cost", r.cost);
    TableJson::Read(row, "factor", r.factor);
    return r;
}

const RefHermitCrabLevel* RefHermitCrabLevel::GetLevelData(int level)
{
    return TableLookup::First(CTableManager::Tables().hermitcrab_levels,
                              [level](const RefHermitCrabLevel& l) { return l.level == level; });
}

int RefHermitCrabLevel::GetMaxLevel()
{
    // Takes the last row instead of searching for the highest level, so the table must be sorted
    // ascending: levels 1, 2, 5 give 5, but 1, 5, 2 would give 2.
    const auto* last = TableLookup::BackOrNull(CTableManager::Tables().hermitcrab_levels);
    return last ? last->level : 0;
}

int RefHermitCrabLevel::GetMaxPoint()
{
    const auto& crab = CTableManager::Tables().hermitcrab;
    return crab ? crab->max_point : 0;
}

} // namespace ExpansionMap
