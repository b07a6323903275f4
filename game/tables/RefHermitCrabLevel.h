#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/tables/TableJson.h"
#include "game/tables/SharedEnums.h"

namespace ExpansionMap
{

// One level of the hermit crab (table "hermitcrab_level", per map); not read by the game.
class RefHermitCrabLevel
{
public:
    int32_t level = 0;
    SHOP_PURCHASE_CURRENCY currency_type{};
    int32_t cost = 0;
    float factor = 0;

    // Reads one row; a key the row lacks keeps its default.
    static RefHermitCrabLevel FromJson(const TableJson::Json& row);

    // The first row of that level, or nullptr.
    static const RefHermitCrabLevel* GetLevelData(int level);
    // The level of the last row; 0 on an empty table.
    static int GetMaxLevel();
    // The max_point of the hermit-crab row; 0 without one.
    static int GetMaxPoint();
};

} // namespace ExpansionMap
