/*
 * Fills postcard rows from JSON and finds one by idx, by position or by default flag in the
 * manager's table. Each lookup can give nullptr.
 */
#include "game/tables/RefPostcard.h"

#include "game/tables/CTableManager.h"
#include "game/tables/TableLookup.h"

namespace ExpansionMap
{

RefPostcard RefPostcard::FromJson(const TableJson::Json& row)
{
    RefPostcard r;
    TableJson::Read(row, "idx", r.idx);
    TableJson::Read(row, "is_default", r.is_default);
    TableJson::Read(row, "icon", r.icon);
    TableJson::Read(row, "resource", r.resource);
    TableJson::Read(row, "textcode_name", r.textcode_name);
    TableJson::Read(row, "textcode_year", r.textcode_year);
    TableJson::Read(row, "background_color", r.background_color);
    TableJson::Read(row, "text_color", r.text_color);
    return r;
}

const RefPostcard* RefPostcard::Find(int idx)
{
    return TableLookup::First(CTableManager::Tables().postcards,
                              [idx](const RefPostcard& p) { return p.idx == idx; });
}

const RefPostcard* RefPostcard::FindFirst()
{
    return TableLookup::FrontOrNull(CTableManager::Tables().postcards);
}

// Does not fall back to the first row. With idx 4 unflagged and idx 9 flagged, FindFirst gives 4
// and this gives 9; with neither flagged, this gives nullptr.
const RefPostcard* RefPostcard::FindDefault()
{
    return TableLookup::First(CTableManager::Tables().postcards,
                              [](const RefPostcard& p) { return p.is_default == 1; });
}

} // namespace ExpansionMap
