#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/tables/TableJson.h"
#include "game/tables/RewardEnums.h"

namespace ExpansionMap
{

// One weighted random reward of the seasonal gift box (table "giftbox_random_reward", per map); not read by
// the game.
class RefChristmasGiftboxRandomReward
{
public:
    int32_t idx = 0;
    GIFTBOX_RANDOM_REWARD_TYPE reward_type{};
    float multiple = 0;
    int32_t amount = 0;
    int32_t booster_id = 0;
    float probability = 0;

    // Derived: the running sum of probability up to and including this row.
    float probability_sum = 0;

    // Reads one row; a key the row lacks keeps its default.
    static RefChristmasGiftboxRandomReward FromJson(const TableJson::Json& row);

    void SetProbabilitySum(float value) { probability_sum = value; }
    // Row 0; nullptr on an empty table.
    static const RefChristmasGiftboxRandomReward* FindDefault();
    // A row drawn by weight from 0..100.
    static const RefChristmasGiftboxRandomReward* GetRandom();
    // The first row whose running sum is at or above the draw, else row 0.
    static const RefChristmasGiftboxRandomReward* PickForDraw(float draw);
};

} // namespace ExpansionMap
