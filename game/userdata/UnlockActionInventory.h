#pragma once

#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "game/userdata/UnlockAction.h"

namespace ExpansionMap
{

// The stored unlock counters of one map, at most one per identity, in order of first record (saved).
class UnlockActionInventory
{
public:
    std::vector<UnlockAction> actions;

    // The first stored action with the same identity; nullptr when none.
    UnlockAction* Find(const UnlockAction& content);
    UnlockAction* Find(const RefFishUnlockCondition& refUnlock);
    // The first stored action of that kind and fish id, whatever its other identity fields.
    UnlockAction* Find(FISH_UNLOCK_CONDITION_TYPE conditionType, int fishId);
    int GetProgress(FISH_UNLOCK_CONDITION_TYPE conditionType, int fishId);

    void RecordActionIncrement(const UnlockAction& content) { IncreaseActionCount(content); }
    // A stored action grows by exactly 1; a new identity is appended as reported.
    void IncreaseActionCount(const UnlockAction& content);
    // A stored action takes the reported identity and progress; a new identity is appended.
    void RecordActionOverwrite(const UnlockAction& content);

    nlohmann::ordered_json ToJson() const;
    static void FromJson(const nlohmann::ordered_json& json, UnlockActionInventory& out);
};

} // namespace ExpansionMap
