/*
 * Turns single JSON cells of a table row into typed values and checks that a table document has
 * the shape of rows. Every Read overload works alike: find the column, keep the caller's value
 * when it is missing or null, convert a fitting value, and otherwise throw ColumnError through
 * ThrowColumn.
 */
#include "game/tables/TableJson.h"

#include <cmath>
#include <limits>

namespace ExpansionMap::TableJson
{

void ThrowColumn(const char* key, const char* expected, const Json& value)
{
    std::string shown = value.dump();
    if (shown.size() > 40)
        shown = shown.substr(0, 40) + "...";
    throw ColumnError(std::string("column ") + key + ": expected " + expected + ", got " + shown);
}

void Read(const Json& row, const char* key, bool& out)
{
    // A missing or null column returns without touching out, so the default the caller put there
    // stays.
    auto it = row.find(key);
    if (it == row.end() || it->is_null())
        return;
    // Besides true and false, the integers 0 and 1 count; 2 or "true" as text throws.
    if (it->is_boolean())
        out = it->get<bool>();
    else if (it->is_number_integer() && (it->get<std::int64_t>() == 0 || it->get<std::int64_t>() == 1))
        out = it->get<std::int64_t>() == 1;
    else
        ThrowColumn(key, "a truth value", *it);
}

void Read(const Json& row, const char* key, std::string& out)
{
    auto it = row.find(key);
    if (it == row.end() || it->is_null())
        return;
    // An integer cell is kept as its digits, so 12 reads as "12"; 1.5 throws.
    if (it->is_string())
        out = it->get<std::string>();
    else if (it->is_number_integer())
        out = it->dump();
    else
        ThrowColumn(key, "a text", *it);
}

void Read(const Json& row, const char* key, float& out)
{
    auto it = row.find(key);
    if (it == row.end() || it->is_null())
        return;
    if (!it->is_number())
        ThrowColumn(key, "a number", *it);
    const double d = it->get<double>();
    // Checked before the narrowing cast: 1e39 is beyond the float maximum of about 3.4e38 and
    // throws. The negated form also catches NaN, for which every comparison is false.
    if (!(std::fabs(d) <= std::numeric_limits<float>::max()))
        ThrowColumn(key, "a number in float range", *it);
    out = static_cast<float>(d);
}

void Read(const Json& row, const char* key, double& out)
{
    auto it = row.find(key);
    if (it == row.end() || it->is_null())
        return;
    if (!it->is_number())
        ThrowColumn(key, "a number", *it);
    out = it->get<double>();
}

const Json& RequireRowArray(const Json& document)
{
    if (!document.is_array())
        throw ColumnError("table text is not a JSON array");
    for (const auto& row : document)
    {
        if (!row.is_object())
            throw ColumnError("table row is not a JSON object");
    }
    // Hands back the same object it was given, so the caller has to keep the document alive while
    // it walks the rows.
    return document;
}

} // namespace ExpansionMap::TableJson
