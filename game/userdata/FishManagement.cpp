/*
 * Relates the owned fish to their placement in tanks. Placing a fish does not lower the owned
 * count; the tanks keep slots of their own, and the free fish are worked out by subtracting what
 * all tanks hold. The vitality bonus depends on the owned total alone, placed or not.
 */
#include "game/userdata/FishManagement.h"

#include <algorithm>

#include "game/frame/SaveJson.h"

namespace ExpansionMap
{

namespace
{
float HalfProduct(int n)
{
    // Multiplying in 64 bits avoids signed overflow before the cut to 32 bits; from n = 46341 the
    // product no longer fits and comes out negative.
    const int32_t product = static_cast<int32_t>(static_cast<int64_t>(n) * (n + 1)); // a 32-bit product
    return static_cast<float>(product) * 0.5f;
}
} // namespace

int FishManagement::GetRemainFishCountInInventory(int refFishIdx) const
{
    return fishInventory.GetFishCount(refFishIdx) - tankInventory.GetFishCount(refFishIdx);
}

std::vector<FishTankSlot*> FishManagement::GetRemainFishesInInventory()
{
    std::vector<FishTankSlot*> remaining;
    for (auto& slot : fishInventory.fishes)
    {
        if (GetRemainFishCountInInventory(slot.refFishIdx) > 0)
            remaining.push_back(&slot);
    }
    return remaining;
}

void FishManagement::CreateNewFish(const RefFish& refFish)
{
    fishInventory.Add(refFish, 1);
    // Without an activated tank this does nothing, and the fish stays owned but unplaced.
    tankInventory.AddFishToCurrentActivatedTank(refFish, 1);
}

void FishManagement::ReturnAllToInventory(int refTankId)
{
    // Emptying the tank is enough: the owned counts never dropped, so the fish count as remaining
    // again.
    if (FishTank* tank = tankInventory.Find(refTankId))
        tank->RemoveAll();
}

float FishManagement::CalculateVitalityBonus(int fishCount)
{
    // For 10 fish: 10 x 11 x 0.5 = 55, so the multiplier is 155 / 100 = 1.55. No fish give 1.
    return (HalfProduct(fishCount) + 100.0f) / 100.0f;
}

float FishManagement::GetVitalityBonus() const
{
    return CalculateVitalityBonus(fishInventory.GetTotalFishCount());
}

int FishManagement::GetCurrentVitalityBonusForUI() const
{
    return static_cast<int>(HalfProduct(fishInventory.GetTotalFishCount()));
}

int FishManagement::GetVitalityBonusDelta() const
{
    const int n = fishInventory.GetTotalFishCount();
    // With 10 fish this is 55 - 45 = 10.
    return static_cast<int>(HalfProduct(n)) - static_cast<int>(HalfProduct(std::max(n - 1, 0)));
}

nlohmann::ordered_json FishManagement::ToJson() const
{
    auto json = SaveJson::Object(2);
    SaveJson::Put(json, "fishInventory", fishInventory.ToJson());
    SaveJson::Put(json, "tankInventory", tankInventory.ToJson());
    return json;
}

void FishManagement::FromJson(const nlohmann::ordered_json& json, FishManagement& out)
{
    SaveJson::ReadRecord(json, "fishInventory", out.fishInventory);
    SaveJson::ReadRecord(json, "tankInventory", out.tankInventory);
}

} // namespace ExpansionMap
