/*
 * Reads named settings that carry both a number and a text, and looks either one up by an exact,
 * case-sensitive key.
 */
#include "game/tables/RefExtradata.h"

#include "game/tables/CTableManager.h"
#include "game/tables/TableLookup.h"

namespace ExpansionMap
{

RefExtradata RefExtradata::FromJson(const TableJson::Json& row)
{
    RefExtradata r;
    TableJson::Read(row, "key", r.key);
    TableJson::Read(row, "value", r.value);
    TableJson::Read(row, "value_string", r.value_string);
    return r;
}

float RefExtradata::FindFloat(const std::string& key)
{
    const auto* row = TableLookup::First(CTableManager::Tables().extraDatas,
                                         [&](const RefExtradata& e) { return e.key == key; });
    // A missing key and a row that stores 0 give the same result, so a caller cannot tell them
    // apart here.
    return row ? row->value : 0.0f;
}

std::string RefExtradata::FindString(const std::string& key)
{
    const auto* row = TableLookup::First(CTableManager::Tables().extraDatas,
                                         [&](const RefExtradata& e) { return e.key == key; });
    // Returns a copy, which stays valid whatever later happens to the row.
    return row ? row->value_string : std::string();
}

} // namespace ExpansionMap
