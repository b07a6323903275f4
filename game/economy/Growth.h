#pragma once

#include <cstdint>

#include <nlohmann/json_fwd.hpp>

#include "game/base/BigInteger.h"

namespace ExpansionMap
{

// The computed state of one stone or coral (saved).
class Growth
{
public:
    int32_t currentBalanceVersion = 0; // the formula table's balance_version the values were computed with
    BigInteger vitality;               // per tap (stone) or per second (coral)
    BigInteger upgradeCost;            // cost of the next level
    int32_t nextBonusLevel = 0;        // level of the next bonus step
    int32_t takenBonusLevel = 0;       // level of the last bonus step taken

    Growth() = default;
    Growth(const BigInteger& startVitality, int level, const BigInteger& initialUpgradeCost, int nextBonus);
    void Initialize(const BigInteger& startVitality, int level, const BigInteger& initialUpgradeCost,
                    int nextBonus);

    void UpdateVitality(const BigInteger& value) { vitality = value; }
    void UpdateCost(const BigInteger& cost) { upgradeCost = cost; }
    void UpdateBalanceVersion(int version) { currentBalanceVersion = version; }
    // The old next step becomes the taken one.
    void UpdateNextBonus(int nextLevel);
    void ForceUpdateBonusLevel(int nextBonus, int takenBonus);
    bool IsNeedCalculate(int /*targetLevel*/) const { return true; }
    void Test_Reset(int startVitality) { vitality = BigInteger(startVitality); }
    // (level - taken) / (next - taken); 0 when next is not above taken.
    float ProgressToBonusLevel(int level) const;

    nlohmann::ordered_json ToJson() const;
    static void FromJson(const nlohmann::ordered_json& json, Growth& out);
};

} // namespace ExpansionMap
