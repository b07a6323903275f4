// The fish tab's General list: which fish it lists, what a cell shows (count, conditions, the Create
// button's state and colour), its taps (Create, detail, the sub-tabs), the scroll to a fish and the
// cell lookup over the recycled cells.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/LocalizedText.h"
#include "engine/ui/RecyclingList.h"
#include "engine/ui/RectTransform.h"
#include "game/base/NumberUtil.h"
#include "game/fish/CFishManager.h"
#include "game/fish/CFishUnlockUtil.h"
#include "game/screens/fish/CMainFishGeneral.h"
#include "game/screens/fish/CMainFishGeneralCell.h"
#include "game/screens/fish/CMainFishHidden.h"
#include "game/tables/RefFish.h"
#include "game/tables/RefFishUnlockCondition.h"
#include "game/userdata/FishManagement.h"
#include "tests/game/screens/fish/FishTabFixture.h"

namespace ExpansionMap
{
namespace
{

constexpr int kHidden = 1037; // a hidden line-up fish, once only, bought with vitality
constexpr glm::u8vec4 kGreen = CUIManager::color_bt_enable_green;
constexpr glm::u8vec4 kGrey = CUIManager::color_bt_disable_alpha;

// One row of the condition table as JSON text. The amount is the only field that differs between
// rows of the same fish, so it is what can tell their texts apart.
std::string ConditionRow(int fish, int amount)
{
    return nlohmann::json{
        {"service", 1}, {"unlock_fish_id", fish}, {"amount", amount}, {"condition_type", "ICEBERG_LEVEL"}}
        .dump();
}

// The shipped conditions with fish 1001 given three rows, 1002 two, 1003 one and 1004 none.
std::string Conditions()
{
    nlohmann::json rows = nlohmann::json::array();
    // Rows of fish 1001 to 1004 are dropped, so the ones added below are the only ones these four
    // have.
    for (const auto& row : FishTest::ShippedTable("Table/main/main_fish_unlock_condition"))
        if (row["unlock_fish_id"].get<int>() > 1004)
            rows.push_back(row);
    // Adds 3 + 2 + 1 = 6 rows; fish 1001 gets the amounts 10, 11 and 12. Naming std::pair in the
    // first element is enough for the compiler to deduce the type of the list.
    for (auto [fish, count] : {std::pair{1001, 3}, {1002, 2}, {1003, 1}})
        for (int i = 0; i < count; ++i)
            rows.push_back(nlohmann::json::parse(ConditionRow(fish, 10 + i)));
    return rows.dump();
}

class FishCollectionTabTests : public FishTabTest::FishTabFixture
{
protected:
    CMainFishGeneral& General() { return *Tab().contentGeneral; }
    lumar::ui::RecyclingList& List() { return *General().scroll; }
    // The shown cell of a listed fish, scrolled into view.
    lumar::GameObject& CellOf(int idx)
    {
        // Scrolls only when the fish has no cell in use, and then waits for the scroll to end.
        // Cells are recycled, so the reference returned stands for this fish only until the list
        // scrolls or is refreshed.
        if (General().FindCell(idx) == nullptr)
        {
            Tab().MoveToFishCell(*RefFish::Find(idx));
            Wait(1.5f);
        }
        lumar::GameObject* cell = General().FindCell(idx);
        EXPECT_NE(cell, nullptr) << "no shown cell of fish " << idx;
        // After a failed lookup the tab's own object is returned, so the caller still has a valid
        // reference and the test fails on its expectations without crashing.
        return cell != nullptr ? *cell : Tab().gameObject();
    }
    static std::string Text(lumar::GameObject& cell, std::string_view path)
    {
        lumar::Transform* t = cell.transform().Find(path);
        auto* text = t != nullptr ? t->gameObject().GetComponent<lumar::ui::Text>() : nullptr;
        return text != nullptr ? text->text : "<none>";
    }
    using FishTabFixture::Shown;
    // Looks below one cell, while the fixture's version takes a path from the tab. The using line
    // above is needed because this overload would otherwise hide the inherited one.
    static bool Shown(lumar::GameObject& cell, std::string_view path)
    {
        lumar::Transform* t = cell.transform().Find(path);
        return t != nullptr && t->gameObject().activeInHierarchy();
    }
    static glm::u8vec4 CreateColour(lumar::GameObject& cell)
    {
        return ButtonColour(cell.transform().Find("Btn_Set/Btn")->gameObject());
    }
    // Changes the user data only. A list that is already open learns of it through a refresh or by
    // being shown again.
    void Unlock(int idx) { Management().unlockedFishInventory.Add(idx); }
    FishManagement& Original() { return *user->userData().GetFishManagement(USERDATA_TYPE::ORIGINAL); }
};

TEST_F(FishCollectionTabTests, AHiddenFishJoinsTheListOnceUnlockedAndTheRefreshMakesItLonger)
{
    const std::vector<const RefFish*> listed = CFishManager::FindFishListForMainCell();
    EXPECT_EQ(std::count_if(listed.begin(), listed.end(), [](const RefFish* f) { return f->is_hidden; }), 0);
    EXPECT_EQ(List().count(), static_cast<int>(listed.size()));

    Unlock(kHidden);
    // The list keeps the count it was last given, so the new fish has no row until the refresh
    // callback runs.
    EXPECT_EQ(List().count(), static_cast<int>(listed.size())) << "until the cells are told";
    fishView->callbackRefreshCurrentCells();
    EXPECT_EQ(List().count(), static_cast<int>(listed.size()) + 1);
    const std::vector<const RefFish*> now = CFishManager::FindFishListForMainCell();
    EXPECT_NE(std::find(now.begin(), now.end(), RefFish::Find(kHidden)), now.end());
}

// A cell has two condition slots. With three rows, as for fish 1001, the first two fill the slots
// and the third replaces the text on the lock label; with two rows or fewer the label shows the
// ordinary lock text.
TEST_F(FishCollectionTabTests, TwoSlotsShowTheFirstRowsAndTheLockLabelALaterOne)
{
    // The table is swapped before the tab is first asked for, so the cells are filled from the
    // changed rows.
    UseTables({{"Table/main/main_fish_unlock_condition", Conditions()}});
    struct Case
    {
        int fish;
        bool first, second;
        bool lastRowOnLabel;
    };
    const Case cases[] = {{1001, true, true, true},
                          {1002, true, true, false},
                          {1003, true, false, false},
                          {1004, false, false, false}};
    Tab();
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.fish);
        lumar::GameObject& cell = CellOf(c.fish);
        EXPECT_TRUE(Shown(cell, "SubText_Check"));
        EXPECT_FALSE(Shown(cell, "SubText"));
        EXPECT_EQ(Shown(cell, "SubText_Check/Text_00"), c.first);
        EXPECT_EQ(Shown(cell, "SubText_Check/Text_01"), c.second);
        const auto rows = RefFishUnlockCondition::FindAll(c.fish);
        // The guards keep rows[0] and rows[1] from being read for a fish that has fewer rows, such
        // as 1004 with none.
        if (c.first)
        {
            EXPECT_EQ(Text(cell, "SubText_Check/Text_00"), CFishUnlockUtil::GetConditionText(*rows[0]));
        }
        if (c.second)
        {
            EXPECT_EQ(Text(cell, "SubText_Check/Text_01"), CFishUnlockUtil::GetConditionText(*rows[1]));
        }
        EXPECT_EQ(Text(cell, "Btn_Set/Text_Lock/Text"),
                  c.lastRowOnLabel ? CFishUnlockUtil::GetConditionText(*rows.back())
                                   : lumar::ui::Localization::Shared().Get("btn_lock"));
    }
}

