#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/tables/TableJson.h"
#include "game/tables/FishEnums.h"

namespace ExpansionMap
{

// Display data of one fish family (common table "fish_family_type").
class RefFishFamilyType
{
public:
    FISH_FAMILY_TYPE family_type{};
    std::string textcode_name;

    // Reads one row; a key the row lacks keeps its default.
    static RefFishFamilyType FromJson(const TableJson::Json& row);

    // The name key of that family; empty when the family has no row.
    static std::string FindTextcode(FISH_FAMILY_TYPE familyType);
};

} // namespace ExpansionMap
