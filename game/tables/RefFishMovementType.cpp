/*
 * Reads movement-type rows from JSON and serves their name key and icon from one map keyed by
 * movement type.
 */
#include "game/tables/RefFishMovementType.h"

#include "game/tables/CTableManager.h"
#include "game/tables/TableLookup.h"

namespace ExpansionMap
{

RefFishMovementType RefFishMovementType::FromJson(const TableJson::Json& row)
{
    RefFishMovementType r;
    TableJson::Read(row, "movement_type", r.movement_type);
    TableJson::Read(row, "textcode_name", r.textcode_name);
    TableJson::Read(row, "icon", r.icon);
    return r;
}

std::string RefFishMovementType::FindTextcode(FISH_MOVEMENT_TYPE movement_type)
{
    const auto& map = CTableManager::Tables().fishMovementTypes;
    auto it = map.find(movement_type);
    return it == map.end() ? std::string() : it->second->textcode_name;
}

// Makes the same lookup as FindTextcode but returns the other field. An unknown type yields an
// empty string rather than an error, so the caller must cope with having no icon.
std::string RefFishMovementType::FindIcon(FISH_MOVEMENT_TYPE movement_type)
{
    const auto& map = CTableManager::Tables().fishMovementTypes;
    auto it = map.find(movement_type);
    return it == map.end() ? std::string() : it->second->icon;
}

} // namespace ExpansionMap
