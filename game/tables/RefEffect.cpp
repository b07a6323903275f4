/*
 * Reads visual-effect rows from JSON and serves them from the loaded effects table, singly by type
 * or as the whole list.
 */
#include "game/tables/RefEffect.h"

#include "game/tables/CTableManager.h"
#include "game/tables/TableLookup.h"

namespace ExpansionMap
{

RefEffect RefEffect::FromJson(const TableJson::Json& row)
{
    RefEffect r;
    TableJson::Read(row, "type", r.type);
    TableJson::Read(row, "resource", r.resource);
    TableJson::Read(row, "count", r.count);
    TableJson::Read(row, "duration", r.duration);
    TableJson::Read(row, "is_on_ui", r.is_on_ui);
    return r;
}

const RefEffect* RefEffect::Find(EFFECT_TYPE type)
{
    return TableLookup::First(CTableManager::Tables().effects,
                              [type](const RefEffect& e) { return e.type == type; });
}

// Hands out the live table by reference. A caller should not keep it, or pointers into it, across
// a change of that table.
const std::vector<RefEffect>& RefEffect::FindAll()
{
    return CTableManager::Tables().effects;
}

} // namespace ExpansionMap
