#pragma once

#include <utility>
#include <vector>

namespace ExpansionMap
{

class RefFishUnlockCondition;

// Condition rows grouped by the fish they unlock, fish in the order they were first added.
class RefFishUnlockConditionsByFishId
{
public:
    std::vector<std::pair<int, std::vector<const RefFishUnlockCondition*>>> conditions;

    RefFishUnlockConditionsByFishId() = default;
    explicit RefFishUnlockConditionsByFishId(const std::vector<const RefFishUnlockCondition*>& rows);

    // Appends the row to the list of its unlock_fish_id, creating the list for a new fish.
    void Add(const RefFishUnlockCondition* refUnlock);
    bool IsEmpty() const { return conditions.empty(); }
    // The conditions of that fish, or nullptr.
    const std::vector<const RefFishUnlockCondition*>* Find(int unlockFishId) const;
};

} // namespace ExpansionMap
