/*
 * Holds the fish placed in one tank as one slot per kind, in the order the kinds were first added.
 * Add and Remove find the slot by a linear scan, and a failure is both logged and returned as a
 * FishResult. Neither compares the quantity with capacity or with the number of owned fish, so
 * those limits are the caller's to keep.
 */
#include "game/userdata/FishTank.h"

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "game/tables/RefFish.h"
#include "game/tables/RefItem.h"
#include "game/frame/SaveJson.h"
#include "game/tables/CTableManager.h"

namespace ExpansionMap
{

// The capacity is copied from the item row here and saved with the tank; nothing in this class
// refreshes it from the row later.
FishTank::FishTank(const RefItem& refTank) : refTankId(refTank.idx), capacity(refTank.capacity) {}

int FishTank::GetFishCount(int refFishIdx) const
{
    for (const auto& slot : fishes)
    {
        if (slot.refFishIdx == refFishIdx)
            return slot.GetCount();
    }
    return 0;
}

int FishTank::GetTotalFishCount() const
{
    int total = 0;
    for (const auto& slot : fishes)
        total += slot.GetCount();
    return total;
}

FishResult FishTank::Add(const RefFish& refFish, int quantity)
{
    if (quantity < 0)
    {
        FishResult result{fmt::format("Invalid quantity. quantity : {}", quantity)};
        lumar::Log::Error("{}", result.error);
        return result;
    }
    // The search has to come before the append: GetFishCount and Remove stop at the first slot of
    // a kind, so a second one would go unnoticed.
    for (auto& slot : fishes)
    {
        if (slot.refFishIdx == refFish.idx)
        {
            slot.Add(quantity);
            return {};
        }
    }
    fishes.emplace_back(refFish, quantity);
    return {};
}

FishResult FishTank::Remove(const RefFish& refFish, int quantity)
{
    for (auto it = fishes.begin(); it != fishes.end(); ++it)
    {
        if (it->refFishIdx != refFish.idx)
            continue;
        FishResult result = it->Remove(quantity);
        // A refused removal leaves the slot alone. Erasing invalidates the iterator, which is why
        // the loop is left right after.
        if (result.ok() && it->GetCount() <= 0)
            fishes.erase(it);
        return result;
    }
    FishResult result{"Invalid tank!!!"};
    lumar::Log::Error("{}", result.error);
    return result;
}

nlohmann::ordered_json FishTank::ToJson() const
{
    auto json = SaveJson::Object(3);
    SaveJson::Put(json, "refTankId", refTankId);
    SaveJson::Put(json, "capacity", capacity);
    SaveJson::Put(json, "fishes", SaveJson::ListJson(fishes));
    return json;
}

void FishTank::FromJson(const nlohmann::ordered_json& json, FishTank& out)
{
    SaveJson::Read(json, "refTankId", out.refTankId);
    SaveJson::Read(json, "capacity", out.capacity);
    SaveJson::ReadKeyedList(
        json, "fishes", out.fishes, [](const FishTankSlot& s) { return s.refFishIdx; },
        SaveJson::TableCap(CTableManager::Tables().fishes.size()));
}

} // namespace ExpansionMap
