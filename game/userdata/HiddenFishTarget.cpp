#include "game/userdata/HiddenFishTarget.h"

#include "game/frame/SaveJson.h"

namespace ExpansionMap
{

nlohmann::ordered_json HiddenFishTarget::ToJson() const
{
    auto json = SaveJson::Object(2);
    SaveJson::Put(json, "refFishIdx", refFishIdx);
    SaveJson::Put(json, "nextTime", SaveJson::Int64Json(nextTime));
    return json;
}

void HiddenFishTarget::FromJson(const nlohmann::ordered_json& json, HiddenFishTarget& out)
{
    SaveJson::Read(json, "refFishIdx", out.refFishIdx);
    SaveJson::Read(json, "nextTime", out.nextTime);
}

} // namespace ExpansionMap