TEST_F(FishCollectionTabTests, TheCreateButtonShowsLockOrPriceAndItsColourFollowsTheVitality)
{
    const BigInteger cost = CFishManager::GetCurrentFishCost();
    struct Case
    {
        const char* what;
        int fish;
        bool unlocked;
        int owned;
        BigInteger vitality;
        bool lock;
        glm::u8vec4 colour;
    };
    // The price itself is enough and one less is not, so the comparison includes equality. Ten
    // times the price helps neither a locked fish nor a once-only fish that is already owned.
    const Case cases[] = {
        {"locked, rich", 1002, false, 0, cost * BigInteger(10), true, kGrey},
        {"unlocked, one short", 1002, true, 0, cost - BigInteger(1), false, kGrey},
        {"unlocked, exactly the price", 1002, true, 0, cost, false, kGreen},
        {"once only, not owned", kHidden, true, 0, cost * BigInteger(10), false, kGreen},
        {"once only, owned", kHidden, true, 1, cost * BigInteger(10), false, kGrey},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        // The rows share one user, so unlocks and owned fish of the previous row are cleared
        // first.
        Management().unlockedFishInventory.fishes.clear();
        Original().fishInventory.Clear();
        if (c.unlocked)
            Unlock(c.fish);
        if (c.owned > 0)
        {
            ASSERT_TRUE(Original().fishInventory.Add(*RefFish::Find(c.fish), c.owned).ok());
        }
        Vitality() = c.vitality;
        // Has to come after all the changes to the user data and before CellOf. The hidden fish
        // gets its row only when the list is counted again, and moving to an unlisted fish does
        // nothing.
        General().Refresh();
        lumar::GameObject& cell = CellOf(c.fish);
        EXPECT_EQ(Shown(cell, "Btn_Set/Text_Lock"), c.lock);
        EXPECT_EQ(Shown(cell, "Btn_Set/Text_Cost"), !c.lock);
        if (!c.lock)
        {
            EXPECT_EQ(Text(cell, "Btn_Set/Text_Cost/Text_01"),
                      NumberUtil::StringTrans(CFishManager::GetCurrentFishCost(), 3));
            EXPECT_EQ(Text(cell, "Btn_Set/Text_Cost/Text_00"), "Buy");
        }
        EXPECT_EQ(CreateColour(cell), c.colour);
    }
}

