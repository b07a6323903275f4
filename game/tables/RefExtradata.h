#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/tables/TableJson.h"

namespace ExpansionMap
{

// A named extra setting (table "extradata", per map); not read by the game.
class RefExtradata
{
public:
    std::string key;
    float value = 0;
    std::string value_string;

    // Reads one row; a key the row lacks keeps its default.
    static RefExtradata FromJson(const TableJson::Json& row);

    // The value of the first row of that key; 0 when none.
    static float FindFloat(const std::string& key);
    // The text value of the first row of that key; empty when none.
    static std::string FindString(const std::string& key);
};

} // namespace ExpansionMap
