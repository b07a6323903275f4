/*
 * Saves and restores the count of notification starts under a single key, which both directions
 * must spell the same way.
 */
#include "game/userdata/AppLaunchData.h"

#include "game/frame/SaveJson.h"

namespace ExpansionMap
{

nlohmann::ordered_json AppLaunchData::ToJson() const
{
    auto json = SaveJson::Object(1);
    SaveJson::Put(json, "launchCountByLocalNoti", launchCountByLocalNoti);
    return json;
}

void AppLaunchData::FromJson(const nlohmann::ordered_json& json, AppLaunchData& out)
{
    SaveJson::Read(json, "launchCountByLocalNoti", out.launchCountByLocalNoti);
}

} // namespace ExpansionMap
