#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "game/userdata/TierAchievement.h"

namespace ExpansionMap
{

// The achievement records of one map (saved): one per mission type the table ever held, plus the fish
// already counted for COLLECT_FISH. Updates go through the view of the current table's types.
class AchievementInventory
{
public:
    std::vector<TierAchievement> tierAchievements;
    std::vector<int32_t> fishIdxList;

    // SyncFromTableData, then GenerateViewData.
    void SetDefaultData();
    // A new record for every table type without one.
    void SyncFromTableData();
    // The view in the table's type order; a type without a record is logged and left out.
    void GenerateViewData();
    TierAchievement* Find(MISSION_TYPE type);
    TierAchievement* FindFromUserData(MISSION_TYPE type);
    int GetCount() const { return static_cast<int>(viewIndex.size()); }
    // nullptr at or past the end.
    TierAchievement* GetSlot(int index);
    void Increase(MISSION_TYPE type) { Increase(type, BigInteger(1)); }
    void Increase(MISSION_TYPE type, const BigInteger& val);
    // Counts a fish once.
    void IncreaseCollectFish(int fishIdx);
    void Overwrite(MISSION_TYPE type, const BigInteger& val);
    // Complete tiers over every record, received or not.
    int FindCompletedCount() const;

    nlohmann::ordered_json ToJson() const;
    static void FromJson(const nlohmann::ordered_json& json, AchievementInventory& out);

private:
    std::vector<size_t> viewIndex; // achievementsForView: positions in tierAchievements (not saved)
};

} // namespace ExpansionMap
