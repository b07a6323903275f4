/*
 * Fills, compares and saves the counters behind fish-unlock conditions. Each kind setter goes
 * through Kind for the condition type and the progress, then writes the targets that kind needs. A
 * table row is matched by turning it into an action and comparing the two field by field. Since
 * the comparison also covers targets a kind does not use, those must still hold their defaults,
 * which is why a setter is called on a fresh action.
 */
#include "game/userdata/UnlockAction.h"

#include "game/tables/RefBooster.h"
#include "game/tables/RefFish.h"
#include "game/tables/RefFishUnlockCondition.h"
#include "game/tables/RefSkill.h"
#include "game/frame/SaveJson.h"

namespace ExpansionMap
{

using T = FISH_UNLOCK_CONDITION_TYPE;

// Progress keeps its default of 0: the result carries the row's identity and says nothing about
// how far the player is.
UnlockAction::UnlockAction(const RefFishUnlockCondition& row)
    : condition_type(row.condition_type), booster_id(row.booster_id), skill_id(row.skill_id),
      object_id(row.object_id), coral_id(row.coral_id), fish_id(row.fish_id), fish_class(row.fish_class),
      fish_family(row.fish_family), fish_movetype(row.fish_movetype),
      duoFish(row.duo_fish_id_01, row.duo_fish_id_02)
{
}

void UnlockAction::Increase()
{
    // Adding to the largest int32_t would be signed overflow, which is undefined. A progress of
    // 2147483646 still rises by one and then stays there.
    if (progress != kMaxProgress)
        ++progress;
}

// A field added to the identity has to be added here, in IsEqual, in the constructor from a row
// and in both JSON methods, or copies, matches and saves stop agreeing.
void UnlockAction::Overwrite(const UnlockAction& target)
{
    condition_type = target.condition_type;
    booster_id = target.booster_id;
    skill_id = target.skill_id;
    object_id = target.object_id;
    coral_id = target.coral_id;
    fish_id = target.fish_id;
    fish_class = target.fish_class;
    fish_family = target.fish_family;
    fish_movetype = target.fish_movetype;
    duoFish = DuoFish(target.duoFish.fish_id1, target.duoFish.fish_id2);
    progress = target.progress;
}

bool UnlockAction::IsEqual(const UnlockAction& t) const
{
    // Progress is left out on purpose of matching: a report with progress 9 equals a stored
    // counter with progress 5 when kind and targets agree. Unused targets take part too, so a
    // stray id is enough to make two actions differ.
    return condition_type == t.condition_type && booster_id == t.booster_id && skill_id == t.skill_id &&
           object_id == t.object_id && coral_id == t.coral_id && fish_id == t.fish_id &&
           fish_class == t.fish_class && fish_family == t.fish_family && fish_movetype == t.fish_movetype &&
           duoFish.IsSame(t.duoFish);
}

bool UnlockAction::IsEqual(const RefFishUnlockCondition& row) const
{
    // Going through the row constructor keeps one definition of equality for actions and rows.
    return IsEqual(UnlockAction(row));
}

// Id, class, family and movement are alternative ways to name fish. Each of these four setters
// clears the other three, so the last one called wins and a single action cannot ask for both an
// id and a class.
void UnlockAction::SetFishId(const RefFish& refFish)
{
    fish_id = refFish.idx;
    fish_class = FISH_CLASS_TYPE::None;
    fish_family = FISH_FAMILY_TYPE::None;
    fish_movetype = FISH_MOVEMENT_TYPE::None;
}

// The fish is only the source of the class here; its own id is dropped, so two different fish of
// one class give equal targets.
void UnlockAction::SetFishClass(const RefFish& refFish)
{
    fish_class = refFish.class_type;
    fish_id = 0;
    fish_family = FISH_FAMILY_TYPE::None;
    fish_movetype = FISH_MOVEMENT_TYPE::None;
}

void UnlockAction::SetFishFamily(const RefFish& refFish)
{
    fish_family = refFish.family_type;
    fish_id = 0;
    fish_class = FISH_CLASS_TYPE::None;
    fish_movetype = FISH_MOVEMENT_TYPE::None;
}

void UnlockAction::SetFishMovement(const RefFish& refFish)
{
    fish_movetype = refFish.movement_type;
    fish_id = 0;
    fish_class = FISH_CLASS_TYPE::None;
    fish_family = FISH_FAMILY_TYPE::None;
}

// The pair lives apart from the four single-fish fields, which this setter neither reads nor
// clears.
void UnlockAction::SetDuoFishId(const RefFish& refFish1, const RefFish& refFish2)
{
    duoFish = DuoFish(refFish1.idx, refFish2.idx);
}

// Setters without a count or level argument store 1, for one occurrence; the others store the
// value they are given.
void UnlockAction::SetTotalTap()
{
    Kind(T::TOTAL_TAP_COUNT, 1);
}
// The stone's level is recorded under the ICEBERG_LEVEL kind.
void UnlockAction::SetStoneLevel(int level)
{
    Kind(T::ICEBERG_LEVEL, level);
}
void UnlockAction::SetUnlockCoral(int coral)
{
    Kind(T::UNLOCK_CORAL, 1);
    coral_id = coral;
}
// The coral is the target and the level is the progress: coral 3 at level 7 gives coral_id 3 and
// progress 7, and the same coral at level 8 still counts as the same counter.
void UnlockAction::SetCoralLevel(int coral, int level)
{
    Kind(T::CORAL_LEVEL, level);
    coral_id = coral;
}
void UnlockAction::SetTotalFishcount(int count)
{
    Kind(T::TOTAL_FISH_COUNT, count);
}
// The four FISH_COUNT setters share one kind and are told apart solely by the fish field they
// fill. For 12 fish of one class, fish_class is set, fish_id is 0 and progress is 12.
void UnlockAction::SetFishcountById(const RefFish& f, int count)
{
    // Kind and the target setters write different fields, so their order does not matter, here or
    // in the setters below.
    Kind(T::FISH_COUNT, count);
    SetFishId(f);
}
void UnlockAction::SetFishcountByClass(const RefFish& f, int count)
{
    Kind(T::FISH_COUNT, count);
    SetFishClass(f);
}
void UnlockAction::SetFishcountByFamily(const RefFish& f, int count)
{
    Kind(T::FISH_COUNT, count);
    SetFishFamily(f);
}
void UnlockAction::SetFishcountByMoveType(const RefFish& f, int count)
{
    Kind(T::FISH_COUNT, count);
    SetFishMovement(f);
}
// With no fish field set this is the count over all normal fish; the three setters below narrow
// the same kind by class, family or movement.
void UnlockAction::SetNormalFishCount(int count)
{
    Kind(T::TOTAL_NORMAL_FISH_COUNT, count);
}
void UnlockAction::SetNormalFishcountByClass(const RefFish& f, int count)
{
    Kind(T::TOTAL_NORMAL_FISH_COUNT, count);
    SetFishClass(f);
}
void UnlockAction::SetNormalFishcountByFamily(const RefFish& f, int count)
{
    Kind(T::TOTAL_NORMAL_FISH_COUNT, count);
    SetFishFamily(f);
}
void UnlockAction::SetNormalFishcountByMoveType(const RefFish& f, int count)
{
    Kind(T::TOTAL_NORMAL_FISH_COUNT, count);
    SetFishMovement(f);
}
void UnlockAction::SetCompletedAchievementCount(int count)
{
    Kind(T::COMPLETE_ACHIEVEMENT_COUNT, count);
}
void UnlockAction::SetRewardAchievementCount(int count)
{
    Kind(T::ACHIEVEMENT_REWARD_COUNT, count);
}
void UnlockAction::SetCompletedQuestCount(int count)
{
    Kind(T::COMPLETE_QUEST_COUNT, count);
}
// One bubble can concern conditions on id, class, family and movement. Each needs its own action,
// because one action holds a single fish criterion.
void UnlockAction::SetFishBubbleCountById(const RefFish& f)
{
    Kind(T::COLLECT_FISH_BUBBLE, 1);
    SetFishId(f);
}
void UnlockAction::SetFishBubbleCountByClass(const RefFish& f)
{
    Kind(T::COLLECT_FISH_BUBBLE, 1);
    SetFishClass(f);
}
void UnlockAction::SetFishBubbleCountByFamily(const RefFish& f)
{
    Kind(T::COLLECT_FISH_BUBBLE, 1);
    SetFishFamily(f);
}
void UnlockAction::SetFishBubbleCountByMovementType(const RefFish& f)
{
    Kind(T::COLLECT_FISH_BUBBLE, 1);
    SetFishMovement(f);
}
// The unrestricted count has a kind of its own, so it never equals a COLLECT_FISH_BUBBLE action,
// even one without a target.
void UnlockAction::SetTotalFishBubbleCount()
{
    Kind(T::COLLECT_TOTAL_BUBBLE, 1);
}
void UnlockAction::SetSkillUse(const RefSkill& s)
{
    Kind(T::SKILL_USE, 1);
    skill_id = s.idx;
}
// Use and level of the same skill share skill_id and are kept apart by the kind alone.
void UnlockAction::SetSkillLevel(const RefSkill& s, int level)
{
    Kind(T::SKILL_LEVEL, level);
    skill_id = s.idx;
}
void UnlockAction::SetPlayIdleTime(int timeMin)
{
    Kind(T::PLAY_IDLE_TIME, timeMin);
}
void UnlockAction::SetRunByAlarm(int count)
{
    Kind(T::RUN_APP_BY_ALARAM, count);
}
void UnlockAction::SetSocialFriendCount(int count)
{
    Kind(T::SOCIAL_FRIEND_COUNT, count);
}
// Taking and sharing are separate kinds, and so are photo and video, so a photo that is taken and
// then shared takes two actions.
void UnlockAction::SetTakeObjectPhoto(int id)
{
    Kind(T::TAKE_OBJECT_PHOTO, 1);
    object_id = id;
}
void UnlockAction::SetShareObjectPhoto(int id)
{
    Kind(T::SHARE_OBJECT_PHOTO, 1);
    object_id = id;
}
void UnlockAction::SetTakeObjectVideo(int id)
{
    Kind(T::TAKE_OBJECT_VIDEO, 1);
    object_id = id;
}
void UnlockAction::SetShareObjectVideo(int id)
{
    Kind(T::SHARE_OBJECT_VIDEO, 1);
    object_id = id;
}
void UnlockAction::SetTakeFishPhotoById(const RefFish& f)
{
    Kind(T::TAKE_FISH_PHOTO, 1);
    SetFishId(f);
}
void UnlockAction::SetTakeFishPhotoByClass(const RefFish& f)
{
    Kind(T::TAKE_FISH_PHOTO, 1);
    SetFishClass(f);
}
void UnlockAction::SetTakeFishPhotoByFamily(const RefFish& f)
{
    Kind(T::TAKE_FISH_PHOTO, 1);
    SetFishFamily(f);
}
void UnlockAction::SetTakeFishPhotoByMovementType(const RefFish& f)
{
    Kind(T::TAKE_FISH_PHOTO, 1);
    SetFishMovement(f);
}
// Both fish go into duoFish and fish_id stays 0 on a fresh action, so the IsEqual overload that
// takes a fish id cannot find this pair by either fish.
void UnlockAction::SetTakeDuoFishPhoto(const RefFish& f1, const RefFish& f2)
{
    Kind(T::TAKE_DUO_FISH_PHOTO, 1);
    SetDuoFishId(f1, f2);
}
void UnlockAction::SetShareFishPhotoById(const RefFish& f)
{
    Kind(T::SHARE_FISH_PHOTO, 1);
    SetFishId(f);
}
void UnlockAction::SetShareFishPhotoByClass(const RefFish& f)
{
    Kind(T::SHARE_FISH_PHOTO, 1);
    SetFishClass(f);
}
void UnlockAction::SetShareFishPhotoByFamily(const RefFish& f)
{
    Kind(T::SHARE_FISH_PHOTO, 1);
    SetFishFamily(f);
}
void UnlockAction::SetShareFishPhotoByMove(const RefFish& f)
{
    Kind(T::SHARE_FISH_PHOTO, 1);
    SetFishMovement(f);
}
// Names the booster alone. A photo of a given fish or object during a booster has its own kind,
// set further down.
void UnlockAction::SetTakePhotoOnBooster(const RefBooster& b)
{
    Kind(T::TAKE_PHOTO_ON_BOOSTER, 1);
    booster_id = b.idx;
}
void UnlockAction::SetSharePhotoOnBooster(const RefBooster& b)
{
    Kind(T::SHARE_PHOTO_ON_BOOSTER, 1);
    booster_id = b.idx;
}
void UnlockAction::SetTakeVideoOnBooster(const RefBooster& b)
{
    Kind(T::TAKE_VIDEO_ON_BOOSTER, 1);
    booster_id = b.idx;
}
void UnlockAction::SetShareVideoOnBooster(const RefBooster& b)
{
    Kind(T::SHARE_VIDEO_ON_BOOSTER, 1);
    booster_id = b.idx;
}
// Combines two targets, and both must match. The fish setter clears only fish fields, so
// booster_id survives it.
void UnlockAction::SetTakeFishPhotoOnBoosterById(const RefBooster& b, const RefFish& f)
{
    Kind(T::TAKE_FISH_PHOTO_ON_BOOSTER, 1);
    booster_id = b.idx;
    SetFishId(f);
}
void UnlockAction::SetTakeFishPhotoOnBoosterByClass(const RefBooster& b, const RefFish& f)
{
    Kind(T::TAKE_FISH_PHOTO_ON_BOOSTER, 1);
    booster_id = b.idx;
    SetFishClass(f);
}
void UnlockAction::SetTakeFishPhotoOnBoosterByFamily(const RefBooster& b, const RefFish& f)
{
    Kind(T::TAKE_FISH_PHOTO_ON_BOOSTER, 1);
    booster_id = b.idx;
    SetFishFamily(f);
}
void UnlockAction::SetTakeFishPhotoOnBoosterByMovement(const RefBooster& b, const RefFish& f)
{
    Kind(T::TAKE_FISH_PHOTO_ON_BOOSTER, 1);
    booster_id = b.idx;
    SetFishMovement(f);
}
void UnlockAction::SetShareFishPhotoOnBoosterById(const RefBooster& b, const RefFish& f)
{
    Kind(T::SHARE_FISH_PHOTO_ON_BOOSTER, 1);
    booster_id = b.idx;
    SetFishId(f);
}
void UnlockAction::SetShareFishPhotoOnBoosterByClass(const RefBooster& b, const RefFish& f)
{
    Kind(T::SHARE_FISH_PHOTO_ON_BOOSTER, 1);
    booster_id = b.idx;
    SetFishClass(f);
}
void UnlockAction::SetShareFishPhotoOnBoosterByFamily(const RefBooster& b, const RefFish& f)
{
    Kind(T::SHARE_FISH_PHOTO_ON_BOOSTER, 1);
    booster_id = b.idx;
    SetFishFamily(f);
}
void UnlockAction::SetShareFishPhotoOnBoosterByMovement(const RefBooster& b, const RefFish& f)
{
    Kind(T::SHARE_FISH_PHOTO_ON_BOOSTER, 1);
    booster_id = b.idx;
    SetFishMovement(f);
}
// Booster and object are compared together: object 4 during booster 2 is a different counter from
// object 4 during booster 3.
void UnlockAction::SetTakeObjectPhotoOnBooster(const RefBooster& b, int objectId)
{
    Kind(T::TAKE_OBJECT_PHOTO_ON_BOOSTER, 1);
    booster_id = b.idx;
    object_id = objectId;
}
void UnlockAction::SetShareObjectPhotoOnBooster(const RefBooster& b, int objectId)
{
    Kind(T::SHARE_OBJECT_PHOTO_ON_BOOSTER, 1);
    booster_id = b.idx;
    object_id = objectId;
}
void UnlockAction::SetShareObjectVideoOnBooster(const RefBooster& b, int objectId)
{
    Kind(T::SHARE_OBJECT_VIDEO_ON_BOOSTER, 1);
    booster_id = b.idx;
    object_id = objectId;
}

nlohmann::ordered_json UnlockAction::ToJson() const
{
    // The argument equals the number of keys put below; keep the two in step when a field is
    // added.
    auto json = SaveJson::Object(11);
    SaveJson::Put(json, "progress", progress);
    SaveJson::Put(json, "condition_type", SaveJson::EnumJson(condition_type));
    SaveJson::Put(json, "booster_id", booster_id);
    SaveJson::Put(json, "skill_id", skill_id);
    SaveJson::Put(json, "object_id", object_id);
    SaveJson::Put(json, "coral_id", coral_id);
    SaveJson::Put(json, "fish_id", fish_id);
    SaveJson::Put(json, "fish_class", SaveJson::EnumJson(fish_class));
    SaveJson::Put(json, "fish_family", SaveJson::EnumJson(fish_family));
    SaveJson::Put(json, "fish_movetype", SaveJson::EnumJson(fish_movetype));
    SaveJson::Put(json, "duoFish", duoFish.ToJson());
    return json;
}

// The key names must stay the same as in ToJson, since they are the only link between a saved
// counter and its fields. The pair is a nested record and is read as one.
void UnlockAction::FromJson(const nlohmann::ordered_json& json, UnlockAction& out)
{
    SaveJson::Read(json, "progress", out.progress);
    SaveJson::Read(json, "condition_type", out.condition_type);
    SaveJson::Read(json, "booster_id", out.booster_id);
    SaveJson::Read(json, "skill_id", out.skill_id);
    SaveJson::Read(json, "object_id", out.object_id);
    SaveJson::Read(json, "coral_id", out.coral_id);
    SaveJson::Read(json, "fish_id", out.fish_id);
    SaveJson::Read(json, "fish_class", out.fish_class);
    SaveJson::Read(json, "fish_family", out.fish_family);
    SaveJson::Read(json, "fish_movetype", out.fish_movetype);
    SaveJson::ReadRecord(json, "duoFish", out.duoFish);
}

} // namespace ExpansionMap
