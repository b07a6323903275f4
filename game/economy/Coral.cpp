/*
 * Holds a coral's level, bonus count and optional growth, and converts them to and from the save.
 * Growth can be absent after loading, so the update methods create a default one before they
 * write, while Initialize builds it from the tables.
 */
#include "game/economy/Coral.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "game/economy/GameFormula.h"
#include "game/tables/RefCoral.h"
#include "game/tables/RefVitalityBalance.h"
#include "game/frame/SaveJson.h"

namespace ExpansionMap
{

Coral::Coral(int coralIdx, int coralLevel, int coralBonusCount)
    : idx(coralIdx), level(coralLevel), bonusCount(coralBonusCount)
{
    CreateGrowthObject();
}

void Coral::CreateGrowthObject()
{
    const RefCoral* row = RefCoral::Find(idx);
    if (row == nullptr)
    {
        // A coral without a table row still gets a default growth, so growth is set on every path;
        // CCoralBalanceManager::Step relies on that after Initialize.
        growth = Growth();
        return;
    }
    const RefVitalityBalance* balance =
        RefVitalityBalance::Find(BalanceTableUtil::OBJECT_TYPE::coral, row->tier, level);
    growth = Growth(row->initialVitality, level, row->initialCost, balance ? balance->bonus_term : 0);
}

void Coral::Initialize()
{
    if (!growth)
        CreateGrowthObject();
}

void Coral::IncreaseLevel(int addLevel)
{
    // Added in 64 bits, so a level of 2000000000 raised by as much reaches the cap instead of
    // overflowing int32_t.
    const int64_t raised = static_cast<int64_t>(level) + addLevel;
    level = static_cast<int32_t>(std::min<int64_t>(raised, GameFormula::coral_maxLevel()));
}

BigInteger Coral::UpdateLifeValue(const BigInteger& lifeValue)
{
    if (!growth)
        growth = Growth();
    growth->vitality = lifeValue;
    return lifeValue;
}

void Coral::UpdateCost(const BigInteger& cost)
{
    if (!growth)
        growth = Growth();
    growth->upgradeCost = cost;
}

nlohmann::ordered_json Coral::ToJson() const
{
    auto json = SaveJson::Object(4);
    SaveJson::Put(json, "idx", idx);
    SaveJson::Put(json, "level", level);
    SaveJson::Put(json, "bonusCount", bonusCount);
    SaveJson::Put(json, "growth", growth ? growth->ToJson() : nlohmann::ordered_json(nullptr));
    return json;
}

void Coral::FromJson(const nlohmann::ordered_json& json, Coral& out)
{
    SaveJson::Read(json, "idx", out.idx);
    SaveJson::ReadInt(json, "level", out.level, 0, SaveJson::LevelCap(GameFormula::coral_maxLevel()));
    SaveJson::Read(json, "bonusCount", out.bonusCount);
    auto it = json.find("growth");
    // A missing key keeps the growth that out already has, whereas an explicit null removes it.
    if (it == json.end())
        return;
    if (it->is_null())
    {
        out.growth.reset();
    }
    else if (it->is_object())
    {
        SaveJson::FieldProblems::Within within("growth");
        // Read into a fresh Growth, so values from the old growth of out do not mix with the saved
        // ones.
        Growth read;
        Growth::FromJson(*it, read);
        out.growth = read;
    }
    else
        SaveJson::FieldProblems::Note("growth", *it, "a record or null belongs there; kept the growth");
}

} // namespace ExpansionMap
