/*
 * Loads the stone bonus steps and reads them mostly by position, where step b is row b - 1, so
 * table order matters. FindByStoneLevel instead matches the level column.
 */
#include "game/tables/RefStoneBonus.h"

#include "game/tables/CTableManager.h"
#include "game/tables/TableLookup.h"

namespace ExpansionMap
{

RefStoneBonus RefStoneBonus::FromJson(const TableJson::Json& row)
{
    RefStoneBonus r;
    TableJson::Read(row, "level", r.level);
    TableJson::Read(row, "total_bonus", r.total_bonus);
    TableJson::Read(row, "level_multiplier", r.level_multiplier);
    return r;
}

int RefStoneBonus::GetLevel(int b)
{
    const auto& list = CTableManager::Tables().stoneBonus;
    if (b == 0)
        return 0;
    // Testing b > 0 first keeps a negative b from becoming a huge unsigned index. With three rows,
    // b = 3 reads list[2] and b = 4 falls through.
    if (b > 0 && static_cast<size_t>(b - 1) < list.size())
        return list[b - 1].level;
    // The largest int serves as a level no smaller level can reach.
    return 2147483647;
}

int RefStoneBonus::GetTotalBonus(int b)
{
    const auto& list = CTableManager::Tables().stoneBonus;
    // Step 0 has a total bonus of 1, whereas steps outside the table give 0.
    if (b == 0)
        return 1;
    if (b > 0 && static_cast<size_t>(b - 1) < list.size())
        return list[b - 1].total_bonus;
    return 0;
}

double RefStoneBonus::GetLevelMultiplier(int b)
{
    const auto& list = CTableManager::Tables().stoneBonus;
    if (b > 0 && static_cast<size_t>(b - 1) < list.size())
        return list[b - 1].level_multiplier;
    // A factor of 1 leaves a product unchanged.
    return 1.0;
}

bool RefStoneBonus::Exists(int b)
{
    return b - 1 < static_cast<int>(CTableManager::Tables().stoneBonus.size());
}

int RefStoneBonus::GetLastStoneLevel()
{
    const auto* last = TableLookup::BackOrNull(CTableManager::Tables().stoneBonus);
    return last ? last->level : 0;
}

double RefStoneBonus::GetLastMultiplier()
{
    const auto* last = TableLookup::BackOrNull(CTableManager::Tables().stoneBonus);
    return last ? last->level_multiplier : 0.0;
}

const RefStoneBonus* RefStoneBonus::FindByStoneLevel(int level)
{
    return TableLookup::First(CTableManager::Tables().stoneBonus,
                              [level](const RefStoneBonus& s) { return s.level == level; });
}

} // namespace ExpansionMap
