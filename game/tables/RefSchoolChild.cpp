/*
 * Loads the rows that hold one school value per property type and fetches a value by that type
 * from the shared tables.
 */
#include "game/tables/RefSchoolChild.h"

#include "game/tables/CTableManager.h"
#include "game/tables/TableLookup.h"

namespace ExpansionMap
{

RefSchoolChild RefSchoolChild::FromJson(const TableJson::Json& row)
{
    RefSchoolChild r;
    TableJson::Read(row, "idx", r.idx);
    TableJson::Read(row, "property_type", r.property_type);
    TableJson::Read(row, "data", r.data);
    return r;
}

float RefSchoolChild::GetData(PROPERTY_TYPE type)
{
    const auto* row = TableLookup::First(CTableManager::Tables().schoolChildren,
                                         [type](const RefSchoolChild& c) { return c.property_type == type; });
    // A result of 0 can mean either a missing row or a stored zero.
    return row ? row->data : 0.0f;
}

} // namespace ExpansionMap
