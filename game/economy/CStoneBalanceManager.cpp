#include "game/economy/CStoneBalanceManager.h"

#include "game/economy/GameFormula.h"
#include "game/economy/Stone.h"

namespace ExpansionMap
{

void CStoneBalanceManager::MakeStoneUpgrade(Stone& tempStone, int wantLevel)
{
    const int oldLevel = tempStone.level;
    tempStone.ForceUpdateLevel(wantLevel);
    CalculateByLevelup(tempStone, oldLevel, wantLevel - oldLevel);
}

void CStoneBalanceManager::CalculateByLevelup(Stone& stone, int prev_level, int addedLevel)
{
    if (addedLevel <= 0)
        return;
    BigInteger v = stone.GetCurrentVitality();
    for (int i = 1; i <= addedLevel; ++i)
    {
        const int level = prev_level + i;
        v = GameFormula::CalculateVitalityEx(BalanceTableUtil::OBJECT_TYPE::stone, 0, level, v);
        const BigInteger cost = GameFormula::StoneUpgradeCost(stone.GetUpgradeCost(), level);
        stone.UpdateLifeValue(v);
        stone.UpdateCost(cost);
    }
}

} // namespace ExpansionMap
