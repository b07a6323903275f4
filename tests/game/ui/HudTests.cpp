// The HUD screens on the game's canvas (headless): texts, the menu switch, and the toasts.
#include "tests/game/ui/UiFrameworkFixture.h"
#include "tests/game/userdata/UserDataFixture.h"

#include <algorithm>
#include <any>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SpriteAtlas.h"
#include "game/base/NumberUtil.h"
#include "game/economy/Coral.h"
#include "game/frame/ClientVersion.h"
#include "game/progression/CCoralManager.h"
#include "game/progression/CStoneManager.h"
#include "game/tables/RefClientVersion.h"
#include "game/tables/CTableManager.h"
#include "game/tables/RefFish.h"
#include "game/ui/hud/CMainDefault.h"
#include "game/ui/hud/CMainNextFishNotiSlot.h"
#include "game/ui/hud/CMainTop.h"
#include "game/ui/hud/CMainUI.h"
#include "game/ui/hud/CNotificationPool.h"
#include "game/ui/hud/ComingSoon.h"
#include "game/ui/hud/HudHooks.h"
#include "game/userdata/ServerTime.h"
#include "game/userdata/UnlockedFishInventory.h"

namespace ExpansionMap
{
namespace
{

using BASE = CMainUI::MENUTYPE_BASE;
constexpr const char* kGainText = "Main_Container/Container_Cost/Menu_Cost/Cost_Heart/Text/Text_Plus";
constexpr const char* kTotalText = "Main_Container/Container_Cost/Menu_Cost/Cost_Heart/Text";
constexpr const char* kCostBar = "Main_Container/Container_Cost/Menu_Cost";

// Base of the HUD cases. The base fixture calls BeforeCreate ahead of building the UI, and a test
// then calls StartPlay to fill the player's records and hand them over. Until StartPlay has run,
// hud is null.
class HudTest : public testing::UiFrameworkTest
{
public:
    void BeforeCreate() override
    {
        // With no tween a popup opens and closes without frames being stepped for it.
        CUIManager::popupTweenSeconds = 0.0f;
        RegisterHudControllers();
        mainScreensGuard.emplace(mainScreens);
    }

    void TearDown() override
    {
        // The guard is dropped while the screens it registered still exist. The test clock and the
        // tween time are static, so both are put back for the tests that follow; resetting the
        // clock is harmless when no test pinned it.
        mainScreensGuard.reset();
        ServerTime::SetTestTime(std::nullopt);
        UiFrameworkTest::TearDown();
        CUIManager::popupTweenSeconds = 0.15f;
    }

    // A player with a stone worth 7 per tap and two corals worth 250 and 50 a second, then the
    // registry's hand-over after the intro.
    void StartPlay(std::int64_t vitality = 12345)
    {
        MakeUser();
        user->userData().vitality.currentVitality = BigInteger(vitality);
        user->userData().stone.growth.vitality = BigInteger(std::int64_t{7});
        for (std::int64_t value : {250, 50})
        {
            Coral coral;
            coral.growth->vitality = BigInteger(value);
            user->userData().corals.push_back(coral);
        }
        // The records must be complete before this call, since it makes the HUD show them. The
        // frame after it lets the screens settle before a test reads them.
        ui->OnCreatedUser();
        driver.Step(1);
        hud = ui->get_component<CMainUI>();
        ASSERT_NE(hud, nullptr);
    }

    float Width(UI_STATE state, const char* path) const
    {
        return lumar::ui::EnsureRect(*Child(state, path)).sizeDelta().x;
    }

