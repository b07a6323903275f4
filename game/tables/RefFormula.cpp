#include "game/tables/RefFormula.h"

#include "game/tables/CTableManager.h"
#include "game/tables/TableLookup.h"

namespace ExpansionMap
{

RefFormula RefFormula::FromJson(const TableJson::Json& row)
{
    RefFormula r;
    TableJson::Read(row, "idx", r.idx);
    TableJson::Read(row, "key", r.key);
    TableJson::Read(row, "diff", r.diff);
    TableJson::Read(row, "value", r.value);
    return r;
}

float RefFormula::Find(const std::string& key)
{
    const auto* row = TableLookup::First(CTableManager::Tables().formula,
                                         [&](const RefFormula& f) { return f.key == key; });
    return row ? row->value : 0.0f;
}

int RefFormula::FindDiff(const std::string& key)
{
    const auto* row = TableLookup::First(CTableManager::Tables().formula,
                                         [&](const RefFormula& f) { return f.key == key; });
    return row ? row->diff : 0;
}

} // namespace ExpansionMap
