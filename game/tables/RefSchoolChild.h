#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/tables/TableJson.h"
#include "game/tables/FishEnums.h"

namespace ExpansionMap
{

// One bound or offset of a school (table "school_child", per map); not read by the game.
class RefSchoolChild
{
public:
    int32_t idx = 0;
    PROPERTY_TYPE property_type{};
    float data = 0;

    // Reads one row; a key the row lacks keeps its default.
    static RefSchoolChild FromJson(const TableJson::Json& row);

    // The data of the first row of that property type; 0 when none.
    static float GetData(PROPERTY_TYPE type);
};

} // namespace ExpansionMap
