/*
 * Gives a new fish the starting location from its table row and saves each fish as its kind and
 * location.
 */
#include "game/userdata/Fish.h"

#include "game/tables/RefFish.h"
#include "game/frame/SaveJson.h"

namespace ExpansionMap
{

Fish::Fish(int refFishIdx) : idx(refFishIdx)
{
    // An id without a row still makes a fish; it keeps that idx and the location NONE.
    if (const RefFish* row = RefFish::Find(refFishIdx))
        currentLocation = row->GetInitialLocation();
}

nlohmann::ordered_json Fish::ToJson() const
{
    auto json = SaveJson::Object(2);
    SaveJson::Put(json, "idx", idx);
    SaveJson::Put(json, "currentLocation", SaveJson::EnumJson(currentLocation));
    return json;
}

void Fish::FromJson(const nlohmann::ordered_json& json, Fish& out)
{
    SaveJson::Read(json, "idx", out.idx);
    SaveJson::Read(json, "currentLocation", out.currentLocation);
}

} // namespace ExpansionMap
