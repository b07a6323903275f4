#pragma once

#include <cstdint>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "game/userdata/Fish.h"

namespace ExpansionMap
{

class RefFish;

// All fish of one kind in the inventory or one tank (saved).
class FishTankSlot
{
public:
    int32_t refFishIdx = 0;
    std::vector<Fish> fishes;

    FishTankSlot() = default;
    FishTankSlot(const RefFish& refFish, int quantity);

    // Appends howmany fish; nothing for 0 or less.
    void Add(int howmany);
    // Removes the oldest howmany fish; more than the slot holds, or a negative number, fails and changes
    // nothing.
    FishResult Remove(int howmany);
    int GetCount() const { return static_cast<int>(fishes.size()); }
    // A new list of the same slots sorted by refFishIdx; the source is unchanged.
    static std::vector<FishTankSlot*> SortByIdx(const std::vector<FishTankSlot*>& source);

    nlohmann::ordered_json ToJson() const;
    static void FromJson(const nlohmann::ordered_json& json, FishTankSlot& out);
};

} // namespace ExpansionMap
