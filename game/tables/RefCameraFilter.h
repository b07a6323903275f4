#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/tables/TableJson.h"

namespace ExpansionMap
{

// A camera filter (table "camera_filter", per map); not read by the game.
class RefCameraFilter
{
public:
    int32_t idx = 0;
    std::string path;

    // Reads one row; a key the row lacks keeps its default.
    static RefCameraFilter FromJson(const TableJson::Json& row);
};

} // namespace ExpansionMap
