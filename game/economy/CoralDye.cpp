/*
 * Saves and loads a dye as a JSON object whose single key, idx, must be spelled alike in both
 * directions.
 */
#include "game/economy/CoralDye.h"

#include <nlohmann/json.hpp>

#include "game/frame/SaveJson.h"

namespace ExpansionMap
{

nlohmann::ordered_json CoralDye::ToJson() const
{
    auto json = SaveJson::Object(1);
    SaveJson::Put(json, "idx", idx);
    return json;
}

void CoralDye::FromJson(const nlohmann::ordered_json& json, CoralDye& out)
{
    SaveJson::Read(json, "idx", out.idx);
}

} // namespace ExpansionMap
