#pragma once

#include <cstdint>
#include <string>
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

    // Reads one row; a key the row lacks keeps its default.
    static RefFormula FromJson(const TableJson::Json& row);

    // The value of the first row of that key; 0 when none.
    static float Find(const std::string& key);
    // The diff of the first row of that key; 0 when none.
    static int FindDiff(const std::string& key);
};

} // namespace ExpansionMap
