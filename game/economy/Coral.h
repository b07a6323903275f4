#pragma once

#include <cstdint>
#include <optional>

#include <nlohmann/json_fwd.hpp>

#include "game/economy/Growth.h"

namespace ExpansionMap
{

// One of the player's corals (saved). A coral read from a save whose growth is null has none until
// Initialize creates it from the coral row.
class Coral
{
public:
    int32_t idx = 0; // row of the coral table
    int32_t level = 0;
    int32_t bonusCount = 0; // bonus steps taken
    std::optional<Growth> growth = Growth();

    Coral() = default;
    Coral(int coralIdx, int coralLevel, int coralBonusCount);

    // Growth from the coral row's initial values and the balance row of (tier, level).
    void CreateGrowthObject();
    // Creates the growth only when it is missing.
    void Initialize();
    // Raises the level, at most to GameFormula::coral_maxLevel.
    void IncreaseLevel(int addLevel);
    void IncreaseBonusCount() { ++bonusCount; }
    void ForceUpdateLevel(int newLevel) { level = newLevel; }
    BigInteger UpdateLifeValue(const BigInteger& lifeValue);
    // Zero when the coral has no growth yet.
    BigInteger GetCurrentVitality() const { return growth ? growth->vitality : BigInteger(); }
    void UpdateCost(const BigInteger& cost);
    BigInteger GetUpgradeCost() const { return growth ? growth->upgradeCost : BigInteger(); }
    float GetProgressToBonusLevel() const { return growth ? growth->ProgressToBonusLevel(level) : 0.0f; }

    nlohmann::ordered_json ToJson() const;
    static void FromJson(const nlohmann::ordered_json& json, Coral& out);
};

} // namespace ExpansionMap
