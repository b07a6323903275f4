#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/tables/TableJson.h"

namespace ExpansionMap
{

// A seasonal gift-box setting (table "giftbox", per map, second reading); not read by the game.
class RefChristmasGiftbox
{
public:
    int32_t idx = 0;
    std::string key;
    int32_t value = 0;

    // Reads one row; a key the row lacks keeps its default.
    static RefChristmasGiftbox FromJson(const TableJson::Json& row);

    // The value of the first row of that key; 0 when none.
    static int Find(const std::string& key);
};

} // namespace ExpansionMap
