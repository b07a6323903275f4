#include "game/economy/CStoneBalanceManager.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "game/economy/GameFormula.h"
#include "game/economy/LevelStepMath.h"
#include "game/tables/RefVitalityBalance.h"

namespace ExpansionMap
{

namespace
{
constexpr auto kStone = BalanceTableUtil::OBJECT_TYPE::stone;

// GameFormula::StoneUpgradeCost with the level's balance row already found.
BigInteger StoneCost(const RefVitalityBalance* row, const BigInteger& prevCost, int level)
{
    if (level <= 1)
        return BigInteger::DoubleToBigInteger(GameFormula::stone_startCost());
    return LevelStepMath::UpgradeCost(row ? row->upgrade_ratio : 0.0f,
                                      BigInteger(static_cast<int64_t>(GameFormula::stone_startCost())),
                                      prevCost, level);
}
} // namespace

std::optional<BigInteger> CStoneBalanceManager::TakeBonus(Stone& stone, int level, std::string& error)
{
    const RefVitalityBalance* row = RefVitalityBalance::Find(kStone, 0, level);
    if (row == nullptr)
    {
        error = "stone balance row for level " + std::to_string(level) + " is missing";
        return std::nullopt;
    }
    const double ratio =
        GameFormula::GetBalancedRatio(level, row->bonus_term, row->log_base, row->frequency, row->min_c);
    const BigInteger bonusVitality = BigInteger::MultiplyCeil(stone.GetUpgradeCost(), ratio);
    const BigInteger prevVitality = stone.GetCurrentVitality();
    if (prevVitality <= BigInteger())
    {
        error = kPrevVitalityError;
        return std::nullopt;
    }
    stone.UpdateLifeValue(bonusVitality);
    BigInteger grew = BigInteger::DivideCeil(bonusVitality, prevVitality);
    if (grew <= BigInteger())
        grew = BigInteger(1);
    return grew;
}

LevelStep<Stone> CStoneBalanceManager::Step(const Stone& stone, int prev_level, int addedLevel)
{
    LevelStep<Stone> step{stone, {}, {}, false, {}};
    Stone& work = step.record;
    step.param.oldLPT = work.GetCurrentVitality();
    BigInteger v = work.GetCurrentVitality();
    const int room = std::max(0, GameFormula::stone_maxLevel() - work.level);
    const int levels = std::min(addedLevel, room);
    // One balance row serves the cost and the rate of a level; the cursor and the power tables keep their
    // work between levels.
    LevelStepMath::BalanceRowCursor rows(kStone, 0);
    for (int i = 1; i <= levels; ++i)
    {
        const int level = prev_level + i;
        work.IncreaseLevel(1);
        const RefVitalityBalance* row = rows.At(level);
        const BigInteger cost = StoneCost(row, work.GetUpgradeCost(), level);
        work.UpdateCost(cost);
        // The sum starts at the first cost (adding to a zero would count one unit of the last kept digit).
        step.price = i == 1 ? cost : step.price + cost;
        if (level == work.growth.nextBonusLevel)
        {
            std::optional<BigInteger> grew = TakeBonus(work, level, step.error);
            if (!grew)
            {
                step.failed = true;
                return step;
            }
            step.param.bonus = step.param.bonus + *grew * 100;
            work.growth.UpdateNextBonus(level + row->bonus_term);
            v = work.GetCurrentVitality();
            lumar::Log::Debug("[Lv{} Bonus!] -----> {}%", level, step.param.bonus.ToString());
        }
        else
        {
            if (row != nullptr)
                v = BigInteger::MultiplyCeil(v, static_cast<double>(row->increase_rate));
            work.UpdateLifeValue(v);
        }
    }
    step.param.currentLPT = v;
    return step;
}

std::optional<BonusCellParam> CStoneBalanceManager::CalculateByLevelup(Stone& stone, int prev_level,
                                                                       int addedLevel)
{
    LevelStep<Stone> step = Step(stone, prev_level, addedLevel);
    if (!step.ok())
    {
        lumar::Log::Error("{}", step.error);
        return std::nullopt;
    }
    stone = step.record;
    return step.param;
}

std::optional<BonusCellParam> CStoneBalanceManager::MakeStoneUpgrade(Stone& tempStone, int wantLevel)
{
    return CalculateByLevelup(tempStone, tempStone.level, wantLevel - tempStone.level);
}

BigInteger CStoneBalanceManager::GetUpgradeCost(const Stone& stone, int howManyLevelsToBuy)
{
    LevelStepMath::BalanceRowCursor rows(kStone, 0);
    BigInteger cost = stone.GetUpgradeCost();
    BigInteger total;
    for (int i = 0; i < howManyLevelsToBuy; ++i)
    {
        const int level = stone.level + i + 1;
        cost = StoneCost(rows.At(level), cost, level);
        // The sum starts at the first price: adding to a zero would count one unit of the last kept
        // digit of a long number, and x10 would no longer cost exactly ten x1 prices.
        total = i == 0 ? cost : total + cost;
    }
    return total;
}

} // namespace ExpansionMap
