/*
 * Holds two id lists, unlocked and previewed, that are filled independently of each other. The
 * adders search before they append, so ids stay distinct and keep their order of arrival.
 * Questions about hidden or locked fish match the unlocked ids against the fish tables, so the
 * tables must be loaded first, and likewise before a save is read.
 */
#include "game/userdata/UnlockedFishInventory.h"

#include <algorithm>

#include "game/tables/CTableManager.h"
#include "game/tables/RefFish.h"
#include "game/frame/SaveJson.h"

namespace ExpansionMap
{

namespace
{
bool Contains(const std::vector<int32_t>& list, int id)
{
    return std::find(list.begin(), list.end(), id) != list.end();
}
} // namespace

bool UnlockedFishInventory::IsExists(int fishId) const
{
    return Contains(fishes, fishId);
}

void UnlockedFishInventory::Add(int fishId)
{
    if (!Contains(fishes, fishId))
        fishes.push_back(fishId);
}

bool UnlockedFishInventory::IsExistsPreview(int fishId) const
{
    return Contains(previewFishes, fishId);
}

void UnlockedFishInventory::AddPreview(int fishId)
{
    if (!Contains(previewFishes, fishId))
        previewFishes.push_back(fishId);
}

int UnlockedFishInventory::GetHiddenCount() const
{
    return static_cast<int>(FindAllHidden().size());
}

std::vector<int> UnlockedFishInventory::FindAllHidden() const
{
    std::vector<int> hidden;
    for (int id : fishes)
    {
        const RefFish* row = RefFish::Find(id);
        // An id without a table row is passed over here, yet it still counts in GetCount.
        if (row != nullptr && row->is_hidden)
            hidden.push_back(id);
    }
    return hidden;
}

const RefFish* UnlockedFishInventory::FindLockedFishOrderByAsc() const
{
    for (const RefFish* row : CTableManager::Tables().normalFishes)
    {
        if (!row->is_hidden && !IsExists(row->idx))
            return row;
    }
    return nullptr;
}

void UnlockedFishInventory::UnlockAllFishes()
{
    // Clearing first gives table order instead of leaving earlier unlocks in front; the preview
    // list stays as it was.
    fishes.clear();
    const auto& all = CTableManager::Tables().fishes;
    for (size_t i = 1; i < all.size(); ++i)
        Add(all[i].idx);
}

nlohmann::ordered_json UnlockedFishInventory::ToJson() const
{
    auto json = SaveJson::Object(2);
    SaveJson::Put(json, "fishes", fishes);
    SaveJson::Put(json, "previewFishes", previewFishes);
    return json;
}

void UnlockedFishInventory::FromJson(const nlohmann::ordered_json& json, UnlockedFishInventory& out)
{
    // Both lists take their cap from the size of the full fish table, hidden fish included.
    SaveJson::ReadDistinct(json, "fishes", out.fishes,
                           SaveJson::TableCap(CTableManager::Tables().fishes.size()));
    SaveJson::ReadDistinct(json, "previewFishes", out.previewFishes,
                           SaveJson::TableCap(CTableManager::Tables().fishes.size()));
}

} // namespace ExpansionMap
