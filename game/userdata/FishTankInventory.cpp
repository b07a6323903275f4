/*
 * Owns the tanks and remembers the activated one by id, not by pointer, so growth of the vector
 * cannot leave it dangling. PostLoad tops the list up with the default tanks; the Exists check in
 * AddTank lets it run repeatedly without duplicates. The count of a kind is summed over all tanks,
 * and FishManagement subtracts that sum from the owned count.
 */
#include "game/userdata/FishTankInventory.h"

#include "engine/core/Log.h"
#include "game/tables/RefItem.h"
#include "game/frame/SaveJson.h"
#include "game/tables/CTableManager.h"

namespace ExpansionMap
{

FishResult FishTankInventory::PostLoad()
{
    std::vector<const RefItem*> defaults;
    for (const RefItem* row : RefItem::FindAll(ITEM_TYPE::TANK_PRESET))
    {
        if (row->is_default == 1)
            defaults.push_back(row);
    }
    for (const RefItem* row : defaults)
        AddTank(*row);
    // On this failure no tank was added and the activated id is unchanged.
    if (defaults.empty())
    {
        FishResult result{"No default tanks!!!!!"};
        lumar::Log::Error("{}", result.error);
        return result;
    }
    // Only an unset id is replaced, so a saved choice survives. A positive id is kept even when no
    // owned tank has it; GetCurrentActivatedTank then returns nullptr.
    if (refCurrentTankIdx <= 0)
        refCurrentTankIdx = defaults.front()->idx;
    return {};
}

void FishTankInventory::AddTank(const RefItem& refTank)
{
    if (!Exists(refTank.idx))
        tanks.emplace_back(refTank);
}

// The pointer leads into the vector and is valid only until AddTank appends a tank.
FishTank* FishTankInventory::Find(int refTankId)
{
    for (auto& tank : tanks)
    {
        if (tank.refTankId == refTankId)
            return &tank;
    }
    return nullptr;
}

const FishTank* FishTankInventory::Find(int refTankId) const
{
    return const_cast<FishTankInventory*>(this)->Find(refTankId);
}

int FishTankInventory::GetFishCount(int refFishIdx) const
{
    int total = 0;
    for (const auto& tank : tanks)
        total += tank.GetFishCount(refFishIdx);
    return total;
}

int FishTankInventory::GetTotalFishCount() const
{
    int total = 0;
    for (const auto& tank : tanks)
        total += tank.GetTotalFishCount();
    return total;
}

void FishTankInventory::AddFishToCurrentActivatedTank(const RefFish& refFish, int quantity)
{
    // The result of Add is dropped here, so a refused quantity shows up only in the log.
    if (FishTank* tank = GetCurrentActivatedTank())
        tank->Add(refFish, quantity);
}

nlohmann::ordered_json FishTankInventory::ToJson() const
{
    auto json = SaveJson::Object(2);
    SaveJson::Put(json, "refCurrentTankIdx", refCurrentTankIdx);
    SaveJson::Put(json, "tanks", SaveJson::ListJson(tanks));
    return json;
}

void FishTankInventory::FromJson(const nlohmann::ordered_json& json, FishTankInventory& out)
{
    SaveJson::Read(json, "refCurrentTankIdx", out.refCurrentTankIdx);
    SaveJson::ReadKeyedList(
        json, "tanks", out.tanks, [](const FishTank& t) { return t.refTankId; },
        SaveJson::TableCap(CTableManager::Tables().items.size()));
}

} // namespace ExpansionMap
