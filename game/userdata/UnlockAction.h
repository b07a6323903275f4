/*
 * One flat record of kind, possible targets and a progress number serves both as a stored counter
 * and as the report of something that happened. The kind setters fill a report, the IsEqual
 * overloads match it against counters or table rows, and Increase, UpdateProgress or Overwrite
 * change the progress. All kinds share the same fields, so the ones a kind does not need stay at 0
 * or None.
 */
#pragma once

#include <cstdint>

#include <nlohmann/json_fwd.hpp>

#include "game/tables/FishEnums.h"
#include "game/userdata/DuoFish.h"

namespace ExpansionMap
{

// The table rows appear here only as references, so declarations are enough; the source file
// includes the full types because it reads their fields.
class RefFish;
class RefSkill;
class RefBooster;
class RefFishUnlockCondition;

// One fish-unlock progress counter (saved). Its identity is every field but progress, the pair taken in
// either order. A sender makes a new action, calls one kind setter and reports it.
class UnlockAction
{
public:
    // The largest value an int32_t can hold.
    static constexpr int32_t kMaxProgress = 2147483647;

    // What the number means depends on the kind: a running count, a level reached, or 1 for a
    // single occurrence.
    int32_t progress = 0;
    FISH_UNLOCK_CONDITION_TYPE condition_type = FISH_UNLOCK_CONDITION_TYPE::NONE;
    // The ids use 0 for no such target, and equality compares that 0 like any other value.
    int32_t booster_id = 0;
    int32_t skill_id = 0;
    int32_t object_id = 0;
    int32_t coral_id = 0;
    // The target setters leave at most one of this field and the three enums below filled.
    int32_t fish_id = 0;
    FISH_CLASS_TYPE fish_class = FISH_CLASS_TYPE::None;
    FISH_FAMILY_TYPE fish_family = FISH_FAMILY_TYPE::None;
    FISH_MOVEMENT_TYPE fish_movetype = FISH_MOVEMENT_TYPE::None;
    // Used by the kind for a photo of two fish; the single-fish setters do not touch it.
    DuoFish duoFish;

    UnlockAction() = default;
    // Sets no target, so it suits kinds that have none; otherwise a target setter has to follow.
    UnlockAction(FISH_UNLOCK_CONDITION_TYPE conditionType, int count)
        : progress(count), condition_type(conditionType)
    {
    }
    // Being explicit, it keeps a table row from turning into an action unnoticed, for instance as
    // an argument to Overwrite.
    explicit UnlockAction(const RefFishUnlockCondition& refCondition);

    // +1, saturating at kMaxProgress.
    void Increase();
    // Replaces the progress instead of adding to it: 5 updated with 3 becomes 3.
    void UpdateProgress(int amount) { progress = amount; }
    // Takes the target's identity (its pair in its order) and progress.
    void Overwrite(const UnlockAction& target);
    bool IsEqual(const UnlockAction& target) const;
    bool IsEqual(const RefFishUnlockCondition& target) const;
    // A shortcut that looks at kind and fish id only, ignoring booster, class and the other
    // targets. An action that names fish by class has fish_id 0 and so answers to id 0.
    bool IsEqual(FISH_UNLOCK_CONDITION_TYPE conditionType, int fishId) const
    {
        return condition_type == conditionType && fish_id == fishId;
    }

    // Target setters.
    void SetFishId(const RefFish& refFish);
    void SetFishClass(const RefFish& refFish);
    void SetFishFamily(const RefFish& refFish);
    void SetFishMovement(const RefFish& refFish);
    // Unlike the four setters above, this one leaves the other fish fields as they are.
    void SetDuoFishId(const RefFish& refFish1, const RefFish& refFish2);

