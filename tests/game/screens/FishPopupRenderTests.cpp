// Draws the pearl payment confirmation and the fish popups on a real GL context (xvfb-run with Mesa)
// in English, Korean and Japanese, and checks that their texts and pictures are drawn.
#include <gtest/gtest.h>

#include "tests/game/ui/UiRenderFixture.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/PngFile.h"
#include "engine/ui/LocalizedText.h"
#include "game/protocol/Messages.h"
#include "game/screens/CPopupAddFishTank.h"
#include "game/screens/CPopupCashCommon.h"
#include "game/screens/CPopupNewFishFriend.h"
#include "game/screens/CPopupSendFish.h"
#include "game/screens/ScreenControllers.h"
#include "game/tables/RefFish.h"
#include "game/tables/RefItem.h"
#include "game/ui/CAtlasManager.h"
#include "game/userdata/CUser.h"
#include "game/userdata/FishTank.h"

namespace ExpansionMap
{
namespace
{

using S = UI_STATE;

// Each test opens one popup, takes a picture with Shot and counts the pixels of a wanted colour
// inside the box of one object. The wording itself is not read here, so a text in the wrong
// language but with enough ink would still pass.
class FishPopupRender : public testing::UiRenderFixture
{
protected:
    void SetUp() override
    {
        // This is a static value that outlives the test, so TearDown has to put 0.15 back. At zero
        // the popup has no opening animation that a picture could catch halfway.
        CUIManager::popupTweenSeconds = 0.0f;
        OpenUi(&RegisterScreenControllers);
        atlas = &lumar::GameObject::Create("AtlasManager")->AddComponent<CAtlasManager>();
        ASSERT_TRUE(atlas->AddAtlas("Sprites/ui_atlas"));
        user = &lumar::GameObject::Create("User")->AddComponent<CUser>();
        user->Initialize(CUser::Account{});
        // 12345 pearls are more than the tank's price of 1200, so the add-tank popup is drawn for
        // a user who can pay.
        user->account().UpdateCash(12345);
        tank.idx = 2;
        tank.price = 1200;
        fish.idx = 1001;
        fish.icon = "IC_Fish_pebble_penguin";
        fish.textcode_name = "fish_name_pebble_penguin";
        fishTank.refTankId = 2;
    }
    void TearDown() override
    {
        // Runs after each test of this fixture, including those that never open the confirmation.
        CPopupCashCommon::Reset();
        lumar::GameObject::Destroy(&user->gameObject());
        lumar::GameObject::Destroy(&atlas->gameObject());
        UiRenderFixture::TearDown();
        CUIManager::popupTweenSeconds = 0.15f;
    }
    void Language(const std::string& language)
    {
        // The language is set first and then broadcast, so that texts already on the canvas follow
        // it too.
        lumar::ui::Localization::Shared().SetLanguage(language);
        lumar::ui::BroadcastLocalize();
    }
    // Pixels in the box of `path` that pass `test`.
    int Count(const lumar::render::Image& image, S state, const char* path, bool (*test)(glm::u8vec4)) const
    {
        // The corners are cut down to whole pixels and the far edge is left out: a box from 10.6
        // to 20.9 scans pixels 10 to 19. An empty box gives 0.
        const lumar::ui::Rect box = ScreenRect(state, path);
        int n = 0;
        for (int y = static_cast<int>(box.min.y); y < static_cast<int>(box.max.y); ++y)
            for (int x = static_cast<int>(box.min.x); x < static_cast<int>(box.max.x); ++x)
                n += test(At(image, x, y)) ? 1 : 0;
        return n;
    }
    static bool Light(glm::u8vec4 p) { return p.r > 215 && p.g > 215 && p.b > 215; }
    // The channels are added as int, so the sum cannot wrap at 255. A grey of 99 gives 297 and
    // passes, while 100 gives 300 and fails.
    static bool Dark(glm::u8vec4 p) { return p.r + p.g + p.b < 300; }
    // The limit on blue keeps white out, so no pixel counts as both Yellow and Light.
    static bool Yellow(glm::u8vec4 p) { return p.r > 200 && p.g > 170 && p.b < 160; }

