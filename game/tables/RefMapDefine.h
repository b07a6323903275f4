#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/tables/TableJson.h"
#include "game/tables/MapCode.h"

namespace ExpansionMap
{

// The identity of one map on the game server (common table "map_define").
class RefMapDefine
{
public:
    int32_t server_idx = 0;
    MAP_CODE map_code{};

    // Reads one row; a key the row lacks keeps its default.
    static RefMapDefine FromJson(const TableJson::Json& row);

    static const RefMapDefine* FindByMapCode(MAP_CODE mapCode);
    // The row whose server_idx equals the argument.
    static const RefMapDefine* FindByIdx(int idx);
};

} // namespace ExpansionMap
