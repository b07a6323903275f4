#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/tables/TableJson.h"

namespace ExpansionMap
{

// One coral set (table "coral_dye", per map).
class RefCoralDye
{
public:
    int32_t idx = 0;
    std::string icon;
    std::string resource;
    std::string textcode_name;
    std::string textcode_explain;
    std::string cost;
    int32_t is_default = 0;

    // Reads one row; a key the row lacks keeps its default.
    static RefCoralDye FromJson(const TableJson::Json& row);

    static const RefCoralDye* Find(int idx);
    static const RefCoralDye* FindDefault();
};

} // namespace ExpansionMap
