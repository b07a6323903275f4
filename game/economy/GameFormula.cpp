/*
 * Turns the map's formula constants and balance rows into the economy's costs, vitality and candy.
 * Initialize copies the constants into static fields that the other methods only read, so it must
 * run first. Stone, coral and building costs are chained: a level's cost is the previous one plus
 * a rounded-up power term from CalculateUpgradeCost. Fish prices are worked out afresh from the
 * count, and GetFishCandy builds on them.
 */
#include "game/economy/GameFormula.h"

#include <cmath>
#include <string>

#include <fmt/format.h>

#include "game/economy/LevelStepMath.h"
#include "game/tables/RefBuilding.h"
#include "game/tables/RefFormula.h"
#include "game/tables/RefVitalityBalance.h"

namespace ExpansionMap
{

namespace
{
int TruncatedValue(const char* key)
{
    return RefFormula::FindTruncated(key);
}
} // namespace

void GameFormula::Initialize()
{
    s_balance_version = TruncatedValue("balance_version");
    s_stone_startLPT = TruncatedValue("stone_startLPT");
    s_stone_startCost = RefFormula::Find("stone_startCost");
    s_stone_costRate = RefFormula::Find("stone_costRate");
    s_stone_maxLevel = TruncatedValue("stone_maxLevel");
    s_coral_vitalityRate = RefFormula::Find("coral_vitalityRate");
    s_coral_costRate = RefFormula::Find("coral_costRate");
    s_coral_maxLevel = TruncatedValue("coral_maxLevel");
    // Emptied first, since a second run would otherwise append its entries behind the old ones.
    s_fish_cost_rate_list.clear();
    s_fish_count_list.clear();
    // Both lists grow in step, so one index names the same key in each; FindFishCostRate picks the
    // index in the count list and reads the rate list with it.
    for (int i = 1; i <= 11; ++i)
    {
        const std::string key = fmt::format("fish_costRate{}", i);
        s_fish_cost_rate_list.push_back(RefFormula::Find(key));
        s_fish_count_list.push_back(RefFormula::FindDiff(key));
    }
    s_startCost = TruncatedValue("startCost");
    s_fish_multiplier = RefFormula::Find("fish_multiplier");
    s_candyRate1 = RefFormula::Find("candyRate1");
    s_candyRate2 = RefFormula::Find("candyRate2");
    s_gradeTerm = RefFormula::Find("gradeTerm");
}

int GameFormula::RoundedRate(float costRate)
{
    const float product = costRate * 10000.0f;
    return static_cast<int>(std::nearbyint(product)); // the default rounding mode: halves to even
}

// A rate of 1.5, a start cost of 100, a previous cost of 250 and level 2 give 100 x 15000^2 /
// 10000^2 = 225, so the result is 475.
BigInteger GameFormula::CalculateUpgradeCost(float costRate, const BigInteger& startCost,
                                             const BigInteger& prevCost, int nextLevel)
{
    const int r = RoundedRate(costRate);
    // The powers of the rate and of 10000 are kept apart until the one division, so the rounding
    // up happens once and does not build up with the level.
    const BigInteger numerator = startCost * BigInteger::Pow(BigInteger(r), nextLevel);
    const BigInteger denominator = BigInteger::Pow(BigInteger(10000), nextLevel);
    return prevCost + BigInteger::DivideCeil(numerator, denominator);
}

BigInteger GameFormula::StoneUpgradeCost(const BigInteger& prevCost, int nextLevel)
{
    // The first level has no previous cost to build on, so prevCost is ignored here.
    if (nextLevel <= 1)
        return BigInteger::DoubleToBigInteger(s_stone_startCost);
    const RefVitalityBalance* row =
        RefVitalityBalance::Find(BalanceTableUtil::OBJECT_TYPE::stone, 0, nextLevel);
    // Without a balance row the rate is 0, the power term vanishes and the previous cost comes
    // back unchanged.
    const float rate = row ? row->upgrade_ratio : 0.0f;
    // The cast drops the fraction of the start cost, so 12.5 enters the power term as 12.
    return CalculateUpgradeCost(rate, BigInteger(static_cast<int64_t>(s_stone_startCost)), prevCost,
                                nextLevel);
}

// Level 1 has no special case as it has for the stone: it too adds a power term to prevCost. The
// tier selects the balance row that supplies the rate.
BigInteger GameFormula::CoralUpgradeCost(const BigInteger& prevCost, const BigInteger& initialCost, int tier,
                                         int nextLevel)
{
    const RefVitalityBalance* row =
        RefVitalityBalance::Find(BalanceTableUtil::OBJECT_TYPE::coral, tier, nextLevel);
    const float rate = row ? row->upgrade_ratio : 0.0f;
    return CalculateUpgradeCost(rate, initialCost, prevCost, nextLevel);
}

BigInteger GameFormula::CalculateVitalityEx(BalanceTableUtil::OBJECT_TYPE objectType, int tier,
                                            int currentLevel, const BigInteger& currentLPT)
{
    const RefVitalityBalance* row = RefVitalityBalance::Find(objectType, tier, currentLevel);
    // Falling back to a rate of 0, as the cost methods do, would wipe out the vitality here.
    if (row == nullptr)
        return currentLPT;
    return BigInteger::MultiplyCeil(currentLPT, static_cast<double>(row->increase_rate));
}

// The logarithm to baseValue is formed as a quotient of natural logarithms, so baseValue must be
// positive and not 1. Below the first full bonus term k is 0, the cosine is 1, its logarithm is 0
// and the result is just min_c.
double GameFormula::GetBalancedRatio(int currentLevel, int bonusTerm, double baseValue, double frequency,
                                     float min_c)
{
    if (bonusTerm < 1)
        return 1.0;
    // Integer division gives all levels of one term the same ratio: with a term of 25, levels 50
    // to 74 have k = 2.
    const int k = currentLevel / bonusTerm;
    const double c = std::fabs(std::cos(static_cast<double>(k) * frequency));
    return std::log(c) / std::log(baseValue) + static_cast<double>(min_c);
}

// The last entry whose count is not above fishCount wins, which relies on ascending counts. With
// counts 0, 10 and 30, a fishCount of 12 skips 30 and stops at 10, index 1. A fishCount below
// every entry keeps index 0.
float GameFormula::FindFishCostRate(int fishCount)
{
    if (s_fish_cost_rate_list.empty())
        return 0.0f;
    size_t index = 0;
    // The index is unsigned, so it is compared before it is decremented; entry 0 is still visited
    // and the loop ends there.
    for (size_t i = s_fish_count_list.size(); i-- > 0;)
    {
        if (s_fish_count_list[i] <= fishCount)
        {
            index = i;
            break;
        }
    }
    return index < s_fish_cost_rate_list.size() ? s_fish_cost_rate_list[index] : 0.0f;
}

// The rate found for n applies to the whole power, so reaching a new count entry reprices all n
// steps and not just the later ones. A start cost of 100, a rate of 1.1, a multiplier of 2 and n =
// 2 give 242.
BigInteger GameFormula::FishPurchaseCost(int fishCount)
{
    // PowerTable::Pow throws on a negative power, so negative counts are priced as 0.
    const int n = fishCount < 0 ? 0 : fishCount;
    const int r = RoundedRate(FindFishCostRate(n));
    // The thread's kept power tables give BigInteger::Pow's products without its squarings.
    BigInteger p = BigInteger(s_startCost) * LevelStepMath::PowersOf(r).Pow(n);
    // Multiplied in before the division, so that the rounding up falls on the final price.
    p = p * s_fish_multiplier;
    return BigInteger::DivideCeil(p, LevelStepMath::PowersOf(10000).Pow(n));
}

// With a cost of 1000, candyRate1 0.5, candyRate2 2 and a grade term of 10, 25 fish give g = 2, a
// base of 500 and a growth of 4, so 500 + 2000 = 2500. Below the first full term the growth is 1
// and the result is twice the base.
BigInteger GameFormula::GetFishCandy(int fishTotalCount)
{
    const BigInteger cost = FishPurchaseCost(fishTotalCount);
    // A term that is not above zero counts as 1 (kept local: the constants stay read-only).
    const float term = s_gradeTerm > 0.0f ? s_gradeTerm : 1.0f;
    const int g = static_cast<int>(static_cast<float>(fishTotalCount) / term);
    const BigInteger base = cost * s_candyRate1;
    const float growth =
        static_cast<float>(std::pow(static_cast<double>(s_candyRate2), static_cast<double>(g)));
    return base + base * growth;
}

// The bonus scales only the current value and the level multiplier only the start value: 200 x 2 +
// 10 x 3 = 430.
BigInteger GameFormula::CalculateVitality(const BigInteger& currentVitality, int totalBonus,
                                          const BigInteger& startVitality, double levelMultiplier)
{
    return currentVitality * totalBonus + startVitality * levelMultiplier;
}

BigInteger GameFormula::CoralLifePerSecond(const BigInteger& currentLPS, int totalBonus,
                                           const BigInteger& startLPS, double levelMultiplier)
{
    return currentLPS * totalBonus + startLPS * levelMultiplier;
}

// The rate and start cost come from the building's own row and are the same at each level; the
// level enters only as the exponent.
BigInteger GameFormula::CalculateBuildingUpgradeCost(const BigInteger& prevUpgradeCost,
                                                     const RefBuilding& refBuilding, int nextLevel)
{
    return CalculateUpgradeCost(refBuilding.cost_rate, BigInteger::DoubleToBigInteger(refBuilding.cost),
                                prevUpgradeCost, nextLevel);
}

// Returns the cost reached after the last step, not the sum of the steps. From level 5 with
// multiply 3 it adds the terms of levels 7, 8 and 9; a multiply of 0 or less returns currentCost.
BigInteger GameFormula::GetBuildingUpgradeCost(const BigInteger& currentCost, const RefBuilding& refBuilding,
                                               int currentLevel, int multiply)
{
    BigInteger cost = currentCost;
    for (int i = 0; i < multiply; ++i)
        cost = CalculateBuildingUpgradeCost(cost, refBuilding, currentLevel + 2 + i);
    return cost;
}

std::string GameFormula::GetSrptieName_CurrentcyType(SHOP_PURCHASE_CURRENCY currentcy_type)
{
    switch (currentcy_type)
    {
    case SHOP_PURCHASE_CURRENCY::GEM:
        return "UI_Re_Icon@Gem";
    case SHOP_PURCHASE_CURRENCY::PEARL:
        return "IC_Pearl_C";
    case SHOP_PURCHASE_CURRENCY::AD:
        return "Icon_Icon@GiftNoti";
    default:
        return {};
    }
}

} // namespace ExpansionMap
