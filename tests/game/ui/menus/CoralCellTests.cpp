// The coral list and its cells: what a cell shows and offers in each coral state, the messages of its
// buttons, the ten/hundred set's open period, the bonus display, and recycling between rows.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/RecyclingList.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "game/base/NumberUtil.h"
#include "game/economy/CCoralBalanceManager.h"
#include "game/economy/GameFormula.h"
#include "game/tables/RefCoral.h"
#include "game/ui/CUIManager.h"
#include "game/ui/menus/CMainMenuCoral.h"
#include "tests/game/ui/menus/MenuFixture.h"

namespace ExpansionMap
{
namespace
{

// These are positions in RefCoral::FindAll(), the same numbers that ScrollCellIndex takes, and not
// coral ids.
constexpr int kFree = 0;      // row of coral 101 (no condition)
constexpr int kStone10 = 1;   // row of coral 102 (stone level 10)
constexpr int kThreeRule = 2; // row of coral 103 (three conditions)

// Brings the byte colour constants into the form a graphic's colour has, so that the two can be
// compared.
glm::vec4 Color(glm::u8vec4 c)
{
    return CUIManager::ToColor(c);
}

// Adds makers for a bound cell and an owned coral to the menu fixture. Managers are not attached
// here: a test that wants a click to change the player's data calls AttachManagers itself.
class CoralCellTests : public MenuTest::MenuFixture
{
protected:
    // Binds the cell by ScrollCellIndex, without a list around it; calling that again on the same
    // cell plays the part of recycling. What the cell shows depends on the player's data, so set
    // corals and vitality first when the result is read without running a frame.
    CMainMenuCoralCell& Cell(int row)
    {
        lumar::GameObject* object = Instantiate(CMainMenuCoral::kCellTemplate);
        CMainMenuCoralCell& cell = object->AddComponent<CMainMenuCoralCell>();
        cell.ScrollCellIndex(row);
        return cell;
    }
    // Starts a coral at level 1, raises it to the wanted level and marks its growth with the
    // current balance version before storing the copy. The reference points into the player's
    // list, so it does not outlive a corals.clear(). A cell already bound needs a Refresh to show
    // the new coral.
    Coral& Own(int idx, int level)
    {
        Coral coral(idx, 1, 0);
        CCoralBalanceManager::MakeCoralUpgrade(coral, level);
        coral.growth->UpdateBalanceVersion(GameFormula::balance_version());
        user->userData().corals.push_back(coral);
        return user->userData().corals.back();
    }
    // Null counts as inactive, so a missing object fails where an active one is expected.
    static bool Active(lumar::GameObject* object) { return object != nullptr && object->activeSelf(); }
    // The tint is read from the button's target graphic, where the state colour ends up.
    static glm::vec4 Tint(const CMainMenuCoralCell::ButtonSet& set)
    {
        return set.button->targetGraphic()->color;
    }
};

TEST_F(CoralCellTests, EachStateShowsItsAreasButtonsAndTint)
{
    struct Case
    {
        const char* name;
        int row;
        int stoneLevel;
        int ownedLevel; // 0: not owned
        long long vitality;
        CCoralManager::STATE state;
        // Expected visibility of obj_lock, obj_cost, obj_desc and obj_condition, in that order.
        bool lock, cost, desc, condition;
        STATE_BUTTON one;
        glm::u8vec4 oneTint;
    };
    // The locked case holds a billion vitality, so its disabled button comes from the stone level
    // (1 of 10) and not from the price. An affordable purchase is orange, unlike the green of an
    // affordable level-up.
    const Case cases[] = {
        {"locked", kStone10, 1, 0, 1'000'000'000, CCoralManager::STATE::LOCK, true, false, false, true,
         STATE_BUTTON::DISABLE, CUIManager::color_bt_disable_alpha},
        {"buyable, short", kFree, 1, 0, 0, CCoralManager::STATE::UNLOCK, false, true, false, true,
         STATE_BUTTON::DISABLE, CUIManager::color_bt_disable_alpha},
        {"buyable, affordable", kFree, 1, 0, 1'000'000, CCoralManager::STATE::UNLOCK, false, true, false,
         true, STATE_BUTTON::ENABLE, CUIManager::color_bt_enable_orange},
        {"owned, short", kFree, 1, 5, 0, CCoralManager::STATE::HAVE, false, true, true, false,
         STATE_BUTTON::DISABLE, CUIManager::color_bt_disable_alpha},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Without this the coral of an earlier case would still count as owned.
        user->userData().corals.clear();
        user->userData().stone.ForceUpdateLevel(c.stoneLevel);
        if (c.ownedLevel > 0)
            Own(RefCoral::FindAll()[c.row].idx, c.ownedLevel);
        // Set before the cell is made: no frame runs before the checks, so the button state has to
        // come from the binding itself.
        Vitality() = BigInteger(c.vitality);
        CMainMenuCoralCell& cell = Cell(c.row);
        EXPECT_EQ(cell.state_coral, c.state);
        EXPECT_EQ(Active(cell.obj_lock), c.lock);
        EXPECT_EQ(Active(cell.obj_cost), c.cost);
        EXPECT_EQ(Active(cell.obj_desc), c.desc);
        EXPECT_EQ(Active(cell.obj_condition), c.condition);
        EXPECT_EQ(cell.buttons[0].button_state, c.one);
        EXPECT_EQ(cell.buttons[0].button->enabled(), c.one == STATE_BUTTON::ENABLE);
        EXPECT_EQ(Tint(cell.buttons[0]), Color(c.oneTint));
        // Removes the cell before the next case changes the data under it.
        lumar::GameObject::Destroy(&cell.gameObject());
    }
}

TEST_F(CoralCellTests, CellTextsShowLevelIncomeAndCosts)
{
    const RefCoral& row = RefCoral::FindAll()[kFree];
    CMainMenuCoralCell& buyable = Cell(kFree);
    auto& loc = lumar::ui::Localization::Shared();
    EXPECT_EQ(buyable.text_cost_title->text, loc.Get("common_button_unlocked"));
    EXPECT_EQ(buyable.buttons[0].text_cost->text, NumberUtil::StringTrans(row.initialCost, 3));
    EXPECT_EQ(buyable.text_lock_title->text, loc.Get("btn_lock"));

    // Ownership is added behind the cell's back; Refresh makes the same cell move from the
    // purchase texts to those of level 7.
    Own(row.idx, 7);
    buyable.Refresh();
    EXPECT_EQ(buyable.text_name->text, loc.GetFormat("panel_listName", {"7", loc.Get(row.textcode_name)}));
    EXPECT_EQ(buyable.text_desc->text, NumberUtil::StringTrans(CCoralManager::GetCoralValue(row.idx), 3));
    EXPECT_EQ(buyable.text_cost_title->text, loc.Get("common_button_Lvup"));
    // Each set is priced by its own add_level, so the expected text follows the set and not a
    // fixed order.
    for (const auto& set : buyable.buttons)
        EXPECT_EQ(set.text_cost->text,
                  NumberUtil::StringTrans(CCoralManager::GetUpgradeCost(row.idx, set.add_level), 3))
            << set.add_level;
    EXPECT_FLOAT_EQ(buyable.progress_bonus->fillAmount, CCoralManager::GetProgressToBonusLevel(row.idx));
}

TEST_F(CoralCellTests, OwnedButtonsEnableByTheCachedPriceOfTheirLevels)
{
    const int idx = RefCoral::FindAll()[kFree].idx;
    Own(idx, 10);
    // The three prices are taken at level 10, before the cell exists, and serve as the exact
    // borders of the cases below.
    const BigInteger one = CCoralManager::GetUpgradeCost(idx, 1);
    const BigInteger ten = CCoralManager::GetUpgradeCost(idx, 10);
    const BigInteger hundred = CCoralManager::GetUpgradeCost(idx, 100);
    struct Case
    {
        BigInteger vitality;
        STATE_BUTTON one, ten, hundred;
    };
    // Each border is tested at equality: one less than the price of one level disables everything,
    // the exact price enables that button. The price of one level must still leave ten and hundred
    // disabled.
    const Case cases[] = {
        {one - BigInteger(1), STATE_BUTTON::DISABLE, STATE_BUTTON::DISABLE, STATE_BUTTON::DISABLE},
        {one, STATE_BUTTON::ENABLE, STATE_BUTTON::DISABLE, STATE_BUTTON::DISABLE},
        {ten, STATE_BUTTON::ENABLE, STATE_BUTTON::ENABLE, STATE_BUTTON::DISABLE},
        {hundred, STATE_BUTTON::ENABLE, STATE_BUTTON::ENABLE, STATE_BUTTON::ENABLE},
    };
    CMainMenuCoralCell& cell = Cell(kFree);
    driver.Step(1); // the cost cache of the level
    for (const Case& c : cases)
    {
        SCOPED_TRACE(NumberUtil::StringTrans(c.vitality, 3));
        Vitality() = c.vitality;
        // Called directly to judge the new vitality at once; other tests let 0.6 s pass so that
        // the cell checks by itself.
        cell.CheckEnoughCost();
        const STATE_BUTTON want[3] = {c.one, c.ten, c.hundred};
        for (int i = 0; i < 3; ++i)
        {
            EXPECT_EQ(cell.buttons[i].button_state, want[i]) << i;
            EXPECT_EQ(cell.buttons[i].button->enabled(), want[i] == STATE_BUTTON::ENABLE) << i;
            EXPECT_EQ(Tint(cell.buttons[i]),
                      Color(want[i] == STATE_BUTTON::ENABLE ? CUIManager::color_bt_enable_green
                                                            : CUIManager::color_bt_disable_alpha))
                << i;
        }
    }
}

TEST_F(CoralCellTests, HundredNearTheMaximumCostsOnlyTheLevelsLeft)
{
    const int idx = RefCoral::FindAll()[kFree].idx;
    const int max = GameFormula::coral_maxLevel();
    Own(idx, max - 3);
    CMainMenuCoralCell& cell = Cell(kFree);
    // Three levels left: the ten and hundred buttons cost (and buy) those three.
    const BigInteger three = CCoralManager::GetUpgradeCost(idx, 3);
    // Index 1 belongs to the ten button and index 2 to the hundred button. With max - 3 as the
    // level, both are cut to the same three levels.
    EXPECT_EQ(cell.upgradeCost[1], three);
    EXPECT_EQ(cell.upgradeCost[2], three);
    EXPECT_EQ(cell.buttons[2].text_cost->text, NumberUtil::StringTrans(three, 3));
    Vitality() = three;
    cell.CheckEnoughCost();
    EXPECT_EQ(cell.buttons[2].button_state, STATE_BUTTON::ENABLE);

    // Attached only now, because from here the press must really buy: the button sends the message
    // and the coral manager changes level and vitality.
    AttachManagers();
    cell.buttons[2].button->Press();
    // Three levels from max - 3 end exactly at max, and paying exactly their price leaves zero; a
    // price or a level count that was not cut would break one of the two checks.
    EXPECT_EQ(CCoralManager::GetCoralLevel(idx), max);
    EXPECT_EQ(Vitality(), BigInteger(0));

    // At the maximum nothing is left to buy: every button off, however rich the player.
    Vitality() = three * BigInteger(1000);
    // The vitality was changed without telling the cell, so time has to pass for its own check to
    // run.
    driver.AdvanceTime(0.6f);
    for (const auto& set : cell.buttons)
        EXPECT_EQ(set.button_state, STATE_BUTTON::DISABLE) << set.add_level;
}

TEST_F(CoralCellTests, RecycledCellPricesTheNewRowNotTheOldOne)
{
    // Two owned corals at the same level with different prices.
    const int cheap = RefCoral::FindAll()[kFree].idx;
    const int dear = RefCoral::FindAll()[kStone10].idx;
    Own(cheap, 5);
    Own(dear, 5);
    // Exactly the cheap coral's price, which enables the first row's button and falls short of the
    // second's. The next line makes sure the table really has that gap; without it the test would
    // prove nothing.
    Vitality() = CCoralManager::GetUpgradeCost(cheap, 1);
    ASSERT_LT(Vitality(), CCoralManager::GetUpgradeCost(dear, 1));
    CMainMenuCoralCell& cell = Cell(kFree);
    driver.Step(1);
    ASSERT_EQ(cell.buttons[0].button_state, STATE_BUTTON::ENABLE);
    // Rebinds the same cell as the list does when it scrolls. Prices kept from the old row would
    // leave the one-level button enabled, because the level is 5 in both rows and so gives no sign
    // of the change.
    cell.ScrollCellIndex(kStone10);
    driver.AdvanceTime(0.6f);
    for (const auto& set : cell.buttons)
        EXPECT_EQ(set.button_state, STATE_BUTTON::DISABLE) << set.add_level;
    // Checks the cached price itself, as a disabled button alone would not show which row it was
    // priced for.
    EXPECT_EQ(cell.upgradeCost[0], CCoralManager::GetUpgradeCost(dear, 1));
}

TEST_F(CoralCellTests, ClicksSendByStateAndButton)
{
    struct Case
    {
        const char* name;
        int row;
        int ownedLevel;
        int button;
        GAME_MESSAGE message;
        // The expected level count in argument 1; with 0 that argument is not looked at.
        int levels; // 0: BUY_CORAL
        bool sends;
    };
    // The buyable coral sends only from the one-level button: levels cannot be bought before the
    // coral is owned, so its ten button stays silent.
    const Case cases[] = {
        {"locked one", kStone10, 0, 0, GAME_MESSAGE::BUY_CORAL, 0, false},
        {"buyable one", kFree, 0, 0, GAME_MESSAGE::BUY_CORAL, 0, true},
        {"buyable ten", kFree, 0, 1, GAME_MESSAGE::LEVELUP_CORAL, 10, false},
        {"owned one", kFree, 3, 0, GAME_MESSAGE::LEVELUP_CORAL, 1, true},
        {"owned ten", kFree, 3, 1, GAME_MESSAGE::LEVELUP_CORAL, 10, true},
        {"owned hundred", kFree, 3, 2, GAME_MESSAGE::LEVELUP_CORAL, 100, true},
    };
    // AttachManagers is not called here, so the test looks at the messages themselves and not at
    // their effect on the player.
    Watch({GAME_MESSAGE::BUY_CORAL, GAME_MESSAGE::LEVELUP_CORAL});
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        user->userData().corals.clear();
        sent.clear();
        const RefCoral& row = RefCoral::FindAll()[c.row];
        if (c.ownedLevel > 0)
            Own(row.idx, c.ownedLevel);
        CMainMenuCoralCell& cell = Cell(c.row);
        if (c.button == 0)
            cell.OnUpgrade1();
        else if (c.button == 1)
            cell.OnUpgrade10();
        else
            cell.OnUpgrade100();
        // Has to be an ASSERT, since the lines below read sent[0].
        ASSERT_EQ(sent.size(), c.sends ? 1u : 0u);
        if (c.sends)
        {
            EXPECT_EQ(sent[0].message, c.message);
            // Compares addresses: the message carries a pointer to the table's own row, not to a
            // copy.
            EXPECT_EQ(GetGameMessageArg<const RefCoral*>(sent[0].args, 0), &row);
            if (c.levels > 0)
            {
                EXPECT_EQ(GetGameMessageArg<int>(sent[0].args, 1), c.levels);
            }
            // The sending cell comes last, so reading from the back works whether or not a level
            // count stands before it. The any_cast needs exactly this pointer type and throws on
            // another.
            EXPECT_EQ(std::any_cast<CMainMenuCoralCell*>(sent[0].args.back()), &cell);
        }
        lumar::GameObject::Destroy(&cell.gameObject());
    }
}

TEST_F(CoralCellTests, BuyingThroughTheButtonTurnsTheCellIntoLevelButtons)
{
    AttachManagers();
    const RefCoral& row = RefCoral::FindAll()[kFree];
    // Exactly the purchase price, so the button is enabled as soon as the cell is bound, before
    // any frame.
    Vitality() = row.initialCost;
    CMainMenuCoralCell& cell = Cell(kFree);
    ASSERT_TRUE(cell.buttons[0].button->enabled());
    // The whole round trip: the press sends BUY_CORAL, the manager adds the coral, and its
    // refreshCell hook updates the cell. Without AttachManagers the cell would stay a purchase
    // cell.
    cell.buttons[0].button->Press();
    EXPECT_TRUE(CCoralManager::IsHave(row.idx));
    EXPECT_EQ(cell.state_coral, CCoralManager::STATE::HAVE); // refreshed by the manager
    EXPECT_TRUE(cell.obj_desc->activeSelf());
}

TEST_F(CoralCellTests, TenSetOpensAfterALevelUpAndClosesAfterItsPeriod)
{
    AttachManagers();
    const int idx = RefCoral::FindAll()[kFree].idx;
    Own(idx, 10);
    CMainMenuCoralCell& cell = Cell(kFree);
    // Runs a frame so that upgradeCost holds the prices of level 10 before they are read.
    driver.Step(1);
    // Enough for one level and then the ten levels cached for level 10.
    Vitality() = CCoralManager::GetUpgradeCost(idx, 1) + cell.upgradeCost[1];
    // Pays for one level first, so what remains is exactly the cached price of ten levels, the
    // least that opens the set.
    cell.OnUpgrade1();
    EXPECT_EQ(CCoralManager::GetCoralLevel(idx), 11);
    ASSERT_TRUE(cell.is_opened_button);

    driver.AdvanceTime(1.0f);
    // The first period would end 1.2 s after the level-up. This click comes at 1.0 s and starts a
    // new one, so at 2.0 s the set is still open (1.0 s into the second period) and at 2.3 s it
    // has closed (1.3 s).
    cell.OnUpgrade10(); // holds it open for another 1.2 s
    driver.AdvanceTime(1.0f);
    EXPECT_TRUE(cell.is_opened_button);
    driver.AdvanceTime(0.3f);
    EXPECT_FALSE(cell.is_opened_button);
}

TEST_F(CoralCellTests, ShortOfTheTenLevelsTheSetStaysClosed)
{
    AttachManagers();
    const int idx = RefCoral::FindAll()[kFree].idx;
    Own(idx, 10);
    CMainMenuCoralCell& cell = Cell(kFree);
    driver.Step(1);
    // The counterpart of the previous test with the same level: paying for one level leaves
    // nothing towards the ten, so the level rises but the set does not open.
    Vitality() = CCoralManager::GetUpgradeCost(idx, 1);
    cell.OnUpgrade1();
    EXPECT_EQ(CCoralManager::GetCoralLevel(idx), 11);
    EXPECT_FALSE(cell.is_opened_button);
}

TEST_F(CoralCellTests, BonusDisplayClosesTheSetAndBlocksOpeningForASecond)
{
    const int idx = RefCoral::FindAll()[kFree].idx;
    Own(idx, 10);
    CMainMenuCoralCell& cell = Cell(kFree);
    driver.Step(1);
    // Ten times the price of the hundred button, so a refusal to open below can only come from the
    // bonus display and not from the price.
    Vitality() = BigInteger(1) * cell.upgradeCost[2] * BigInteger(10);
    cell.OpenButton();
    BonusCellParam param;
    param.bonus = BigInteger(1234);
    // The bonus is handed to the cell directly, without a level-up, so the amount in the text is
    // known.
    cell.GetBonus(param);
    EXPECT_FALSE(cell.is_opened_button);
    EXPECT_TRUE(cell.is_bonus_effect);
    EXPECT_EQ(cell.text_desc_effect_1->text,
              lumar::ui::Localization::Shared().GetFormat("textlog_vitalbonus",
                                                          {NumberUtil::StringTrans(param.bonus, 3)}));
    EXPECT_FALSE(cell.EnableOpenButton());

    // Just over the one second of the display; opening is allowed again, although the set has not
    // been reopened.
    driver.AdvanceTime(1.1f);
    EXPECT_FALSE(cell.is_bonus_effect);
    EXPECT_TRUE(cell.EnableOpenButton());
}

// A level-up that reaches a bonus shows the new level and value in the frame of the level-up, while
// the bonus display plays.
TEST_F(CoralCellTests, ALevelUpToABonusShowsTheNewLevelAndValueAtOnce)
{
    AttachManagers();
    const RefCoral& row = RefCoral::FindAll()[kFree];
    // Zero means not found yet and also ends the search, so the first level with a bonus ahead
    // wins.
    int bonusFrom = 0;
    // Looks the level up in the balance instead of fixing a number, so a changed table does not
    // break the test. It stops below the maximum, where there is still a next level to step to.
    for (int level = 1; level < GameFormula::coral_maxLevel() && bonusFrom == 0; ++level)
    {
        // A throwaway coral for each level tried; the player's list stays untouched until the
        // level is known.
        Coral coral(row.idx, 1, 0);
        CCoralBalanceManager::MakeCoralUpgrade(coral, level);
        // Works out a single level from the coral's current one. A bonus above zero means that the
        // next level-up pays it, so the coral is owned one level below the bonus.
        const LevelStep<Coral> step = CCoralBalanceManager::Step(coral, row, coral.level, 1);
        if (step.ok() && step.param.bonus > BigInteger())
            bonusFrom = coral.level;
    }
    ASSERT_GT(bonusFrom, 0) << "the coral has a bonus level";
    Own(row.idx, bonusFrom);
    ASSERT_EQ(CCoralManager::GetCoralLevel(row.idx), bonusFrom);
    CMainMenuCoralCell& cell = Cell(kFree);
    driver.Step(1);
    // More than the one level costs, so the click is certain to go through.
    Vitality() = CCoralManager::GetUpgradeCost(row.idx, 1) * BigInteger(4);

    // No frame is run after this click, so the checks below see what the cell wrote during the
    // level-up itself.
    cell.OnUpgrade1();
    ASSERT_EQ(CCoralManager::GetCoralLevel(row.idx), bonusFrom + 1);
    // The texts must be up to date although the display is playing; a refresh put off until its
    // end would still show the old level.
    ASSERT_TRUE(cell.is_bonus_effect) << "the level-up reached a bonus";
    auto& texts = lumar::ui::Localization::Shared();
    EXPECT_EQ(cell.text_name->text, texts.GetFormat("panel_listName", {std::to_string(bonusFrom + 1),
                                                                       texts.Get(row.textcode_name)}));
    EXPECT_EQ(cell.text_desc->text, NumberUtil::StringTrans(CCoralManager::GetCoralValue(row.idx), 3));
    EXPECT_EQ(cell.buttons[0].text_cost->text,
              NumberUtil::StringTrans(CCoralManager::GetUpgradeCost(row.idx, 1), 3));
}

TEST_F(CoralCellTests, PausedGameFreezesTheTintAndTheOpenTimer)
{
    const int idx = RefCoral::FindAll()[kFree].idx;
    Own(idx, 10);
    // Zero vitality disables the buttons at binding, which gives the pause a state to preserve.
    Vitality() = BigInteger(0);
    CMainMenuCoralCell& cell = Cell(kFree);
    driver.Step(1);
    // Opens the set directly, even with no vitality to spend, and starts its period just before
    // time stops.
    cell.OpenButton();
    lumar::Time::SetTimeScale(0.0f);
    // Now rich enough for the one-level button; on a running clock the next check would enable it.
    Vitality() = cell.upgradeCost[2];
    // Far longer than both the 0.6 s allowed for the check and the 1.2 s open period, so either
    // one running on unscaled time would show up.
    driver.Step(180); // three seconds of unscaled frames
    EXPECT_EQ(cell.buttons[0].button_state, STATE_BUTTON::DISABLE);
    EXPECT_TRUE(cell.is_opened_button);
    lumar::Time::SetTimeScale(1.0f);
    // With time running again the cell notices the vitality that was set during the pause.
    driver.AdvanceTime(0.6f);
    EXPECT_EQ(cell.buttons[0].button_state, STATE_BUTTON::ENABLE);
}

TEST_F(CoralCellTests, DeveloperSwitchKeepsTheSetOpen)
{
    Own(RefCoral::FindAll()[kFree].idx, 3);
    CMainMenuCoralCell& cell = Cell(kFree);
    // The switch is shared and does not belong to this cell, so it has to be put back below or it
    // would carry over into later tests.
    MenuCellSettings::alwaysVisibleUpgradePanel = true;
    // Nothing here calls OpenButton: the switch alone opens the set and holds it beyond the usual
    // 1.2 s.
    driver.AdvanceTime(3.0f);
    EXPECT_TRUE(cell.is_opened_button);
    MenuCellSettings::alwaysVisibleUpgradePanel = false;
    // After the switch goes off, the normal period has to run out, so 1.3 s is just enough.
    driver.AdvanceTime(1.3f);
    EXPECT_FALSE(cell.is_opened_button);
}

TEST_F(CoralCellTests, RecycledCellShowsExactlyTheConditionsOfItsRow)
{
    CMainMenuCoralCell& cell = Cell(kThreeRule);
    // Guards the fixed indices 0 and 1 used below.
    ASSERT_EQ(cell.list_unlockcondition_slot.size(), 3u);
    // Reads the slots anew on each call, so the same lambda serves after every rebinding.
    auto shown = [&cell]
    {
        std::vector<bool> v;
        for (auto* slot : cell.list_unlockcondition_slot)
            v.push_back(slot->gameObject().activeSelf());
        return v;
    };
    EXPECT_EQ(shown(), (std::vector<bool>{true, true, true}));
    // Stone level 1 of 5: not met (disabled tint); a fish count of 0: met (orange).
    EXPECT_EQ(cell.list_unlockcondition_slot[0]->image_check->color,
              Color(CUIManager::color_bt_disable_alpha));
    // An amount of 0 is already reached by a player with no fish, so this line is met from the
    // start.
    EXPECT_EQ(cell.list_unlockcondition_slot[1]->image_check->color,
              Color(CUIManager::color_bt_enable_orange));

    // Going from three conditions to one, then none, then three again shows that unused slots are
    // hidden and later taken back into use; a slot left active would show a condition of another
    // coral.
    cell.ScrollCellIndex(kStone10);
    EXPECT_EQ(shown(), (std::vector<bool>{true, false, false}));
    cell.ScrollCellIndex(kFree);
    EXPECT_EQ(shown(), (std::vector<bool>{false, false, false}));
    cell.ScrollCellIndex(kThreeRule);
    EXPECT_EQ(shown(), (std::vector<bool>{true, true, true}));
}

TEST_F(CoralCellTests, ListHasOneCellPerVisibleRowBoundByTablePosition)
{
    // The last two rows hidden.
    std::ifstream in(std::string(LUMAR_CONTENT_DIR) + "/Table/main/main_coral.json");
    // Starts from the shipped coral table and changes only two flags, so the expected count
    // follows the table's size.
    nlohmann::json rows = nlohmann::json::parse(in);
    rows[rows.size() - 1]["visible"] = 0;
    rows[rows.size() - 2]["visible"] = 0;
    UseTables({{"Table/main/main_coral_unlock_condition", MenuTest::kConditions},
               {"Table/main/main_coral", rows.dump()}});
    lumar::GameObject* tabObject = Instantiate("UI/prefabs/menus/Content_Coral");
    CMainMenuCoral& tab = tabObject->AddComponent<CMainMenuCoral>();
    ASSERT_NE(tab.scroll, nullptr);
    // Hidden rows get no cell, hence the two fewer.
    EXPECT_EQ(tab.scroll->count(), static_cast<int>(rows.size()) - 2);
    driver.Step(1);
    // These are the rows that have a cell at the moment; the empty check that follows keeps the
    // loop from passing without looking at anything.
    const std::vector<int> bound = tab.scroll->BoundIndices();
    ASSERT_FALSE(bound.empty());
    for (int i : bound)
    {
        auto* cell = tab.scroll->CellAt(i)->GetComponent<CMainMenuCoralCell>();
        ASSERT_NE(cell, nullptr);
        // The hidden rows stand at the end, so a list index and a table index mean the same row.
        // Comparing addresses shows that the cell points into the table itself.
        EXPECT_EQ(cell->refCoral, &RefCoral::FindAll()[static_cast<std::size_t>(i)]) << i;
    }
    // The tutorial's path to the cells.
    EXPECT_NE(tabObject->transform().Find("Viewport/Content_Coral"), nullptr);
}

} // namespace
} // namespace ExpansionMap
