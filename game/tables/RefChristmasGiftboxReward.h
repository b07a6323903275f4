#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/tables/TableJson.h"
#include "game/tables/RewardEnums.h"

namespace ExpansionMap
{

// One slot of the seasonal gift box (table "giftbox_reward", per map, second reading); not read by the game.
class RefChristmasGiftboxReward
{
public:
    int32_t idx = 0;
    GIFTBOX_REWARD_TYPE reward_type{};
    int32_t fish_id = 0;
    int32_t last_slot = 0;
    int32_t open_level = 0;
    int32_t open_count = 0;

    // Reads one row; a key the row lacks keeps its default.
    static RefChristmasGiftboxReward FromJson(const TableJson::Json& row);

    // Row 0; nullptr on an empty table.
    static const RefChristmasGiftboxReward* FindDefault();
    static const RefChristmasGiftboxReward* Find(int idx);
    static const RefChristmasGiftboxReward* FindByFishId(int fishId);
    static const std::vector<RefChristmasGiftboxReward>& FindAll();

    bool IsLastSlot() const { return last_slot == 1; }
};

} // namespace ExpansionMap
