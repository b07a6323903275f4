/*
 * Reads class-to-family pairs from JSON and returns the ready-made family list of a class.
 */
#include "game/tables/RefFishTypeRelation.h"

#include "game/tables/CTableManager.h"
#include "game/tables/TableLookup.h"

namespace ExpansionMap
{

RefFishTypeRelation RefFishTypeRelation::FromJson(const TableJson::Json& row)
{
    RefFishTypeRelation r;
    TableJson::Read(row, "class_type", r.class_type);
    TableJson::Read(row, "family_type", r.family_type);
    return r;
}

const std::vector<FISH_FAMILY_TYPE>* RefFishTypeRelation::FindFamilyTypeList(FISH_CLASS_TYPE classType)
{
    const auto& map = CTableManager::Tables().fishTypeRelations;
    auto it = map.find(classType);
    // Points at the vector stored in the map, so the caller neither owns it nor may keep it after
    // the tables change.
    return it == map.end() ? nullptr : &it->second;
}

} // namespace ExpansionMap
