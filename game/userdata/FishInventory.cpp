/*
 * Keeps the owned fish as one slot per kind and answers counts from those slots. Add grows the
 * slot that FindSlot returns or appends one, which is what keeps the kinds unique. The counts by
 * class, family and movement go through CountWhere, which looks up the table row of each slot.
 * Slots live by value in a vector, so a pointer from FindSlot must not be kept across an Add that
 * appends.
 */
#include "game/userdata/FishInventory.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "game/tables/RefFish.h"
#include "game/frame/SaveJson.h"
#include "game/tables/CTableManager.h"

namespace ExpansionMap
{

namespace
{
// With kinds true a matching slot counts as 1, otherwise as its number of fish: matching slots of
// 3 and 2 fish give 2 or 5. A slot whose kind has no table row is skipped.
template <class Pred> int CountWhere(const std::vector<FishTankSlot>& slots, Pred pred, bool kinds)
{
    int total = 0;
    for (const auto& slot : slots)
    {
        const RefFish* row = RefFish::Find(slot.refFishIdx);
        if (row != nullptr && pred(*row))
            total += kinds ? 1 : slot.GetCount();
    }
    return total;
}

// A null list holds nothing, which makes both filters of GetTotalFishCount optional.
bool Holds(const std::vector<int>* list, int idx)
{
    return list != nullptr && std::find(list->begin(), list->end(), idx) != list->end();
}
} // namespace

FishResult FishInventory::Add(const RefFish& refFish, int quantity)
{
    if (quantity < 0)
    {
        FishResult result{fmt::format("Invalid quantity. quantity : {}", quantity)};
        lumar::Log::Error("{}", result.error);
        return result;
    }
    if (FishTankSlot* slot = FindSlot(refFish.idx))
        slot->Add(quantity);
    else
        fishes.emplace_back(refFish, quantity);
    return {};
}

FishTankSlot* FishInventory::FindSlot(int idx)
{
    for (auto& slot : fishes)
    {
        if (slot.refFishIdx == idx)
            return &slot;
    }
    return nullptr;
}

const FishTankSlot* FishInventory::FindSlot(int idx) const
{
    // The cast only lets both overloads share one scan; the slot goes back out as const.
    return const_cast<FishInventory*>(this)->FindSlot(idx);
}

int FishInventory::GetFishCount(int idx) const
{
    const FishTankSlot* slot = FindSlot(idx);
    return slot ? slot->GetCount() : 0;
}

bool FishInventory::IsPurchaseLimited(const RefFish& refFish) const
{
    return refFish.creation_type == FISH_CREATEION_TYPE::ONCE && GetFishCount(refFish.idx) > 0;
}

int FishInventory::GetFishCountByClass(FISH_CLASS_TYPE t) const
{
    return CountWhere(
        fishes, [t](const RefFish& r) { return r.class_type == t; }, false);
}
int FishInventory::GetFishCountByFamily(FISH_FAMILY_TYPE t) const
{
    return CountWhere(
        fishes, [t](const RefFish& r) { return r.family_type == t; }, false);
}
int FishInventory::GetFishCountByMovement(FISH_MOVEMENT_TYPE t) const
{
    return CountWhere(
        fishes, [t](const RefFish& r) { return r.movement_type == t; }, false);
}
int FishInventory::GetNormalFishKindCountByClass(FISH_CLASS_TYPE t) const
{
    return CountWhere(
        fishes, [t](const RefFish& r) { return r.class_type == t; }, true);
}
int FishInventory::GetNormalFishKindCountByFamily(FISH_FAMILY_TYPE t) const
{
    return CountWhere(
        fishes, [t](const RefFish& r) { return r.family_type == t; }, true);
}
int FishInventory::GetNormalFishKindCountByMovement(FISH_MOVEMENT_TYPE t) const
{
    return CountWhere(
        fishes, [t](const RefFish& r) { return r.movement_type == t; }, true);
}

int FishInventory::GetTotalFishCount(const std::vector<int>* excludes, const std::vector<int>* reduces) const
{
    int total = 0;
    for (const auto& slot : fishes)
    {
        if (Holds(excludes, slot.refFishIdx))
            continue;
        total += slot.GetCount();
        // Runs once per slot, so a listed kind loses one fish however many are owned. Slots of 3
        // and 2 fish with the second kind listed give 3, then 5 - 1 = 4. A kind on both lists is
        // skipped above and never reduced.
        if (Holds(reduces, slot.refFishIdx))
            total = std::max(total - 1, 0);
    }
    return total;
}

nlohmann::ordered_json FishInventory::ToJson() const
{
    auto json = SaveJson::Object(1);
    SaveJson::Put(json, "fishes", SaveJson::ListJson(fishes));
    return json;
}

void FishInventory::FromJson(const nlohmann::ordered_json& json, FishInventory& out)
{
    // The list is keyed by refFishIdx because there is one slot per kind, and the cap is derived
    // from the number of fish rows for the same reason.
    SaveJson::ReadKeyedList(
        json, "fishes", out.fishes, [](const FishTankSlot& s) { return s.refFishIdx; },
        SaveJson::TableCap(CTableManager::Tables().fishes.size()));
}

} // namespace ExpansionMap
