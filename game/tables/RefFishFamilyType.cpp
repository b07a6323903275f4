/*
 * Reads fish-family rows from JSON and finds a family's name key through a map keyed by family
 * type.
 */
#include "game/tables/RefFishFamilyType.h"

#include "game/tables/CTableManager.h"
#include "game/tables/TableLookup.h"

namespace ExpansionMap
{

RefFishFamilyType RefFishFamilyType::FromJson(const TableJson::Json& row)
{
    RefFishFamilyType r;
    TableJson::Read(row, "family_type", r.family_type);
    TableJson::Read(row, "textcode_name", r.textcode_name);
    return r;
}

std::string RefFishFamilyType::FindTextcode(FISH_FAMILY_TYPE familyType)
{
    const auto& map = CTableManager::Tables().fishFamilyTypes;
    auto it = map.find(familyType);
    // An empty result can also mean a row whose textcode_name is itself empty.
    return it == map.end() ? std::string() : it->second->textcode_name;
}

} // namespace ExpansionMap
