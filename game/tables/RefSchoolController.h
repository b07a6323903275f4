#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/tables/TableJson.h"
#include "game/tables/FishEnums.h"

namespace ExpansionMap
{

// A school controller of the map (table "school_controller", per map); not read by the game.
class RefSchoolController
{
public:
    std::string controller_name;
    FISH_MOVEMENT_TYPE movement_type{};
    std::string resource;

    // Reads one row; a key the row lacks keeps its default.
    static RefSchoolController FromJson(const TableJson::Json& row);
};

} // namespace ExpansionMap
