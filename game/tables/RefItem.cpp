/*
 * Fills item rows from JSON and finds them in the manager's table, either one by idx or all of one
 * type. The rows stay with the manager; callers get pointers to them and must not delete them.
 */
#include "game/tables/RefItem.h"

#include "game/tables/CTableManager.h"
#include "game/tables/TableLookup.h"

namespace ExpansionMap
{

RefItem RefItem::FromJson(const TableJson::Json& row)
{
    RefItem r;
    TableJson::Read(row, "idx", r.idx);
    TableJson::Read(row, "item_type", r.item_type);
    // Only stored: neither lookup below looks at is_default, so a caller wanting the default item
    // must test it on the rows.
    TableJson::Read(row, "is_default", r.is_default);
    TableJson::Read(row, "capacity", r.capacity);
    TableJson::Read(row, "textcode_name", r.textcode_name);
    TableJson::Read(row, "textcode_desc", r.textcode_desc);
    TableJson::Read(row, "icon", r.icon);
    TableJson::Read(row, "purchase_type", r.purchase_type);
    TableJson::Read(row, "price", r.price);
    TableJson::Read(row, "purchase_limit", r.purchase_limit);
    TableJson::Read(row, "attribution_event", r.attribution_event);
    TableJson::Read(row, "_secret", r._secret);
    return r;
}

const RefItem* RefItem::Find(int idx)
{
    return TableLookup::First(CTableManager::Tables().items,
                              [idx](const RefItem& i) { return i.idx == idx; });
}

// A type without items gives an empty vector, not an error, so check before taking the first
// element.
std::vector<const RefItem*> RefItem::FindAll(ITEM_TYPE itemType)
{
    return TableLookup::All(CTableManager::Tables().items,
                            [itemType](const RefItem& i) { return i.item_type == itemType; });
}

} // namespace ExpansionMap
