/*
 * Writes and reads an artifact's idx and level under two keys; the level's upper limit is applied
 * later, by ArtifactManagement::PostLoad.
 */
#include "game/userdata/ArtifactData.h"

#include "game/frame/SaveJson.h"

namespace ExpansionMap
{

nlohmann::ordered_json ArtifactData::ToJson() const
{
    auto json = SaveJson::Object(2);
    SaveJson::Put(json, "idx", idx);
    SaveJson::Put(json, "level", level);
    return json;
}

void ArtifactData::FromJson(const nlohmann::ordered_json& json, ArtifactData& out)
{
    SaveJson::Read(json, "idx", out.idx);
    SaveJson::Read(json, "level", out.level);
}

} // namespace ExpansionMap
