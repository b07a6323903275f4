#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/tables/TableJson.h"

namespace ExpansionMap
{

// A coral income tier (table "coral_lps", per map); not read by the game.
class RefCoralLPS
{
public:
    int32_t tier = 0;
    double purchase_cost = 0;
    double start_lps = 0;

    // Reads one row; a key the row lacks keeps its default.
    static RefCoralLPS FromJson(const TableJson::Json& row);
};

} // namespace ExpansionMap
