/*
 * Answers questions about the bonus steps of one building, using an index from building to its
 * list of rows. The lookups go through Rows, which folds an unknown building and an empty list
 * into one null result, and the getters by bonus level go on through Step, which checks the range.
 * Positions in a list count from 0, while bonus levels count from 1.
 */
#include "game/tables/RefBuildingBonus.h"

#include <spdlog/spdlog.h>

#include "game/tables/CTableManager.h"
#include "game/tables/TableLookup.h"

namespace ExpansionMap
{

RefBuildingBonus RefBuildingBonus::FromJson(const TableJson::Json& row)
{
    RefBuildingBonus r;
    TableJson::Read(row, "id", r.id);
    TableJson::Read(row, "level", r.level);
    TableJson::Read(row, "total_bonus", r.total_bonus);
    TableJson::Read(row, "level_multiplier", r.level_multiplier);
    return r;
}

namespace
{
// A non-null result holds at least one row, and callers rely on that. Using find rather than
// operator[] keeps a query from adding an entry for an unknown building.
const std::vector<const RefBuildingBonus*>* Rows(int building_idx)
{
    const auto& map = CTableManager::Tables().buildingBonusByBuilding;
    auto it = map.find(building_idx);
    return it == map.end() || it->second.empty() ? nullptr : &it->second;
}

const RefBuildingBonus* Step(int building_idx, int bonusLevel)
{
    const auto* rows = Rows(building_idx);
    // The check for values below 1 must come before the cast, since a negative number would turn
    // into a huge size_t. With three rows, levels 1 to 3 map to indexes 0 to 2, and 0 or 4 gives
    // nullptr.
    if (!rows || bonusLevel < 1 || static_cast<size_t>(bonusLevel) > rows->size())
        return nullptr;
    return (*rows)[bonusLevel - 1];
}
} // namespace

bool RefBuildingBonus::Exists(int building_idx, int bonus_step)
{
    const auto* rows = Rows(building_idx);
    return rows && static_cast<int>(rows->size()) >= bonus_step;
}

const RefBuildingBonus* RefBuildingBonus::Find(int building_idx, int idx)
{
    const auto* rows = Rows(building_idx);
    if (!rows || idx < 0 || static_cast<size_t>(idx) >= rows->size())
        return nullptr;
    return (*rows)[idx];
}

int RefBuildingBonus::GetCount(int building_idx)
{
    const auto* rows = Rows(building_idx);
    return rows ? static_cast<int>(rows->size()) : 0;
}

int RefBuildingBonus::GetLevel(int building_idx, int bonusLevel)
{
    const auto* row = Step(building_idx, bonusLevel);
    return row ? row->level : 0;
}

int RefBuildingBonus::GetIndex(int building_idx, int buildingLevel)
{
    const auto* rows = Rows(building_idx);
    if (!rows)
        return -1;
    // The index is zero-based: adding 1 gives the bonus level that GetLevel and the other getters
    // by step expect.
    for (size_t i = 0; i < rows->size(); ++i)
    {
        if ((*rows)[i]->level == buildingLevel)
            return static_cast<int>(i);
    }
    return -1;
}

int RefBuildingBonus::GetTotalBonus(int building_idx, int bonusLevel)
{
    const auto* row = Step(building_idx, bonusLevel);
    return row ? row->total_bonus : 1;
}

double RefBuildingBonus::GetLevelMultiplier(int building_idx, int bonusLevel)
{
    const auto* row = Step(building_idx, bonusLevel);
    return row ? row->level_multiplier : 1.0;
}

const RefBuildingBonus* RefBuildingBonus::FindTargetBonus(int building_idx, int level)
{
    const auto* rows = Rows(building_idx);
    if (!rows)
    {
        spdlog::error("Cannot find building bonus!! building_idx {}, level {}", building_idx, level);
        return nullptr;
    }
    // With row levels 10, 25 and 50, asking for 20 gives the 25 row and asking for 60 falls
    // through to the 50 row. The match is the nearest step only if the list ascends by level.
    for (const RefBuildingBonus* row : *rows)
    {
        if (row->level >= level)
            return row;
    }
    // back() is valid here because Rows never returns an empty list.
    return rows->back();
}

const RefBuildingBonus* RefBuildingBonus::FindPrevious(int building_idx) const
{
    const auto* rows = Rows(building_idx);
    if (!rows)
        return nullptr;
    // The row does not store its building, so the caller names it. With levels 10, 25 and 50, the
    // 50 row finds 25, and the 10 row finds nothing and gives nullptr.
    for (auto it = rows->rbegin(); it != rows->rend(); ++it)
    {
        if ((*it)->level < level)
            return *it;
    }
    return nullptr;
}

const RefBuildingBonus* RefBuildingBonus::FindByBuildingLevel(int building_idx, int level)
{
    const auto* rows = Rows(building_idx);
    if (!rows)
        return nullptr;
    for (const RefBuildingBonus* row : *rows)
    {
        if (row->level == level)
            return row;
    }
    return nullptr;
}

} // namespace ExpansionMap
