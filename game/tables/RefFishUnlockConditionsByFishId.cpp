/*
 * Groups condition rows by the fish they unlock, using a linear scan over a vector of pairs so
 * that fish keep first-seen order. The rows are borrowed pointers and must outlive the group.
 */
#include "game/tables/RefFishUnlockConditionsByFishId.h"

#include "game/tables/RefFishUnlockCondition.h"

namespace ExpansionMap
{

RefFishUnlockConditionsByFishId::RefFishUnlockConditionsByFishId(
    const std::vector<const RefFishUnlockCondition*>& rows)
{
    for (const RefFishUnlockCondition* row : rows)
        Add(row);
}

void RefFishUnlockConditionsByFishId::Add(const RefFishUnlockCondition* refUnlock)
{
    for (auto& [fishId, list] : conditions)
    {
        if (fishId == refUnlock->unlock_fish_id)
        {
            list.push_back(refUnlock);
            return;
        }
    }
    // Rows for fish 7, 3, 7 end as two entries: 7 with two rows, then 3 with one.
    conditions.push_back({refUnlock->unlock_fish_id, {refUnlock}});
}

// The result points into conditions, so an Add that brings in a new fish can reallocate the vector
// and leave it dangling.
const std::vector<const RefFishUnlockCondition*>*
RefFishUnlockConditionsByFishId::Find(int unlockFishId) const
{
    for (const auto& [fishId, list] : conditions)
    {
        if (fishId == unlockFishId)
            return &list;
    }
    return nullptr;
}

} // namespace ExpansionMap
