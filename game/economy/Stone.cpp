/*
 * Creates, levels and saves the stone, whose computed values live in its Growth. The constructor,
 * the level cap and loading all read GameFormula's constants, so GameFormula::Initialize must run
 * before them.
 */
#include "game/economy/Stone.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "game/economy/GameFormula.h"
#include "game/tables/RefStone.h"
#include "game/tables/RefVitalityBalance.h"
#include "game/frame/SaveJson.h"

namespace ExpansionMap
{

Stone::Stone()
{
    if (const RefStone* row = RefStone::FindDefault())
        idx = row->idx;
    // The level 1 row supplies the first bonus level; without it the bonus level is 0, and the
    // progress to it reads 0.
    const RefVitalityBalance* balance = RefVitalityBalance::Find(BalanceTableUtil::OBJECT_TYPE::stone, 0, 1);
    growth = Growth(BigInteger(GameFormula::stone_startLPT()), level,
                    BigInteger(static_cast<int64_t>(GameFormula::stone_startCost())),
                    balance ? balance->bonus_term : 0);
}

void Stone::IncreaseLevel(int addedLevel)
{
    // Added in 64 bits, so a large addedLevel cannot overflow before the cap applies. A level
    // already above the cap is brought down to it.
    const int64_t raised = static_cast<int64_t>(level) + addedLevel;
    level = static_cast<int32_t>(std::min<int64_t>(raised, GameFormula::stone_maxLevel()));
}

BigInteger Stone::UpdateLifeValue(const BigInteger& lifeValue)
{
    growth.vitality = lifeValue;
    return growth.vitality;
}

// Only the level and the vitality go back; the upgrade cost, bonus levels and evolution level stay
// as they are.
void Stone::Test_ResetLevel()
{
    level = 1;
    growth.vitality = BigInteger(GameFormula::stone_startLPT());
}

nlohmann::ordered_json Stone::ToJson() const
{
    auto json = SaveJson::Object(4);
    SaveJson::Put(json, "idx", idx);
    SaveJson::Put(json, "level", level);
    SaveJson::Put(json, "evolutionLevel", evolutionLevel);
    SaveJson::Put(json, "growth", growth.ToJson());
    return json;
}

void Stone::FromJson(const nlohmann::ordered_json& json, Stone& out)
{
    SaveJson::Read(json, "idx", out.idx);
    SaveJson::ReadInt(json, "level", out.level, 1, SaveJson::LevelCap(GameFormula::stone_maxLevel()));
    SaveJson::Read(json, "evolutionLevel", out.evolutionLevel);
    SaveJson::ReadRecord(json, "growth", out.growth);
}

} // namespace ExpansionMap