    CAtlasManager* atlas = nullptr;
    CUser* user = nullptr;
    RefItem tank;
    RefFish fish;
    FishTank fishTank;
};

class FishPopupRenderInLanguage : public FishPopupRender, public ::testing::WithParamInterface<const char*>
{
};

TEST_P(FishPopupRenderInLanguage, TheAddTankPopupDrawsItsTitlePearlsPriceAndText)
{
    Language(GetParam());
    CPopupAddFishTank::Show(tank);
    // The language is part of the picture's name, so the three runs do not overwrite each other's
    // files.
    lumar::render::Image image = Shot(std::string("add_tank_") + GetParam() + ".png");
    // The limits are low floors and not exact counts, because the glyphs differ from one language
    // to the next.
    EXPECT_GT(Count(image, S::POPUP_ADD_FISH_TANK, "Title", Light), 150);
    EXPECT_GT(Count(image, S::POPUP_ADD_FISH_TANK, "Container_Cost/Cost_Pearl/Text", Dark), 60);
    EXPECT_GT(Count(image, S::POPUP_ADD_FISH_TANK, "Text", Dark), 200);
    EXPECT_GT(Count(image, S::POPUP_ADD_FISH_TANK, "Btn_Set/Btn_TwoBtn/Btn_01/Text_Icon", Light), 40);
    EXPECT_GT(Count(image, S::POPUP_ADD_FISH_TANK, "Btn_Set/Btn_TwoBtn/Btn_00/Text", Light), 40);
}

TEST_P(FishPopupRenderInLanguage, TheSendFishPopupDrawsTheFishTheNumberAndItsButtons)
{
    Language(GetParam());
    CPopupSendFish::Show(GAME_MESSAGE::REQUEST_FISH_TO_TANK, fish, fishTank, 4);
    lumar::render::Image image = Shot(std::string("send_fish_") + GetParam() + ".png");
    EXPECT_GT(Count(image, S::POPUP_SEND_FISH, "Title", Light), 150);
    // The number starts at 1, so the floor has to suit a single thin digit.
    EXPECT_GT(Count(image, S::POPUP_SEND_FISH, "Text_Number", Dark), 40);
    // The fish icon is drawn over the light-blue box: it has dark outline pixels.
    EXPECT_GT(Count(image, S::POPUP_SEND_FISH, "Icon", Dark), 40);
    EXPECT_GT(Count(image, S::POPUP_SEND_FISH, "Btn_Set/Btn_TwoBtn/Btn_00/Text", Light), 40);
}

TEST_P(FishPopupRenderInLanguage, ThePearlConfirmationDrawsTheCost)
{
    Language(GetParam());
    CPopupCashCommon::Show(Protocol::CashPaymentReq(7, 2, 1200, "s", 0), 1200, nullptr);
    lumar::render::Image image = Shot(std::string("pearl_confirmation_") + GetParam() + ".png");
    EXPECT_GT(Count(image, S::POPUP_DIALOG_COMMON, "Title_BG/Title", Light), 150);
    EXPECT_GT(Count(image, S::POPUP_DIALOG_COMMON, "Text", Dark), 150);
}

TEST_P(FishPopupRenderInLanguage, TheNewFriendCaptionDrawsInBothLayouts)
{
    Language(GetParam());
    CPopupNewFishFriend::Show(fish);
    lumar::render::Image portrait = Shot(std::string("new_friend_portrait_") + GetParam() + ".png");
    EXPECT_GT(Count(portrait, S::POPUP_NEW_FISH_FRIEND, "NF_Port/Title", Yellow), 100);
    EXPECT_GT(Count(portrait, S::POPUP_NEW_FISH_FRIEND, "NF_Port/Text_Fish/Text", Light), 100);
    // Turns the caption that is already open, without a second Show.
    CPopupNewFishFriend::SetLandscape();
    lumar::render::Image landscape = Shot(std::string("new_friend_landscape_") + GetParam() + ".png");
    // Exactly zero is wanted: the upright title must be gone, and no yellow of the landscape
    // layout may fall inside its old box.
    EXPECT_EQ(Count(landscape, S::POPUP_NEW_FISH_FRIEND, "NF_Port/Title", Yellow), 0);
    EXPECT_GT(Count(landscape, S::POPUP_NEW_FISH_FRIEND, "NF_Land/Title", Yellow), 100);
    EXPECT_GT(Count(landscape, S::POPUP_NEW_FISH_FRIEND, "NF_Land/Text_Fish/Text", Light), 100);
}

// The four tests run once for each language, which makes twelve runs.
INSTANTIATE_TEST_SUITE_P(Languages, FishPopupRenderInLanguage, ::testing::Values("en", "ko", "ja"));

} // namespace
} // namespace ExpansionMap
