#pragma once

#include <cstdint>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "game/userdata/FishTankSlot.h"

namespace ExpansionMap
{

class RefItem;

// One tank: a placement preset holding some of the owned fish (saved).
class FishTank
{
public:
    int32_t refTankId = 0; // RefItem.idx of the tank's item row
    int32_t capacity = 0;
    std::vector<FishTankSlot> fishes;

    FishTank() = default;
    explicit FishTank(const RefItem& refTank);

    int GetFishCount(int refFishIdx) const;
    int GetTotalFishCount() const;
    // Grows the kind's slot (a new slot is appended); a quantity below 0 is refused.
    FishResult Add(const RefFish& refFish, int quantity);
    // Fails with "Invalid tank!!!" without a slot of the kind, or as FishTankSlot::Remove; an emptied
    // slot is removed.
    FishResult Remove(const RefFish& refFish, int quantity);
    void RemoveAll() { fishes.clear(); }

    nlohmann::ordered_json ToJson() const;
    static void FromJson(const nlohmann::ordered_json& json, FishTank& out);
};

} // namespace ExpansionMap
