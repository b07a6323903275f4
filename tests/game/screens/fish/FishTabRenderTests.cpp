// Draws the HUD with its menu open on the fish tab on a real GL context (xvfb-run with Mesa), in
// English, Korean and Japanese: the General list with an unlocked and a locked fish, and the Hidden
// page with a target; checks that the labels and the Create buttons are drawn where they belong.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/LocalizedText.h"
#include "engine/ui/SpriteAtlas.h"
#include "engine/ui/Text.h"
#include "game/fish/CFishManager.h"
#include "game/fish/CFishUnlockConditionSlot.h"
#include "game/fish/CFishView.h"
#include "game/screens/fish/CMainFishGeneral.h"
#include "game/screens/fish/CMainFishView.h"
#include "game/ui/hud/CMainDefault.h"
#include "game/ui/hud/CMainUI.h"
#include "game/ui/hud/HudHooks.h"
#include "game/tables/RefFishUnlockCondition.h"
#include "game/userdata/CUser.h"
#include "game/userdata/UnlockAction.h"
#include "tests/game/fish/FishFakes.h"
#include "tests/game/ui/UiRenderFixture.h"
#include "tests/game/userdata/UserDataFixture.h"
#include "tests/support/ScopedPrefs.h"

namespace ExpansionMap
{
namespace
{

// Path from the MAIN_UI object down to the fish tab. It ends in a slash so that child paths can be
// added directly.
constexpr const char* kTab = "Main_Container/Container/Main_Menu/Content_Fish/Content_Fish/";

// Opens the real HUD with the fish tab attached to it. Tests change the player's data first and
// then call ShowTab, so the tab is opened on the data it should show.
class FishTabRender : public testing::UiRenderFixture
{
protected:
    void SetUp() override
    {
        // Loaded first, since creating the player and the HUD needs the tables.
        tables = UserDataTest::LoadTables();
        OpenUi([] { RegisterHudControllers(); });
        user = &lumar::GameObject::Create("User")->AddComponent<CUser>();
        user->Initialize(CUser::Account{});
        user->CreateUser(MAP_CODE::main);
        fishView = &lumar::GameObject::Create("GameManager")->AddComponent<CFishView>();
        // The lambda reads the fishView member when it is called and captures the fixture, so
        // TearDown clears the fakes before the fixture goes.
        fishFakes.fishView.fishView = [this] { return fishView; };
        // The condition lines' checks come from the UI atlas, as in the game.
        fishFakes.sprites.getSprite = [](std::string_view name)
        { return lumar::ui::SpriteRegistry::Shared().GetSprite(name); };
        // The game's camera clears each frame to the sea behind the menu.
        eye = lumar::GameObject::Create("Main Camera");
        eye->SetTag("MainCamera");
        auto& camera = eye->AddComponent<lumar::render::Camera>();
        camera.clearFlags = lumar::render::CameraClearFlags::SolidColor;
        camera.backgroundColor = {0.05f, 0.20f, 0.35f, 1.0f};
        ui->OnCreatedUser();
        // Attach comes after OnCreatedUser, when the player and the HUD are both in place. Without
        // the tab no test here could go on, so a failure stops SetUp.
        ASSERT_TRUE(CMainFishView::Attach());
    }
    void TearDown() override
    {
        // The UI closes first, while the player, the fish view and the tables it shows are still
        // alive. The frame stepped below follows the destroys, and the tables are released last.
        UiRenderFixture::TearDown();
        lumar::GameObject::Destroy(&user->gameObject());
        lumar::GameObject::Destroy(&fishView->gameObject());
        lumar::GameObject::Destroy(eye);
        driver.Step(1);
        fishFakes.Clear();
        tables.reset();
    }