// One unlocked and one locked fish cover both labels of the Create button. Both references are
// used after the second lookup, so the two fish have to fit in view together.
TEST_F(FishCollectionTabTests, ALanguageChangeRewritesTheShownCells)
{
    Unlock(1001);
    lumar::GameObject& open = CellOf(1001);
    lumar::GameObject& locked = CellOf(1002);
    struct Case
    {
        const char* language;
        const char* create;
        const char* lock;
    };
    for (const Case c :
         {Case{"ko", "구매", "잠김"}, Case{"ja", "購入", "ロック"}, Case{"en", "Buy", "Locked"}})
    {
        SCOPED_TRACE(c.language);
        lumar::ui::Localization::Shared().SetLanguage(c.language);
        // Rewriting the texts is a separate step from choosing the language; no refresh of the
        // list is called here, so the cells have to react to the broadcast.
        lumar::ui::BroadcastLocalize();
        EXPECT_EQ(Text(open, "Btn_Set/Text_Cost/Text_00"), c.create);
        EXPECT_EQ(Text(locked, "Btn_Set/Text_Lock/Text"), c.lock);
        EXPECT_EQ(Text(open, "Main_Text"),
                  lumar::ui::Localization::Shared().Get(RefFish::Find(1001)->textcode_name));
    }
}

