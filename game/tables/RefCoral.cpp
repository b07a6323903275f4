/*
 * Reads coral rows, looks them up, and derives the big-number price and vitality. The order
 * matters: FromJson fills the raw columns, PostLoad then combines them, and only after that do
 * initialCost and initialVitality reflect the row.
 */
#include "game/tables/RefCoral.h"

#include "game/tables/CTableManager.h"
#include "game/tables/TableLookup.h"

namespace ExpansionMap
{

RefCoral RefCoral::FromJson(const TableJson::Json& row)
{
    RefCoral r;
    TableJson::Read(row, "idx", r.idx);
    TableJson::Read(row, "tier", r.tier);
    TableJson::Read(row, "icon", r.icon);
    TableJson::Read(row, "resource", r.resource);
    TableJson::Read(row, "textcode_name", r.textcode_name);
    TableJson::Read(row, "textcode_explain", r.textcode_explain);
    TableJson::Read(row, "unlock_stone_level", r.unlock_stone_level);
    TableJson::Read(row, "max_fish_count", r.max_fish_count);
    TableJson::Read(row, "add_fish_count", r.add_fish_count);
    TableJson::Read(row, "visible", r.visible);
    TableJson::Read(row, "init_cost_value", r.init_cost_value);
    TableJson::Read(row, "init_cost_length", r.init_cost_length);
    TableJson::Read(row, "init_vitality_value", r.init_vitality_value);
    TableJson::Read(row, "init_vitality_length", r.init_vitality_length);
    return r;
}

const RefCoral* RefCoral::Find(int idx)
{
    return TableLookup::First(CTableManager::Tables().corals,
                              [idx](const RefCoral& c) { return c.idx == idx; });
}

const std::vector<RefCoral>& RefCoral::FindAll()
{
    return CTableManager::Tables().corals;
}

// Each amount is stored as a value and length pair, which are handed over together to form one
// BigInteger. FromJson does not call this, and a later change to the raw columns shows up in the
// derived fields only after another call.
void RefCoral::PostLoad()
{
    initialCost.Overwrite(init_cost_value, init_cost_length);
    initialVitality.Overwrite(init_vitality_value, init_vitality_length);
}

} // namespace ExpansionMap
