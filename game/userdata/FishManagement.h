#pragma once

#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "game/userdata/FishInventory.h"
#include "game/userdata/FishTankInventory.h"

namespace ExpansionMap
{

// Which fish record an operation works on: the saved main record or the placement editor's copy.
enum class USERDATA_TYPE : int32_t
{
    ORIGINAL = 0,
    COPY = 1,
};

// The fish a player owns on one map and their placement in tanks (saved).
class FishManagement
{
public:
    FishInventory fishInventory;
    FishTankInventory tankInventory;

    FishResult PostLoad() { return tankInventory.PostLoad(); }
    // Owned minus placed.
    int GetRemainFishCountInInventory(int refFishIdx) const;
    // The inventory's slots whose remaining count is above 0 (shared, not copied).
    std::vector<FishTankSlot*> GetRemainFishesInInventory();
    // Owned and placed at once in the activated tank.
    void CreateNewFish(const RefFish& refFish);
    FishResult SendToTank(const RefFish& refFish, FishTank& tank, int quantity)
    {
        return tank.Add(refFish, quantity);
    }
    FishResult ReturnToInventory(const RefFish& refFish, FishTank& tank, int quantity)
    {
        return tank.Remove(refFish, quantity);
    }
    void ReturnAllToInventory(int refTankId);
    // (n (n + 1) 0.5 + 100) / 100 over every owned fish.
    float GetVitalityBonus() const;
    static float CalculateVitalityBonus(int fishCount);
    // The bonus in percent.
    int GetCurrentVitalityBonusForUI() const;
    // The percent the last owned fish adds.
    int GetVitalityBonusDelta() const;

    nlohmann::ordered_json ToJson() const;
    static void FromJson(const nlohmann::ordered_json& json, FishManagement& out);
};

} // namespace ExpansionMap
