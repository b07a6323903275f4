#pragma once

#include <cstdint>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "game/userdata/FishTank.h"

namespace ExpansionMap
{

// The owned tanks, at most one per item row, and the activated one (saved).
class FishTankInventory
{
public:
    int32_t refCurrentTankIdx = 0;
    std::vector<FishTank> tanks;

    // Gives the record every default tank row and activates the first when none is; fails with
    // "No default tanks!!!!!" when the item table has no default tank.
    FishResult PostLoad();
    void AddTank(const RefItem& refTank);
    void ActivateTank(int refTankIdx) { refCurrentTankIdx = refTankIdx; }
    FishTank* Find(int refTankId);
    const FishTank* Find(int refTankId) const;
    bool Exists(int refTankId) const { return Find(refTankId) != nullptr; }
    // Placed count of the kind over all tanks.
    int GetFishCount(int refFishIdx) const;
    int GetTotalFishCount() const;
    FishTank* GetCurrentActivatedTank() { return Find(refCurrentTankIdx); }
    // Nothing when no owned tank has the activated id.
    void AddFishToCurrentActivatedTank(const RefFish& refFish, int quantity);

    nlohmann::ordered_json ToJson() const;
    static void FromJson(const nlohmann::ordered_json& json, FishTankInventory& out);
};

} // namespace ExpansionMap
