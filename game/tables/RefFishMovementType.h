#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/tables/TableJson.h"
#include "game/tables/FishEnums.h"

namespace ExpansionMap
{

// Display data of one movement type (common table "fish_movement_type").
class RefFishMovementType
{
public:
    FISH_MOVEMENT_TYPE movement_type{};
    std::string textcode_name;
    std::string icon;

    // Reads one row; a key the row lacks keeps its default.
    static RefFishMovementType FromJson(const TableJson::Json& row);

    // The name key, or the icon, of that movement type; empty when it has no row.
    static std::string FindTextcode(FISH_MOVEMENT_TYPE movement_type);
    static std::string FindIcon(FISH_MOVEMENT_TYPE movement_type);
};

} // namespace ExpansionMap
