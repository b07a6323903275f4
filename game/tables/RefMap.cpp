/*
 * Fills map rows from JSON and exposes the first one, so the order of rows in the table decides
 * which map row is used.
 */
#include "game/tables/RefMap.h"

#include "game/tables/CTableManager.h"
#include "game/tables/TableLookup.h"

namespace ExpansionMap
{

RefMap RefMap::FromJson(const TableJson::Json& row)
{
    RefMap r;
    TableJson::Read(row, "resource", r.resource);
    TableJson::Read(row, "creation_area", r.creation_area);
    return r;
}

const RefMap* RefMap::First()
{
    return TableLookup::FrontOrNull(CTableManager::Tables().maps);
}

} // namespace ExpansionMap