// Only the vitality changes and frames pass, so the cell has to look at the vitality again by
// itself. It is checked in both directions, up to the price and back to one below it.
TEST_F(FishCollectionTabTests, TheButtonTurnsGreenWithinHalfASecondOfTheVitalityReachingThePrice)
{
    Unlock(1002);
    const BigInteger cost = CFishManager::GetCurrentFishCost();
    Vitality() = cost - BigInteger(1);
    lumar::GameObject& cell = CellOf(1002);
    ASSERT_EQ(CreateColour(cell), kGrey);
    Vitality() = cost;
    Wait(0.5f);
    // One more frame leaves room for a check that falls due just at the end of the half second.
    driver.Step(1);
    EXPECT_EQ(CreateColour(cell), kGreen) << "without any refresh call";
    Vitality() = cost - BigInteger(1);
    Wait(0.5f);
    driver.Step(1);
    EXPECT_EQ(CreateColour(cell), kGrey);
}

// Fish 1001 is unlocked and 1002 is locked, and both have to send the message: the cell does not
// decide whether the purchase is allowed.
TEST_F(FishCollectionTabTests, TappingCreateSendsTheBuyMessageInEveryState)
{
    Unlock(1001);
    Vitality() = CFishManager::GetCurrentFishCost();
    for (int fish : {1001, 1002})
    {
        SCOPED_TRACE(fish);
        // Drops the messages of the previous fish, so exactly one is expected for each tap.
        sent.clear();
        Tap("Btn_Set/Btn", &CellOf(fish));
        const auto buys = ArgsOf(GAME_MESSAGE::BUY_FISH);
        ASSERT_EQ(buys.size(), 1u);
        // any_cast needs the exact stored type, so the message has to carry a const RefFish*; a
        // plain RefFish* would throw.
        EXPECT_EQ(std::any_cast<const RefFish*>(buys[0][0])->idx, fish);
    }
    EXPECT_EQ(Vitality(), CFishManager::GetCurrentFishCost()) << "the cell itself charges nothing";
}

// The second number is the total, not the stored part: one fish in the tank and two in the
// inventory read "1/3", and four in the inventory alone read "0/4".
TEST_F(FishCollectionTabTests, TheCountReadsTheActivatedTankFirstThenTheOwned)
{
    struct Case
    {
        int placed, stored;
        const char* text;
    };
    for (const Case c : {Case{0, 0, "0/0"}, Case{1, 2, "1/3"}, Case{2, 0, "2/2"}, Case{0, 4, "0/4"}})
    {
        Original().fishInventory.Clear();
        Original().tankInventory.GetCurrentActivatedTank()->fishes.clear();
        for (int i = 0; i < c.placed; ++i)
            Original().CreateNewFish(*RefFish::Find(1002));
        if (c.stored > 0)
        {
            ASSERT_TRUE(Original().fishInventory.Add(*RefFish::Find(1002), c.stored).ok());
        }
        General().Refresh();
        EXPECT_EQ(Text(CellOf(1002), "Text_Number/BG/Main_Text"), c.text);
    }
}

TEST_F(FishCollectionTabTests, TheSubTabsSwitchPagesAndRefreshWhatTheyShow)
{
    Tab();
    EXPECT_TRUE(Shown("Content_General"));
    EXPECT_FALSE(Shown("Content_Hidden"));
    EXPECT_EQ(TextAt("Fish_Menu/Btn_General/Content/On"), "Friends");
    EXPECT_EQ(TextAt("Fish_Menu/Btn_Hidden/Content/On"), "Hidden");

    // A button without a CanvasGroup counts as fully opaque.
    auto alpha = [&](const char* button)
    {
        auto* group = Child(std::string("Fish_Menu/") + button)->GetComponent<lumar::ui::CanvasGroup>();
        return group != nullptr ? group->alpha : 1.0f;
    };
    EXPECT_GT(alpha("Btn_General"), alpha("Btn_Hidden")) << "the chosen sub-tab stands out";

    // Chosen while the General page is showing, so the Hidden page has to pick up the new fish
    // when it is opened by the tap.
    Target().ChangeHiddenFish(1038);
    Tap("Fish_Menu/Btn_Hidden");
    Wait(0.3f);
    EXPECT_GT(alpha("Btn_Hidden"), alpha("Btn_General"));
    EXPECT_FALSE(Shown("Content_General"));
    EXPECT_TRUE(Shown("Content_Hidden/Content"));
    EXPECT_EQ(TextAt("Content_Hidden/Content/Title/Text"), "Hidden friend No.2");

    // Unlocked while the list is out of sight. The count read next is still the old one, and it
    // goes up by one only when the sub-tab is shown again.
    Unlock(kHidden);
    const int before = List().count();
    Tap("Fish_Menu/Btn_General");
    EXPECT_TRUE(Shown("Content_General"));
    EXPECT_EQ(List().count(), before + 1) << "showing the list re-counts it";

    Tab().MoveToHiddenCell();
    EXPECT_TRUE(Shown("Content_Hidden"));
}

