/*
 * Reads the price steps of boosters and searches them by booster and level. Rows of different
 * boosters share one flat table, so every query filters on booster_idx with a linear scan. The
 * returned pointers refer to rows in the table held by CTableManager.
 */
#include "game/tables/RefBoosterLevel.h"

#include "game/tables/CTableManager.h"
#include "game/tables/TableLookup.h"

namespace ExpansionMap
{

RefBoosterLevel RefBoosterLevel::FromJson(const TableJson::Json& row)
{
    RefBoosterLevel r;
    TableJson::Read(row, "booster_idx", r.booster_idx);
    TableJson::Read(row, "level", r.level);
    TableJson::Read(row, "currency_type", r.currency_type);
    TableJson::Read(row, "cost", r.cost);
    TableJson::Read(row, "factor", r.factor);
    return r;
}

bool RefBoosterLevel::IsExistData(int booster_idx)
{
    return TableLookup::First(CTableManager::Tables().booster_levels, [booster_idx](const RefBoosterLevel& l)
                              { return l.booster_idx == booster_idx; }) != nullptr;
}

const RefBoosterLevel* RefBoosterLevel::GetLevelData(int booster_idx, int level)
{
    return TableLookup::First(CTableManager::Tables().booster_levels, [=](const RefBoosterLevel& l)
                              { return l.booster_idx == booster_idx && l.level == level; });
}

std::vector<const RefBoosterLevel*> RefBoosterLevel::GetListLevelData(int booster_idx)
{
    return TableLookup::All(CTableManager::Tables().booster_levels,
                            [booster_idx](const RefBoosterLevel& l) { return l.booster_idx == booster_idx; });
}

int RefBoosterLevel::GetMaxLevel(int booster_idx)
{
    // The flag lets the first matching row set the maximum whatever its sign, so levels -2 and -1
    // would give -1 instead of the initial 0. Levels 1, 3, 2 give 3, so row order does not matter.
    int maxLevel = 0;
    bool any = false;
    for (const auto& l : CTableManager::Tables().booster_levels)
    {
        if (l.booster_idx == booster_idx && (!any || l.level > maxLevel))
        {
            maxLevel = l.level;
            any = true;
        }
    }
    return maxLevel;
}

} // namespace ExpansionMap
