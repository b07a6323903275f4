#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/tables/TableJson.h"
#include "game/tables/ShopEnums.h"

namespace ExpansionMap
{

// A presentation effect of a shop product (common table "shop_effect"); not read by the game.
class RefShopEffect
{
public:
    int32_t shop_idx = 0;
    SHOP_EFFECT_TYPE effect_key{};
    float scale = 0;
    int32_t index = 0;

    // Reads one row; a key the row lacks keeps its default.
    static RefShopEffect FromJson(const TableJson::Json& row);

    static const RefShopEffect* Find(int shop_idx);
};

} // namespace ExpansionMap