    // The menu open on the fish tab, on the sub-tab `sub`, in `language`; the picture.
    lumar::render::Image ShowTab(const char* language, int sub, const std::string& name)
    {
        lumar::ui::Localization::Shared().SetLanguage(language);
        // Texts made before the language changed are told to update themselves. This matters from
        // the second language on, when the HUD already exists.
        lumar::ui::BroadcastLocalize();
        CMainDefault::OpenMainUI();
        ui->get_component<CMainUI>()->OnChangeMenu(CMainUI::MENUTYPE_MAIN::FISH);
        // Lets the menu open and settle before the view is moved and the picture taken.
        driver.Step(40);
        CMainFishView* view = CMainFishView::Find();
        EXPECT_NE(view, nullptr);
        // Any sub-tab other than kHidden goes to the cell of fish 1001, which brings the General
        // list to a known position.
        if (sub == CMainFishView::kHidden)
            view->MoveToHiddenCell();
        else
            view->MoveToFishCell(*RefFish::Find(1001));
        return Shot(name);
    }
    // Pixels of a box (screen, y up) that differ clearly from its most common colour: drawn glyphs.
    static int InkPixels(const lumar::render::Image& image, const lumar::ui::Rect& box, glm::u8vec4 ink)
    {
        int n = 0;
        for (int y = static_cast<int>(box.min.y); y < static_cast<int>(box.max.y); ++y)
            for (int x = static_cast<int>(box.min.x); x < static_cast<int>(box.max.x); ++x)
            {
                // Widened to signed int before subtracting. In unsigned bytes 10 - 20 would wrap
                // to 246 and a near match would look far off.
                const glm::ivec4 d = glm::ivec4(At(image, x, y)) - glm::ivec4(ink);
                // Each colour channel must be less than 40 away from the ink, and alpha is
                // ignored. For white ink, 216 in all three channels counts and 215 in any one does
                // not, so only the bright core of the glyphs is counted, not their faded edges.
                n += (std::abs(d.r) < 40 && std::abs(d.g) < 40 && std::abs(d.b) < 40) ? 1 : 0;
            }
        return n;
    }

