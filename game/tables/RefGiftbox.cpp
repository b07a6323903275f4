/*
 * Fills gift box rows from JSON and finds one by idx or by its default flag in the manager's
 * table. Both lookups give nullptr when nothing matches, so callers must test the result.
 */
#include "game/tables/RefGiftbox.h"

#include "game/tables/CTableManager.h"
#include "game/tables/TableLookup.h"

namespace ExpansionMap
{

RefGiftbox RefGiftbox::FromJson(const TableJson::Json& row)
{
    RefGiftbox r;
    TableJson::Read(row, "idx", r.idx);
    // The key string has to match the column as the table spells it, since an unmatched key just
    // leaves the default.
    TableJson::Read(row, "resorce", r.resorce);
    TableJson::Read(row, "init_wait_time", r.init_wait_time);
    TableJson::Read(row, "wait_time", r.wait_time);
    TableJson::Read(row, "is_default", r.is_default);
    TableJson::Read(row, "duration", r.duration);
    return r;
}

const RefGiftbox* RefGiftbox::Find(int idx)
{
    return TableLookup::First(CTableManager::Tables().giftboxs,
                              [idx](const RefGiftbox& g) { return g.idx == idx; });
}

const RefGiftbox* RefGiftbox::FindDefault()
{
    // The flag is an integer compared with exactly 1, so a row holding 2 would not count as
    // default.
    return TableLookup::First(CTableManager::Tables().giftboxs,
                              [](const RefGiftbox& g) { return g.is_default == 1; });
}

} // namespace ExpansionMap
