#pragma once

#include <cstdint>
#include <string>
#include <vector>
#include <utility>

#include "game/tables/TableJson.h"
#include "game/tables/FishEnums.h"

namespace ExpansionMap
{

// One fish behaviour profile (table "fish_ai_property", per map).
class RefFishAIProperty
{
public:
    int32_t idx = 0;
    bool independent = false;
    bool ignore_group_ai = false;
    int32_t deployment_threshold = 0;
    int32_t groupsize_max = 0;
    int32_t transfer_rate_min = 0;
    int32_t transfer_rate_max = 0;
    int32_t frequency_group_change = 0;
    int32_t frequency_state_change = 0;
    int32_t state_idle = 0;
    int32_t state_walk = 0;
    int32_t state_sit = 0;
    int32_t state_swim = 0;
    int32_t state_breaching = 0;
    int32_t activity_power = 0;

    // Derived by PostLoad: the sum of the five weights, and the cumulative weight of each
    // drawable state in draw order (IDLE, MOVE, SIT, SWIM, BREACHING).
    int32_t chance_sum = 0;
    std::vector<std::pair<ANIMAL_AI_STATE, int32_t>> state_chance;

    // Reads one row; a key the row lacks keeps its default.
    static RefFishAIProperty FromJson(const TableJson::Json& row);

    // The profile of that fish; the table's first row when none; nullptr on an empty table.
    static const RefFishAIProperty* Find(int idx);

    void PostLoad();
    // A state drawn by weight; IDLE when every weight is 0.
    ANIMAL_AI_STATE GetRandomState() const;
    // The state a draw r (1..chance_sum) selects: the first whose cumulative weight is r or more.
    ANIMAL_AI_STATE GetStateForDraw(int r) const;
    // A share from transfer_rate_min (included) to transfer_rate_max (excluded), in 0.01 steps.
    float GetTransferRatio() const;
};

} // namespace ExpansionMap
