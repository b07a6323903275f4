#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/tables/TableJson.h"
#include "game/tables/FishEnums.h"

namespace ExpansionMap
{

// Display data of one fish class (common table "fish_class_type").
class RefFishClassType
{
public:
    int32_t service = 0;
    FISH_CLASS_TYPE class_type{};
    std::string textcode_name;

    // Reads one row; a key the row lacks keeps its default.
    static RefFishClassType FromJson(const TableJson::Json& row);

    // The name key of that class; empty when the class has no row.
    static std::string FindTextcode(FISH_CLASS_TYPE classType);
    // The number of class rows in service.
    static int GetTotalCount();
};

} // namespace ExpansionMap
