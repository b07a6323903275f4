/*
 * Turns an unlock condition and the player's progress into a line of localised text. The progress
 * is looked up in the player's stored actions and capped, then the condition's type picks a
 * numbered text and the arguments that go into it. Names of fish, corals, objects, boosters and
 * skills are resolved from the tables through small helpers. Nothing is kept between calls, so a
 * label has to be refreshed again after progress changes.
 */
#include "game/fish/CFishUnlockUtil.h"

#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Localization.h"
#include "engine/ui/Text.h"
#include "game/base/EnumNames.h"
#include "game/tables/RefBooster.h"
#include "game/tables/RefCoral.h"
#include "game/tables/RefFish.h"
#include "game/tables/RefFishClassType.h"
#include "game/tables/RefFishFamilyType.h"
#include "game/tables/RefFishMovementType.h"
#include "game/tables/RefFishUnlockCondition.h"
#include "game/tables/RefPhotoObject.h"
#include "game/tables/RefSkill.h"
#include "game/tables/RefStone.h"
#include "game/userdata/CUser.h"
#include "game/userdata/FishUnlockManagement.h"
#include "game/userdata/UnlockAction.h"

namespace ExpansionMap
{

namespace
{
using Type = FISH_UNLOCK_CONDITION_TYPE;
using Args = std::vector<std::string>;

// An empty key gives an empty string without asking the localisation table, so callers can pass on
// the result of a failed name lookup unchanged.
std::string Localized(const std::string& key)
{
    return key.empty() ? std::string() : lumar::ui::Localization::Shared().Get(key);
}

// The number is appended to the key, so 4 reads the text "fish_unlock_criteria4". The arguments
// are positional: their order in each call must agree with the placeholders of that text in the
// localisation table.
std::string Criteria(int number, const Args& args)
{
    return lumar::ui::Localization::Shared().GetFormat("fish_unlock_criteria" + std::to_string(number), args);
}

// An id of 0 or less counts as no fish and skips the table; an id without a row also gives the
// empty string.
std::string FishName(int fishId)
{
    const RefFish* fish = fishId > 0 ? RefFish::Find(fishId) : nullptr;
    return fish != nullptr ? Localized(fish->textcode_name) : std::string();
}

std::string BoosterName(int boosterId)
{
    const RefBooster* booster = RefBooster::Find(boosterId);
    return booster != nullptr ? Localized(booster->name_key) : std::string();
}

std::string ObjectName(int objectId)
{
    return Localized(CFishUnlockUtil::GetObjectNameTextCode(objectId));
}

std::string InvalidType(Type type)
{
    // A value without an enum name is shown as its number, so a bad table entry can still be
    // identified on screen.
    std::string name(EnumName(type));
    if (name.empty())
        name = std::to_string(ToUnderlying(type));
    return lumar::ui::FormatText("<color=red>Invalid condition type : {0}</color>", {name});
}

// Puts the skill's name in front of the other arguments. An unknown skill gives a red line with
// the fish and skill ids, which leads straight to the faulty table row.
std::string SkillText(int number, const RefFishUnlockCondition& c, const Args& rest)
{
    const RefSkill* skill = RefSkill::Find(c.skill_id);
    if (skill == nullptr)
        return lumar::ui::FormatText("<color=red>INVALID SKILL ID!! unlock fish : {0},  skill : {1}</color>",
                                     {std::to_string(c.unlock_fish_id), std::to_string(c.skill_id)});
    // For a rest of amount 5 and progress 2 the final arguments are the name, "5" and "2".
    Args args{Localized(skill->textcode_name)};
    args.insert(args.end(), rest.begin(), rest.end());
    return Criteria(number, args);
}
} // namespace

const UnlockAction* CFishUnlockUtil::FindProgress(const RefFishUnlockCondition& condition,
                                                  const FishUnlockManagement& management)
{
    // The condition is converted into an action so that the search can use the identity test of
    // UnlockAction itself.
    const UnlockAction probe(condition);
    for (const UnlockAction& action : management.unlockProgress.actions)
        if (action.IsEqual(probe))
            return &action;
    return nullptr;
}

int CFishUnlockUtil::GetProgress(const RefFishUnlockCondition& condition)
{
    CUser* user = CUser::Current();
    // A missing player and a missing record both end as a null action, so one test below handles
    // both.
    const UnlockAction* action =
        user != nullptr ? FindProgress(condition, user->userData().unlockManagement) : nullptr;
    if (action == nullptr)
        return 0;
    // With an amount of 10, a stored 7 stays 7 and a stored 12 becomes 10, so the text does not
    // show more than is required.
    return action->progress < condition.amount ? action->progress : condition.amount;
}

std::string CFishUnlockUtil::GetConditionText(const RefFishUnlockCondition& condition)
{
    return GetConditionTextWithProgress(condition, GetProgress(condition));
}

// The progress is inserted as given; the cap is applied in GetProgress, so a caller passing its
// own number must cap it first if that is wanted.
std::string CFishUnlockUtil::GetConditionTextWithProgress(const RefFishUnlockCondition& c, int progress)
{
    const int type = ToUnderlying(c.condition_type);
    // The type is compared as a number because table data may hold a value outside the enum. The
    // check relies on these two being the lowest and highest types: one added after
    // SOCIAL_FRIEND_COUNT would be reported as invalid, even with its own case, until the upper
    // bound is moved.
    if (type < ToUnderlying(Type::UNLOCK_CORAL) || type > ToUnderlying(Type::SOCIAL_FRIEND_COUNT))
        return InvalidType(c.condition_type);

    const std::string amount = std::to_string(c.amount);
    const std::string reached = std::to_string(progress);
    switch (c.condition_type)
    {
    case Type::UNLOCK_CORAL:
    {
        const RefCoral* coral = RefCoral::Find(c.coral_id);
        return Criteria(1, {coral != nullptr ? Localized(coral->textcode_name) : std::string()});
    }
    case Type::CORAL_LEVEL:
    {
        const RefCoral* coral = RefCoral::Find(c.coral_id);
        if (coral == nullptr)
            return lumar::ui::FormatText("<color=red>INVALID CORAL ID : {0}</color>",
                                         {std::to_string(c.coral_id)});
        return Criteria(2, {Localized(coral->textcode_name), amount, reached});
    }
    case Type::ICEBERG_LEVEL:
        return Criteria(3, {amount, reached});
    case Type::FISH_COUNT:
        // For an amount of 10 and a progress of 3 the arguments are the target's name, "10" and
        // "3".
        return Criteria(4, {GetTargetNameAboutFish(c), amount, reached});
    case Type::TOTAL_FISH_COUNT:
        return Criteria(18, {amount, reached});
    case Type::TOTAL_NORMAL_FISH_COUNT:
        return Criteria(5, {GetTargetNameAboutFish(c), amount, reached});
    case Type::TAKE_OBJECT_PHOTO:
        return Criteria(6, {ObjectName(c.object_id), amount, reached});
    case Type::SHARE_OBJECT_PHOTO:
    {
        const RefPhotoObject* object = RefPhotoObject::Find(c.object_id);
        return Criteria(7,
                        {object != nullptr ? Localized(object->textcode) : std::string(), amount, reached});
    }
    case Type::TAKE_OBJECT_VIDEO:
    case Type::SHARE_OBJECT_VIDEO:
        return Criteria(8, {ObjectName(c.object_id), amount, reached});
    case Type::TAKE_FISH_PHOTO:
        // Fish and object photos share text 6; the cases differ just in how the name is found.
        return Criteria(6, {GetTargetNameAboutFish(c), amount, reached});
    case Type::TAKE_DUO_FISH_PHOTO:
        // Both names come first, which moves the amount to the third place and the progress to the
        // fourth.
        return Criteria(24, {FishName(c.duo_fish_id_01), FishName(c.duo_fish_id_02), amount, reached});
    case Type::SHARE_FISH_PHOTO:
        return Criteria(7, {GetTargetNameAboutFish(c), amount, reached});
    case Type::TAKE_FISH_VIDEO:
        return Criteria(8, {GetTargetNameAboutFish(c), amount, reached});
    case Type::SHARE_FISH_VIDEO:
        return Criteria(9, {GetTargetNameAboutFish(c), amount, reached});
    case Type::TAKE_PHOTO_ON_BOOSTER:
    case Type::SHARE_PHOTO_ON_BOOSTER:
    case Type::TAKE_VIDEO_ON_BOOSTER:
    case Type::SHARE_VIDEO_ON_BOOSTER:
        return std::string();
    case Type::TAKE_FISH_PHOTO_ON_BOOSTER:
        // In the booster texts the booster's name stands between the amount and the progress, so
        // the progress is the fourth argument here and not the third.
        return Criteria(10, {GetTargetNameAboutFish(c), amount, BoosterName(c.booster_id), reached});
    case Type::SHARE_FISH_PHOTO_ON_BOOSTER:
        return Criteria(11, {GetTargetNameAboutFish(c), amount, BoosterName(c.booster_id), reached});
    case Type::TAKE_OBJECT_PHOTO_ON_BOOSTER:
        return Criteria(10, {ObjectName(c.object_id), amount, BoosterName(c.booster_id), reached});
    case Type::SHARE_OBJECT_PHOTO_ON_BOOSTER:
        return Criteria(11, {ObjectName(c.object_id), amount, BoosterName(c.booster_id), reached});
    case Type::TAKE_FISH_VIDEO_ON_BOOSTER:
        return Criteria(12, {GetTargetNameAboutFish(c), amount, BoosterName(c.booster_id), reached});
    case Type::SHARE_FISH_VIDEO_ON_BOOSTER:
        return Criteria(13, {GetTargetNameAboutFish(c), amount, BoosterName(c.booster_id), reached});
    case Type::TAKE_OBJECT_VIDEO_ON_BOOSTER:
        return Criteria(12, {ObjectName(c.object_id), amount, BoosterName(c.booster_id), reached});
    case Type::SHARE_OBJECT_VIDEO_ON_BOOSTER:
        return Criteria(13, {ObjectName(c.object_id), amount, BoosterName(c.booster_id), reached});
    case Type::COMPLETE_ACHIEVEMENT_COUNT:
        return Criteria(14, {amount, reached});
    case Type::COMPLETE_QUEST_COUNT:
        return Criteria(15, {amount, reached});
    case Type::COLLECT_FISH_BUBBLE:
        return Criteria(16, {GetTargetNameAboutFish(c), amount, reached});
    case Type::COLLECT_TOTAL_BUBBLE:
        return Criteria(17, {amount, reached});
    case Type::SKILL_USE:
        return SkillText(19, c, {amount, reached});
    case Type::SKILL_LEVEL:
        // Text 2 is shared with CORAL_LEVEL; SkillText adds the name in front, so both cases
        // supply name, amount and progress in the same order.
        return SkillText(2, c, {amount, reached});
    case Type::PLAY_IDLE_TIME:
        return Criteria(20, {amount, reached});
    case Type::RUN_APP_BY_ALARAM:
        return Criteria(21, {amount, reached});
    case Type::TOTAL_TAP_COUNT:
        return Criteria(22, {amount, reached});
    case Type::SOCIAL_FRIEND_COUNT:
        return Criteria(23, {amount, reached});
    default:
        // Catches a number that lies within the range above but has no case.
        return InvalidType(c.condition_type);
    }
}

void CFishUnlockUtil::RefreshConditionText(lumar::ui::Text& label, const RefFishUnlockCondition& condition)
{
    // The error lines carry colour tags, which would show up as plain characters without rich
    // text.
    label.richText = true;
    label.SetText(GetConditionTextWithProgress(condition, GetProgress(condition)));
}

void CFishUnlockUtil::RefreshEventFishText(lumar::ui::Text& label)
{
    // The label may have been switched off; RefreshConditionText, by contrast, leaves the active
    // state alone.
    label.gameObject().SetActive(true);
    label.SetText(lumar::ui::Localization::Shared().Get("fish_condition_belonged"));
}

// Returns a key, not a display text; ObjectName does the translation. The order of the lookups
// matters when one idx occurs in several tables: the stone wins over a coral, and a coral over a
// photo object.
std::string CFishUnlockUtil::GetObjectNameTextCode(int objectId)
{
    const RefStone* stone = RefStone::FindDefault();
    if (stone != nullptr && stone->idx == objectId)
        return "stone_name";
    if (const RefCoral* coral = RefCoral::Find(objectId))
        return coral->textcode_name;
    if (const RefPhotoObject* object = RefPhotoObject::Find(objectId))
        return object->textcode;
    return std::string();
}

// The most specific target wins: a condition naming both a fish and a class shows just the fish. A
// positive fish_id without a row gives the empty string and does not fall back to the class.
std::string CFishUnlockUtil::GetTargetNameAboutFish(const RefFishUnlockCondition& c)
{
    if (c.fish_id > 0)
        return FishName(c.fish_id);
    if (c.fish_class != FISH_CLASS_TYPE::None)
        return Localized(RefFishClassType::FindTextcode(c.fish_class));
    if (c.fish_family != FISH_FAMILY_TYPE::None)
        return Localized(RefFishFamilyType::FindTextcode(c.fish_family));
    if (c.fish_movetype != FISH_MOVEMENT_TYPE::None)
        return Localized(RefFishMovementType::FindTextcode(c.fish_movetype));
    return std::string();
}

} // namespace ExpansionMap
