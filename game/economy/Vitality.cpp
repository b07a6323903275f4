/*
 * Keeps the vitality balance that income raises and purchases lower. For a master user, each
 * increase or update sets the balance to the largest BigInteger, whatever amount was passed.
 */
#include "game/economy/Vitality.h"

#include <nlohmann/json.hpp>

#include "game/frame/Utility.h"
#include "game/frame/SaveJson.h"

namespace ExpansionMap
{

void Vitality::IncreaseVitiality(const BigInteger& vitality)
{
    currentVitality = Utility::isMasterUser ? BigInteger::GetMaxValue() : currentVitality + vitality;
}

void Vitality::UpdateVitality(const BigInteger& vitality)
{
    currentVitality = Utility::isMasterUser ? BigInteger::GetMaxValue() : vitality;
}

void Vitality::UseVitiality(const BigInteger& vitality)
{
    // Spending leaves a master user's balance untouched, so it stays at the maximum once an
    // increase or update has set it.
    if (Utility::isMasterUser)
        return;
    currentVitality = currentVitality - vitality;
}

nlohmann::ordered_json Vitality::ToJson() const
{
    auto json = SaveJson::Object(1);
    SaveJson::Put(json, "currentVitality", currentVitality);
    return json;
}

void Vitality::FromJson(const nlohmann::ordered_json& json, Vitality& out)
{
    SaveJson::ReadBig(json, "currentVitality", out.currentVitality);
}

} // namespace ExpansionMap
