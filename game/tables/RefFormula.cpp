/*
 * Loads named constants and looks them up by key in the manager's formula table. The load check
 * and the truncating lookup share one range test, so both agree on which values can become an int.
 */
#include "game/tables/RefFormula.h"

#include "game/tables/CTableManager.h"
#include "game/tables/TableLookup.h"

namespace ExpansionMap
{

namespace
{
// Whether the value truncates to an int: -2^31 <= value < 2^31 (both exact floats).
bool FitsInt(float value)
{
    // The upper bound is strict because 2147483647 has no exact float and rounds up to 2147483648,
    // one past the largest int. NaN fails both comparisons, so it counts as not fitting.
    return value >= -2147483648.0f && value < 2147483648.0f;
}
} // namespace

RefFormula RefFormula::FromJson(const TableJson::Json& row)
{
    RefFormula r;
    TableJson::Read(row, "idx", r.idx);
    TableJson::Read(row, "key", r.key);
    TableJson::Read(row, "diff", r.diff);
    TableJson::Read(row, "value", r.value);
    // A row without "value" keeps 0, which fits, so row.at is reached only when the column is
    // there.
    if (IsWholeNumberKey(r.key) && !FitsInt(r.value))
        TableJson::ThrowColumn("value", "a number within int for a whole-number key", row.at("value"));
    return r;
}

bool RefFormula::IsWholeNumberKey(std::string_view key)
{
    for (std::string_view whole :
         {"balance_version", "stone_startLPT", "stone_maxLevel", "coral_maxLevel", "startCost"})
    {
        if (key == whole)
            return true;
    }
    return false;
}

float RefFormula::Find(const std::string& key)
{
    const auto* row = TableLookup::First(CTableManager::Tables().formula,
                                         [&](const RefFormula& f) { return f.key == key; });
    return row ? row->value : 0.0f;
}

int RefFormula::FindTruncated(const std::string& key)
{
    const float value = Find(key);
    // Casting an out-of-range float to int is undefined, and keys outside the whole-number list
    // were not range-checked at load, so the test is repeated here. 2.9 gives 2 and -2.9 gives -2.
    return FitsInt(value) ? static_cast<int>(value) : 0;
}

int RefFormula::FindDiff(const std::string& key)
{
    const auto* row = TableLookup::First(CTableManager::Tables().formula,
                                         [&](const RefFormula& f) { return f.key == key; });
    return row ? row->diff : 0;
}

} // namespace ExpansionMap