TEST_F(FishCollectionTabTests, MovingToAFishScrollsItsCellToTheTopAndAnUnlistedFishDoesNothing)
{
    const std::vector<const RefFish*> fishes = CFishManager::FindFishListForMainCell();
    // A fish from the middle has enough rows below it to reach the top; one of the last rows would
    // stop lower down.
    const RefFish& middle = *fishes[fishes.size() / 2];
    // Starts from the Hidden page, so the move has to switch the sub-tab before it can scroll.
    Tab().MoveToHiddenCell();
    Tab().MoveToFishCell(middle);
    EXPECT_TRUE(Shown("Content_General")) << "the General sub-tab comes first";
    Wait(1.0f);
    lumar::GameObject* cell = General().FindCell(middle.idx);
    ASSERT_NE(cell, nullptr);
    const lumar::ui::Rect list = lumar::ui::EnsureRect(List().gameObject()).CanvasRect();
    const lumar::ui::Rect shown = lumar::ui::EnsureRect(*cell).CanvasRect();
    // Both rectangles are in canvas coordinates, where max.y is the upper edge, so equal values
    // mean the row touches the top of the list.
    EXPECT_NEAR(shown.max.y, list.max.y, 1.0f) << "the fish's row at the top";

    const float y = lumar::ui::EnsureRect(*Child("Content_General/Content")).anchoredPosition().y;
    Tab().MoveToFishCell(*RefFish::Find(kHidden)); // locked hidden fish: not listed
    Wait(0.2f);
    // Compared exactly, because no scroll may have started at all.
    EXPECT_EQ(lumar::ui::EnsureRect(*Child("Content_General/Content")).anchoredPosition().y, y);
}

TEST_F(FishCollectionTabTests, ACellLookupSkipsPooledCellsThatAreNotInUse)
{
    const std::vector<const RefFish*> fishes = CFishManager::FindFishListForMainCell();
    Tab();
    ASSERT_NE(General().FindCell(fishes.front()->idx), nullptr);
    // Only the last row stays in view: the other cells go back to the pool, still holding their fish.
    List().ScrollToIndex(List().count() - 1);
    auto* content = Child("Content_General/Content");
    // Puts the top of the last row at the top of the view. If the content were 1000 high with an
    // end padding of 20 and cells of 100, the offset would be 1000 - 20 - 100 = 880.
    lumar::ui::EnsureRect(*content).SetAnchoredPosition(
        {0, lumar::ui::EnsureRect(*content).sizeDelta().y - List().paddingEnd - List().cellSize});
    // Recycles the cells for the new position at once, without stepping a frame.
    List().UpdateCells();
    int pooled = 0;
    // Counts the inactive children, which are the cells waiting in the pool.
    for (int i = 0; i < content->transform().childCount(); ++i)
        pooled += content->transform().GetChild(i)->gameObject().activeSelf() ? 0 : 1;
    // Without a pooled cell the lookup below would have nothing to skip and would prove nothing.
    ASSERT_GT(pooled, 0);
    EXPECT_EQ(General().FindCell(fishes.front()->idx), nullptr);
    EXPECT_NE(General().FindCell(fishes.back()->idx), nullptr);
}

} // namespace
} // namespace ExpansionMap
