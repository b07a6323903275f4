/*
 * Keeps unlock counters in a plain vector that is searched from the front, so the first match
 * wins. Both recording methods look the action up and append on a miss, which is what keeps one
 * entry per identity. The pointers Find hands out point into that vector, and a later append may
 * move its storage, so use them before recording again.
 */
#include "game/userdata/UnlockActionInventory.h"

#include "game/frame/SaveJson.h"

namespace ExpansionMap
{

UnlockAction* UnlockActionInventory::Find(const UnlockAction& content)
{
    for (auto& action : actions)
    {
        if (action.IsEqual(content))
            return &action;
    }
    return nullptr;
}

UnlockAction* UnlockActionInventory::Find(const RefFishUnlockCondition& refUnlock)
{
    return Find(UnlockAction(refUnlock));
}

UnlockAction* UnlockActionInventory::Find(FISH_UNLOCK_CONDITION_TYPE conditionType, int fishId)
{
    for (auto& action : actions)
    {
        if (action.IsEqual(conditionType, fishId))
            return &action;
    }
    return nullptr;
}

int UnlockActionInventory::GetProgress(FISH_UNLOCK_CONDITION_TYPE conditionType, int fishId)
{
    const UnlockAction* action = Find(conditionType, fishId);
    // Zero covers both an action that was never recorded and one stored without progress.
    return action ? action->progress : 0;
}

void UnlockActionInventory::IncreaseActionCount(const UnlockAction& content)
{
    // A first report carrying progress 5 is stored as 5; the next one with that identity goes
    // through Increase, whatever progress it carries.
    if (UnlockAction* stored = Find(content))
        stored->Increase();
    else
        actions.push_back(content);
}

void UnlockActionInventory::RecordActionOverwrite(const UnlockAction& content)
{
    if (UnlockAction* stored = Find(content))
        stored->Overwrite(content);
    else
        actions.push_back(content);
}

nlohmann::ordered_json UnlockActionInventory::ToJson() const
{
    auto json = SaveJson::Object(1);
    SaveJson::Put(json, "actions", SaveJson::ListJson(actions));
    return json;
}

void UnlockActionInventory::FromJson(const nlohmann::ordered_json& json, UnlockActionInventory& out)
{
    SaveJson::ReadList(json, "actions", out.actions);
}

} // namespace ExpansionMap
