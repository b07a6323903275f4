/*
 * Raises a coral or a stone by one level using the balance row of the level being reached. Each
 * function updates a copy, cost first and vitality second, and assigns it back only on success.
 * The result is the bonus in percent on a bonus level, a default BigInteger on a plain one, and
 * nullopt when the step cannot be made.
 */
#include "game/devtools/BalanceLevelStep.h"

#include "game/economy/Coral.h"
#include "game/economy/GameFormula.h"
#include "game/economy/Stone.h"
#include "game/tables/BalanceTableUtil.h"
#include "game/tables/RefCoral.h"
#include "game/tables/RefVitalityBalance.h"

// Until the economy floor carries the shared coral and stone steps, they live here; both follow the
// coral and stone managers' level-up rules exactly, one level per call.
namespace ExpansionMap
{

namespace
{
double BalancedRatio(const RefVitalityBalance& row, int level)
{
    return GameFormula::GetBalancedRatio(level, row.bonus_term, row.log_base, row.frequency, row.min_c);
}
} // namespace

// Fails when the coral has no growth, when its tier has no row for the next level, or when a bonus
// is due on vitality that is not above zero.
std::optional<BigInteger> BalanceLevelStep::LevelUpCoral(Coral& coral, const RefCoral& refCoral)
{
    if (!coral.growth)
        return std::nullopt;
    const int level = coral.level + 1;
    const RefVitalityBalance* row = BalanceTableUtil::Find(BalanceTableUtil::OBJECT_TYPE::coral, refCoral.tier, level);
    if (row == nullptr)
        return std::nullopt;

    Coral next = coral;
    Growth& growth = *next.growth;
    next.IncreaseLevel(1);
    // The cost must be updated before vitality, because a bonus level derives its vitality from
    // the new cost.
    growth.UpdateCost(
        GameFormula::CalculateUpgradeCost(row->upgrade_ratio, refCoral.initialCost, growth.upgradeCost, level));
    BigInteger bonus;
    if (level == growth.nextBonusLevel)
    {
        const BigInteger old = growth.vitality;
        // The old vitality is the divisor of the bonus below.
        if (old <= BigInteger())
            return std::nullopt;
        const BigInteger jumped = BigInteger::MultiplyCeil(growth.upgradeCost, BalancedRatio(*row, level));
        growth.UpdateVitality(jumped);
        next.IncreaseBonusCount();
        // A jump from 300 to 900 gives a ratio of 3 and so a bonus of 300.
        bonus = BigInteger::DivideCeil(jumped, old) * BigInteger(100);
        // With a term of 25, a bonus at level 25 sets the next one at 50.
        growth.UpdateNextBonus(level + row->bonus_term);
    }
    else
    {
        growth.UpdateVitality(GameFormula::CalculateVitalityEx(BalanceTableUtil::OBJECT_TYPE::coral, refCoral.tier,
                                                               level, growth.vitality));
    }
    coral = next;
    return bonus;
}

// Differs from the coral's step in using tier 0, its own cost formula and no bonus count.
std::optional<BigInteger> BalanceLevelStep::LevelUpStone(Stone& stone)
{
    const int level = stone.level + 1;
    const RefVitalityBalance* row = BalanceTableUtil::Find(BalanceTableUtil::OBJECT_TYPE::stone, 0, level);
    if (row == nullptr)
        return std::nullopt;

    Stone next = stone;
    Growth& growth = next.growth;
    next.IncreaseLevel(1);
    growth.UpdateCost(GameFormula::StoneUpgradeCost(growth.upgradeCost, level));
    BigInteger bonus;
    if (level == growth.nextBonusLevel)
    {
        const BigInteger old = growth.vitality;
        if (old <= BigInteger())
            return std::nullopt;
        const BigInteger jumped = BigInteger::MultiplyCeil(growth.upgradeCost, BalancedRatio(*row, level));
        growth.UpdateVitality(jumped);
        BigInteger ratio = BigInteger::DivideCeil(jumped, old);
        // A ratio that is not above zero becomes 1, so a bonus level then reports 100.
        if (ratio <= BigInteger())
            ratio = BigInteger(1);
        bonus = ratio * BigInteger(100);
        growth.UpdateNextBonus(level + row->bonus_term);
    }
    else
    {
        growth.UpdateVitality(
            GameFormula::CalculateVitalityEx(BalanceTableUtil::OBJECT_TYPE::stone, 0, level, growth.vitality));
    }
    stone = next;
    return bonus;
}

} // namespace ExpansionMap
