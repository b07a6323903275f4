#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/tables/TableJson.h"

namespace ExpansionMap
{

// A building (table "building", per map); not read by the game's flow.
class RefBuilding
{
public:
    int32_t idx = 0;
    std::string icon;
    std::string resource;
    std::string textcode_name;
    std::string textcode_explain;
    std::string textcode_condition;
    int32_t unlock_quest_id = 0;
    double cost = 0;
    double heart_amount = 0;
    int32_t production_time = 0;
    int32_t add_fish_count = 0;
    int32_t max_fish_count = 0;
    int32_t is_default = 0;
    float cost_rate = 0;
    int32_t evolution1 = 0;
    int32_t evolution2 = 0;
    int32_t legacy_max_level = 0;
    int32_t max_level = 0;

    // Reads one row; a key the row lacks keeps its default.
    static RefBuilding FromJson(const TableJson::Json& row);

    static const std::vector<RefBuilding>& FindAll();
    static const RefBuilding* Find(int idx);
    static const RefBuilding* FindDefault();
    // Row 0, or nullptr on an empty table.
    static const RefBuilding* First();
};

} // namespace ExpansionMap
