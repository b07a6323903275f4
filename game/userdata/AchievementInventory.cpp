/*
 * Counts mission progress in one record per mission type and reaches the records through
 * viewIndex, a list of positions in tierAchievements in table order. SetDefaultData adds missing
 * records and builds the view. FromJson leaves the view empty, so Increase and Overwrite reach no
 * record until GenerateViewData has run. SyncFromTableData removes nothing, so a type that left
 * the table can keep a record outside the view.
 */
#include "game/userdata/AchievementInventory.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "game/tables/CTableManager.h"
#include "game/tables/RefAchievement.h"
#include "game/tables/RefFish.h"
#include "game/frame/SaveJson.h"

namespace ExpansionMap
{

void AchievementInventory::SetDefaultData()
{
    // The records must exist before the view is built, or GenerateViewData would log the new types
    // and leave them out.
    SyncFromTableData();
    GenerateViewData();
}

void AchievementInventory::SyncFromTableData()
{
    for (const auto& [type, rows] : CTableManager::Tables().achievementsByType)
    {
        // The view can be empty or out of date here, so the records themselves are searched too;
        // otherwise a type could get a second record.
        if (Find(type) == nullptr && FindFromUserData(type) == nullptr)
            tierAchievements.emplace_back(type);
    }
}

void AchievementInventory::GenerateViewData()
{
    viewIndex.clear();
    for (const auto& [type, rows] : CTableManager::Tables().achievementsByType)
    {
        auto it = std::find_if(tierAchievements.begin(), tierAchievements.end(),
                               [type = type](const TierAchievement& a) { return a.missionType == type; });
        if (it == tierAchievements.end())
        {
            lumar::Log::Error("[GenerateViewData Error] Cannot find achievement user data. type {}",
                              EnumName(type));
            continue;
        }
        // A position survives when emplace_back moves the records to new storage, where a pointer
        // would not. Removing or reordering records calls for a new view.
        viewIndex.push_back(static_cast<size_t>(it - tierAchievements.begin()));
    }
}

// Searches the view only, so a type outside it gives nullptr even when a record exists. The bounds
// check skips positions past the end of a list that became shorter.
TierAchievement* AchievementInventory::Find(MISSION_TYPE type)
{
    for (size_t index : viewIndex)
    {
        if (index < tierAchievements.size() && tierAchievements[index].missionType == type)
            return &tierAchievements[index];
    }
    return nullptr;
}

TierAchievement* AchievementInventory::FindFromUserData(MISSION_TYPE type)
{
    for (auto& record : tierAchievements)
    {
        if (record.missionType == type)
            return &record;
    }
    return nullptr;
}

TierAchievement* AchievementInventory::GetSlot(int index)
{
    if (index < 0 || static_cast<size_t>(index) >= viewIndex.size())
        return nullptr;
    return &tierAchievements[viewIndex[static_cast<size_t>(index)]];
}

void AchievementInventory::Increase(MISSION_TYPE type, const BigInteger& val)
{
    // A type outside the view is skipped without a log entry, unlike in Overwrite.
    if (TierAchievement* record = Find(type))
        record->Increase(val);
}

void AchievementInventory::IncreaseCollectFish(int fishIdx)
{
    // The record is looked up before the fish is remembered, so no fish is marked as counted while
    // there is no record to count it in. Two calls with fish 7 add 1 in total.
    TierAchievement* record = Find(MISSION_TYPE::COLLECT_FISH);
    if (record == nullptr)
    {
        lumar::Log::Error("Cannot find achievement mission type. {}", EnumName(MISSION_TYPE::COLLECT_FISH));
        return;
    }
    if (std::find(fishIdxList.begin(), fishIdxList.end(), fishIdx) != fishIdxList.end())
        return;
    fishIdxList.push_back(fishIdx);
    record->Increase(BigInteger(1));
}

void AchievementInventory::Overwrite(MISSION_TYPE type, const BigInteger& val)
{
    if (TierAchievement* record = Find(type))
        record->Overwrite(val);
    else
        lumar::Log::Error("Cannot find achievement mission type. {}", EnumName(type));
}

int AchievementInventory::FindCompletedCount() const
{
    int total = 0;
    // Walks the records instead of the view, so it also works before the view is built.
    for (const auto& record : tierAchievements)
        total += RefAchievement::GetUnderCount(record.missionType, record.progressBigInt);
    return total;
}

nlohmann::ordered_json AchievementInventory::ToJson() const
{
    auto json = SaveJson::Object(2);
    SaveJson::Put(json, "tierAchievements", SaveJson::ListJson(tierAchievements));
    SaveJson::Put(json, "fishIdxList", fishIdxList);
    return json;
}

void AchievementInventory::FromJson(const nlohmann::ordered_json& json, AchievementInventory& out)
{
    SaveJson::ReadKeyedList(
        json, "tierAchievements", out.tierAchievements,
        [](const TierAchievement& a) { return a.missionType; },
        SaveJson::TableCap(CTableManager::Tables().achievements.size()));
    SaveJson::ReadDistinct(json, "fishIdxList", out.fishIdxList,
                           SaveJson::TableCap(CTableManager::Tables().fishes.size()));
    // Positions taken before the load could now name other records.
    out.viewIndex.clear();
}

} // namespace ExpansionMap
