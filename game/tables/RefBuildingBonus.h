#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/tables/TableJson.h"

namespace ExpansionMap
{

// One bonus step of a building (table "building_bonus", per map); not read by the game's flow.
class RefBuildingBonus
{
public:
    int32_t id = 0;
    int32_t level = 0;
    int32_t total_bonus = 0;
    double level_multiplier = 0;

    // Reads one row; a key the row lacks keeps its default.
    static RefBuildingBonus FromJson(const TableJson::Json& row);

    static bool Exists(int building_idx, int bonus_step);
    // Row idx of the building's list, or nullptr.
    static const RefBuildingBonus* Find(int building_idx, int idx);
    static int GetCount(int building_idx);
    // Bonus levels count from 1; 0 means none. Out of range gives 0, 1 and 1.0.
    static int GetLevel(int building_idx, int bonusLevel);
    // Index of the first row of that building level; -1 when none.
    static int GetIndex(int building_idx, int buildingLevel);
    static int GetTotalBonus(int building_idx, int bonusLevel);
    static double GetLevelMultiplier(int building_idx, int bonusLevel);
    // The first row whose level is at least level, else the last row; logs and returns
    // nullptr for a building without rows.
    static const RefBuildingBonus* FindTargetBonus(int building_idx, int level);
    // From the building's last row backwards, the first row whose level is below this row's.
    const RefBuildingBonus* FindPrevious(int building_idx) const;
    static const RefBuildingBonus* FindByBuildingLevel(int building_idx, int level);
};

} // namespace ExpansionMap
