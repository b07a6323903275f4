/*
 * Saves and loads the two records shared by all maps as nested objects, leaving their contents to
 * each record's own conversion; the keys must match in both directions.
 */
#include "game/userdata/SharingData.h"

#include "game/frame/SaveJson.h"

namespace ExpansionMap
{

nlohmann::ordered_json SharingData::ToJson() const
{
    auto json = SaveJson::Object(2);
    SaveJson::Put(json, "midasTap", midasTap.ToJson());
    SaveJson::Put(json, "rateUs", rateUs.ToJson());
    return json;
}

void SharingData::FromJson(const nlohmann::ordered_json& json, SharingData& out)
{
    SaveJson::ReadRecord(json, "midasTap", out.midasTap);
    SaveJson::ReadRecord(json, "rateUs", out.rateUs);
}

} // namespace ExpansionMap
