#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/tables/TableJson.h"

namespace ExpansionMap
{

// A stone upgrade-cost step (table "stone_upgradecost", per map); not read by the game.
class RefStoneUpgradeCost
{
public:
    int32_t stone_idx = 0;
    int32_t level = 0;
    int32_t begin = 0;
    float ratio = 0;

    // Reads one row; a key the row lacks keeps its default.
    static RefStoneUpgradeCost FromJson(const TableJson::Json& row);
};

} // namespace ExpansionMap
