/*
 * Fills photo object rows from JSON and finds one by idx in the manager's table, giving nullptr
 * when no row has that idx.
 */
#include "game/tables/RefPhotoObject.h"

#include "game/tables/CTableManager.h"
#include "game/tables/TableLookup.h"

namespace ExpansionMap
{

RefPhotoObject RefPhotoObject::FromJson(const TableJson::Json& row)
{
    RefPhotoObject r;
    TableJson::Read(row, "idx", r.idx);
    TableJson::Read(row, "textcode", r.textcode);
    return r;
}

const RefPhotoObject* RefPhotoObject::Find(int idx)
{
    return TableLookup::First(CTableManager::Tables().photoObjects,
                              [idx](const RefPhotoObject& p) { return p.idx == idx; });
}

} // namespace ExpansionMap