    // Kind setters: the kind, its targets and the progress; other fields stay as they are.
    void SetTotalTap();
    void SetStoneLevel(int level);
    void SetUnlockCoral(int coral);
    void SetCoralLevel(int coral, int level);
    void SetTotalFishcount(int count);
    void SetFishcountById(const RefFish& refFish, int count);
    void SetFishcountByClass(const RefFish& refFish, int count);
    void SetFishcountByFamily(const RefFish& refFish, int count);
    void SetFishcountByMoveType(const RefFish& refFish, int count);
    void SetNormalFishCount(int count);
    void SetNormalFishcountByClass(const RefFish& refFish, int count);
    void SetNormalFishcountByFamily(const RefFish& refFish, int count);
    void SetNormalFishcountByMoveType(const RefFish& refFish, int count);
    void SetCompletedAchievementCount(int count);
    void SetRewardAchievementCount(int count);
    void SetCompletedQuestCount(int count);
    void SetFishBubbleCountById(const RefFish& refFish);
    void SetFishBubbleCountByClass(const RefFish& refFish);
    void SetFishBubbleCountByFamily(const RefFish& refFish);
    void SetFishBubbleCountByMovementType(const RefFish& refFish);
    void SetTotalFishBubbleCount();
    void SetSkillUse(const RefSkill& refSkill);
    void SetSkillLevel(const RefSkill& refSkill, int level);
    void SetPlayIdleTime(int timeMin);
    void SetRunByAlarm(int count);
    void SetSocialFriendCount(int count);
    void SetTakeObjectPhoto(int id);
    void SetShareObjectPhoto(int id);
    void SetTakeObjectVideo(int id);
    void SetShareObjectVideo(int id);
    void SetTakeFishPhotoById(const RefFish& refFish);
    void SetTakeFishPhotoByClass(const RefFish& refFish);
    void SetTakeFishPhotoByFamily(const RefFish& refFish);
    void SetTakeFishPhotoByMovementType(const RefFish& refFish);
    void SetTakeDuoFishPhoto(const RefFish& refFish1, const RefFish& refFish2);
    void SetShareFishPhotoById(const RefFish& refFish);
    void SetShareFishPhotoByClass(const RefFish& refFish);
    void SetShareFishPhotoByFamily(const RefFish& refFish);
    void SetShareFishPhotoByMove(const RefFish& refFish);
    void SetTakePhotoOnBooster(const RefBooster& refBooster);
    void SetSharePhotoOnBooster(const RefBooster& refBooster);
    void SetTakeVideoOnBooster(const RefBooster& refBooster);
    void SetShareVideoOnBooster(const RefBooster& refBooster);
    void SetTakeFishPhotoOnBoosterById(const RefBooster& refBooster, const RefFish& refFish);
    void SetTakeFishPhotoOnBoosterByClass(const RefBooster& refBooster, const RefFish& refFish);
    void SetTakeFishPhotoOnBoosterByFamily(const RefBooster& refBooster, const RefFish& refFish);
    void SetTakeFishPhotoOnBoosterByMovement(const RefBooster& refBooster, const RefFish& refFish);
    void SetShareFishPhotoOnBoosterById(const RefBooster& refBooster, const RefFish& refFish);
    void SetShareFishPhotoOnBoosterByClass(const RefBooster& refBooster, const RefFish& refFish);
    void SetShareFishPhotoOnBoosterByFamily(const RefBooster& refBooster, const RefFish& refFish);
    void SetShareFishPhotoOnBoosterByMovement(const RefBooster& refBooster, const RefFish& refFish);
    void SetTakeObjectPhotoOnBooster(const RefBooster& refBooster, int objectId);
    void SetShareObjectPhotoOnBooster(const RefBooster& refBooster, int objectId);
    void SetShareObjectVideoOnBooster(const RefBooster& refBooster, int objectId);

    nlohmann::ordered_json ToJson() const;
    static void FromJson(const nlohmann::ordered_json& json, UnlockAction& out);

private:
    // Leaves old targets in place. If SetSkillUse stored skill_id 7 and SetTotalTap were then
    // called on the same action, the 7 would remain and the action would not equal a plain
    // TOTAL_TAP_COUNT one.
    void Kind(FISH_UNLOCK_CONDITION_TYPE type, int value)
    {
        condition_type = type;
        progress = value;
    }
};

} // namespace ExpansionMap
