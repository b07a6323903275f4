#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/tables/TableJson.h"

namespace ExpansionMap
{

// One bonus level of the stone (table "stone_bonus", per map; row b - 1 is bonus level b); not read by the
// game.
class RefStoneBonus
{
public:
    int32_t level = 0;
    int32_t total_bonus = 0;
    double level_multiplier = 0;

    // Reads one row; a key the row lacks keeps its default.
    static RefStoneBonus FromJson(const TableJson::Json& row);

    // Bonus level b counts from 1; b = 0 means no bonus step taken.
    static int GetLevel(int b);
    static int GetTotalBonus(int b);
    // 1.0 for b = 0 and past the table.
    static double GetLevelMultiplier(int b);
    static bool Exists(int b);
    // Level and multiplier of the last row; 0 on an empty table.
    static int GetLastStoneLevel();
    static double GetLastMultiplier();
    static const RefStoneBonus* FindByStoneLevel(int level);
};

} // namespace ExpansionMap
