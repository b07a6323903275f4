#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/tables/TableJson.h"
#include "game/tables/RewardEnums.h"

namespace ExpansionMap
{

// One entry of a statistics page (table "statistic_data", per map); not read by the game.
class RefStatisticsData
{
public:
    int32_t data_id = 0;
    int32_t statistic_id = 0;
    STATISTIC_CONDITION_TYPE condition_type{};
    std::string local_ley;
    int32_t list_up = 0;
    int32_t list_group_id = 0;
    int32_t skill_id = 0;
    int32_t booster_id = 0;
    int32_t object_id = 0;

    // Reads one row; a key the row lacks keeps its default.
    static RefStatisticsData FromJson(const TableJson::Json& row);

    static const RefStatisticsData* Find(int idx);
};

} // namespace ExpansionMap
