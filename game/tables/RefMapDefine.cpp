/*
 * Fills map identity rows from JSON and translates between map code and server index by searching
 * on either column.
 */
#include "game/tables/RefMapDefine.h"

#include "game/tables/CTableManager.h"
#include "game/tables/TableLookup.h"

namespace ExpansionMap
{

RefMapDefine RefMapDefine::FromJson(const TableJson::Json& row)
{
    RefMapDefine r;
    // A row lacking server_idx stays at 0, so FindByIdx(0) can return such a row instead of
    // nullptr.
    TableJson::Read(row, "server_idx", r.server_idx);
    TableJson::Read(row, "map_code", r.map_code);
    return r;
}

const RefMapDefine* RefMapDefine::FindByMapCode(MAP_CODE mapCode)
{
    return TableLookup::First(CTableManager::Tables().mapDefines,
                              [mapCode](const RefMapDefine& m) { return m.map_code == mapCode; });
}

const RefMapDefine* RefMapDefine::FindByIdx(int idx)
{
    return TableLookup::First(CTableManager::Tables().mapDefines,
                              [idx](const RefMapDefine& m) { return m.server_idx == idx; });
}

} // namespace ExpansionMap
