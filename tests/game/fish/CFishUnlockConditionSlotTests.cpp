// One condition line: the check mark's sprite, size and tint, and its text.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Localization.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SpriteAtlas.h"
#include "engine/ui/Text.h"
#include "game/fish/CFishUnlockConditionSlot.h"
#include "game/tables/RefFishUnlockCondition.h"
#include "game/userdata/UnlockAction.h"
#include "tests/game/fish/FishFixture.h"

namespace ExpansionMap
{
namespace
{
using T = FISH_UNLOCK_CONDITION_TYPE;

// Builds one condition line by hand, with its text on the line itself and the check image two
// levels below, and refreshes it against progress stored in the user's records.
class CFishUnlockConditionSlotTests : public FishTest::FishFixture
{
protected:
    void SetUp() override
    {
        FishFixture::SetUp();
        // The template takes the amount as {0} and the progress as {1}, so 199 of 200 reads "Tap
        // the stone 200 times (199/200)".
        lumar::ui::Localization::Shared().LoadCsv(
            "Key,English\nfish_unlock_criteria22,Tap the stone {0} times ({1}/{0})\n");
        check.name = "IC_Check";
        check.pixelRect = {0.0f, 0.0f, 40.0f, 32.0f};
        // Answers for the one expected name and notes what was asked, so a wrong sprite name gives
        // null and can be seen in asked.
        fakes.sprites.getSprite = [this](std::string_view name) -> const lumar::ui::Sprite*
        {
            asked = std::string(name);
            return name == check.name ? &check : nullptr;
        };
        lumar::GameObject* line = lumar::GameObject::Create("Condition");
        line->AddComponent<lumar::ui::RectTransform>();
        line->AddComponent<lumar::ui::Text>();
        lumar::GameObject* box = lumar::GameObject::Create("CheckBox");
        box->transform().SetParent(&line->transform());
        lumar::GameObject* icon = lumar::GameObject::Create("Icon");
        icon->transform().SetParent(&box->transform());
        icon->AddComponent<lumar::ui::RectTransform>();
        image = &icon->AddComponent<lumar::ui::Image>();
        slot = &line->AddComponent<CFishUnlockConditionSlot>();
        // Called after the children and components are in place, because it looks them up and
        // keeps the pointers.
        slot->Initialize();
        taps.condition_type = T::TOTAL_TAP_COUNT;
        taps.amount = 200;
    }
    // Overwrites the stored value instead of adding to it, so the argument is the exact progress
    // that Refresh will find.
    void StoreTaps(int progress)
    {
        UnlockAction action(taps);
        action.progress = progress;
        Management().unlockProgress.RecordActionOverwrite(action);
    }

    lumar::ui::Sprite check;
    std::string asked;
    lumar::ui::Image* image = nullptr;
    CFishUnlockConditionSlot* slot = nullptr;
    RefFishUnlockCondition taps;
};

TEST_F(CFishUnlockConditionSlotTests, InitialiseFindsTheCheckImageAndItsOwnText)
{
    EXPECT_EQ(slot->spriteUnlockState, image);
    EXPECT_EQ(slot->labelCondition, slot->gameObject().GetComponent<lumar::ui::Text>());
}

TEST_F(CFishUnlockConditionSlotTests, TheCheckIsGreenOnceTheStoredProgressReachesTheAmount)
{
    // Byte values scaled to the 0 to 1 range, alpha included, so the tint is slightly transparent:
    // 175 / 255 is about 0.69.
    const glm::vec4 green = glm::vec4(46, 122, 144, 175) / 255.0f;
    const glm::vec4 white{1.0f};
    struct Case
    {
        int stored; // -1: no record
        glm::vec4 color;
        std::string text;
    };
    // 199 and 200 sit on both sides of the limit. No record reads as 0, and 900 is shown as 200,
    // so the text can't exceed the amount.
    const Case cases[] = {
        {-1, white, "Tap the stone 200 times (0/200)"},
        {199, white, "Tap the stone 200 times (199/200)"},
        {200, green, "Tap the stone 200 times (200/200)"},
        {900, green, "Tap the stone 200 times (200/200)"},
    };
    for (const Case& c : cases)
    {
        // Removes the record of the previous round.
        Management().unlockProgress.actions.clear();
        if (c.stored >= 0)
            StoreTaps(c.stored);
        // Switched off first to prove that Refresh turns rich text on itself.
        slot->labelCondition->richText = false;
        slot->Refresh(taps);
        EXPECT_EQ(image->color, c.color) << c.stored;
        EXPECT_EQ(slot->labelCondition->text, c.text) << c.stored;
        EXPECT_TRUE(slot->labelCondition->richText);
    }
}

TEST_F(CFishUnlockConditionSlotTests, TheCheckSpriteComesFromTheAtlasAtItsNativeSize)
{
    slot->Refresh(taps);
    EXPECT_EQ(asked, "IC_Check");
    EXPECT_EQ(image->sprite(), &check);
    // The size comes from the sprite's 40 by 32 pixel rectangle.
    EXPECT_EQ(image->gameObject().GetComponent<lumar::ui::RectTransform>()->sizeDelta(),
              glm::vec2(40.0f, 32.0f));
}

// Both the atlas and the child objects are optional. Without the atlas the image has no sprite; on
// a bare object both pointers stay null, and Refresh has to get through without using them.
TEST_F(CFishUnlockConditionSlotTests, ALineWithoutItsChildrenOrAtlasStillRefreshes)
{
    fakes.sprites.getSprite = {};
    slot->Refresh(taps);
    EXPECT_EQ(image->sprite(), nullptr);

    lumar::GameObject* bare = lumar::GameObject::Create("Bare");
    auto& lonely = bare->AddComponent<CFishUnlockConditionSlot>();
    lonely.Initialize();
    EXPECT_EQ(lonely.spriteUnlockState, nullptr);
    EXPECT_EQ(lonely.labelCondition, nullptr);
    lonely.Refresh(taps);
}

} // namespace
} // namespace ExpansionMap
