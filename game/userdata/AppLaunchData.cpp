#include "game/userdata/AppLaunchData.h"

#include "game/userdata/SaveJson.h"

namespace ExpansionMap
{

nlohmann::ordered_json AppLaunchData::ToJson() const
{
    nlohmann::ordered_json json;
    json["launchCountByLocalNoti"] = launchCountByLocalNoti;
    return json;
}

void AppLaunchData::FromJson(const nlohmann::ordered_json& json, AppLaunchData& out)
{
    SaveJson::Read(json, "launchCountByLocalNoti", out.launchCountByLocalNoti);
}

} // namespace ExpansionMap
