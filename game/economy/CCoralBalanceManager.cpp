/*
 * Computes what a coral's level-ups cost and how its vitality grows. Step does the arithmetic on a
 * copy and hands bonus levels to TakeBonus; CalculateByLevelup writes the copy back if the step
 * succeeded, and MakeCoralUpgrade adds the table lookup and the level count. Each price is derived
 * from the one before it, so levels must be worked through one at a time and in order.
 */
#include "game/economy/CCoralBalanceManager.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "game/base/NumberUtil.h"
#include "game/economy/GameFormula.h"
#include "game/economy/LevelStepMath.h"
#include "game/tables/RefCoral.h"
#include "game/tables/RefVitalityBalance.h"

namespace ExpansionMap
{

namespace
{
constexpr auto kCoral = BalanceTableUtil::OBJECT_TYPE::coral;

std::string ZeroRatioError(const BigInteger& bonusVitality, const BigInteger& cost, double ratio,
                           const BigInteger& vitality, int level)
{
    std::string text(42, '=');
    text += "\n[Fatal] bonus ratio == 0!!!        \n\n";
    text += NumberUtil::StringTrans(bonusVitality, 3) + " = BonusVitality(upgrade cost " +
            NumberUtil::StringTrans(cost, 3) + " * balancedRatio " + fmt::format("{}", ratio) + ")      \n\n";
    text +=
        NumberUtil::StringTrans(vitality, 3) + " = (Lv" + std::to_string(level) + ".vitality)        \n\n\n";
    return text;
}
} // namespace

std::optional<BigInteger> CCoralBalanceManager::TakeBonus(Coral& coral, const RefCoral& refCoral, int level,
                                                          std::string& error)
{
    const RefVitalityBalance* row = RefVitalityBalance::Find(kCoral, refCoral.tier, level);
    if (row == nullptr)
    {
        error = "coral " + std::to_string(coral.idx) + ": balance row for level " + std::to_string(level) +
                " is missing";
        return std::nullopt;
    }
    const double ratio =
        GameFormula::GetBalancedRatio(level, row->bonus_term, row->log_base, row->frequency, row->min_c);
    const BigInteger cost = coral.GetUpgradeCost();
    const BigInteger bonusVitality = BigInteger::MultiplyCeil(cost, ratio);
    const BigInteger prevVitality = coral.GetCurrentVitality();
    // Tested before the record is touched: the old vitality is the divisor below, and a failure
    // has to leave the record unchanged.
    if (prevVitality <= BigInteger())
    {
        error = ZeroRatioError(bonusVitality, cost, ratio, prevVitality, level);
        return std::nullopt;
    }
    coral.UpdateLifeValue(bonusVitality);
    coral.IncreaseBonusCount();
    return BigInteger::DivideCeil(bonusVitality, prevVitality);
}

LevelStep<Coral> CCoralBalanceManager::Step(const Coral& coral, const RefCoral& refCoral, int prev_level,
                                            int addedLevel)
{
    LevelStep<Coral> step{coral, {}, {}, false, {}};
    Coral& work = step.record;
    // Makes sure growth exists, since the loop dereferences work.growth without a check.
    work.Initialize();
    step.param.oldLPT = work.GetCurrentVitality();
    BigInteger v = work.GetCurrentVitality();
    const int room = std::max(0, GameFormula::coral_maxLevel() - work.level);
    // With a cap of 100, a coral at level 97 that asks for 10 levels gets 3. A negative addedLevel
    // stays negative, so the loop does not run and the price stays zero.
    const int levels = std::min(addedLevel, room);
    // One balance row serves the cost and the rate of a level (GameFormula::CoralUpgradeCost and
    // CalculateVitalityEx read the same row); the cursor and the power tables keep their work between levels.
    LevelStepMath::BalanceRowCursor rows(kCoral, refCoral.tier);
    for (int i = 1; i <= levels; ++i)
    {
        const int level = prev_level + i;
        work.IncreaseLevel(1);
        const RefVitalityBalance* row = rows.At(level);
        const BigInteger cost = LevelStepMath::UpgradeCost(
            row ? row->upgrade_ratio : 0.0f, refCoral.initialCost, work.GetUpgradeCost(), level);
        // Must come before TakeBonus, which computes the new vitality from the stored cost; the
        // next level's price also starts from it.
        work.UpdateCost(cost);
        // The sum starts at the first cost: adding to a zero would count one unit of the last kept
        // digit of a long number, and x10 would no longer cost exactly ten x1 prices.
        step.price = i == 1 ? cost : step.price + cost;
        if (level == work.growth->nextBonusLevel)
        {
            std::optional<BigInteger> grew = TakeBonus(work, refCoral, level, step.error);
            if (!grew)
            {
                step.failed = true;
                return step;
            }
            // The growth factor is rounded up and then added as a percentage: from 50 to 120 the
            // factor is 3, so 300 is added. Several bonus levels in one step add up.
            step.param.bonus = step.param.bonus + *grew * 100;
            // row is read without a check because TakeBonus has already failed if this level has
            // no balance row.
            work.growth->UpdateNextBonus(level + row->bonus_term);
            // v is picked up again so that the next ordinary level multiplies the vitality the
            // bonus left, not the one before it.
            v = work.GetCurrentVitality();
        }
        else
        {
            // A level without a balance row keeps the vitality as it was, though its price has
            // still been charged.
            if (row != nullptr)
                v = BigInteger::MultiplyCeil(v, static_cast<double>(row->increase_rate));
            work.UpdateLifeValue(v);
        }
    }
    step.param.currentLPT = v;
    return step;
}

std::optional<BonusCellParam> CCoralBalanceManager::CalculateByLevelup(Coral& coral, const RefCoral& refCoral,
                                                                       int prev_level, int addedLevel)
{
    LevelStep<Coral> step = Step(coral, refCoral, prev_level, addedLevel);
    if (!step.ok())
    {
        lumar::Log::Error("{}", step.error);
        return std::nullopt;
    }
    // The record is replaced as a whole, so a caller never sees a coral with only some of the
    // levels applied.
    coral = std::move(step.record);
    return step.param;
}

std::optional<BonusCellParam> CCoralBalanceManager::MakeCoralUpgrade(Coral& coral, int wantLevel)
{
    const RefCoral* refCoral = RefCoral::Find(coral.idx);
    if (refCoral == nullptr)
    {
        lumar::Log::Error("coral {}: no coral row, the level-up is skipped", coral.idx);
        return std::nullopt;
    }
    // From level 7 to a wantLevel of 10 this applies levels 8, 9 and 10. A wantLevel at or below
    // the current level applies none and still returns a summary.
    return CalculateByLevelup(coral, *refCoral, coral.level, wantLevel - coral.level);
}

BigInteger CCoralBalanceManager::GetUpgradeCost(const Coral& coral, const RefCoral& refCoral,
                                                int howManyLevelsToBuy)
{
    LevelStepMath::BalanceRowCursor rows(kCoral, refCoral.tier);
    BigInteger cost = coral.GetUpgradeCost();
    BigInteger total;
    for (int i = 0; i < howManyLevelsToBuy; ++i)
    {
        const int level = coral.level + i + 1;
        const RefVitalityBalance* row = rows.At(level);
        // Follows the price chain of Step without changing the coral. Bonus levels need no special
        // case here, because TakeBonus changes the vitality and the bonus count but not the price.
        cost = LevelStepMath::UpgradeCost(row ? row->upgrade_ratio : 0.0f, refCoral.initialCost, cost, level);
        total = i == 0 ? cost : total + cost;
    }
    return total;
}

} // namespace ExpansionMap
