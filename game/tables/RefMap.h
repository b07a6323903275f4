#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/tables/TableJson.h"

namespace ExpansionMap
{

// The map's scene objects (table "map", per map); the game uses the first row.
class RefMap
{
public:
    std::string resource;
    std::string creation_area;

    // Reads one row; a key the row lacks keeps its default.
    static RefMap FromJson(const TableJson::Json& row);

    // The first row, or nullptr on an empty table.
    static const RefMap* First();
};

} // namespace ExpansionMap
