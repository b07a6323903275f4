#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/tables/TableJson.h"
#include "game/tables/FishEnums.h"

namespace ExpansionMap
{

// One family that belongs to a class (common table "fish_type_relation").
class RefFishTypeRelation
{
public:
    FISH_CLASS_TYPE class_type{};
    FISH_FAMILY_TYPE family_type{};

    // Reads one row; a key the row lacks keeps its default.
    static RefFishTypeRelation FromJson(const TableJson::Json& row);

    // None followed by the families of that class (for class None, every family); nullptr
    // for a class without relation rows.
    static const std::vector<FISH_FAMILY_TYPE>* FindFamilyTypeList(FISH_CLASS_TYPE classType);
};

} // namespace ExpansionMap
