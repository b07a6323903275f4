#pragma once

#include <nlohmann/json_fwd.hpp>

#include "game/userdata/UnlockActionInventory.h"
#include "game/userdata/UnlockedFishInventory.h"

namespace ExpansionMap
{

// The unlocked fish and the unlock progress of one map (saved).
class FishUnlockManagement
{
public:
    UnlockedFishInventory unlockedFishInventory;
    UnlockActionInventory unlockProgress;

    nlohmann::ordered_json ToJson() const;
    static void FromJson(const nlohmann::ordered_json& json, FishUnlockManagement& out);
};

} // namespace ExpansionMap
