#pragma once

#include <cstdint>

#include <nlohmann/json_fwd.hpp>

#include "game/economy/Growth.h"

namespace ExpansionMap
{

// The player's stone (saved).
class Stone
{
public:
    int32_t idx = 0; // row of the stone table
    int32_t level = 1;
    int32_t evolutionLevel = 0;
    Growth growth;

    // The default stone row at level 1 with the formula table's start values.
    Stone();

    // Raises the level, at most to GameFormula::stone_maxLevel.
    void IncreaseLevel(int addedLevel);
    void IncreaseEvolutionLevel() { ++evolutionLevel; }
    void ForceUpdateLevel(int newLevel) { level = newLevel; }
    void UpdateEvolutionLevel(int newEvolutionLevel) { evolutionLevel = newEvolutionLevel; }
    bool IsEnough(int wanted) const { return level >= wanted; }
    BigInteger UpdateLifeValue(const BigInteger& lifeValue);
    const BigInteger& GetCurrentVitality() const { return growth.vitality; }
    const BigInteger& GetUpgradeCost() const { return growth.upgradeCost; }
    void UpdateCost(const BigInteger& cost) { growth.upgradeCost = cost; }
    // 0 when the two bonus levels are equal.
    float GetProgressToBonusLevel() const { return growth.ProgressToBonusLevel(level); }
    void Test_ResetLevel();

    nlohmann::ordered_json ToJson() const;
    static void FromJson(const nlohmann::ordered_json& json, Stone& out);
};

} // namespace ExpansionMap
