/*
 * Fills Midas tap rows from JSON and picks the one flagged as default from the manager's table.
 */
#include "game/tables/RefMidasTap.h"

#include "game/tables/CTableManager.h"
#include "game/tables/TableLookup.h"

namespace ExpansionMap
{

RefMidasTap RefMidasTap::FromJson(const TableJson::Json& row)
{
    RefMidasTap r;
    TableJson::Read(row, "idx", r.idx);
    TableJson::Read(row, "shop_idx", r.shop_idx);
    TableJson::Read(row, "value", r.value);
    TableJson::Read(row, "icon_name", r.icon_name);
    TableJson::Read(row, "name_key", r.name_key);
    TableJson::Read(row, "desc_key", r.desc_key);
    TableJson::Read(row, "duration_trial", r.duration_trial);
    TableJson::Read(row, "cooltime_trial", r.cooltime_trial);
    TableJson::Read(row, "is_default", r.is_default);
    return r;
}

const RefMidasTap* RefMidasTap::Find()
{
    // The flag alone selects the row: a table with rows but no default still gives nullptr, and
    // with two defaults the earlier row wins.
    return TableLookup::First(CTableManager::Tables().midasTaps,
                              [](const RefMidasTap& m) { return m.is_default; });
}

} // namespace ExpansionMap
