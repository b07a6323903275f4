/*
 * Stores a number of fish as that many Fish objects, since each has its own location; the count is
 * the length of the list. New fish go to the back and removals take from the front.
 */
#include "game/userdata/FishTankSlot.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "game/tables/RefFish.h"
#include "game/frame/SaveJson.h"

namespace ExpansionMap
{

// refFishIdx must be set before Add runs, because Add builds each fish from it.
FishTankSlot::FishTankSlot(const RefFish& refFish, int quantity) : refFishIdx(refFish.idx)
{
    Add(quantity);
}

void FishTankSlot::Add(int howmany)
{
    for (int i = 0; i < howmany; ++i)
        fishes.emplace_back(refFishIdx);
}

FishResult FishTankSlot::Remove(int howmany)
{
    // Checked before the erase, which would otherwise run past the end. With 3 fish, removing 3
    // leaves an empty slot and removing 4 is refused.
    if (howmany < 0 || howmany > GetCount())
    {
        FishResult result{fmt::format("Invalid quantity. quantity : {},  remain : {}", howmany, GetCount())};
        lumar::Log::Error("{}", result.error);
        return result;
    }
    fishes.erase(fishes.begin(), fishes.begin() + howmany);
    return {};
}

std::vector<FishTankSlot*> FishTankSlot::SortByIdx(const std::vector<FishTankSlot*>& source)
{
    std::vector<FishTankSlot*> sorted = source;
    // The stable sort keeps slots of equal id in their source order.
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const FishTankSlot* a, const FishTankSlot* b)
                     { return a->refFishIdx < b->refFishIdx; });
    return sorted;
}

nlohmann::ordered_json FishTankSlot::ToJson() const
{
    auto json = SaveJson::Object(2);
    SaveJson::Put(json, "refFishIdx", refFishIdx);
    SaveJson::Put(json, "fishes", SaveJson::ListJson(fishes));
    return json;
}

void FishTankSlot::FromJson(const nlohmann::ordered_json& json, FishTankSlot& out)
{
    SaveJson::Read(json, "refFishIdx", out.refFishIdx);
    SaveJson::ReadList(json, "fishes", out.fishes);
}

} // namespace ExpansionMap
