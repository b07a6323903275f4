// The condition texts of the fish unlock conditions, in English, with their arguments and progress.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Localization.h"
#include "engine/ui/Text.h"
#include "game/fish/CFishUnlockUtil.h"
#include "game/tables/RefFishUnlockCondition.h"
#include "game/userdata/UnlockAction.h"
#include "tests/game/fish/FishFixture.h"

namespace ExpansionMap
{
namespace
{
using T = FISH_UNLOCK_CONDITION_TYPE;

// Arguments not set here keep their defaults and count as absent. Fish 1038 as the one to unlock
// shows up again in the text for an unknown skill.
RefFishUnlockCondition Row(T type, int amount)
{
    RefFishUnlockCondition row;
    row.unlock_fish_id = 1038;
    row.condition_type = type;
    row.amount = amount;
    return row;
}
RefFishUnlockCondition Fish(T type, int amount, int fishId)
{
    RefFishUnlockCondition row = Row(type, amount);
    row.fish_id = fishId;
    return row;
}
RefFishUnlockCondition Object(T type, int amount, int objectId)
{
    RefFishUnlockCondition row = Row(type, amount);
    row.object_id = objectId;
    return row;
}
// Takes the row by value and returns the changed copy, so it can wrap Fish or Object inside a
// table of cases.
RefFishUnlockCondition OnBooster(RefFishUnlockCondition row, int boosterId)
{
    row.booster_id = boosterId;
    return row;
}

// Texts are compared word for word, so SetUp loads the real localization and fixes the language.
// Progress is either passed straight to the text function or stored through StoreProgress for the
// functions that look it up.
class CFishUnlockUtilTests : public FishTest::FishFixture
{
protected:
    void SetUp() override
    {
        FishFixture::SetUp();
        // A fatal failure in SetUp keeps the test body from running, so a missing text table shows
        // up once here and not as a wrong text in every case.
        ASSERT_TRUE(lumar::ui::Localization::Shared().LoadDefault());
        lumar::ui::Localization::Shared().SetLanguage("en");
    }
    // The action is built from the row itself, so the stored record has the same type and
    // arguments that a later lookup of that row uses. Storing the same row again replaces the
    // value and doesn't add to it.
    void StoreProgress(const RefFishUnlockCondition& row, int progress)
    {
        UnlockAction action(row);
        action.progress = progress;
        Management().unlockProgress.RecordActionOverwrite(action);
    }
};

// The progress of 2 is handed in, so no record has to be stored. It is below the amount in every
// row but the coral planting, whose text shows no progress.
TEST_F(CFishUnlockUtilTests, EveryConditionTypeReadsWithItsArguments)
{
    RefFishUnlockCondition coral = Row(T::UNLOCK_CORAL, 1);
    coral.coral_id = 101;
    RefFishUnlockCondition coralLevel = Row(T::CORAL_LEVEL, 10);
    coralLevel.coral_id = 102;
    RefFishUnlockCondition mammals = Row(T::FISH_COUNT, 6);
    mammals.fish_class = FISH_CLASS_TYPE::Mammal;
    RefFishUnlockCondition flyers = Row(T::TAKE_FISH_PHOTO, 3);
    flyers.fish_movetype = FISH_MOVEMENT_TYPE::Land_Fly_Surface;
    // The text names the first duo fish before the second, so swapping the two ids would change
    // the expected line.
    RefFishUnlockCondition duo = Row(T::TAKE_DUO_FISH_PHOTO, 3);
    duo.duo_fish_id_01 = 1036;
    duo.duo_fish_id_02 = 1031;
    RefFishUnlockCondition skillUse = Row(T::SKILL_USE, 3);
    skillUse.skill_id = 1;
    RefFishUnlockCondition skillLevel = Row(T::SKILL_LEVEL, 5);
    skillLevel.skill_id = 2;

    struct Case
    {
        RefFishUnlockCondition row;
        std::string text;
    };
    // Object ids here come from three sources: 1 is the stone, 101 and 102 are corals, and the
    // 200s are photo objects. The booster rows add the booster's name in front of the target.
    const Case cases[] = {
        {coral, "Plant Sea Fan"},
        {coralLevel, "Raise Brain Coral to level 10 (2/10)"},
        {Row(T::ICEBERG_LEVEL, 300), "Raise the stone to level 300 (2/300)"},
        {mammals, "Friends to own: Mammals (2/6)"},
        {Row(T::TOTAL_FISH_COUNT, 12), "Own 12 friends (2/12)"},
        {Fish(T::TOTAL_NORMAL_FISH_COUNT, 4, 1001), "Friends to buy with vitality: Pebble Penguin (2/4)"},
        {Object(T::TAKE_OBJECT_PHOTO, 3, 1), "Photograph: Lumen Stone (2/3)"},
        {Object(T::SHARE_OBJECT_PHOTO, 5, 201), "Share a photo: Glacier Arch (2/5)"},
        {Object(T::TAKE_OBJECT_VIDEO, 5, 101), "Record a video: Sea Fan (2/5)"},
        {Object(T::SHARE_OBJECT_VIDEO, 5, 203), "Record a video: Whale Bones (2/5)"},
        {Fish(T::TAKE_FISH_PHOTO, 10, 1003), "Photograph: Lantern Minnow (2/10)"},
        {flyers, "Photograph: Walks, flies and floats (2/3)"},
        {duo, "Photograph Arch Whale with Spiral Narwhal (2/3)"},
        {Fish(T::SHARE_FISH_PHOTO, 3, 1001), "Share a photo: Pebble Penguin (2/3)"},
        {Fish(T::TAKE_FISH_VIDEO, 3, 1001), "Record a video: Pebble Penguin (2/3)"},
        {Fish(T::SHARE_FISH_VIDEO, 3, 1001), "Share a video: Pebble Penguin (2/3)"},
        {OnBooster(Fish(T::TAKE_FISH_PHOTO_ON_BOOSTER, 3, 1008), 1),
         "Photograph during Warm Tide: Moon Jelly (2/3)"},
        {OnBooster(Fish(T::SHARE_FISH_PHOTO_ON_BOOSTER, 3, 1008), 2),
         "Share a photo during Gentle Current: Moon Jelly (2/3)"},
        {OnBooster(Object(T::TAKE_OBJECT_PHOTO_ON_BOOSTER, 4, 202), 3),
         "Photograph during Snow Swirl: Old Lighthouse (2/4)"},
        {OnBooster(Object(T::SHARE_OBJECT_PHOTO_ON_BOOSTER, 4, 1), 4),
         "Share a photo during Great Tide: Lumen Stone (2/4)"},
        {OnBooster(Fish(T::TAKE_FISH_VIDEO_ON_BOOSTER, 3, 1020), 1),
         "Record during Warm Tide: Pup Dogfish (2/3)"},
        {OnBooster(Fish(T::SHARE_FISH_VIDEO_ON_BOOSTER, 3, 1020), 1),
         "Share a video during Warm Tide: Pup Dogfish (2/3)"},
        {OnBooster(Object(T::TAKE_OBJECT_VIDEO_ON_BOOSTER, 3, 102), 1),
         "Record during Warm Tide: Brain Coral (2/3)"},
        {OnBooster(Object(T::SHARE_OBJECT_VIDEO_ON_BOOSTER, 3, 102), 1),
         "Share a video during Warm Tide: Brain Coral (2/3)"},
        {Row(T::COMPLETE_ACHIEVEMENT_COUNT, 5), "Complete 5 goals (2/5)"},
        {Row(T::COMPLETE_QUEST_COUNT, 5), "Finish 5 quests (2/5)"},
        {Fish(T::COLLECT_FISH_BUBBLE, 20, 1020), "Collect hearts: Pup Dogfish (2/20)"},
        {Row(T::COLLECT_TOTAL_BUBBLE, 100), "Collect 100 hearts (2/100)"},
        {skillUse, "Use Tide Hands (2/3)"},
        {skillLevel, "Raise Bloom Song to level 5 (2/5)"},
        {Row(T::PLAY_IDLE_TIME, 60), "Rest for 60 minutes (2/60)"},
        {Row(T::RUN_APP_BY_ALARAM, 3), "Come back from a reminder (2/3)"},
        {Row(T::TOTAL_TAP_COUNT, 200), "Tap the stone 200 times (2/200)"},
        {Row(T::SOCIAL_FRIEND_COUNT, 5), "Have 5 friends online (2/5)"},
    };
    // The type name goes into the failure message because a wrong text alone may not tell which
    // row produced it; several types share nearly the same wording.
    for (const Case& c : cases)
        EXPECT_EQ(CFishUnlockUtil::GetConditionTextWithProgress(c.row, 2), c.text)
            << EnumName(c.row.condition_type);
}

// There are two kinds of result. A type the function doesn't handle gives a red line with its
// name, or its number when the value is outside the enum, as with 99. Four booster types without a
// fish or object in their name give an empty string.
TEST_F(CFishUnlockUtilTests, TypesWithoutATextShowNoUsableText)
{
    struct Case
    {
        T type;
        std::string text;
    };
    const Case cases[] = {
        {T::NONE, "<color=red>Invalid condition type : NONE</color>"},
        {T::ACHIEVEMENT_REWARD_COUNT, "<color=red>Invalid condition type : ACHIEVEMENT_REWARD_COUNT</color>"},
        {static_cast<T>(99), "<color=red>Invalid condition type : 99</color>"},
        {T::TAKE_PHOTO_ON_BOOSTER, ""},
        {T::SHARE_PHOTO_ON_BOOSTER, ""},
        {T::TAKE_VIDEO_ON_BOOSTER, ""},
        {T::SHARE_VIDEO_ON_BOOSTER, ""},
    };
    // A booster id is set on these rows, so the empty texts are not explained by a missing
    // booster. The failure message prints the number because 99 has no name to print.
    for (const Case& c : cases)
        EXPECT_EQ(CFishUnlockUtil::GetConditionTextWithProgress(OnBooster(Row(c.type, 3), 1), 1), c.text)
            << static_cast<int>(c.type);
}

// The red line replaces the whole text: the amounts of 10 and 3 don't appear, and no progress is
// added after it.
TEST_F(CFishUnlockUtilTests, AMissingCoralOrSkillIsNamedInRed)
{
    RefFishUnlockCondition coral = Row(T::CORAL_LEVEL, 10);
    coral.coral_id = 999;
    EXPECT_EQ(CFishUnlockUtil::GetConditionText(coral), "<color=red>INVALID CORAL ID : 999</color>");
    // Both skill types end in the same line, which also names the fish to unlock so that the
    // faulty table row can be found.
    for (T type : {T::SKILL_USE, T::SKILL_LEVEL})
    {
        RefFishUnlockCondition skill = Row(type, 3);
        skill.skill_id = 77;
        EXPECT_EQ(CFishUnlockUtil::GetConditionText(skill),
                  "<color=red>INVALID SKILL ID!! unlock fish : 1038,  skill : 77</color>");
    }
}

// A missing record and a stored 0 both show as 0, and anything above the amount is cut to it: 5000
// stored taps against an amount of 200 show as 200/200.
TEST_F(CFishUnlockUtilTests, ProgressIsTheStoredValueCappedAtTheAmount)
{
    const RefFishUnlockCondition taps = Row(T::TOTAL_TAP_COUNT, 200);
    struct Case
    {
        // The -1 is a mark for this test only and is never stored.
        int stored; // -1: no record
        int shown;
    };
    for (const Case c : {Case{-1, 0}, Case{0, 0}, Case{150, 150}, Case{200, 200}, Case{5000, 200}})
    {
        // Records outlive a pass of the loop, so they are cleared first; the case without a record
        // depends on it.
        Management().unlockProgress.actions.clear();
        if (c.stored >= 0)
            StoreProgress(taps, c.stored);
        EXPECT_EQ(CFishUnlockUtil::GetProgress(taps), c.shown) << c.stored;
        // The text without a given progress must show the same capped number that GetProgress
        // returns.
        EXPECT_EQ(CFishUnlockUtil::GetConditionText(taps),
                  "Tap the stone 200 times (" + std::to_string(c.shown) + "/200)")
            << c.stored;
    }
}

// A record belongs to its condition type together with its arguments. Seven photos of fish 1001
// don't count for 1003, although type and amount are equal, and storing 4 for 1003 then makes a
// record of its own.
TEST_F(CFishUnlockUtilTests, ProgressIsTheRecordOfThatConditionsIdentity)
{
    const RefFishUnlockCondition lanternPhotos = Fish(T::TAKE_FISH_PHOTO, 10, 1003);
    StoreProgress(Fish(T::TAKE_FISH_PHOTO, 10, 1001), 7);
    EXPECT_EQ(CFishUnlockUtil::GetProgress(lanternPhotos), 0) << "another fish's photos";
    StoreProgress(lanternPhotos, 4);
    EXPECT_EQ(CFishUnlockUtil::GetProgress(lanternPhotos), 4);
}

// The result is a text key and not yet a translated name. Id 0 and an id found in none of the
// three sources, such as 999, give an empty key.
TEST_F(CFishUnlockUtilTests, ObjectNamesAreTheStoneThenACoralThenAPhotoObject)
{
    struct Case
    {
        int objectId;
        std::string key;
    };
    for (const Case& c : {Case{1, "stone_name"}, Case{101, "coral_name_sea_fan"},
                          Case{203, "photo_object_whale_bones"}, Case{0, ""}, Case{999, ""}})
        EXPECT_EQ(CFishUnlockUtil::GetObjectNameTextCode(c.objectId), c.key) << c.objectId;
}

// The fields are set from the weakest to the strongest and none is cleared, so each new result
// shows that the field just set wins over those before it. With all four set, only the fish name
// is left.
TEST_F(CFishUnlockUtilTests, TheFishTargetIsTheFishThenItsClassFamilyAndMovement)
{
    RefFishUnlockCondition row = Row(T::FISH_COUNT, 1);
    row.fish_movetype = FISH_MOVEMENT_TYPE::Ocean;
    EXPECT_EQ(CFishUnlockUtil::GetTargetNameAboutFish(row), "Swims in the sea");
    row.fish_family = FISH_FAMILY_TYPE::Prawn;
    EXPECT_EQ(CFishUnlockUtil::GetTargetNameAboutFish(row), "Prawns");
    row.fish_class = FISH_CLASS_TYPE::Bird;
    EXPECT_EQ(CFishUnlockUtil::GetTargetNameAboutFish(row), "Birds");
    row.fish_id = 1001;
    EXPECT_EQ(CFishUnlockUtil::GetTargetNameAboutFish(row), "Pebble Penguin");
    // With no target field set the name is empty, not an error line.
    EXPECT_EQ(CFishUnlockUtil::GetTargetNameAboutFish(Row(T::FISH_COUNT, 1)), "");
}

TEST_F(CFishUnlockUtilTests, LabelsGetRichTextAndTheEventFishText)
{
    lumar::GameObject* object = lumar::GameObject::Create("Label");
    auto& label = object->AddComponent<lumar::ui::Text>();
    // Switched off first, so the expectation below shows that the refresh turns it on. Otherwise
    // the color tags would appear as plain characters.
    label.richText = false;
    RefFishUnlockCondition coral = Row(T::CORAL_LEVEL, 10);
    coral.coral_id = 999;
    CFishUnlockUtil::RefreshConditionText(label, coral);
    EXPECT_TRUE(label.richText) << "the red lines are rich text";
    EXPECT_EQ(label.text, "<color=red>INVALID CORAL ID : 999</color>");

    // An inactive label shows that the event text also activates its object.
    object->SetActive(false);
    CFishUnlockUtil::RefreshEventFishText(label);
    EXPECT_TRUE(object->activeSelf());
    EXPECT_EQ(label.text, "Comes with a special offer");
}

} // namespace
} // namespace ExpansionMap
