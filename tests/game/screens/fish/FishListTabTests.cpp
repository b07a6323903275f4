/*
 * Compares the fish list tab with a second, independent computation of what it should list. Most
 * tests set up owned and unlocked fish, open the tab through the fixture, click its buttons and
 * then read back pages, cells, texts and fields; Expected works out the matching fish straight
 * from the table rows. Records changed before OpenTab are what the tab shows first, while a change
 * made afterwards is followed by Refresh before it is checked. The filter value type is tested
 * without the fixture, and the movement panel is assembled by hand from game objects.
 */
#include "tests/game/screens/fish/FishScreensFixture.h"

#include <algorithm>
#include <set>

#include "engine/ui/Image.h"
#include "engine/ui/RecyclingList.h"
#include "game/screens/fish/CFishFilterViewByFamily.h"
#include "game/screens/fish/CFishFilterViewByMovement.h"
#include "game/screens/fish/CFishMovementTypeIcon.h"
#include "engine/ui/Toggle.h"
#include "game/screens/fish/CFishManagementListCell.h"
#include "game/screens/fish/CFishTypeFilter.h"
#include "game/screens/fish/CpopupFishDetailInfo.h"
#include "game/tables/RefFishMovementType.h"

namespace ExpansionMap::testing
{
namespace
{

using M = FISH_MOVEMENT_TYPE;

TEST(FishTypeFilterTest, ConstructorsAndAddGiveTheseSets)
{
    using F = CFishTypeFilter<M>;
    struct Case
    {
        const char* name;
        F filter;
        std::vector<M> expected;
    };
    // Land is already present, so the second Add changes nothing; the list {Ocean, Land, Ocean}
    // then contributes one Ocean, which gives {Land, Ocean}. The list constructor differs: it
    // takes its argument as it is, duplicates included.
    F added(M::Land);
    added.Add(M::Land);
    added.Add({M::Ocean, M::Land, M::Ocean});
    const Case cases[] = {
        {"empty", F(), {}},
        {"all",
         F(true),
         {M::None, M::Land, M::Land_Fly, M::Land_Ocean, M::Land_Surface, M::Land_Fly_Surface, M::Ocean,
          M::Ocean_Surface}},
        {"false is empty", F(false), {}},
        {"list copy keeps duplicates and order",
         F(std::vector<M>{M::Ocean, M::Land, M::Ocean}),
         {M::Ocean, M::Land, M::Ocean}},
        {"one value", F(M::Land_Fly), {M::Land_Fly}},
        {"add skips values present", added, {M::Land, M::Ocean}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Both sides are vectors, so the order and the number of duplicates have to match too, not
        // just the set of values.
        EXPECT_EQ(c.filter.filterList, c.expected);
        // Going through every named value checks the absent ones as well. For the empty filter
        // this shows that Contains answers false even for None, so an empty filter does not mean
        // "everything".
        for (const auto& [value, name] : EnumNames<M>::kNames)
        {
            const bool in = std::find(c.expected.begin(), c.expected.end(), value) != c.expected.end();
            EXPECT_EQ(c.filter.Contains(value), in) << name;
        }
    }
    // The size is a literal, so it has to be updated together with the family values that the
    // "all" constructor yields.
    EXPECT_EQ(CFishTypeFilter<FISH_FAMILY_TYPE>(true).filterList.size(), 43u);
}

class FishListTabTest : public FishScreensTest
{
protected:
    // The lookup goes by fish idx, not by row position, and gives null when no live cell shows
    // that fish. Tests therefore assert on the result before they read through it.
    CFishManagementListCell* Cell(int page, int idx) const { return Page(page).FindCell(idx); }
    // The candidates (fish management rows) of a class and a set of movement types, hidden fish that
    // are not unlocked left out.
    std::vector<int> Expected(FISH_CLASS_TYPE classType, const std::set<M>& movements)
    {
        std::vector<int> out;
        // Rows are collected in table order and Listed is compared with the result as a vector, so
        // these checks cover the order of the page as well as its content.
        for (const RefFish* fish : tables.fishes_management)
        {
            // None as the class matches every class, but the movement set has no such wildcard: an
            // empty set matches no fish. Callers that want all movements have to pass
            // AllMovements().
            if ((classType != FISH_CLASS_TYPE::None && fish->class_type != classType) ||
                movements.count(fish->movement_type) == 0)
                continue;
            // The unlock state is read at the time of the call, so Expected must be called after
            // any Unlock the test does.
            if (fish->is_hidden && !Data().unlockManagement.unlockedFishInventory.IsUnlocked(fish->idx))
                continue;
            out.push_back(fish->idx);
        }
        return out;
    }
    static std::set<M> AllMovements()
    {
        std::set<M> all;
        for (const auto& [value, name] : EnumNames<M>::kNames)
            all.insert(value);
        return all;
    }
};

TEST_F(FishListTabTest, PagesListTheirClassAndTheCountShowsOwnedOverListedKinds)
{
    // Three of one fish are a single kind, so the owned count is expected to be 1, not 3. It
    // appears on the "all" page and on the bird page, and the mammal page stays at 0.
    Own(1001, 3); // a bird
    Unlock(1001);
    OpenTab();
    struct Case
    {
        int page;
        FISH_CLASS_TYPE classType;
    };
    // Row 0 of the class table is None: every class.
    for (const Case c :
         {Case{0, FISH_CLASS_TYPE::None}, Case{1, FISH_CLASS_TYPE::Bird}, Case{2, FISH_CLASS_TYPE::Mammal}})
    {
        SCOPED_TRACE(c.page);
        // Listed and Expected reach the same list by separate routes: one reads the page, the
        // other filters the table.
        EXPECT_EQ(Listed(c.page), Expected(c.classType, AllMovements()));
        EXPECT_EQ(Page(c.page).GetOwnedCount(), c.page == 2 ? 0 : 1);
    }
    EXPECT_EQ(TabText("Text_Collect"),
              "1/" + std::to_string(Expected(FISH_CLASS_TYPE::None, AllMovements()).size()));

    // The pager has to settle after the click before the current class index and the count text
    // are read. The count then covers birds alone, so its right-hand number changes while the left
    // one stays 1.
    ClickTab("Indicator/Button1");
    SettlePager();
    EXPECT_EQ(tab->currentClassTypeUIIndex, 1);
    EXPECT_EQ(TabText("Text_Collect"),
              "1/" + std::to_string(Expected(FISH_CLASS_TYPE::Bird, AllMovements()).size()));
}

TEST_F(FishListTabTest, HiddenFishAreListedOnceUnlockedAndOnlyLockedFishAreBlack)
{
    // 1037 is hidden, 1001 and 1002 are not; only 1001 and 1037 may be unlocked.
    struct Case
    {
        const char* name;
        bool unlockHidden;
        bool unlockNormal;
    };
    // Unlocks are not undone between the cases, so their order matters: 1037, unlocked in the
    // second case, is still unlocked in the third. A case that expects a locked fish must come
    // before the one that unlocks it.
    for (const Case c : {Case{"nothing unlocked", false, false}, Case{"hidden unlocked", true, false},
                         Case{"both unlocked", true, true}})
    {
        SCOPED_TRACE(c.name);
        if (c.unlockHidden)
            Unlock(1037);
        if (c.unlockNormal)
            Unlock(1001);
        OpenTab();
        const std::vector<int> listed = Listed(0);
        // Counting instead of searching also catches a hidden fish that is listed twice.
        EXPECT_EQ(std::count(listed.begin(), listed.end(), 1037), c.unlockHidden ? 1 : 0);
        EXPECT_EQ(Page(0).GetCellCount(),
                  static_cast<int>(Expected(FISH_CLASS_TYPE::None, AllMovements()).size()));
        // 1002 is never unlocked here, so it has to stay black in all three cases, while 1001
        // turns white in the last one.
        for (const auto& [idx, white] : {std::pair{1001, c.unlockNormal}, std::pair{1002, false}})
        {
            CFishManagementListCell* cell = Cell(0, idx);
            ASSERT_NE(cell, nullptr) << idx;
            EXPECT_EQ(cell->imgFish->color, white ? glm::vec4(1) : glm::vec4(0, 0, 0, 1)) << idx;
        }
        if (c.unlockHidden)
        {
            // The list reuses a limited number of cells, so a fish far down has none until it is
            // scrolled into view. The step after the scroll lets the list fill its rows before the
            // lookup.
            tab->viewFrame->GetView(0)->scroll->ScrollToIndex(100);
            driver.Step(1);
            CFishManagementListCell* hidden = Cell(0, 1037);
            ASSERT_NE(hidden, nullptr);
            EXPECT_EQ(hidden->imgFish->color, glm::vec4(1));
        }
        // The next case opens a tab of its own, so this one is destroyed and a frame is run first.
        // Without that, two tabs would exist at once.
        lumar::GameObject::Destroy(holder);
        driver.Step(1);
    }
}

TEST_F(FishListTabTest, TheBadgeShowsTheOwnedCountOfTheCopyOnlyWhenSomeAreOwned)
{
    // The saved fish come before MakeTempData so that the copy starts out with them: the badge of
    // 1001 reads "4" from the copy. The two 1002 go into the copy alone, which is how the test
    // tells the two sources apart.
    Own(1001, 4);
    Data().MakeTempData();
    Data().GetFishManagement(USERDATA_TYPE::COPY)->fishInventory.Add(Fish(1002), 2);
    OpenTab();
    struct Case
    {
        int idx;
        bool badge;
        const char* count;
    };
    for (const Case c : {Case{1001, true, "4"}, Case{1002, true, "2"}, Case{1003, false, nullptr}})
    {
        SCOPED_TRACE(c.idx);
        CFishManagementListCell* cell = Cell(0, c.idx);
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->objNumber->activeSelf(), c.badge);
        // A null count means that the badge is hidden; its text is then left unchecked, since
        // nobody sees it.
        if (c.count != nullptr)
        {
            EXPECT_EQ(cell->txtQuantity->text, c.count);
        }
    }
    // The left number counts kinds owned in the saved records.
    EXPECT_EQ(Page(0).GetOwnedCount(), 1);
}

TEST_F(FishListTabTest, TheMovementButtonCyclesItsChoicesAndFiltersEveryPage)
{
    OpenTab();
    // The order is the order of the button. Land_Fly_Surface is not a choice of its own, so those
    // fish can be seen only under None.
    const std::vector<M> choices = {M::None,         M::Land,  M::Land_Fly,     M::Land_Ocean,
                                    M::Land_Surface, M::Ocean, M::Ocean_Surface};
    const std::string allName = TabText("Btn_Class/BG/Text");
    for (std::size_t press = 1; press <= choices.size(); ++press)
    {
        ClickTab("Btn_Class");
        // The first press moves to index 1, as the tab opens on index 0. With seven choices, press
        // 7 gives 7 % 7 = 0, so the last pass checks the wrap back to None.
        const M choice = choices[press % choices.size()];
        SCOPED_TRACE(EnumName(choice));
        EXPECT_EQ(tab->filterByFamily->GetSelectedMovementType(), choice);
        // None stands for "no filter" on the button, so it is widened to every movement type here
        // instead of matching only fish whose type is None.
        const std::set<M> movements = choice == M::None ? AllMovements() : std::set<M>{choice};
        EXPECT_EQ(Listed(0), Expected(FISH_CLASS_TYPE::None, movements));
        EXPECT_EQ(Listed(1), Expected(FISH_CLASS_TYPE::Bird, movements));
        EXPECT_EQ(TabText("Text_Collect"), "0/" + std::to_string(Listed(0).size()));
    }
    // After the last choice the button is back on "all", which still lists every movement type
    // (Land_Fly_Surface fish included), as before the first press.
    EXPECT_EQ(TabText("Btn_Class/BG/Text"), allName);
    const std::vector<int> all = Listed(0);
    EXPECT_TRUE(std::any_of(all.begin(), all.end(),
                            [](int idx) { return Fish(idx).movement_type == M::Land_Fly_Surface; }));
}

TEST_F(FishListTabTest, EachMovementShowsItsIconBesideItsNameAndAllShowsTheNameAlone)
{
    OpenTab();
    // The same cycle as the button's. The assert inside the loop stops the test if the two get out
    // of step, since the later checks would then look at the wrong icon.
    const M choices[] = {M::None,         M::Land,  M::Land_Fly,     M::Land_Ocean,
                         M::Land_Surface, M::Ocean, M::Ocean_Surface};
    for (const M choice : choices)
    {
        SCOPED_TRACE(EnumName(choice));
        ASSERT_EQ(tab->filterByFamily->GetSelectedMovementType(), choice);
        lumar::GameObject* icon = TabChild("Btn_Class/BG/Text/Image");
        const glm::vec2 at = lumar::ui::EnsureRect(*TabChild("Btn_Class/BG/Text")).anchoredPosition();
        if (choice == M::None)
        {
            // "All" has no icon: the name sits centred.
            EXPECT_FALSE(icon->activeSelf());
            EXPECT_EQ(at, glm::vec2(0.0f));
        }
        else
        {
            EXPECT_TRUE(icon->activeSelf());
            const auto* image = icon->GetComponent<lumar::ui::Image>();
            EXPECT_EQ(image->spriteName(), RefFishMovementType::FindIcon(choice));
            EXPECT_NE(image->sprite(), nullptr);
            EXPECT_EQ(at, tab->filterByFamily->posText);
        }
        // The click comes at the end of the pass because the first choice is checked as the tab
        // opens, before any press.
        ClickTab("Btn_Class");
    }
}

TEST_F(FishListTabTest, RefreshShowsAFishBoughtWhileTheTabWasBuilt)
{
    OpenTab();
    // Only the first two characters are compared, so the test does not depend on how many fish the
    // table lists.
    EXPECT_EQ(TabText("Text_Collect").substr(0, 2), "0/");
    Own(1001, 1);
    Unlock(1001);
    // Own and Unlock change the records alone; Refresh makes the open tab read them again.
    tab->Refresh(0);
    EXPECT_EQ(TabText("Text_Collect").substr(0, 2), "1/");
    ASSERT_NE(Cell(0, 1001), nullptr);
    EXPECT_TRUE(Cell(0, 1001)->objNumber->activeSelf());
}

TEST_F(FishListTabTest, CellLookupsSkipTheParkedCellsOfALongerList)
{
    OpenTab();
    // A fish on the third row of the full list; the two Land_Surface fish fill one row, so the row
    // objects below it are parked, still holding the fish they showed last.
    const int far = Listed(0).at(12);
    // The chosen fish must fall outside the coming filter. If it were a Land_Surface fish, finding
    // its cell afterwards would be correct and the test would prove nothing.
    ASSERT_NE(Fish(far).movement_type, M::Land_Surface);
    ASSERT_NE(Cell(0, far), nullptr);
    for (int press = 0; press < 4; ++press) // None -> Land -> Land_Fly -> Land_Ocean -> Land_Surface
        ClickTab("Btn_Class");
    ASSERT_EQ(tab->filterByFamily->GetSelectedMovementType(), M::Land_Surface);
    // Passing true includes inactive objects. This shows that a parked cell still points at the
    // fish, so the null result below comes from skipping that cell and not from its being gone.
    const auto all = Page(0).gameObject().GetComponentsInChildren<CFishManagementListCell>(true);
    ASSERT_TRUE(std::any_of(all.begin(), all.end(),
                            [far](const CFishManagementListCell* c)
                            { return c->refFish != nullptr && c->refFish->idx == far; }));
    EXPECT_EQ(Cell(0, far), nullptr);
    for (int idx : Listed(0))
    {
        CFishManagementListCell* cell = Cell(0, idx);
        ASSERT_NE(cell, nullptr) << idx;
        EXPECT_EQ(cell->refFish->idx, idx);
    }
}

TEST_F(FishListTabTest, TappingACellOpensTheDetailPopupForItsFish)
{
    Own(1001, 2);
    OpenTab();
    CFishManagementListCell* cell = Cell(0, 1001);
    ASSERT_NE(cell, nullptr);
    ClickObject(cell->gameObject());
    Settle();
    ASSERT_TRUE(ui->IsShowing(UI_STATE::POPUP_FISH_DETAIL_INFO));
    auto* popup = ui->get_component<CpopupFishDetailInfo>();
    ASSERT_NE(popup, nullptr);
    // The addresses are compared, so the popup has to hold the very table row and not a copy of
    // it.
    EXPECT_EQ(popup->refFish, &Fish(1001));
    EXPECT_EQ(TextOf(UI_STATE::POPUP_FISH_DETAIL_INFO, "Content_Amount/Content_Amount/Text_Title"), "2");
}

// A movement panel laid out in code (no screen carries one): six toggles in a row, each with its
// "Icon" and "Done" marks.
TEST_F(FishListTabTest, TheMovementPanelCollectsTheTogglesThatAreOnInTheirOrder)
{
    CFishManagementTapListView& listTab = OpenTab();
    lumar::GameObject* panel = lumar::GameObject::Create("MovementPanel", &ui->popup_root()->transform());
    lumar::ui::EnsureRect(*panel).SetSizeDelta({900, 200});
    lumar::GameObject::Create("Text_Movement", &panel->transform())->AddComponent<lumar::ui::Text>();
    lumar::GameObject* row = lumar::GameObject::Create("Movement", &panel->transform());
    lumar::ui::EnsureRect(*row).SetSizeDelta({900, 200});
    const char* names[] = {"Land", "Land_Surface", "Land_Ocean", "Land_Fly", "Ocean", "Ocean_Surface"};
    for (int i = 0; i < 6; ++i)
    {
        lumar::GameObject* toggle = lumar::GameObject::Create(names[i], &row->transform());
        auto& rect = lumar::ui::EnsureRect(*toggle);
        rect.SetSizeDelta({100, 100});
        // Toggles 100 wide stand 150 apart from -375 to 375, centred on the row, so they do not
        // overlap and a click on one cannot land on its neighbour.
        rect.SetAnchoredPosition({-375.0f + 150.0f * static_cast<float>(i), 0.0f});
        toggle->AddComponent<lumar::ui::Image>();
        toggle->AddComponent<lumar::ui::Toggle>();
        // Starts every toggle in its off look: "Icon" hidden, "Done" shown.
        lumar::GameObject::Create("Icon", &toggle->transform())->SetActive(false);
        lumar::GameObject::Create("Done", &toggle->transform());
    }
    auto& movement = panel->AddComponent<CFishFilterViewByMovement>();
    // The label, toggles and marks are all in place before the component is added and initialized;
    // the label text checked next is filled in by then.
    movement.Initialize(&listTab);
    EXPECT_EQ(panel->transform().Find("Text_Movement")->gameObject().GetComponent<lumar::ui::Text>()->text,
              lumar::ui::Localization::Shared().Get("fishmanage_list_label1"));
    struct Case
    {
        const char* click;
        std::vector<M> selected;
    };
    // The clicks build on each other. Ocean is clicked first but stays last in the list, so the
    // result follows the toggles and not the clicks; the second click on Ocean takes it out again.
    const Case cases[] = {{"Ocean", {M::Ocean}},
                          {"Land", {M::Land, M::Ocean}},
                          {"Land_Fly", {M::Land, M::Land_Fly, M::Ocean}},
                          {"Ocean", {M::Land, M::Land_Fly}}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.click);
        lumar::GameObject& toggle = row->transform().Find(c.click)->gameObject();
        ClickObject(toggle);
        EXPECT_EQ(movement.selectedMovementTypes, c.selected);
        const bool on = toggle.GetComponent<lumar::ui::Toggle>()->isOn();
        EXPECT_EQ(toggle.transform().Find("Icon")->gameObject().activeSelf(), on);
        EXPECT_EQ(toggle.transform().Find("Done")->gameObject().activeSelf(), !on);
    }

    lumar::GameObject* iconObject = lumar::GameObject::Create("TypeIcon", &ui->popup_root()->transform());
    lumar::GameObject::Create("Icon", &iconObject->transform());
    lumar::GameObject::Create("Done", &iconObject->transform());
    // The two marks are created before the component is added, and SetVisible then switches
    // between them: false shows the gray one in place of the icon.
    auto& icon = iconObject->AddComponent<CFishMovementTypeIcon>();
    icon.SetVisible(false);
    EXPECT_FALSE(icon.objIcon->activeSelf());
    EXPECT_TRUE(icon.objGray->activeSelf());
    icon.SetVisible(true);
    EXPECT_TRUE(icon.objIcon->activeSelf());
}

} // namespace
} // namespace ExpansionMap::testing
