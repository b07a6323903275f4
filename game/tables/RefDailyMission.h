#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/tables/TableJson.h"
#include "game/tables/SharedEnums.h"

namespace ExpansionMap
{

// A daily mission (common table "dailymission"); not read by the game.
class RefDailyMission
{
public:
    int32_t idx = 0;
    int32_t goal = 0;
    MISSION_TYPE mission_type{};
    REWARD_TYPE reward_type{};
    int32_t reward_value = 0;
    int32_t instantly_complete_cost = 0;
    std::string icon;
    std::string textcode_name;
    std::string textcode_explain;

    // Reads one row; a key the row lacks keeps its default.
    static RefDailyMission FromJson(const TableJson::Json& row);

    static const RefDailyMission* Find(MISSION_TYPE missionType);
};

} // namespace ExpansionMap
