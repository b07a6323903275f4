#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/tables/TableJson.h"
#include "game/tables/SharedEnums.h"

namespace ExpansionMap
{

// One price step of a booster (table "booster_level", per map); not read by the game.
class RefBoosterLevel
{
public:
    int32_t booster_idx = 0;
    int32_t level = 0;
    SHOP_PURCHASE_CURRENCY currency_type{};
    int32_t cost = 0;
    float factor = 0;

    // Reads one row; a key the row lacks keeps its default.
    static RefBoosterLevel FromJson(const TableJson::Json& row);

    static bool IsExistData(int booster_idx);
    static const RefBoosterLevel* GetLevelData(int booster_idx, int level);
    static std::vector<const RefBoosterLevel*> GetListLevelData(int booster_idx);
    // The largest level of the booster's rows; 0 when it has none.
    static int GetMaxLevel(int booster_idx);
};

} // namespace ExpansionMap
