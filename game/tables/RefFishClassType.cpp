/*
 * Reads fish-class rows from JSON, and gives the name key of a class and the number of classes.
 */
#include "game/tables/RefFishClassType.h"

#include "game/tables/CTableManager.h"
#include "game/tables/TableLookup.h"

namespace ExpansionMap
{

RefFishClassType RefFishClassType::FromJson(const TableJson::Json& row)
{
    RefFishClassType r;
    TableJson::Read(row, "service", r.service);
    TableJson::Read(row, "class_type", r.class_type);
    TableJson::Read(row, "textcode_name", r.textcode_name);
    return r;
}

std::string RefFishClassType::FindTextcode(FISH_CLASS_TYPE classType)
{
    const auto& map = CTableManager::Tables().fishClassTypes;
    auto it = map.find(classType);
    return it == map.end() ? std::string() : it->second->textcode_name;
}

int RefFishClassType::GetTotalCount()
{
    // Counts the entries of the list, while FindTextcode searches a separate map, so both
    // containers must be kept in step.
    return static_cast<int>(CTableManager::Tables().fishClassTypeList.size());
}

} // namespace ExpansionMap
