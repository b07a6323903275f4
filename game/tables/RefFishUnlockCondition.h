#pragma once

#include <cstdint>
#include <string>
#include <vector>
#include <functional>

#include "game/tables/TableJson.h"
#include "game/tables/FishEnums.h"
#include "game/tables/RefFishUnlockConditionsByFishId.h"

namespace ExpansionMap
{

// One condition that a fish needs to unlock (table "fish_unlock_condition", per map).
class RefFishUnlockCondition
{
public:
    int32_t service = 0;
    int32_t unlock_fish_id = 0;
    int32_t amount = 0;
    FISH_UNLOCK_CONDITION_TYPE condition_type{};
    int32_t booster_id = 0;
    int32_t skill_id = 0;
    int32_t object_id = 0;
    int32_t coral_id = 0;
    int32_t fish_id = 0;
    FISH_CLASS_TYPE fish_class{};
    FISH_FAMILY_TYPE fish_family{};
    FISH_MOVEMENT_TYPE fish_movetype{};
    int32_t duo_fish_id_01 = 0;
    int32_t duo_fish_id_02 = 0;

    // Reads one row; a key the row lacks keeps its default.
    static RefFishUnlockCondition FromJson(const TableJson::Json& row);

    // A new list of the conditions of that fish, in table order.
    static std::vector<const RefFishUnlockCondition*> FindAll(int unlockFishId);
    // Every condition of every fish that has at least one condition the predicate matches.
    static std::vector<const RefFishUnlockCondition*>
    FindAllMatching(const std::function<bool(const RefFishUnlockCondition&)>& matches);
    // The same for a progress record with IsEqual(const RefFishUnlockCondition&).
    template <class UnlockActionT>
    static std::vector<const RefFishUnlockCondition*> FindAll(const UnlockActionT& unlockAction)
    {
        return FindAllMatching([&](const RefFishUnlockCondition& row) { return unlockAction.IsEqual(row); });
    }
    template <class UnlockActionT>
    static RefFishUnlockConditionsByFishId FindAllFishByUnlockAction(const UnlockActionT& unlockAction)
    {
        return RefFishUnlockConditionsByFishId(FindAll(unlockAction));
    }
};

} // namespace ExpansionMap
