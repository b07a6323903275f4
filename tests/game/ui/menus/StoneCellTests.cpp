// The stone tab and its cell: affordability of the three level buttons, the maximum level, the bonus
// display, the messages; and the stone and coral views' redraws.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "game/base/NumberUtil.h"
#include "game/economy/GameFormula.h"
#include "game/ui/CUIManager.h"
#include "game/ui/UIRoot.h"
#include "game/ui/menus/CMainMenuStone.h"
#include "game/ui/menus/CCoralView.h"
#include "game/ui/menus/CStoneView.h"
#include "game/ui/menus/MainMenuTabs.h"
#include "game/ui/menus/MenuCellParts.h"
#include "tests/game/ui/menus/MenuFixture.h"

namespace ExpansionMap
{
namespace
{

// Tests the stone cell inside a real tab, then the stone and coral views that pass progression
// news to the HUD. Saved stone data and vitality are set through references into the fixture's
// user, and the cell shows them after it is built, refreshed or asked to check its prices. Tests
// that need a purchase to take effect attach the managers first; without them a click only sends
// its message. HUD calls land in hooks that count or record them.
class StoneCellTests : public MenuTest::MenuFixture
{
protected:
    CMainMenuStone& Tab()
    {
        lumar::GameObject* object = Instantiate("UI/prefabs/menus/Content_Stone");
        CMainMenuStone& tab = object->AddComponent<CMainMenuStone>();
        EXPECT_NE(tab.cell_stone, nullptr);
        return tab;
    }
    static bool Active(lumar::GameObject* object) { return object != nullptr && object->activeSelf(); }
    Stone& SavedStone() { return user->userData().stone; }
};

TEST_F(StoneCellTests, TabPlacesTheStoneCellWhereTheTutorialFindsIt)
{
    CMainMenuStone& tab = Tab();
    // The path is relative to the tab and spells out each object's name, including the (Clone)
    // suffix of the instantiated cell, so renaming or regrouping any of these objects breaks the
    // lookup.
    lumar::Transform* button =
        tab.transform().Find("Viewport/Content_Stone/Cell_Stone(Clone)/Cell/Btn_Set/Btn");
    ASSERT_NE(button, nullptr);
    // Compares addresses: the object at that path has to be the one the cell uses for its first
    // level button.
    EXPECT_EQ(&button->gameObject(), tab.cell_stone->buttons[0].obj);
    EXPECT_NE(tab.transform().Find("Viewport/Content_Stone/Cell_SkillButtons"), nullptr);
}

TEST_F(StoneCellTests, ButtonsEnableByThePriceOfTheirLevels)
{
    // The three prices depend on the stone's current level, which stays the same through this
    // test, so they remain valid for each round.
    const BigInteger one = CStoneManager::GetUpgradeCost(1);
    const BigInteger ten = CStoneManager::GetUpgradeCost(10);
    const BigInteger hundred = CStoneManager::GetUpgradeCost(100);
    struct Case
    {
        BigInteger vitality;
        bool one, ten, hundred;
    };
    // Holding exactly the price is enough. The last row falls from the hundred-level price back to
    // the one-level price, which shows that buttons are also switched off again.
    const Case cases[] = {
        {BigInteger(0), false, false, false}, {one, true, false, false}, {ten, true, true, false},
        {hundred, true, true, true},          {one, true, false, false}, // and back
    };
    CMainMenuStoneCell& cell = *Tab().cell_stone;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(NumberUtil::StringTrans(c.vitality, 3));
        Vitality() = c.vitality;
        // Changing the vitality alone redraws nothing here; the check has to run before the
        // buttons are read.
        cell.CheckEnoughCost();
        const bool want[3] = {c.one, c.ten, c.hundred};
        for (int i = 0; i < 3; ++i)
        {
            EXPECT_EQ(cell.buttons[i].button->enabled(), want[i]) << i;
            EXPECT_EQ(cell.buttons[i].button->targetGraphic()->color,
                      CUIManager::ToColor(want[i] ? CUIManager::color_bt_enable_green
                                                  : CUIManager::color_bt_disable_alpha))
                << i;
        }
    }
}

TEST_F(StoneCellTests, CellTextsShowLevelTapIncomeAndCosts)
{
    // Set before the tab is built, so the cell's first drawing already uses level 1.
    SavedStone().ForceUpdateLevel(1);
    CMainMenuStoneCell& cell = *Tab().cell_stone;
    auto& loc = lumar::ui::Localization::Shared();
    EXPECT_EQ(cell.text_name->text, loc.GetFormat("panel_listName", {"1", loc.Get("stone_name")}));
    EXPECT_EQ(cell.text_desc->text, NumberUtil::StringTrans(CStoneManager::GetStoneValue(), 3));
    // Each set is priced by its own add_level, so the three texts differ with the number of levels
    // bought.
    for (const auto& set : cell.buttons)
        EXPECT_EQ(set.text_cost->text,
                  NumberUtil::StringTrans(CStoneManager::GetUpgradeCost(set.add_level), 3));
    EXPECT_TRUE(Active(cell.obj_cost));
    EXPECT_TRUE(Active(cell.obj_progress));
    EXPECT_FALSE(Active(cell.obj_maxlevel));
}

TEST_F(StoneCellTests, AtTheMaximumLevelButtonsStayOffWhateverThePlayerHolds)
{
    // With the managers attached a click can really raise the level, which gives the unchanged
    // level at the end its meaning.
    AttachManagers();
    CMainMenuStoneCell& cell = *Tab().cell_stone;
    // A thousand times the hundred-level price, so a lack of vitality can't be the reason for a
    // disabled button.
    Vitality() = CStoneManager::GetUpgradeCost(100) * BigInteger(1000);
    cell.CheckEnoughCost();
    // Shows the button on first; the disabled state below then comes from the level and not from
    // how the cell was built.
    ASSERT_TRUE(cell.buttons[0].button->enabled());

    SavedStone().ForceUpdateLevel(GameFormula::stone_maxLevel());
    cell.Refresh();
    EXPECT_TRUE(Active(cell.obj_maxlevel));
    EXPECT_FALSE(Active(cell.obj_cost));
    EXPECT_FALSE(Active(cell.obj_progress));
    // The first round looks at the cell right after Refresh, the second after time has passed,
    // because the periodic price check must not switch the buttons on again.
    for (int round = 0; round < 2; ++round)
    {
        for (const auto& set : cell.buttons)
        {
            EXPECT_FALSE(set.button->enabled()) << set.add_level;
            EXPECT_EQ(set.button->targetGraphic()->color,
                      CUIManager::ToColor(CUIManager::color_bt_disable_alpha));
        }
        // Calls the handler directly, past the disabled button. The level must stay and the button
        // set must not open.
        cell.OnUpgrade1();
        driver.AdvanceTime(1.1f); // an affordability check
    }
    EXPECT_EQ(SavedStone().level, GameFormula::stone_maxLevel());
    EXPECT_FALSE(cell.is_opened_button);
}

TEST_F(StoneCellTests, NearTheMaximumTheButtonsPriceOnlyTheLevelsLeft)
{
    AttachManagers();
    // Four levels below the maximum, so the ten and hundred buttons are both cut down to four
    // levels and show the same price.
    SavedStone().ForceUpdateLevel(GameFormula::stone_maxLevel() - 4);
    CMainMenuStoneCell& cell = *Tab().cell_stone;
    const BigInteger four = CStoneManager::GetUpgradeCost(4);
    EXPECT_EQ(cell.buttons[2].text_cost->text, NumberUtil::StringTrans(four, 3));
    EXPECT_EQ(cell.buttons[1].text_cost->text, NumberUtil::StringTrans(four, 3));
    Vitality() = four;
    cell.CheckEnoughCost();
    ASSERT_TRUE(cell.buttons[2].button->enabled());
    // Presses the hundred-level button while holding the price of four levels: the level rises by
    // 4 to the maximum, not by 100.
    cell.buttons[2].button->Press();
    EXPECT_EQ(SavedStone().level, GameFormula::stone_maxLevel());
}

TEST_F(StoneCellTests, EveryClickSendsTheLevelCountAndTheCell)
{
    // No managers are attached, so the handlers' messages are only recorded and no level is
    // bought.
    Watch({GAME_MESSAGE::STONE_LEVELUP});
    CMainMenuStoneCell& cell = *Tab().cell_stone;
    cell.OnUpgrade1();
    cell.OnUpgrade10();
    cell.OnUpgrade100();
    const auto args = ArgsOf(GAME_MESSAGE::STONE_LEVELUP);
    ASSERT_EQ(args.size(), 3u);
    const int want[3] = {1, 10, 100};
    for (int i = 0; i < 3; ++i)
    {
        EXPECT_EQ(GetGameMessageArg<int>(args[i], 0), want[i]);
        // The second argument is the address of the clicked cell, stored as a plain
        // CMainMenuStoneCell pointer; any_cast throws on any other type.
        EXPECT_EQ(std::any_cast<CMainMenuStoneCell*>(args[i][1]), &cell);
    }
}

TEST_F(StoneCellTests, LevelUpThroughTheCellRedrawsItAndOpensTheSet)
{
    AttachManagers();
    CStoneView& view = canvas->AddComponent<CStoneView>();
    // The stone view is connected so that news of the level-up can come back to the screen; this
    // test has no coral view.
    ConnectViews(&view, nullptr);
    // The HUD's menu with its empty tab slots under the registry's root; the tabs attach to them.
    lumar::GameObject* uiRoot = lumar::GameObject::Create("UI_Canvas");
    UIRoot::Set(uiRoot);
    lumar::GameObject* menu = lumar::GameObject::Create("UI_Main", &uiRoot->transform());
    // Each pass creates a child of the previous object, giving
    // UI_Main/Main_Container/Container/Main_Menu. The two slots below are then siblings under the
    // last one.
    for (const char* name : {"Main_Container", "Container", "Main_Menu"})
        menu = lumar::GameObject::Create(name, &menu->transform());
    for (const char* slot : {"Content_Stone", "Content_Coral"})
        lumar::GameObject::Create(slot, &menu->transform());
    ASSERT_TRUE(MainMenuTabs::Attach());
    CMainMenuStone* attached = MainMenuTabs::Stone();
    ASSERT_NE(attached, nullptr);
    ASSERT_TRUE(MainMenuTabs::Attach()); // a second call keeps the tabs
    ASSERT_EQ(MainMenuTabs::Stone(), attached);
    CMainMenuStone& tab = *attached;
    CMainMenuStoneCell& cell = *tab.cell_stone;

    // The one-level price plus the price of twenty levels, so vitality is left over after the
    // purchase.
    Vitality() = CStoneManager::GetUpgradeCost(1) + CStoneManager::GetUpgradeCost(20);
    cell.CheckEnoughCost();
    // Press takes the whole route from the button through the message to the manager and back to
    // the cell. No Refresh is called here, so the new name text proves that the cell was redrawn
    // by the purchase.
    cell.buttons[0].button->Press();
    EXPECT_EQ(SavedStone().level, 2);
    EXPECT_EQ(cell.text_name->text,
              lumar::ui::Localization::Shared().GetFormat(
                  "panel_listName", {"2", lumar::ui::Localization::Shared().Get("stone_name")}));
    EXPECT_TRUE(cell.is_opened_button);
    // The opened set closes by itself once enough time has passed without another click.
    driver.AdvanceTime(1.3f);
    EXPECT_FALSE(cell.is_opened_button);
    // Clears the registry before its root is destroyed, so it never holds a dead object.
    UIRoot::Set(nullptr);
    lumar::GameObject::Destroy(uiRoot);
}

TEST_F(StoneCellTests, BonusDisplayShowsTheGiftTextThenRedraws)
{
    CMainMenuStoneCell& cell = *Tab().cell_stone;
    // Opened on purpose, so that the closed state after GetBonus is a change the bonus made.
    cell.OpenButton();
    BonusCellParam param;
    param.bonus = BigInteger(5000);
    cell.GetBonus(param);
    EXPECT_TRUE(Active(cell.obj_desc_effect));
    EXPECT_FALSE(cell.is_opened_button);
    // While the bonus is on display the button set can't be opened again.
    EXPECT_FALSE(cell.EnableOpenButton());
    EXPECT_EQ(cell.text_desc_effect_1->text,
              lumar::ui::Localization::Shared().GetFormat("textlog_vitalbonus",
                                                          {NumberUtil::StringTrans(param.bonus, 3)}));
    driver.AdvanceTime(1.1f);
    EXPECT_FALSE(cell.is_bonus_effect);
    EXPECT_TRUE(Active(cell.obj_desc_effect)); // never hidden again by the cell
}

TEST_F(StoneCellTests, TapShowsItsLabelOnlyWhileTheStoneIsInViewAndNoPhotoIsTaken)
{
    // A map with the stone's heart point.
    lumar::GameObject* map = lumar::GameObject::Create("Map");
    // The view finds the heart point through this chain of names, bg_stone_01, bg_stone and
    // pos_heart, and its label position depends on it.
    lumar::GameObject* stoneRoot = lumar::GameObject::Create("bg_stone_01", &map->transform());
    lumar::GameObject* body = lumar::GameObject::Create("bg_stone", &stoneRoot->transform());
    lumar::GameObject::Create("pos_heart", &body->transform());
    CStoneView& view = canvas->AddComponent<CStoneView>();
    view.Initialize(&map->transform());
    ASSERT_NE(view.heart_pos.get(), nullptr);

    int totals = 0;
    std::vector<std::string> labels;
    bool photo = false;
    hud.refreshVitality = [&] { ++totals; };
    hud.showTapLabel = [&](const std::string& amount, const glm::vec3&, float, float)
    { labels.push_back(amount); };
    hud.isPhotoPopupOpen = [&] { return photo; };
    struct Case
    {
        bool looking, photoOpen, label;
    };
    // Of the three rows only the first shows a label: the stone is in view and the photo popup is
    // closed. Each of the others breaks one condition.
    const Case cases[] = {{true, false, true}, {false, false, false}, {true, true, false}};
    for (const Case& c : cases)
    {
        labels.clear();
        // A static flag shared by the whole program, which is why it is put back to false after
        // the loop.
        CStoneManager::isStoneLooking = c.looking;
        photo = c.photoOpen;
        view.OnTapResult(BigInteger(1500), 1.0f, 1.0f);
        EXPECT_EQ(labels.size(), c.label ? 1u : 0u) << c.looking << c.photoOpen;
    }
    // One redraw per row: the vitality total is refreshed on each tap, whether or not a label
    // appears.
    EXPECT_EQ(totals, 3);
    CStoneManager::isStoneLooking = false;
    lumar::GameObject::Destroy(map);
}

TEST_F(StoneCellTests, EvolutionLevelPicksTheGroundClips)
{
    struct Case
    {
        int level;
        const char* played;
        const char* endFrame;
    };
    // Level 0 plays and rests on the same clip, levels 1 and 2 move on to a different end frame,
    // and level 3 and the negative level both get the last clip for both parts.
    const Case cases[] = {
        {0, "bg_ground_003_mot_002", "bg_ground_003_mot_002"},
        {1, "bg_ground_003_mot_003", "bg_ground_003_mot_004"},
        {2, "bg_ground_003_mot_005", "bg_ground_003_mot_006"},
        {3, "bg_ground_003_mot_006", "bg_ground_003_mot_006"},
        {-1, "bg_ground_003_mot_006", "bg_ground_003_mot_006"},
    };
    for (const Case& c : cases)
    {
        const auto clips = CStoneView::EvolutionClips(c.level);
        // Compares the characters, not the pointers, since both sides are C strings.
        EXPECT_STREQ(clips.first, c.played) << c.level;
        EXPECT_STREQ(clips.second, c.endFrame) << c.level;
    }
}

TEST_F(StoneCellTests, ViewsRedrawTheHudAndToastBonuses)
{
    int total = 0, perSecond = 0, fish = 0;
    std::vector<std::pair<std::string, std::string>> toasts;
    hud.refreshVitality = [&] { ++total; };
    hud.refreshVitalitySec = [&] { ++perSecond; };
    hud.refreshFish = [&] { ++fish; };
    hud.showToast = [&](const std::string& text, const std::string& icon)
    { toasts.emplace_back(text, icon); };
    CCoralView& coral = canvas->AddComponent<CCoralView>();
    CStoneView& stone = canvas->AddComponent<CStoneView>();
    // Connecting both views lets the calls below arrive through the progression services, the way
    // the managers send them.
    ConnectViews(&stone, &coral);

    progressionServices.coralViews.OnCoralLifeCoralResult(BigInteger(3));
    progressionServices.coralViews.OnCoralLevelUp();
    // Called on the view itself and not through the services like its neighbours.
    coral.OnCoralCreateResult();
    progressionServices.coralViews.OnCoralBonusUpResult(BigInteger(77), "IC_Coral_01");
    progressionServices.stoneViews.OnStoneBonusUpResult(BigInteger(88));
    progressionServices.stoneViews.OnTapResult(BigInteger(5)); // the stone is not in view: only the total

    // The counts cover all six calls together; the tap accounts for one of the two redraws of the
    // total.
    EXPECT_EQ(total, 2);
    EXPECT_EQ(perSecond, 2);
    EXPECT_EQ(fish, 1);
    auto& loc = lumar::ui::Localization::Shared();
    // Fatal, because the entries are indexed right below.
    ASSERT_EQ(toasts.size(), 2u);
    // The atlas has no picture named by the coral row's icon: that toast takes the drawn coral icon; the
    // stone's toast shows the stone's own.
    ASSERT_EQ(MenuCellParts::AtlasSprite("IC_Coral_01"), nullptr);
    EXPECT_EQ(toasts[0],
              std::make_pair(loc.GetFormat("textlog_vitalbonus", {"77"}), std::string("icon_coral")));
    EXPECT_EQ(toasts[1],
              std::make_pair(loc.GetFormat("textlog_vitalbonus", {"88"}), std::string("IC_Stone")));

    // A destroyed view leaves the news harmless.
    lumar::GameObject::Destroy(canvas);
    // The fixture's canvas pointer would otherwise keep naming the destroyed object, so it gets a
    // new, empty one.
    canvas = lumar::GameObject::Create("Canvas");
    driver.Step(1);
    progressionServices.coralViews.OnCoralLevelUp();
    // Still 2: the level-up news sent after the views were destroyed reached no HUD hook.
    EXPECT_EQ(perSecond, 2);
}

} // namespace
} // namespace ExpansionMap
