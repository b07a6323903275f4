/*
 * Saves and restores a pair of fish ids under two keys, in the order they are held, although
 * IsSame treats both orders as equal.
 */
#include "game/userdata/DuoFish.h"

#include "game/frame/SaveJson.h"

namespace ExpansionMap
{

nlohmann::ordered_json DuoFish::ToJson() const
{
    auto json = SaveJson::Object(2);
    SaveJson::Put(json, "fish_id1", fish_id1);
    SaveJson::Put(json, "fish_id2", fish_id2);
    return json;
}

void DuoFish::FromJson(const nlohmann::ordered_json& json, DuoFish& out)
{
    SaveJson::Read(json, "fish_id1", out.fish_id1);
    SaveJson::Read(json, "fish_id2", out.fish_id2);
}

} // namespace ExpansionMap
