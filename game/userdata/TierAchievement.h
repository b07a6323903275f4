#pragma once

#include <cstdint>

#include <nlohmann/json_fwd.hpp>

#include "game/base/BigInteger.h"
#include "game/tables/SharedEnums.h"

namespace ExpansionMap
{

// One mission's progress and the highest tier received (saved).
class TierAchievement
{
public:
    MISSION_TYPE missionType = MISSION_TYPE::NONE;
    BigInteger progressBigInt;
    int32_t rewardedTier = 0;

    TierAchievement() = default;
    explicit TierAchievement(MISSION_TYPE type) : missionType(type) {}

    void Increase(const BigInteger& val) { progressBigInt = progressBigInt + val; }
    // Only a larger value replaces the progress.
    void Overwrite(const BigInteger& val);
    bool IsCanReceiveReward() const;
    bool IsAllReceived() const;
    void Received();

    nlohmann::ordered_json ToJson() const;
    static void FromJson(const nlohmann::ordered_json& json, TierAchievement& out);
};

} // namespace ExpansionMap
