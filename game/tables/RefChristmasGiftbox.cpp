/*
 * Reads key and value settings and looks a value up by its key.
 */
#include "game/tables/RefChristmasGiftbox.h"

#include "game/tables/CTableManager.h"
#include "game/tables/TableLookup.h"

namespace ExpansionMap
{

RefChristmasGiftbox RefChristmasGiftbox::FromJson(const TableJson::Json& row)
{
    RefChristmasGiftbox r;
    TableJson::Read(row, "idx", r.idx);
    TableJson::Read(row, "key", r.key);
    TableJson::Read(row, "value", r.value);
    return r;
}

int RefChristmasGiftbox::Find(const std::string& key)
{
    const auto* row = TableLookup::First(CTableManager::Tables().christmasGiftbox,
                                         [&](const RefChristmasGiftbox& g) { return g.key == key; });
    // A stored value of 0 and a missing key give the same result, so callers cannot tell them
    // apart here.
    return row ? row->value : 0;
}

} // namespace ExpansionMap
