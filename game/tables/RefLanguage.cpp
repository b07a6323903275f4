/*
 * Fills language rows from JSON and turns a language key into its display text.
 */
#include "game/tables/RefLanguage.h"

#include "game/tables/CTableManager.h"
#include "game/tables/TableLookup.h"

namespace ExpansionMap
{

RefLanguage RefLanguage::FromJson(const TableJson::Json& row)
{
    RefLanguage r;
    TableJson::Read(row, "language_key", r.language_key);
    TableJson::Read(row, "text", r.text);
    return r;
}

std::string RefLanguage::FindText(const std::string& languageKey)
{
    const auto* row = TableLookup::First(CTableManager::Tables().languageList,
                                         [&](const RefLanguage& l) { return l.language_key == languageKey; });
    // Returns a copy, so the result does not depend on the table's lifetime. A missing row and a
    // row with empty text look the same to the caller.
    return row ? row->text : std::string();
}

} // namespace ExpansionMap
