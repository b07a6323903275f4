#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "game/tables/TableJson.h"

namespace ExpansionMap
{

// A named formula constant (table "formula", per map).
class RefFormula
{
public:
    int32_t idx = 0;
    std::string key;
    int32_t diff = 0;
    float value = 0;

    // Reads one row; a key the row lacks keeps its default. The value of a whole-number key must
    // truncate to an int (else ColumnError).
    static RefFormula FromJson(const TableJson::Json& row);

    // The keys the game reads as whole numbers, truncating the value toward zero.
    static bool IsWholeNumberKey(std::string_view key);

    // The value of the first row of that key; 0 when none.
    static float Find(const std::string& key);
    // The value of the first row of that key truncated toward zero; 0 when none or when it
    // lies outside int.
    static int FindTruncated(const std::string& key);
    // The diff of the first row of that key; 0 when none.
    static int FindDiff(const std::string& key);
};

} // namespace ExpansionMap
