#pragma once

#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "game/tables/FishEnums.h"
#include "game/userdata/FishTankSlot.h"

namespace ExpansionMap
{

// Every owned fish, one slot per kind in order of first acquisition (saved).
class FishInventory
{
public:
    std::vector<FishTankSlot> fishes;

    // Grows the kind's slot (a new slot is appended); a quantity below 0 is refused.
    FishResult Add(const RefFish& refFish, int quantity);
    void Clear() { fishes.clear(); }
    void PostLoad() {}
    int GetFishCount(int idx) const;
    // A once-only fish that is already owned.
    bool IsPurchaseLimited(const RefFish& refFish) const;
    int GetFishCountByClass(FISH_CLASS_TYPE classType) const;
    int GetFishCountByFamily(FISH_FAMILY_TYPE familyType) const;
    int GetFishCountByMovement(FISH_MOVEMENT_TYPE movementType) const;
    int GetNormalFishKindCountByClass(FISH_CLASS_TYPE classType) const;
    int GetNormalFishKindCountByFamily(FISH_FAMILY_TYPE familyType) const;
    int GetNormalFishKindCountByMovement(FISH_MOVEMENT_TYPE movementType) const;
    int GetTotalNormalFishKindCount() const { return static_cast<int>(fishes.size()); }
    // Owned fish without the excluded kinds, less one for each owned kind of the reduction list.
    int GetTotalFishCount(const std::vector<int>* excludesInappCharacterIdx = nullptr,
                          const std::vector<int>* reduceCharacterIdx = nullptr) const;

    FishTankSlot* FindSlot(int idx);
    const FishTankSlot* FindSlot(int idx) const;

    nlohmann::ordered_json ToJson() const;
    static void FromJson(const nlohmann::ordered_json& json, FishInventory& out);
};

} // namespace ExpansionMap
