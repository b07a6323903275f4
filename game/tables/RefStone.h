#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/tables/TableJson.h"

namespace ExpansionMap
{

// The stone (table "stone", per map).
class RefStone
{
public:
    int32_t idx = 0;
    std::string textcode;
    std::string icon;
    std::string resource;
    int32_t is_default = 0;
    int32_t evolution_level_1 = 0;
    int32_t evolution_level_2 = 0;

    // Reads one row; a key the row lacks keeps its default.
    static RefStone FromJson(const TableJson::Json& row);

    static const RefStone* Find(int idx);
    static const RefStone* FindDefault();
};

} // namespace ExpansionMap
