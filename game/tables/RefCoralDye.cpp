/*
 * Reads coral dye rows and finds one by idx or by its default mark, returning a pointer into the
 * loaded table.
 */
#include "game/tables/RefCoralDye.h"

#include "game/tables/CTableManager.h"
#include "game/tables/TableLookup.h"

namespace ExpansionMap
{

RefCoralDye RefCoralDye::FromJson(const TableJson::Json& row)
{
    RefCoralDye r;
    TableJson::Read(row, "idx", r.idx);
    TableJson::Read(row, "icon", r.icon);
    TableJson::Read(row, "resource", r.resource);
    TableJson::Read(row, "textcode_name", r.textcode_name);
    TableJson::Read(row, "textcode_explain", r.textcode_explain);
    // This cost is kept as text, so a caller that wants to calculate with it must parse it first.
    TableJson::Read(row, "cost", r.cost);
    TableJson::Read(row, "is_default", r.is_default);
    return r;
}

const RefCoralDye* RefCoralDye::Find(int idx)
{
    return TableLookup::First(CTableManager::Tables().coral_dyes,
                              [idx](const RefCoralDye& d) { return d.idx == idx; });
}

const RefCoralDye* RefCoralDye::FindDefault()
{
    // Takes the first row marked exactly 1, or gives nullptr when none is.
    return TableLookup::First(CTableManager::Tables().coral_dyes,
                              [](const RefCoralDye& d) { return d.is_default == 1; });
}

} // namespace ExpansionMap
