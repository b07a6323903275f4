/*
 * Reads bubble settings rows and picks the default one from the loaded table.
 */
#include "game/tables/RefBubble.h"

#include "game/tables/CTableManager.h"
#include "game/tables/TableLookup.h"

namespace ExpansionMap
{

RefBubble RefBubble::FromJson(const TableJson::Json& row)
{
    RefBubble r;
    TableJson::Read(row, "idx", r.idx);
    TableJson::Read(row, "resource", r.resource);
    TableJson::Read(row, "total_count", r.total_count);
    TableJson::Read(row, "interval", r.interval);
    TableJson::Read(row, "duration", r.duration);
    TableJson::Read(row, "multiple", r.multiple);
    TableJson::Read(row, "is_default", r.is_default);
    return r;
}

const RefBubble* RefBubble::FindDefualt()
{
    // The column is an integer, not a flag: only exactly 1 counts, so a row holding 2 is passed
    // over. With several defaults the earliest row wins.
    return TableLookup::First(CTableManager::Tables().bubbles,
                              [](const RefBubble& b) { return b.is_default == 1; });
}

} // namespace ExpansionMap
