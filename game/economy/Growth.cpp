/*
 * Stores the values that others compute for a stone or coral and saves them as JSON. The taken and
 * next bonus levels form a window that UpdateNextBonus moves upwards and ProgressToBonusLevel
 * measures against.
 */
#include "game/economy/Growth.h"

#include <nlohmann/json.hpp>

#include "game/frame/SaveJson.h"

namespace ExpansionMap
{

Growth::Growth(const BigInteger& startVitality, int level, const BigInteger& initialUpgradeCost,
               int nextBonus)
{
    Initialize(startVitality, level, initialUpgradeCost, nextBonus);
}

// The level has no influence on the values, and currentBalanceVersion keeps what it had;
// UpdateBalanceVersion sets it separately.
void Growth::Initialize(const BigInteger& startVitality, int /*level*/, const BigInteger& initialUpgradeCost,
                        int nextBonus)
{
    vitality = startVitality;
    upgradeCost = initialUpgradeCost;
    nextBonusLevel = nextBonus;
    takenBonusLevel = 0;
}

void Growth::UpdateNextBonus(int nextLevel)
{
    // The old next level must be copied before it is overwritten: from taken 0 and next 25, a call
    // with 50 leaves taken 25 and next 50.
    takenBonusLevel = nextBonusLevel;
    nextBonusLevel = nextLevel;
}

void Growth::ForceUpdateBonusLevel(int nextBonus, int takenBonus)
{
    nextBonusLevel = nextBonus;
    takenBonusLevel = takenBonus;
}

float Growth::ProgressToBonusLevel(int level) const
{
    const int span = nextBonusLevel - takenBonusLevel;
    if (span <= 0)
        return 0.0f;
    // Level 30 between 25 and 50 gives 5 / 25 = 0.2. The result is not clamped, so a level past
    // the next bonus gives more than 1.
    return static_cast<float>(level - takenBonusLevel) / static_cast<float>(span);
}

nlohmann::ordered_json Growth::ToJson() const
{
    auto json = SaveJson::Object(5);
    SaveJson::Put(json, "currentBalanceVersion", currentBalanceVersion);
    SaveJson::Put(json, "vitality", vitality);
    SaveJson::Put(json, "upgradeCost", upgradeCost);
    SaveJson::Put(json, "nextBonusLevel", nextBonusLevel);
    SaveJson::Put(json, "takenBonusLevel", takenBonusLevel);
    return json;
}

void Growth::FromJson(const nlohmann::ordered_json& json, Growth& out)
{
    SaveJson::Read(json, "currentBalanceVersion", out.currentBalanceVersion);
    SaveJson::ReadBig(json, "vitality", out.vitality);
    SaveJson::ReadBig(json, "upgradeCost", out.upgradeCost);
    SaveJson::Read(json, "nextBonusLevel", out.nextBonusLevel);
    SaveJson::Read(json, "takenBonusLevel", out.takenBonusLevel);
}

} // namespace ExpansionMap