    lumar::testing::ScopedMemoryPrefs prefs;
    std::unique_ptr<CTableManager> tables;
    CUser* user = nullptr;
    CFishView* fishView = nullptr;
    lumar::GameObject* eye = nullptr;
    FishTest::FishFakes fishFakes;
    HudMainScreens mainScreens;
    ScopedServices<IMainScreens> mainScreensGuard{mainScreens};
};

TEST_F(FishTabRender, TheGeneralListDrawsItsLabelsAndCreateButtonsInEachLanguage)
{
    user->userData().unlockManagement.unlockedFishInventory.Add(1001);
    // Twice the current cost, so the unlocked fish can be paid for and its button takes the
    // affordable colour. Fish 1002 is not unlocked and serves as the grey counterpart.
    user->userData().vitality.currentVitality = CFishManager::GetCurrentFishCost() * BigInteger(2);
    const struct
    {
        const char* language;
        const char* file;
        const char* general;
    } cases[] = {{"en", "fish_tab_general_en.png", "Friends"},
                 {"ko", "fish_tab_general_ko.png", "친구"},
                 {"ja", "fish_tab_general_ja.png", "仲間"}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.language);
        const lumar::render::Image image = ShowTab(c.language, CMainFishView::kGeneral, c.file);
        const std::string label = std::string(kTab) + "Fish_Menu/Btn_General/Content/On";
        // The text is checked as a string first, then as drawn pixels below, which tells a wrong
        // translation from a label that is not drawn.
        EXPECT_EQ(ui->get_object(UI_STATE::MAIN_UI)
                      ->transform()
                      .Find(label)
                      ->gameObject()
                      .GetComponent<lumar::ui::Text>()
                      ->text,
                  c.general);
        EXPECT_GT(InkPixels(image, ScreenRect(UI_STATE::MAIN_UI, label.c_str()), {255, 255, 255, 255}), 40)
            << "the label's glyphs";
        CMainFishGeneral& general = *CMainFishView::Find()->contentGeneral;
        lumar::GameObject* unlocked = general.FindCell(1001);
        lumar::GameObject* locked = general.FindCell(1002);
        ASSERT_NE(unlocked, nullptr);
        ASSERT_NE(locked, nullptr);
        auto middle = [&](lumar::GameObject& cell)
        {
            const lumar::ui::Rect r =
                lumar::ui::EnsureRect(cell.transform().Find("Btn_Set/Btn")->gameObject()).CanvasRect();
            // Samples 12 canvas units in from the button's left edge at half height, away from the
            // label in the middle, so the colour read is that of the button and not of a glyph.
            const glm::vec2 p = ui->canvas()->CanvasToScreen({r.min.x + 12.0f, r.center().y});
            return At(image, static_cast<int>(p.x), static_cast<int>(p.y));
        };
        const glm::u8vec4 green = middle(*unlocked);
        EXPECT_LT(green.r, 80);
        EXPECT_GT(green.g, 150) << "the affordable fish's Create button is green";
        const glm::u8vec4 grey = middle(*locked);
        // Grey means nearly equal channels at any brightness: (150, 155, 160) passes both checks,
        // while a green such as (60, 180, 70) misses the first by far.
        EXPECT_NEAR(grey.r, grey.g, 12) << "the locked fish's button is grey, not green";
        EXPECT_NEAR(grey.g, grey.b, 12);
    }
}

// A met condition draws the check mark inside its round box, not a filled square.
TEST_F(FishTabRender, AMetConditionDrawsItsCheckMark)
{
    // Every condition of fish 1002 gets a finished action, with progress equal to the required
    // amount, so whichever slot comes first in the cell shows a met condition. They are stored
    // before the tab is opened.
    for (const RefFishUnlockCondition* condition : RefFishUnlockCondition::FindAll(1002))
    {
        UnlockAction done(*condition);
        done.UpdateProgress(condition->amount);
        user->userData().unlockManagement.unlockProgress.actions.push_back(done);
    }
    const lumar::render::Image image =
        ShowTab("en", CMainFishView::kGeneral, "fish_tab_condition_met_en.png");
    lumar::GameObject* cell = CMainFishView::Find()->contentGeneral->FindCell(1002);
    ASSERT_NE(cell, nullptr);
    const auto slots = cell->GetComponentsInChildren<CFishUnlockConditionSlot>();
    ASSERT_FALSE(slots.empty());
    lumar::ui::Image* check = slots.front()->spriteUnlockState;
    ASSERT_NE(check, nullptr);
    const lumar::ui::Rect r = lumar::ui::EnsureRect(check->gameObject()).CanvasRect();
    // Fractions of the box from its top left.
    auto at = [&](float fx, float fy)
    {
        // fy runs down from the top while canvas y runs up, hence the subtraction. For a box from
        // y 100 to 200, fy 0.7 lands on 130.
        const glm::vec2 p = ui->canvas()->CanvasToScreen(
            {r.min.x + fx * (r.max.x - r.min.x), r.max.y - fy * (r.max.y - r.min.y)});
        return glm::ivec4(At(image, static_cast<int>(p.x), static_cast<int>(p.y)));
    };
    // Two points tell a check mark from a filled square: this one lies on the stroke, where blue
    // must exceed red by more than 30, and the one near the top centre must be light and almost
    // neutral.
    const glm::ivec4 stroke = at(0.42f, 0.7f);
    EXPECT_GT(stroke.b - stroke.r, 30) << "the check's stroke in the complete colour";
    const glm::ivec4 blank = at(0.5f, 0.12f);
    EXPECT_GT(blank.r, 220) << "the cell shows between the strokes";
    EXPECT_NEAR(blank.r, blank.b, 15);
}

TEST_F(FishTabRender, TheHiddenPageDrawsTheTargetInEachLanguage)
{
    // Chosen before the page is opened, so the page has a target to draw in all three languages.
    user->userData().hiddenFish.ChangeHiddenFish(1039);
    for (const char* language : {"en", "ko", "ja"})
    {
        SCOPED_TRACE(language);
        const lumar::render::Image image =
            ShowTab(language, CMainFishView::kHidden, std::string("fish_tab_hidden_") + language + ".png");
        const std::string title = std::string(kTab) + "Content_Hidden/Content/Title/Text";
        EXPECT_GT(InkPixels(image, ScreenRect(UI_STATE::MAIN_UI, title.c_str()), {255, 255, 255, 255}), 40);
        const std::string shuffle = std::string(kTab) + "Content_Hidden/Content/Btn_Shuffle";
        const lumar::ui::Rect r = ScreenRect(UI_STATE::MAIN_UI, shuffle.c_str());
        // Taken 10 pixels inside the left edge at half height, clear of the button's contents.
        // Here the offset is in screen pixels, because ScreenRect has already converted the box.
        const glm::u8vec4 purple = At(image, static_cast<int>(r.min.x + 10), static_cast<int>(r.center().y));
        EXPECT_GT(purple.b, 200) << "the shuffle is offered in purple";
        EXPECT_GT(purple.r, 150);
    }
}

} // namespace
} // namespace ExpansionMap
