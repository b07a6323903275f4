#pragma once

#include <string>
#include <vector>

#include "game/base/BigInteger.h"
#include "game/tables/BalanceTableUtil.h"
#include "game/tables/SharedEnums.h"

namespace ExpansionMap
{

class RefBuilding;

// The economy's formulas over the constants of the map's formula table. Initialize fills the constants
// once per game start (and in the balance calculator); afterwards every member is read-only, so the
// level steps may run on worker threads. A key the table lacks gives 0.
class GameFormula
{
public:
    GameFormula() = delete;

    // Reads every constant from the current formula table.
    static void Initialize();

    static int balance_version() { return s_balance_version; }
    static int stone_startLPT() { return s_stone_startLPT; }
    static float stone_startCost() { return s_stone_startCost; }
    static float stone_costRate() { return s_stone_costRate; }
    static int stone_maxLevel() { return s_stone_maxLevel; }
    static float coral_vitalityRate() { return s_coral_vitalityRate; }
    static float coral_costRate() { return s_coral_costRate; }
    static int coral_maxLevel() { return s_coral_maxLevel; }
    static const std::vector<float>& fish_cost_rate_list() { return s_fish_cost_rate_list; }
    static const std::vector<int>& fish_count_list() { return s_fish_count_list; }
    static int startCost() { return s_startCost; }
    static float fish_multiplier() { return s_fish_multiplier; }
    static float candyRate1() { return s_candyRate1; }
    static float candyRate2() { return s_candyRate2; }
    static float gradeTerm() { return s_gradeTerm; }

    // The rate held to four decimals: costRate x 10000 in float, rounded half to even.
    static int RoundedRate(float costRate);

    static BigInteger StoneUpgradeCost(const BigInteger& prevCost, int nextLevel);
    static BigInteger CoralUpgradeCost(const BigInteger& prevCost, const BigInteger& initialCost, int tier,
                                       int nextLevel);
    // prevCost + ceil(startCost x rate^n), the rate held to four decimals.
    static BigInteger CalculateUpgradeCost(float costRate, const BigInteger& startCost,
                                           const BigInteger& prevCost, int nextLevel);
    // currentLPT x the balance row's increase_rate, rounded up; unchanged without a balance row.
    static BigInteger CalculateVitalityEx(BalanceTableUtil::OBJECT_TYPE objectType, int tier,
                                          int currentLevel, const BigInteger& currentLPT);
    // log_baseValue |cos((level / bonusTerm) x frequency)| + min_c; 1 for bonusTerm below 1.
    static double GetBalancedRatio(int currentLevel, int bonusTerm, double baseValue, double frequency,
                                   float min_c);
    static float FindFishCostRate(int fishCount);
    static BigInteger FishPurchaseCost(int fishCount);
    static BigInteger GetFishCandy(int fishTotalCount);
    static BigInteger CalculateVitality(const BigInteger& currentVitality, int totalBonus,
                                        const BigInteger& startVitality, double levelMultiplier);
    static BigInteger CoralLifePerSecond(const BigInteger& currentLPS, int totalBonus,
                                         const BigInteger& startLPS, double levelMultiplier);
    static BigInteger CalculateBuildingUpgradeCost(const BigInteger& prevUpgradeCost,
                                                   const RefBuilding& refBuilding, int nextLevel);
    // CalculateBuildingUpgradeCost applied `multiply` times for the levels currentLevel + 2, + 3, ...
    static BigInteger GetBuildingUpgradeCost(const BigInteger& currentCost, const RefBuilding& refBuilding,
                                             int currentLevel, int multiply);
    // Icon sprite of a currency; empty for currencies without one.
    static std::string GetSrptieName_CurrentcyType(SHOP_PURCHASE_CURRENCY currentcy_type);

private:
    static inline int s_balance_version = 0;
    static inline int s_stone_startLPT = 0;
    static inline float s_stone_startCost = 0;
    static inline float s_stone_costRate = 0;
    static inline int s_stone_maxLevel = 0;
    static inline float s_coral_vitalityRate = 0;
    static inline float s_coral_costRate = 0;
    static inline int s_coral_maxLevel = 0;
    static inline std::vector<float> s_fish_cost_rate_list;
    static inline std::vector<int> s_fish_count_list;
    static inline int s_startCost = 0;
    static inline float s_fish_multiplier = 0;
    static inline float s_candyRate1 = 0;
    static inline float s_candyRate2 = 0;
    static inline float s_gradeTerm = 0;
};

} // namespace ExpansionMap
