/*
 * Loads stones and finds one by index or by its default flag, in both cases through a scan of the
 * shared stone table.
 */
#include "game/tables/RefStone.h"

#include "game/tables/CTableManager.h"
#include "game/tables/TableLookup.h"

namespace ExpansionMap
{

RefStone RefStone::FromJson(const TableJson::Json& row)
{
    RefStone r;
    TableJson::Read(row, "idx", r.idx);
    TableJson::Read(row, "textcode", r.textcode);
    TableJson::Read(row, "icon", r.icon);
    TableJson::Read(row, "resource", r.resource);
    TableJson::Read(row, "is_default", r.is_default);
    TableJson::Read(row, "evolution_level_1", r.evolution_level_1);
    TableJson::Read(row, "evolution_level_2", r.evolution_level_2);
    return r;
}

const RefStone* RefStone::Find(int idx)
{
    return TableLookup::First(CTableManager::Tables().stones,
                              [idx](const RefStone& s) { return s.idx == idx; });
}

const RefStone* RefStone::FindDefault()
{
    // The flag has to be exactly 1; should several rows carry it, the first in table order is
    // used, and with none the result is nullptr.
    return TableLookup::First(CTableManager::Tables().stones,
                              [](const RefStone& s) { return s.is_default == 1; });
}

} // namespace ExpansionMap