    CMainUI* hud = nullptr;
    // The HUD's own answers to the registry, as the game has them.
    HudMainScreens mainScreens;
    // Held in an optional so that registration can begin in BeforeCreate and end at a chosen point
    // of TearDown, not with the fixture's own lifetime.
    std::optional<ScopedServices<IMainScreens>> mainScreensGuard;
};

TEST_F(HudTest, AfterTheHandOverTheCostBarShowsTheRecordsValues)
{
    // The bar combines several records: the total is the given 12345, the tap value is the stone's
    // 7, and the value per second is the sum of the corals, 250 + 50 = 300. With no fish the
    // counter reads 0/0.
    StartPlay();
    EXPECT_TRUE(Active(UI_STATE::MAIN_UI, kCostBar));
    EXPECT_EQ(TextOf(UI_STATE::MAIN_UI, kTotalText),
              NumberUtil::StringTrans(BigInteger(std::int64_t{12345}), 3));
    EXPECT_EQ(
        TextOf(
            UI_STATE::MAIN_UI,
            "Main_Container/Container_Cost/Menu_Cost/Container_Cost/Cost_Set/Cost_Heart_Tab/Icon_Set/Text"),
        NumberUtil::StringTrans(BigInteger(std::int64_t{7}), 3));
    EXPECT_EQ(
        TextOf(
            UI_STATE::MAIN_UI,
            "Main_Container/Container_Cost/Menu_Cost/Container_Cost/Cost_Set/Cost_Heart_Sec/Icon_Set/Text"),
        NumberUtil::StringTrans(BigInteger(std::int64_t{300}), 3));
    EXPECT_EQ(TextOf(UI_STATE::MAIN_UI,
                     "Main_Container/Container_Cost/Menu_Cost/Container_Cost/Cost_Fish/Icon_Set/Text"),
              "0/0");
}

TEST_F(HudTest, ACoralPaymentRefreshesTheTotalAndAStoneLevelUpTheTapValue)
{
    StartPlay(100);
    // The test writes the new total itself, 100 + 300 = 400, because the refresh redraws from the
    // record. The amount passed along is the gain, not the total.
    user->userData().vitality.currentVitality = BigInteger(std::int64_t{400});
    RefreshHudAfterCoralPayment(BigInteger(std::int64_t{300}));
    EXPECT_EQ(TextOf(UI_STATE::MAIN_UI, kTotalText),
              NumberUtil::StringTrans(BigInteger(std::int64_t{400}), 3));

    // Raising the stone's value from 7 to 9 changes nothing on screen until the refresh below
    // runs.
    user->userData().stone.growth.vitality = BigInteger(std::int64_t{9});
    RefreshHudAfterStoneLevelup();
    EXPECT_EQ(
        TextOf(
            UI_STATE::MAIN_UI,
            "Main_Container/Container_Cost/Menu_Cost/Container_Cost/Cost_Set/Cost_Heart_Tab/Icon_Set/Text"),
        NumberUtil::StringTrans(BigInteger(std::int64_t{9}), 3));
}

TEST_F(HudTest, ATapRefreshesTheTotalAndRegisteringTwiceKeepsOneHud)
{
    // BeforeCreate has already registered once, so these calls make three. StartPlay must still
    // find one working HUD, and the total must follow the record from 10 to 10 + 7 = 17.
    RegisterHudControllers();
    RegisterHudControllers();
    StartPlay(10);
    user->userData().vitality.currentVitality = BigInteger(std::int64_t{17});
    RefreshHudAfterStoneTap();
    EXPECT_EQ(TextOf(UI_STATE::MAIN_UI, kTotalText),
              NumberUtil::StringTrans(BigInteger(std::int64_t{17}), 3));
}

// One gain of vitality and what the cost bar should make of it: whether the plus text shows, and
// the fixed padding that the background then gets.
struct GainCase
{
    const char* name;
    bool menuOpen;
    std::int64_t amount;
    bool shown;
    float padding; // beyond the two text widths
};

class HudGain : public HudTest, public ::testing::WithParamInterface<GainCase>
{
};

TEST_P(HudGain, ShowsThePlusTextOnlyWhileTheMenuIsOpenAndSizesTheBackground)
{
    const GainCase& c = GetParam();
    StartPlay();
    // StartPlay leaves the menu closed, so a case that wants it open asks for it here, before the
    // gain arrives.
    if (c.menuOpen)
        ui->get_component<CMainDefault>()->Show_MainUI();
    hud->OnEffect_VitalityGet(BigInteger(c.amount));
    driver.Step(1);
    EXPECT_EQ(Active(UI_STATE::MAIN_UI, kGainText), c.shown);
    EXPECT_EQ(TextOf(UI_STATE::MAIN_UI, kGainText),
              c.shown ? "+ " + NumberUtil::StringTrans(BigInteger(c.amount), 3) : std::string());
    // A hidden plus text adds no width, so the background has to shrink back to the total and the
    // smaller padding.
    const float gainWidth = c.shown ? hud->text_vitality_get->preferredWidth() : 0.0f;
    // Without this check a text that was never measured would have width 0 on both sides and the
    // comparison below would still pass.
    EXPECT_GT(hud->text_vitality_total->preferredWidth(), 0.0f);
    // Expected width is the base size, the total's width, the gain's width and the padding: 20
    // with a plus text, 10 without.
    EXPECT_FLOAT_EQ(Width(UI_STATE::MAIN_UI, "Main_Container/Container_Cost/Menu_Cost/Cost_Heart"),
                    hud->size_bg_vitality_get + hud->text_vitality_total->preferredWidth() + gainWidth +
                        c.padding);
}

// The plus text needs both an open menu and an amount above zero. The second case takes away the
// menu and the third the amount.
INSTANTIATE_TEST_SUITE_P(Cases, HudGain,
                         ::testing::Values(GainCase{"OpenPositive", true, 1500, true, 20.0f},
                                           GainCase{"ClosedPositive", false, 1500, false, 10.0f},
                                           GainCase{"OpenZero", true, 0, false, 10.0f}),
                         [](const auto& param) { return std::string(param.param.name); });

// Which tab field a menu change should write for each current menu. The tabs are given as plain
// integers, where -1 is NONE and so means untouched.
struct ParentCase
{
    const char* name;
    BASE base;
    int mainTab;
    int socialTab;
};

class HudMenuParent : public HudTest, public ::testing::WithParamInterface<ParentCase>
{
};

TEST_P(HudMenuParent, StoresTheTabUnderTheCurrentMenu)
{
    const ParentCase& c = GetParam();
    StartPlay();
    hud->cur_base_type = c.base;
    // Both tabs start at NONE, so the one that was written stands out and a write to the wrong one
    // shows as well.
    hud->cur_main_type = CMainUI::MENUTYPE_MAIN::NONE;
    hud->cur_social_type = CMainUI::MENUTYPE_SOCIAL::NONE;
    hud->OnChangeMenu_Parent(1);
    EXPECT_EQ(static_cast<int>(hud->cur_main_type), c.mainTab);
    EXPECT_EQ(static_cast<int>(hud->cur_social_type), c.socialTab);
}

// With no menu chosen the tab is stored on the social side, the same as when the social menu is
// current.
INSTANTIATE_TEST_SUITE_P(Cases, HudMenuParent,
                         ::testing::Values(ParentCase{"NoneGoesToSocial", BASE::NONE, -1, 1},
                                           ParentCase{"Main", BASE::MAIN, 1, -1},
                                           ParentCase{"Social", BASE::SOCIAL, -1, 1}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(HudTest, TheMenuButtonOpensTheMenuAndACloseButtonClosesIt)
{
    StartPlay();
    // One press has to reach three screens: the main UI opens, the top menu opens, and the default
    // screen's own bar closes.
    Click(UI_STATE::MAIN_DEFAULT, "Bottom_Menu/Bottom_Menu/Btn_Menu");
    EXPECT_TRUE(hud->is_on());
    EXPECT_TRUE(mainScreens.IsMainMenuOpen());
    EXPECT_EQ(hud->cur_base_type, BASE::MAIN);
    EXPECT_TRUE(hud->animator_main->GetBool("IsOpen"));
    EXPECT_TRUE(ui->get_component<CMainTop>()->isOpen());
    // The default bar is the opposite of the menu: its IsOpen flag is false while the menu is open
    // and true again once it closes.
    EXPECT_FALSE(ui->get_component<CMainDefault>()->animator->GetBool("IsOpen"));
    EXPECT_TRUE(Active(UI_STATE::MAIN_UI, "Main_Container/Container/Main_Menu"));
    EXPECT_FALSE(Active(UI_STATE::MAIN_UI, "Main_Container/Container/Social_Menu"));

    driver.Step(30); // the menu slides up
    Click(UI_STATE::MAIN_UI, "Main_Container/Container/Bottom_Menu/Bottom_Main/Btn_Close");
    EXPECT_FALSE(hud->is_on());
    EXPECT_FALSE(ui->get_component<CMainTop>()->isOpen());
    EXPECT_TRUE(ui->get_component<CMainDefault>()->animator->GetBool("IsOpen"));
}

// The closed top menu folds its mail, goal and option buttons away but keeps the view button (and
// its reset button) on the default screen, where the camera is turned.
TEST_F(HudTest, TheClosedTopMenuKeepsTheViewButton)
{
    StartPlay();
    // The message makes the view button appear; the menu's state alone is not relied on for that.
    user->HandleMessage(GAME_MESSAGE::BTN_VIEW_ACTIVE, MakeGameMessageArgs(true));
    CMainDefault* bar = ui->get_component<CMainDefault>();
    lumar::Transform& menu = *ui->get_object(UI_STATE::MAIN_TOP)->transform().Find("Top_Menu/Menu");
    // Multiplies the horizontal scale by the active flag taken as 0 or 1. A button that is
    // switched off and one folded to nothing both measure 0, so the test does not care which way
    // is used.
    const auto shownWidth = [&](const char* path)
    { return menu.Find(path)->lossyScale().x * menu.Find(path)->gameObject().activeInHierarchy(); };
    bar->Show_MainUI();
    // Thirty frames let the fold animation run out. The limits of 0.5 and 0.01 leave room for a
    // scale that ends slightly off 1 or 0.
    driver.Step(30);
    for (const char* path : {"Btn_View", "Btn_View/Btn_View_Reset", "Btn_Mail", "Btn_Option"})
        EXPECT_GT(shownWidth(path), 0.5f) << path << " with the menu open";
    bar->Show_Default();
    driver.Step(30);
    for (const char* path : {"Btn_View", "Btn_View/Btn_View_Reset"})
        EXPECT_GT(shownWidth(path), 0.5f) << path << " on the default screen";
    for (const char* path : {"Btn_Mail", "Btn_Achievement", "Btn_Option"})
        EXPECT_LT(shownWidth(path), 0.01f) << path << " folds away";
}

TEST_F(HudTest, TheBackKeyClosesAnOpenMenu)
{
    StartPlay();
    ui->get_component<CMainDefault>()->Show_MainUI();
    ASSERT_TRUE(hud->is_on());
    // The back key has to give the same end state as the close button: menu off, default bar open.
    PressBack();
    EXPECT_FALSE(hud->is_on());
    EXPECT_TRUE(ui->get_component<CMainDefault>()->animator->GetBool("IsOpen"));
}

TEST_F(HudTest, ATabButtonSwitchesTheMainMenusView)
{
    StartPlay();
    Click(UI_STATE::MAIN_DEFAULT, "Bottom_Menu/Bottom_Menu/Btn_Menu");
    // The menu must have finished moving, or the click would aim at a tab that is still on its
    // way.
    driver.Step(30);
    Click(UI_STATE::MAIN_UI, "Main_Container/Container/Bottom_Menu/Bottom_Main/Btn_Coral");
    driver.Step(20);
    EXPECT_EQ(hud->cur_main_type, CMainUI::MENUTYPE_MAIN::CORAL);
    // Checks both views, since showing the new one without hiding the old one would also set the
    // right tab type.
    EXPECT_TRUE(Active(UI_STATE::MAIN_UI, "Main_Container/Container/Main_Menu/Content_Coral"));
    EXPECT_FALSE(Active(UI_STATE::MAIN_UI, "Main_Container/Container/Main_Menu/Content_Stone"));
}

TEST_F(HudTest, TheFishManagementButtonWorksOnlyWhileTheMenuIsOpen)
{
    int opened = 0;
    fakes->screens.showFishManagement = [&] { ++opened; };
    StartPlay();
    // The handler is called directly while the menu is closed, so the refusal is tested in the
    // handler itself and not just as a button out of reach.
    hud->OnClickFishManagement();
    EXPECT_EQ(opened, 0);
    ui->get_component<CMainDefault>()->Show_MainUI();
    Click(UI_STATE::MAIN_UI, "Main_Container/Container_Cost/Menu_Cost/Button_Fish");
    EXPECT_EQ(opened, 1);
}

// Whether a tutorial is playing when a fish has been created, and how many times the fish menu
// should then open.
struct CreateFishCase
{
    const char* name;
    bool tutorial;
    int fishMenus;
};

class HudCreateFish : public HudTest, public ::testing::WithParamInterface<CreateFishCase>
{
};

TEST_P(HudCreateFish, TheCostBarReturnsAndTheFishTabOpensUnlessATutorialPlays)
{
    const CreateFishCase& c = GetParam();
    int fishMenus = 0;
    // The hook answers from the case, so the same two messages run with and without a tutorial.
    fakes->tutorials.isTutorialPlaying = [&] { return c.tutorial; };
    fakes->screens.showFishMenu = [&](const std::any&) { ++fishMenus; };
    StartPlay();
    // The cost bar is hidden while a fish is being created and comes back at the finish in both
    // cases. The tutorial holds back just the opening of the fish menu, giving 0 calls instead of
    // 1.
    user->HandleMessage(GAME_MESSAGE::START_CREATE_FISH);
    EXPECT_FALSE(Active(UI_STATE::MAIN_UI, kCostBar));
    user->HandleMessage(GAME_MESSAGE::FINISH_CREATE_FISH, MakeGameMessageArgs(3));
    EXPECT_TRUE(Active(UI_STATE::MAIN_UI, kCostBar));
    EXPECT_EQ(fishMenus, c.fishMenus);
}

INSTANTIATE_TEST_SUITE_P(Cases, HudCreateFish,
                         ::testing::Values(CreateFishCase{"InTutorial", true, 0},
                                           CreateFishCase{"Free", false, 1}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(HudTest, PhotoModeHidesTheCostBarUntilItCloses)
{
    StartPlay();
    // The camera popup takes away both the cost bar and the default bar, so the two are checked as
    // a pair on the way in and on the way out.
    user->HandleMessage(GAME_MESSAGE::SHOW_POPUP_CAMERA);
    EXPECT_FALSE(Active(UI_STATE::MAIN_UI, kCostBar));
    EXPECT_FALSE(ui->get_component<CMainDefault>()->animator->GetBool("IsOpen"));
    user->HandleMessage(GAME_MESSAGE::HIDE_POPUP_CAMERA);
    EXPECT_TRUE(Active(UI_STATE::MAIN_UI, kCostBar));
    EXPECT_TRUE(ui->get_component<CMainDefault>()->animator->GetBool("IsOpen"));
}

// The view button's icon follows the camera control, drawn from the atlas, and differs on and off.
TEST_F(HudTest, TheViewIconShowsWhetherTheCameraControlIsOn)
{
    bool touch = false;
    // Reads the local by reference, so changing touch later changes the answer without setting the
    // hook again.
    fakes->camera.isTouchEnabled = [&] { return touch; };
    StartPlay();
    CMainTop* top = ui->get_component<CMainTop>();
    ASSERT_NE(top->obj_bt_view_image, nullptr);
    auto icon = [&]() -> const lumar::ui::Sprite* { return top->obj_bt_view_image->sprite(); };

    user->HandleMessage(GAME_MESSAGE::BTN_VIEW_ACTIVE, MakeGameMessageArgs(true));
    const lumar::ui::Sprite* off = icon();
    ASSERT_NE(off, nullptr);
    // With the control off the button holds the sprite keyed ON, and with it on the one keyed OFF.
    // The local names off and on stand for the control's state, not for the key.
    EXPECT_EQ(off->name, CMainTop::KEY_BTN_VIEW_IMAGE_ON);

    user->HandleMessage(GAME_MESSAGE::CHANGE_TOUCH_ENABLE, MakeGameMessageArgs(true));
    const lumar::ui::Sprite* on = icon();
    ASSERT_NE(on, nullptr);
    EXPECT_EQ(on->name, CMainTop::KEY_BTN_VIEW_IMAGE_OFF);
    // Different names could still point at the same part of the atlas, so the rectangles are
    // compared too.
    EXPECT_NE(on->pixelRect, off->pixelRect) << "the two states draw different pictures";

    user->HandleMessage(GAME_MESSAGE::CHANGE_TOUCH_ENABLE, MakeGameMessageArgs(false));
    EXPECT_EQ(icon(), off);
    // The change message carries the new state in its argument. Here no such message is sent: the
    // button is shown again and has to ask the camera hook for the state.
    touch = true;
    user->HandleMessage(GAME_MESSAGE::BTN_VIEW_ACTIVE, MakeGameMessageArgs(true));
    EXPECT_EQ(icon(), on) << "the button shown again takes the current state";
}

TEST_F(HudTest, TheFirstPlayTutorialFreezesTheTopMenu)
{
    bool tutorial = true;
    fakes->tutorials.isFirstPlayTutorialPlaying = [&] { return tutorial; };
    StartPlay();
    CMainTop* top = ui->get_component<CMainTop>();
    // Open is refused and the mail button disabled while the tutorial plays. The second call shows
    // that the hook is asked again on each Open, so nothing has to be reset when the tutorial
    // ends.
    top->Open();
    EXPECT_FALSE(top->isOpen());
    EXPECT_FALSE(top->bt_mail->interactable());
    tutorial = false;
    top->Open();
    EXPECT_TRUE(top->isOpen());
    EXPECT_TRUE(top->bt_mail->interactable());
}

// ---- next-fish slot ----

class HudFishSlot : public HudTest
{
public:
    // The tables come first and go last, so the user's records and the HUD can look up fish rows
    // for as long as they exist.
    void SetUp() override
    {
        tables = UserDataTest::LoadTables();
        HudTest::SetUp();
    }
    void TearDown() override
    {
        HudTest::TearDown();
        tables.reset();
    }
    std::unique_ptr<CTableManager> tables;
};

TEST_F(HudFishSlot, AnnouncesTheFirstLockedFishAndHidesWhenNoneIsLeftEvenWhenTheCostBarReturns)
{
    StartPlay();
    UnlockedFishInventory& fishes = user->userData().unlockManagement.unlockedFishInventory;
    // The expected row is asked of the inventory before Show, so the test does not depend on which
    // fish comes first in the table.
    const RefFish* next = fishes.FindLockedFishOrderByAsc();
    ASSERT_NE(next, nullptr);
    CMainNextFishNotiSlot::Show();
    EXPECT_TRUE(Active(UI_STATE::MAIN_UI, "Main_Container/Container_Coming"));
    EXPECT_EQ(TextOf(UI_STATE::MAIN_UI, "Main_Container/Container_Coming/BG_Blur/Text_Set/Text_00"),
              lumar::ui::Localization::Shared().Get("hud_upcoming"));
    EXPECT_EQ(TextOf(UI_STATE::MAIN_UI, "Main_Container/Container_Coming/BG_Blur/Text_Set/Text_01"),
              lumar::ui::Localization::Shared().Get(next->textcode_name));

    // Unlocking every normal fish leaves the slot nothing to announce, and the next Show must hide
    // it.
    for (const RefFish* row : tables->normalFishes)
        fishes.Add(row->idx);
    CMainNextFishNotiSlot::Show();
    EXPECT_FALSE(Active(UI_STATE::MAIN_UI, "Main_Container/Container_Coming"));
    // Closing the camera popup brings the cost bar back. The slot shares that area and must not
    // return with it when no locked fish is left.
    user->HandleMessage(GAME_MESSAGE::SHOW_POPUP_CAMERA);
    user->HandleMessage(GAME_MESSAGE::HIDE_POPUP_CAMERA);
    EXPECT_TRUE(Active(UI_STATE::MAIN_UI, kCostBar));
    EXPECT_FALSE(Active(UI_STATE::MAIN_UI, "Main_Container/Container_Coming"));
}

// ---- toasts ----

class ToastTest : public HudTest
{
public:
    CNotificationPool& Pool()
    {
        CNotificationPool* pool = ui->get_component<CNotificationPool>();
        EXPECT_NE(pool, nullptr);
        return *pool;
    }
    // The names of the toasts under the column, top first, with their kind.
    std::vector<std::string> Column()
    {
        std::vector<std::string> order;
        lumar::Transform& root = Pool().root->transform();
        for (int i = 0; i < root.childCount(); ++i)
        {
            lumar::GameObject& child = root.GetChild(i)->gameObject();
            // A finished toast's object can stay under the root for reuse, so a cell component
            // that is absent or already destroyed is passed over.
            if (auto* c = child.GetComponent<CNotificationCommonCell>(); c && !c->isDestroyed())
                order.push_back("common:" + TextIn(child));
            else if (auto* t = child.GetComponent<CNotificationTimerCell>(); t && !t->isDestroyed())
                order.push_back("timer:" + t->key);
            else if (auto* u = child.GetComponent<CNotificationUpdateCell>(); u && !u->isDestroyed())
                order.push_back("update");
        }
        return order;
    }
    // How many "Coming soon" toasts the column holds.
    std::ptrdiff_t ComingSoonToasts()
    {
        const std::string notice = "common:" + lumar::ui::Localization::Shared().Get("common_coming_soon");
        const std::vector<std::string> column = Column();
        return std::count(column.begin(), column.end(), notice);
    }
    // Gives an empty string when the cell has no such child or the child has no text, so a wrong
    // layout fails a comparison instead of crashing.
    static std::string TextIn(const lumar::GameObject& cell)
    {
        lumar::Transform* t = cell.transform().Find("obj/Text");
        auto* text = t ? t->gameObject().GetComponent<lumar::ui::Text>() : nullptr;
        return text ? text->text : "";
    }
    void PinClock(std::int64_t ticks)
    {
        ServerTime::SetTestTime(lumar::compat::DateTime(ticks, lumar::compat::DateTimeKind::Utc));
    }
    // Ticks are 100 nanoseconds long, so a second has 10,000,000 of them. kNow is a fixed starting
    // point from which the end times are counted.
    static constexpr std::int64_t kSecond = 10'000'000;
    static constexpr std::int64_t kNow = 638'000'000'000'000'000;
};

// A button whose feature is not built yet says so in a toast; once the feature is wired into its
// hook, the button opens it and no notice shows.
TEST_F(ToastTest, ButtonsOfFeaturesNotBuiltYetSayComingSoon)
{
    struct Case
    {
        const char* name;
        UI_STATE state;
        const char* path;
        bool menuOpen;
        std::function<void(testing::FakeHudScreens&, int&)> wire; // wires the feature's screen to a counter
    };
    const std::vector<Case> cases = {
        {"mail", UI_STATE::MAIN_TOP, "Top_Menu/Menu/Btn_Mail", true,
         [](testing::FakeHudScreens& s, int& n) { s.showMail = [&n] { ++n; }; }},
        {"achievements", UI_STATE::MAIN_TOP, "Top_Menu/Menu/Btn_Achievement", true,
         [](testing::FakeHudScreens& s, int& n) { s.showAchievement = [&n] { ++n; }; }},
        {"options", UI_STATE::MAIN_TOP, "Top_Menu/Menu/Btn_Option", true,
         [](testing::FakeHudScreens& s, int& n) { s.showOption = [&n] { ++n; }; }},
        {"photo", UI_STATE::MAIN_DEFAULT, "Bottom_Menu/Bottom_Menu/Btn_Camera", false,
         [](testing::FakeHudScreens& s, int& n) { s.openCamera = [&n] { ++n; }; }},
        {"tanks", UI_STATE::MAIN_UI, "Main_Container/Container_Cost/Menu_Cost/Button_Fish", true,
         [](testing::FakeHudScreens& s, int& n) { s.showFishManagement = [&n] { ++n; }; }},
    };
    StartPlay();
    const std::string notice = lumar::ui::Localization::Shared().Get("common_coming_soon");
    // Showing the bare key would mean the notice has no translation, and the counts below would
    // then match the wrong text.
    ASSERT_NE(notice, "common_coming_soon") << "the notice has a text";
    auto notices = [this] { return ComingSoonToasts(); };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        CMainDefault& bar = *ui->get_component<CMainDefault>();
        // The top menu's buttons and the tank button need the open menu, while the photo button
        // belongs to the default bar. Each case sets its own state, as all of them share one
        // running game.
        if (c.menuOpen)
            bar.Show_MainUI();
        else
            bar.Show_Default();
        driver.Step(30);
        // Toasts of earlier cases may still be in the column, so the test looks at the increase
        // and not at the total.
        const std::size_t before = notices();
        Click(c.state, c.path);
        driver.Step(1);
        EXPECT_EQ(notices(), before + 1);

        int opened = 0;
        // The same button is clicked again, now with its hook set. The feature must open once and
        // the number of notices must stay where it was.
        c.wire(fakes->screens, opened);
        Click(c.state, c.path);
        driver.Step(1);
        EXPECT_EQ(opened, 1);
        EXPECT_EQ(notices(), before + 1) << "the wired feature opens instead";
    }
}

// The globe's tabs (mailbox, ranking) have no views yet: each tab says so.
TEST_F(ToastTest, TheGlobesTabsSayComingSoonUntilTheirViewIsWired)
{
    StartPlay();
    // Opens the menu on its social side; the frames after it let the tabs reach their places
    // before one is clicked.
    ui->get_component<CMainDefault>()->OnClickSocial();
    driver.Step(30);
    auto notices = [this] { return ComingSoonToasts(); };
    const auto before = notices();
    Click(UI_STATE::MAIN_UI, "Main_Container/Container/Bottom_Menu/Bottom_Social/Btn_Ranking");
    driver.Step(1);
    EXPECT_EQ(notices(), before + 1);

    std::vector<CMainUI::MENUTYPE_SOCIAL> shown;
    // One hook serves both tabs and is told which one was pressed, so the inbox button has to
    // arrive as MAILBOX.
    fakes->screens.showSocialTab = [&](CMainUI::MENUTYPE_SOCIAL tab) { shown.push_back(tab); };
    Click(UI_STATE::MAIN_UI, "Main_Container/Container/Bottom_Menu/Bottom_Social/Btn_Inbox");
    driver.Step(1);
    EXPECT_EQ(notices(), before + 1);
    EXPECT_EQ(shown, std::vector<CMainUI::MENUTYPE_SOCIAL>{CMainUI::MENUTYPE_SOCIAL::MAILBOX});
}

// The next-fish badge leads to the fish menu: until that is wired, a tap on it says so.
class ToastFishSlot : public ToastTest
{
public:
    // Same order as in the fish slot fixture: tables before the UI, and released after it.
    void SetUp() override
    {
        tables = UserDataTest::LoadTables();
        ToastTest::SetUp();
    }
    void TearDown() override
    {
        ToastTest::TearDown();
        tables.reset();
    }
    std::unique_ptr<CTableManager> tables;
};

TEST_F(ToastFishSlot, TheNextFishBadgeSaysComingSoonUntilTheFishMenuIsWired)
{
    StartPlay();
    // The badge can be clicked once Show has found a locked fish, which is why this case needs the
    // tables.
    CMainNextFishNotiSlot::Show();
    driver.Step(30);
    auto notices = [this] { return ComingSoonToasts(); };
    const auto before = notices();
    Click(UI_STATE::MAIN_UI, "Main_Container/Container_Coming/Icon_Set");
    driver.Step(1);
    EXPECT_EQ(notices(), before + 1);

    int opened = 0;
    fakes->screens.showFishMenu = [&opened](const std::any&) { ++opened; };
    Click(UI_STATE::MAIN_UI, "Main_Container/Container_Coming/Icon_Set");
    driver.Step(1);
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(notices(), before + 1);
}

// Under a popup a toast would wait: the notice is a dialog on top instead.
TEST_F(ToastTest, TheNoticeOverAPopupIsADialog)
{
    StartPlay();
    // Any open popup will do. It has to be up before the notice, because the choice between toast
    // and dialog is made when the notice is shown.
    ui->show(UI_STATE::POPUP_CONFIRM);
    ASSERT_TRUE(ui->IsPopup());
    const std::size_t toasts = Pool().notice_common.size();
    ShowComingSoon();
    driver.Step(1);
    // The pool must not grow, or the same notice would appear a second time once the popup closes.
    EXPECT_EQ(Pool().notice_common.size(), toasts);
    EXPECT_TRUE(ui->IsShowing(UI_STATE::POPUP_DIALOG_COMMON));
    EXPECT_EQ(TextOf(UI_STATE::POPUP_DIALOG_COMMON, "Text"),
              lumar::ui::Localization::Shared().Get("common_coming_soon"));
}

TEST_F(ToastTest, ACommonToastUnderAPopupWaitsAndCountsDownTheRestAfterwards)
{
    StartPlay();
    ui->show(UI_STATE::POPUP_DIALOG_COMMON);
    ASSERT_TRUE(ui->IsPopup());
    Pool().Refresh("icon_star", "reward", 64, 64);
    ASSERT_EQ(Pool().notice_common.size(), 1u);
    CNotificationCommonCell* cell = Pool().notice_common.front().get();
    // The first frame takes a little off the timer and hides the toast. From then on the timer
    // stands still for as long as the popup is open.
    driver.Step(1);
    EXPECT_FALSE(cell->obj->activeSelf());
    const float afterFirst = cell->timer;
    EXPECT_LT(afterFirst, CNotificationPool::DURATION);
    // Two seconds at 60 frames each, long enough for a timer that was still running to show a
    // clear difference.
    driver.Step(120);
    EXPECT_FLOAT_EQ(cell->timer, afterFirst);

    ui->hide(UI_STATE::POPUP_DIALOG_COMMON);
    EXPECT_TRUE(cell->obj->activeSelf());
    // One second after the popup closes the timer must be down by about 1; the limit of 0.9 allows
    // for rounding. Four more seconds then outlast what is left.
    driver.Step(60);
    EXPECT_LT(cell->timer, afterFirst - 0.9f);
    driver.Step(4 * 60);
    EXPECT_TRUE(Pool().notice_common.empty());
    EXPECT_TRUE(Column().empty());
}

TEST_F(ToastTest, TheColumnPutsTheUpdateToastFirstThenCountdownsThenCommonToastsNewestFirst)
{
    RefClientVersion latest;
    // An update exists when the latest version for this build type is above the running one, so
    // the test announces its own version plus one.
    latest.build_type = ClientVersion::GetBuildType();
    latest.version_code = ClientVersion::GetVersionCode() + 1;
    ClientVersion::SetLatestVersion(latest);
    PinClock(kNow);
    StartPlay();
    Pool().Refresh("icon_star", "first", 64, 64);
    driver.Step(2);
    Pool().Refresh("icon_star", "second", 64, 64);
    driver.Step(2);
    // The third common toast is added after this countdown and the update toast last of all, so
    // arrival order alone cannot produce the expected column.
    Pool().Refresh_Timer("booster_1", "icon_gift", "notification_cell_title_update", kNow + 600 * kSecond);
    Pool().Refresh("icon_star", "third", 64, 64);
    Pool().Refresh_Update();
    EXPECT_EQ(Column(), (std::vector<std::string>{"update", "timer:booster_1", "common:third",
                                                  "common:second", "common:first"}));
    // The latest version is static, so it is cleared for tests that expect no update.
    ClientVersion::ClearLatestVersion();
}

TEST_F(ToastTest, RefreshUpdateTwiceWhileShownMakesOneToast)
{
    RefClientVersion latest;
    latest.build_type = ClientVersion::GetBuildType();
    latest.version_code = ClientVersion::GetVersionCode() + 1;
    ClientVersion::SetLatestVersion(latest);
    int popups = 0;
    fakes->screens.showUpdatePopup = [&] { ++popups; };
    StartPlay();
    Pool().Refresh_Update();
    Pool().Refresh_Update();
    EXPECT_EQ(Column(), std::vector<std::string>{"update"});
    // Counts the raw children as well, since Column passes over finished cells and would not show
    // a spare one.
    EXPECT_EQ(Pool().root->transform().childCount(), 1);

    lumar::Transform* bg = Pool().notice_update->transform().Find("obj/BG");
    ASSERT_NE(bg, nullptr);
    driver.Step(1); // the column lays the toast out
    ClickAt(CentreOf(bg->gameObject()));
    // One click both opens the update popup and ends the toast, which has left the column by the
    // next frame.
    EXPECT_EQ(popups, 1);
    driver.Step(1);
    EXPECT_TRUE(Column().empty());
    ClientVersion::ClearLatestVersion();
}

TEST_F(ToastTest, NoUpdateToastWithoutANewerVersion)
{
    StartPlay();
    // No latest version has been announced here, so the request is ignored.
    Pool().Refresh_Update();
    EXPECT_TRUE(Column().empty());
}

struct TimerCase
{
    const char* name;
    std::int64_t secondsLeft;
    const char* time;
};

class ToastTimer : public ToastTest, public ::testing::WithParamInterface<TimerCase>
{
};

TEST_P(ToastTimer, ShowsTheDescriptionAndTheTimeLeft)
{
    const TimerCase& c = GetParam();
    // With the clock pinned, the frame stepped below takes nothing off the time left and the text
    // can be compared exactly.
    PinClock(kNow);
    StartPlay();
    Pool().Refresh_Timer("skill_2", "icon_gift", "notification_cell_title_update",
                         kNow + c.secondsLeft * kSecond);
    driver.Step(1);
    const std::string desc = lumar::ui::Localization::Shared().Get("notification_cell_title_update");
    ASSERT_EQ(Column().size(), 1u);
    lumar::GameObject& cell = Pool().notice_timer.at("skill_2")->gameObject();
    EXPECT_EQ(TextIn(cell), desc + " - " + c.time);
}

// 3723 is 1 * 3600 + 2 * 60 + 3, shown as 1:02:03. Below an hour the hour part is dropped and the
// minutes keep two digits, so 59 gives 00:59.
INSTANTIATE_TEST_SUITE_P(Cases, ToastTimer,
                         ::testing::Values(TimerCase{"HourMinuteSecond", 3723, "1:02:03"},
                                           TimerCase{"UnderAMinute", 59, "00:59"},
                                           TimerCase{"UnderAnHour", 3599, "59:59"},
                                           TimerCase{"ManyHours", 36000, "10:00:00"}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(ToastTest, ACountdownPastItsEndEndsAtItsFirstFrameAndRemoveTimerEndsOneNow)
{
    PinClock(kNow);
    StartPlay();
    // An end time one second in the past is still accepted, so the pool holds two countdowns until
    // the first frame removes this one.
    Pool().Refresh_Timer("past", "icon_gift", "notification_cell_title_update", kNow - kSecond);
    Pool().Refresh_Timer("live", "icon_gift", "notification_cell_title_update", kNow + 60 * kSecond);
    EXPECT_EQ(Pool().notice_timer.size(), 2u);
    driver.Step(1);
    EXPECT_EQ(Pool().notice_timer.count("past"), 0u);
    EXPECT_EQ(Pool().notice_timer.count("live"), 1u);

    // An unknown key is ignored and leaves the other countdown alone.
    Pool().Remove_Timer("unknown");
    EXPECT_EQ(Pool().notice_timer.size(), 1u);
    Pool().Remove_Timer("live");
    driver.Step(1);
    EXPECT_TRUE(Pool().notice_timer.empty());
    EXPECT_TRUE(Column().empty());
}

TEST_F(ToastTest, ARepeatedCountdownUpdatesItsToastInPlace)
{
    PinClock(kNow);
    StartPlay();
    Pool().Refresh_Timer("k", "icon_gift", "notification_cell_title_update", kNow + 60 * kSecond);
    CNotificationTimerCell* first = Pool().notice_timer.at("k").get();
    Pool().Refresh_Timer("k", "icon_gift", "notification_cell_title_update", kNow + 3723 * kSecond);
    // The same key must lead to the same cell with a new end time. A second cell would show up in
    // the column count below.
    EXPECT_EQ(Pool().notice_timer.at("k").get(), first);
    EXPECT_EQ(first->end_time, kNow + 3723 * kSecond);
    EXPECT_EQ(Column().size(), 1u);
}

TEST_F(ToastTest, CellsAreRecycled)
{
    StartPlay();
    for (int i = 0; i < 3; ++i)
        Pool().Refresh("icon_star", "t", 64, 64);
    // Five seconds, enough for the toasts to run out and their objects to be ready for reuse.
    driver.Step(5 * 60);
    EXPECT_TRUE(Pool().notice_common.empty());
    const int made = Pool().root->transform().childCount();
    for (int i = 0; i < 3; ++i)
        Pool().Refresh("icon_star", "t", 64, 64);
    // The second round of three adds no children, so its toasts were built from the objects left
    // by the first.
    EXPECT_EQ(Pool().root->transform().childCount(), made);
}

} // namespace
} // namespace ExpansionMap
