/*
 * Saves the unlocked fish and the unlock progress of a map as two nested records. Each part writes
 * its own content, and the keys must stay the same in ToJson and FromJson.
 */
#include "game/userdata/FishUnlockManagement.h"

#include "game/frame/SaveJson.h"

namespace ExpansionMap
{

nlohmann::ordered_json FishUnlockManagement::ToJson() const
{
    auto json = SaveJson::Object(2);
    SaveJson::Put(json, "unlockedFishInventory", unlockedFishInventory.ToJson());
    SaveJson::Put(json, "unlockProgress", unlockProgress.ToJson());
    return json;
}

void FishUnlockManagement::FromJson(const nlohmann::ordered_json& json, FishUnlockManagement& out)
{
    SaveJson::ReadRecord(json, "unlockedFishInventory", out.unlockedFishInventory);
    SaveJson::ReadRecord(json, "unlockProgress", out.unlockProgress);
}

} // namespace ExpansionMap
