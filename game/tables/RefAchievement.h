#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/tables/TableJson.h"
#include "game/tables/SharedEnums.h"
#include "game/base/BigInteger.h"

namespace ExpansionMap
{

// One tier of an achievement (table "achievement", per map).
class RefAchievement
{
public:
    int32_t idx = 0;
    MISSION_TYPE mission_type{};
    int32_t step = 0;
    std::string goal_bigint;

    // Derived by PostLoad: goal_bigint as a big number.
    BigInteger goal;
    REWARD_TYPE reward_type{};
    int32_t reward_value = 0;
    int32_t instantly_complete_cost = 0;
    std::string icon;
    std::string textcode_name;
    std::string textcode_explain;
    std::string attribution_event;
    std::string _secret;

    // Reads one row; a key the row lacks keeps its default.
    static RefAchievement FromJson(const TableJson::Json& row);

    void PostLoad();
    // The first tier of the type above the rewarded tier, else the type's last tier; nullptr
    // for a type without rows.
    static const RefAchievement* FindNextReward(MISSION_TYPE type, int rewardedTier);
    // The number of the type's tiers whose goal is at or below the progress.
    static int GetUnderCount(MISSION_TYPE type, const BigInteger& progress);
    // The goal of the tier before the row's (0 for step 1 or less; logs when it is missing).
    static BigInteger GetPreviousGoal(const RefAchievement& row);
};

} // namespace ExpansionMap
