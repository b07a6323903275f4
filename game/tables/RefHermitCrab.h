#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/tables/TableJson.h"

namespace ExpansionMap
{

// The hermit crab (table "hermitcrab", per map; only the first row is kept); not read by the game.
class RefHermitCrab
{
public:
    int32_t idx = 0;
    int32_t max_point = 0;
    float cool_time = 0;
    float skill_time = 0;
    std::string icon_name;
    std::string name_key;
    std::string desc_key;
    std::string resource;
    std::string resource_ui;
    float position_x = 0;
    float position_y = 0;
    float position_z = 0;
    float rotation_y = 0;
    float candy_position_x = 0;
    float candy_position_y = 0;
    std::string color_ui_idle;
    std::string color_ui_work;
    std::string color_ui_cooltime;

    // Reads one row; a key the row lacks keeps its default.
    static RefHermitCrab FromJson(const TableJson::Json& row);

    // The manager's hermit-crab row, or nullptr when the table had none.
    static const RefHermitCrab* Find();
};

} // namespace ExpansionMap
