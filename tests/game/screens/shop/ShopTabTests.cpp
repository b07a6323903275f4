// The shop tab: which pearl packs, characters and packages it offers (first-purchase variants, the
// Midas tap offer, ownership, the map), what its cells and pages show, the package pages with their
// dots, and the package and character popups' texts and buy paths.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/RecyclingList.h"
#include "engine/ui/Text.h"
#include "game/base/BigInteger.h"
#include "game/base/NumberUtil.h"
#include "game/base/Service.h"
#include "game/screens/ScreenControllers.h"
#include "game/screens/shop/CMainMenuShopCellCharacter.h"
#include "game/screens/shop/CMainMenuShopCellPearl.h"
#include "game/screens/shop/CMainMenuShopCharacter.h"
#include "game/screens/shop/CMainMenuShopPackage.h"
#include "game/screens/shop/CMainMenuShopPackageCell.h"
#include "game/screens/shop/CMainMenuShopPearl.h"
#include "game/screens/shop/CMainMenuShopView.h"
#include "game/screens/shop/CPackageRewardIcon.h"
#include "game/screens/shop/CPageDotTweener.h"
#include "game/screens/shop/CPopupCharacterView.h"
#include "game/screens/shop/CPopupPackageView.h"
#include "game/screens/shop/IShopServices.h"
#include "game/screens/shop/ShopProducts.h"
#include "game/tables/CTableManager.h"
#include "game/tables/RefADFree.h"
#include "game/tables/RefFish.h"
#include "game/tables/RefShop.h"
#include "game/tables/RefShopPackageReward.h"
#include "game/ui/CUIManager.h"
#include "game/ui/menus/CMainMenuADFreeCell.h"
#include "game/ui/menus/CMainMenuBoosterCell.h"
#include "game/ui/widgets/CScrollSnap.h"
#include "game/userdata/CUser.h"
#include "game/userdata/FishManagement.h"
#include "game/userdata/MidasTap.h"
#include "game/userdata/UserData.h"
#include "tests/game/ui/UiFrameworkFixture.h"

namespace ExpansionMap
{
namespace
{

// Keeps the product ids in the order they were asked for, so a test can check both that a purchase
// started and that none did. The reward texts are constants, independent of the user's income.
struct FakeShopServices : IShopServices
{
    std::vector<std::string> bought;
    void BuyProductID(const std::string& productId) override { bought.push_back(productId); }
    std::string InstantProductReward(const RefInstantProduct&) override { return "1.500A"; }
    std::string InstantProductRewardString(const RefInstantProduct&) override { return "4 h of income"; }
};

constexpr int kOtterPackage = 602; // character fish 1046, 500 pearls
constexpr int kOrcaPackage = 603;  // character fish 1047, 1000 pearls, one booster
constexpr int kOtterFish = 1046;

// The tab is built on the first call of Tab(), so a test can change rows, ownership or purchases
// beforehand and see them in the first build. Changes made later show once the tab is refreshed or
// a page is shown again.
class ShopTabTests : public testing::UiFrameworkTest
{
public:
    void BeforeCreate() override
    {
        // The tables are made current before they are loaded, so that static lookups such as
        // RefFish::Find work on this fixture's rows, the same ones the tests edit.
        tables.MakeCurrent();
        tables.LoadCommon();
        tables.Initialize(MAP_CODE::main);
        RegisterScreenControllers();
    }
    void SetUp() override
    {
        UiFrameworkTest::SetUp();
        // The user data must exist before its parts are prepared by PostLoad, as after loading a
        // save; the character records that tests fetch with Get come from there.
        MakeUser();
        Data().fishManagement.PostLoad();
        Data().characterProduct.PostLoad();
    }
    void TearDown() override
    {
        // The tab hangs below the popup root, so it is destroyed, and a frame run, before the base
        // class takes the UI down.
        if (tab != nullptr)
            lumar::GameObject::Destroy(&tab->gameObject());
        driver.Step(1);
        UiFrameworkTest::TearDown();
    }

    UserData& Data() { return user->userData(); }
    // Returns the live table row, so a test can change a price or a map in place. An unknown idx
    // is reported as a failure and the first row is returned, only to have a valid reference.
    RefShop& Row(int idx)
    {
        for (RefShop& row : tables.shops)
            if (row.idx == idx)
                return row;
        ADD_FAILURE() << "no shop row " << idx;
        return tables.shops.front();
    }
    void OwnFish(int fish) { Data().fishManagement.fishInventory.Add(*RefFish::Find(fish), 1); }
    void Bought(REWARD_TYPE type, int idx)
    {
        Protocol::UserPurchasedItem item;
        item.reward_type = type;
        item.reward_idx = idx;
        // UpdatePurchasedItems replaces the whole list, so the present items are copied and the
        // new one appended; passing just the new item would lose the earlier purchases.
        std::vector<Protocol::UserPurchasedItem> items = user->account().purchasedItems;
        items.push_back(item);
        user->account().UpdatePurchasedItems(items);
    }
    // The tab on the popup layer, as the HUD's slot holds it, shown one frame.
    CMainMenuShopView& Tab()
    {
        if (tab == nullptr)
        {
            lumar::GameObject* object =
                lumar::Resources::Instantiate(CMainMenuShopView::kPrefab, &ui->popup_root()->transform());
            EXPECT_NE(object, nullptr);
            // Adding the component already builds the pages and cells; the frame after it lets the
            // layout settle.
            tab = &object->AddComponent<CMainMenuShopView>();
            driver.Step(1);
        }
        return *tab;
    }
    void ShowSubMenu(CMainMenuShopView::MENUTYPE type)
    {
        // Goes through the button effect, the way the tab's own sub-menu buttons change the page,
        // and then gives the change two frames.
        Tab().buttonViewEffect->OnChangeMenu(static_cast<int>(type));
        driver.Step(2);
    }
    static std::string TextAt(lumar::Component& owner, const std::string& path)
    {
        lumar::Transform* t = owner.transform().Find(path);
        auto* text = t != nullptr ? t->gameObject().GetComponent<lumar::ui::Text>() : nullptr;
        // A missing node yields a text with its path, so the failure message says which lookup
        // went wrong.
        return text != nullptr ? text->text : "<no text at " + path + ">";
    }
    static bool ShownAt(lumar::Component& owner, const std::string& path)
    {
        lumar::Transform* t = owner.transform().Find(path);
        // A node counts as shown only if its parents are active too; a path that is not found
        // counts as hidden.
        return t != nullptr && t->gameObject().activeInHierarchy();
    }
    // Calling this, or Pages, builds the tab if it does not exist yet.
    std::vector<int> PearlRows()
    {
        std::vector<int> rows;
        for (CMainMenuShopCellPearl* cell : Tab().view_pearl->cell_pearl)
            rows.push_back(cell->refShop->idx);
        return rows;
    }
    std::vector<int> Pages()
    {
        std::vector<int> rows;
        for (const RefShop* row : Tab().view_package->packages)
            rows.push_back(row->idx);
        return rows;
    }
    int ShownDots()
    {
        int n = 0;
        // The dot's own flag is read, so the count also holds while another sub-menu is in front.
        for (CPageDotTweener* dot : Tab().view_package->pageDots)
            n += dot->gameObject().activeSelf() ? 1 : 0;
        return n;
    }

    CTableManager tables;
    FakeShopServices shop;
    // Declared after `shop`, so the registration ends before the fake is destroyed.
    ScopedServices<IShopServices> shopGuard{shop};
    // Null until Tab() is first called.
    CMainMenuShopView* tab = nullptr;
};

// ---- the pearl list ----

TEST_F(ShopTabTests, PearlListShowsTheFirstPurchaseVariantUntilItWasBought)
{
    // 400 and 401 share one place in the list: 400 is offered until it was bought, then 401 stands
    // in for it. The other five rows stay the same.
    const struct
    {
        bool variantBought;
        std::vector<int> rows;
    } cases[] = {{false, {400, 402, 403, 404, 405, 406}}, {true, {401, 402, 403, 404, 405, 406}}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.variantBought);
        // Purchases are cleared so that each case starts from an empty account.
        user->account().UpdatePurchasedItems({});
        if (c.variantBought)
            Bought(REWARD_TYPE::PEARL, 400);
        std::vector<int> rows;
        for (const RefShop* row : ShopProducts::PearlList(&user->account()))
            rows.push_back(row->idx);
        EXPECT_EQ(rows, c.rows) << "the Midas tap's row and the variant on its own are never listed";
    }
}

TEST_F(ShopTabTests, AVariantCellShowsItsSaleSetAndTurnsIntoItsNormalPackOnceBought)
{
    // An odd amount makes the rounding visible: half of 501 is 250.5, shown as 250. It is set
    // before PearlRows builds the tab.
    Row(400).reward_quantity = 501;
    ASSERT_EQ(PearlRows().front(), 400);
    CMainMenuShopCellPearl& cell = *Tab().view_pearl->cell_pearl.front();
    EXPECT_TRUE(ShownAt(cell, "Sale_Set"));
    EXPECT_FALSE(ShownAt(cell, "Main_Text"));
    EXPECT_EQ(TextAt(cell, "Sale_Set/Text_00"), "250") << "half the pearls, truncated";
    EXPECT_EQ(TextAt(cell, "Sale_Set/Text_01"), "501 Pearls");

    Bought(REWARD_TYPE::PEARL, 400);
    // The reference stays good because the refresh gives the existing cell another row instead of
    // building a new cell.
    Tab().Refresh();
    EXPECT_EQ(cell.refShop->idx, 401);
    EXPECT_FALSE(ShownAt(cell, "Sale_Set"));
    EXPECT_TRUE(ShownAt(cell, "Main_Text"));
    EXPECT_EQ(TextAt(cell, "Main_Text"), "60 Pearls");
}

TEST_F(ShopTabTests, APearlCellShowsTheStorePriceAndItsBuyButtonStartsTheStorePurchase)
{
    Row(402).SetLocalizedPrice("4.99 EUR");
    // Index 1, because the list begins with 400 and then 402.
    CMainMenuShopCellPearl* cell = Tab().view_pearl->cell_pearl[1];
    ASSERT_EQ(cell->refShop->idx, 402);
    cell->RefreshSelf();
    EXPECT_EQ(TextAt(*cell, "Btn_Set/Text_Cost/Text_01"), "4.99 EUR");
    EXPECT_FALSE(ShownAt(*cell, "Btn_Set/Text_Cost/Text_01/Icon")) << "a store price has no currency icon";
    lumar::GameObject* buy = &cell->transform().Find("Btn_Set/Btn")->gameObject();
    // The click is sent to the button's position, so the button must really be hit for the
    // purchase to start.
    ClickAt(CentreOf(*buy));
    EXPECT_EQ(shop.bought, std::vector<std::string>{"lumar.pearl.330"});
}

TEST_F(ShopTabTests, APearlTitleReadsItsNumberArgumentSafely)
{
    // Whole numbers are trimmed and grouped in thousands, while text that is not a number, such as
    // "12a", is passed through unchanged. The last argument has 23 digits, more than a 64-bit
    // integer can hold, and must still come out complete.
    const struct
    {
        const char* arg;
        const char* title;
    } cases[] = {{"1200", "1,200 Pearls"},
                 {" 330 ", "330 Pearls"},
                 {"12a", "12a Pearls"},
                 {"99999999999999999999999", "99,999,999,999,999,999,999,999 Pearls"}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.arg);
        Row(402).name_arg0 = c.arg;
        EXPECT_EQ(ShopProducts::RowName(Row(402)), c.title);
    }
}

TEST_F(ShopTabTests, TheMidasTapCellIsOfferedUntilBoughtAndGoesWhenBought)
{
    ASSERT_NE(Tab().view_pearl->cell_midastap, nullptr);
    // The call alone must not remove the cell; what decides is whether the Midas tap is recorded
    // as bought.
    Tab().BoughtMidasTap();
    EXPECT_NE(Tab().view_pearl->cell_midastap, nullptr) << "not bought yet: the cell stays";
    user->sharingData().midasTap.Bought();
    Tab().BoughtMidasTap();
    EXPECT_EQ(Tab().view_pearl->cell_midastap, nullptr);
}

TEST_F(ShopTabTests, NoMidasTapCellWhenItsShopRowIsHiddenOrItIsOwned)
{
    for (bool owned : {false, true})
    {
        SCOPED_TRACE(owned);
        // Each round has one reason for the missing cell: first the row is hidden but not owned,
        // then it is visible but owned.
        Row(501).cell_visible = owned ? 1 : 0;
        user->sharingData().midasTap.is_bought = owned;
        // A separate view is built per round, because the fixture's tab is built just once and
        // would keep the first round's state.
        lumar::GameObject* object =
            lumar::Resources::Instantiate(CMainMenuShopView::kPrefab, &ui->popup_root()->transform());
        auto& view = object->AddComponent<CMainMenuShopView>();
        EXPECT_EQ(view.view_pearl->cell_midastap, nullptr);
        EXPECT_EQ(view.view_pearl->cell_pearl.size(), 6u);
        // The view is destroyed and a frame run so that it does not linger into the next round.
        lumar::GameObject::Destroy(object);
        driver.Step(1);
    }
}

TEST_F(ShopTabTests, ThePearlVideoOfferHeadsThePageOnlyWhenAPearlOfferExists)
{
    for (bool pearlOffer : {true, false})
    {
        SCOPED_TRACE(pearlOffer);
        // Row 2 is switched between a pearl and a vitality reward. With the latter no pearl offer
        // remains, and the page must build without the video cell.
        for (RefADFree& row : tables.ad_free)
            if (row.idx == 2)
                row.reward_type = pearlOffer ? REWARD_TYPE::PEARL : REWARD_TYPE::VITALITY;
        lumar::GameObject* object =
            lumar::Resources::Instantiate(CMainMenuShopView::kPrefab, &ui->popup_root()->transform());
        auto& view = object->AddComponent<CMainMenuShopView>();
        CMainMenuShopPearl& page = *view.view_pearl;
        ASSERT_NE(page.transform_root_cell, nullptr);
        // The order of the children is the order on the page, so the first child is the top cell.
        lumar::Transform* first = page.transform_root_cell->GetChild(0);
        ASSERT_NE(first, nullptr);
        if (pearlOffer)
        {
            ASSERT_NE(page.cell_adfree, nullptr);
            EXPECT_EQ(&page.cell_adfree->transform(), first) << "the offer comes before the Midas tap";
            ASSERT_NE(page.cell_adfree->refData, nullptr);
            EXPECT_EQ(page.cell_adfree->refData->idx, 2);
            ASSERT_NE(page.cell_midastap, nullptr);
            EXPECT_EQ(&page.cell_midastap->transform(), page.transform_root_cell->GetChild(1));
        }
        else
        {
            EXPECT_EQ(page.cell_adfree, nullptr);
            EXPECT_EQ(first->gameObject().GetComponent<CMainMenuADFreeCell>(), nullptr);
        }
        EXPECT_EQ(page.cell_pearl.size(), 6u);
        lumar::GameObject::Destroy(object);
        driver.Step(1);
    }
}

// ---- ownership and the character list ----

TEST_F(ShopTabTests, ACharacterIsOwnedByItsRecordOrByItsFishInTheSavedInventory)
{
    // A fish of 0 means none is added. Rows 702 and 602 are owned through their own fish, 1044 and
    // 1046. Row 601 has no character, so no fish can make it owned.
    const struct
    {
        const char* how;
        int row;
        bool record;
        int fish;
        bool owned;
    } cases[] = {{"nothing", 702, false, 0, false},
                 {"the character record", 702, true, 0, true},
                 {"its fish in the inventory", 702, false, 1044, true},
                 {"another fish", 702, false, 1043, false},
                 {"a package's fish", kOtterPackage, false, kOtterFish, true},
                 {"a package without a character", 601, false, 1043, false}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.how);
        // Inventory and records are both reset, since either of them alone makes a character owned
        // and would carry over into the next case.
        Data().fishManagement.fishInventory = FishInventory{};
        Data().characterProduct.PostLoad();
        for (CharacterProduct::ProductInfo& info : Data().characterProduct.productInfos)
            info.SetIsHave(false);
        if (c.record)
            Data().characterProduct.Get(c.row)->SetIsHave(true);
        if (c.fish != 0)
            OwnFish(c.fish);
        EXPECT_EQ(ShopProducts::IsCharacterOwned(Row(c.row), Data()), c.owned);
    }
}

TEST_F(ShopTabTests, TheCharacterListOffersWhatIsNotOwnedOnThisMapOrAnyMap)
{
    // One row stays and two go: 701 has no map and is offered everywhere, 702 is owned, and 703
    // belongs to another map.
    Row(701).map_code = MAP_CODE::none;
    Row(703).map_code = static_cast<MAP_CODE>(7); // another map
    Data().characterProduct.Get(702)->SetIsHave(true);
    std::vector<int> rows;
    for (const RefShop* row : ShopProducts::CharacterList(Data(), MAP_CODE::main))
        rows.push_back(row->idx);
    EXPECT_EQ(rows, std::vector<int>{701});
}

TEST_F(ShopTabTests, TheCharacterPageIsRebuiltWhenShownAndShowsTheEmptyNoticeWithNothingLeft)
{
    ShowSubMenu(CMainMenuShopView::MENUTYPE::CHARACTER);
    CMainMenuShopCharacter& page = *Tab().view_character;
    EXPECT_EQ(page.products.size(), 3u);
    EXPECT_FALSE(page.obj_empty->activeSelf());
    // The page is left and entered again because its list is built when it is shown; owning the
    // fish does not change an open page by itself.
    ShowSubMenu(CMainMenuShopView::MENUTYPE::PEARL);
    // The fish of the three characters on offer, so nothing is left to list.
    for (int fish : {1043, 1044, 1045})
        OwnFish(fish);
    ShowSubMenu(CMainMenuShopView::MENUTYPE::CHARACTER);
    EXPECT_TRUE(page.products.empty());
    EXPECT_TRUE(page.obj_empty->activeSelf());
}

TEST_F(ShopTabTests, ACharacterCellShowsNameBenefitsAndThePriceWithSeparators)
{
    // A benefit of 0 leaves out its whole line, including the line break, so the text has no blank
    // line and is empty when both are 0.
    const struct
    {
        int vitality;
        int discount;
        const char* sub;
    } cases[] = {{150, 10, "Income 150%\nFriend prices -10%"}, {0, 10, "Friend prices -10%"}, {0, 0, ""}};
    // Set before the page is shown, so the cell is built with this price.
    Row(701).price_pearl = 12000;
    ShowSubMenu(CMainMenuShopView::MENUTYPE::CHARACTER);
    // The list recycles its cells, so the cell is requested by its position and checked for null
    // before use.
    lumar::GameObject* object = Tab().view_character->scroll->CellAt(0);
    ASSERT_NE(object, nullptr);
    auto& cell = *object->GetComponent<CMainMenuShopCellCharacter>();
    ASSERT_EQ(cell.refShop->idx, 701);
    // NthReward hands out a const row. Writing to it is allowed here because the row lives in the
    // fixture's own tables, which are not const.
    auto& reward =
        const_cast<RefShopPackageReward&>(*ShopProducts::NthReward(Row(701), REWARD_TYPE::CHARACTER));
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.sub);
        reward.vitality_increase = c.vitality;
        reward.discount_fish = c.discount;
        // The cell reads the reward again on a refresh, so no new cell is needed per case.
        cell.Refresh();
        EXPECT_EQ(TextAt(cell, "SubText/Text"), c.sub);
    }
    EXPECT_EQ(TextAt(cell, "Main_Text"), ShopProducts::Localised("fish_name_captain_penguin"));
    EXPECT_EQ(TextAt(cell, "Btn_Set/Text_Cost/Text_01"), "12,000");
    EXPECT_FALSE(ShownAt(cell, "Sale_Set"));
}

// ---- the package list and its dots ----

TEST_F(ShopTabTests, PackagePagesLeaveOutOwnedCharactersWithOneDotPerPage)
{
    // Owned before the tab exists, so the otter package is missing from the very first build.
    OwnFish(kOtterFish);
    EXPECT_EQ(Pages(), (std::vector<int>{601, kOrcaPackage}));
    EXPECT_EQ(Tab().view_package->cellList.size(), 2u);
    EXPECT_EQ(ShownDots(), 2);
    EXPECT_TRUE(Tab().view_package->obj_indicator->activeSelf());
    EXPECT_FALSE(Tab().view_package->obj_empty->activeSelf());
}

TEST_F(ShopTabTests, RemovingAPageRemovesItFromBothListsAndTheDotsCountThePagesLeft)
{
    CMainMenuShopPackage& view = *Tab().view_package;
    ASSERT_EQ(Pages(), (std::vector<int>{601, kOtterPackage, kOrcaPackage}));
    // A purchase removes the page from the list of packages, the list of cells and the snap's
    // count together; if one were left behind, the indexes would no longer match.
    Tab().OnRefreshAfterPurchasedPackage(Row(kOtterPackage));
    driver.Step(1);
    EXPECT_EQ(Pages(), (std::vector<int>{601, kOrcaPackage}));
    ASSERT_EQ(view.cellList.size(), 2u);
    // The orca page has moved up from index 2 to index 1.
    EXPECT_EQ(view.cellList[1]->refShop->idx, kOrcaPackage);
    EXPECT_EQ(view.snap->GetCellCount(), 2);
    EXPECT_EQ(view.pageDots.size(), 2u);

    // The first row's page is already gone and 402 is a pearl pack, so neither has a page to
    // remove.
    Tab().OnRefreshAfterPurchasedPackage(Row(kOtterPackage));
    Tab().OnRefreshAfterPurchasedPackage(Row(402));
    EXPECT_EQ(Pages(), (std::vector<int>{601, kOrcaPackage})) << "a package without a page changes nothing";
    EXPECT_EQ(view.pageDots.size(), 2u);

    // With the last two pages gone the dots and their indicator disappear and the empty notice
    // takes their place.
    Tab().OnRefreshAfterPurchasedPackage(Row(601));
    Tab().OnRefreshAfterPurchasedPackage(Row(kOrcaPackage));
    driver.Step(1);
    EXPECT_TRUE(view.pageDots.empty());
    EXPECT_FALSE(view.obj_indicator->activeSelf());
    EXPECT_TRUE(view.obj_empty->activeSelf());
}

TEST_F(ShopTabTests, APackageOwnedMeanwhileLeavesWhenThePageIsShownAgain)
{
    ShowSubMenu(CMainMenuShopView::MENUTYPE::PACKAGE);
    ASSERT_EQ(Pages().size(), 3u);
    ShowSubMenu(CMainMenuShopView::MENUTYPE::PEARL);
    // The fish is gained while the pearl page is in front, so the package page must check
    // ownership again when it is shown.
    OwnFish(kOtterFish);
    ShowSubMenu(CMainMenuShopView::MENUTYPE::PACKAGE);
    EXPECT_EQ(Pages(), (std::vector<int>{601, kOrcaPackage}));
    EXPECT_EQ(Tab().view_package->pageDots.size(), 2u);
}

TEST_F(ShopTabTests, ElevenPackagesMakeTenDotsAndPageElevenHighlightsNone)
{
    // Eight copies join the three shipped packages, making eleven. They get their own idx from 900
    // to 907 and are added before the tab is built.
    for (int i = 0; i < 8; ++i)
    {
        // Taken by value, since adding to the table may move the row that Row refers to.
        RefShop copy = Row(kOrcaPackage);
        copy.idx = 900 + i;
        tables.shops.push_back(copy);
    }
    CMainMenuShopPackage& view = *Tab().view_package;
    EXPECT_EQ(view.packages.size(), 11u);
    EXPECT_EQ(view.snap->GetCellCount(), 11);
    EXPECT_EQ(view.pageDots.size(), 10u);
    // The index counts from 0, so 10 is the eleventh page. It has no dot of its own, and the ten
    // dots stay at half opacity.
    view.SetPageIndex(10);
    for (CPageDotTweener* dot : view.pageDots)
        EXPECT_FLOAT_EQ(dot->targetColor.a, 0.5f);
    // The checks read the values the tween is heading for, so no frames have to pass first.
    view.SetPageIndex(1);
    EXPECT_FLOAT_EQ(view.pageDots[1]->targetColor.a, 1.0f);
    EXPECT_FLOAT_EQ(view.pageDots[1]->targetSize.x, CMainMenuShopPackage::kDotSizeOn);
    EXPECT_FLOAT_EQ(view.pageDots[0]->targetSize.x, CMainMenuShopPackage::kDotSize);
}

TEST_F(ShopTabTests, APackagePageShowsItsRewardSlotsAndBenefits)
{
    // The slots are fixed by kind, not filled from the left: 601 has pearls, a booster and an
    // income reward, which leaves the third slot empty before the fourth.
    const struct
    {
        int row;
        bool slots[4];
    } cases[] = {{601, {true, true, false, true}},
                 {kOtterPackage, {true, false, false, false}},
                 {kOrcaPackage, {true, true, false, false}}};
    CMainMenuShopPackage& view = *Tab().view_package;
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.row);
        CMainMenuShopPackageCell* page = nullptr;
        // The page is looked up by its row, so this check does not depend on the order of the
        // pages.
        for (CMainMenuShopPackageCell* cell : view.cellList)
            if (cell->refShop->idx == c.row)
                page = cell;
        ASSERT_NE(page, nullptr);
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(page->rewardIcons[static_cast<std::size_t>(i)]->gameObject().activeSelf(), c.slots[i])
                << "slot " << i + 1;
    }
    // With nothing owned the pages are 601, 602 and 603, so index 2 is the orca package.
    CMainMenuShopPackageCell& orca = *view.cellList[2];
    EXPECT_EQ(TextAt(orca, "Text_Set/Text (1)"), "Income 200%");
    EXPECT_EQ(TextAt(orca, "Text_Set/Text (2)"), "Friend prices -20%");
    EXPECT_EQ(TextAt(orca, "Img_Set/Icon/Icon_ (1)/Text_Set/Text"), "1,000");
}

TEST_F(ShopTabTests, APopupHidesThePagesParticlesUntilItCloses)
{
    ShowSubMenu(CMainMenuShopView::MENUTYPE::PACKAGE);
    CMainMenuShopPackageCell& page = *Tab().view_package->cellList.front();
    EXPECT_TRUE(page.objParticle->activeSelf());
    CPopupPackageView::Show(Row(kOrcaPackage));
    driver.Step(2);
    EXPECT_FALSE(page.objParticle->activeSelf());
    // The back button closes the popup, and the page must notice this without being shown again.
    PressBack();
    driver.Step(2);
    EXPECT_TRUE(page.objParticle->activeSelf());
}

TEST_F(ShopTabTests, ASubMenuChosenWhileTheTabIsHiddenShowsWhenItIsShownAgain)
{
    // The choice is made while the tab is inactive, so it has to be kept and applied when the tab
    // becomes active.
    Tab().gameObject().SetActive(false);
    Tab().buttonViewEffect->OnChangeMenu(static_cast<int>(CMainMenuShopView::MENUTYPE::CHARACTER));
    Tab().gameObject().SetActive(true);
    driver.Step(2);
    EXPECT_TRUE(Tab().view_character->gameObject().activeInHierarchy());
    EXPECT_FALSE(Tab().view_pearl->gameObject().activeInHierarchy());
}

// ---- the popups ----

TEST_F(ShopTabTests, ThePackagePopupListsTheRewardLinesAndBuysAfterClosing)
{
    CPopupPackageView::Show(Row(kOrcaPackage));
    driver.Step(2);
    auto* popup = ui->get_component<CPopupPackageView>();
    ASSERT_NE(popup, nullptr);
    const std::string desc = TextOf(UI_STATE::POPUP_PACKAGE_VIEW, "Product_Description/Text");
    // The benefits come first, one per line, and the text is cut where the line with the 1,000
    // pearls begins. The booster line after it is not compared.
    EXPECT_EQ(desc.substr(0, desc.find("\n1,000")), "Income 200%\nFriend prices -20%");
    EXPECT_NE(desc.find("1,000 Pearls"), std::string::npos);
    EXPECT_FALSE(Active(UI_STATE::POPUP_PACKAGE_VIEW, "Img_Set/Icon/Icon_ (3)"));

    // One click must both close the popup and start the purchase.
    Click(UI_STATE::POPUP_PACKAGE_VIEW, "Btn_Set/Btn_OneBtn");
    EXPECT_FALSE(ui->IsPopup(UI_STATE::POPUP_PACKAGE_VIEW));
    EXPECT_EQ(shop.bought, std::vector<std::string>{"lumar.package.orca"});
}

TEST_F(ShopTabTests, APackageWithoutACharacterShowsItsRewardsAndItsOwnPicture)
{
    CPopupPackageView::Show(Row(601));
    driver.Step(2);
    // Without a character there are no benefit lines. The pearls come first, then the booster with
    // its count, then the income reward, whose amount is the fake's constant text.
    EXPECT_EQ(TextOf(UI_STATE::POPUP_PACKAGE_VIEW, "Product_Description/Text"),
              "300 Pearls\n" + ShopProducts::Localised("booster_tide_name") +
                  ": 2\n4 h of Vitality: 4 h of income");
    EXPECT_FALSE(Active(UI_STATE::POPUP_PACKAGE_VIEW, "Rarity_Set"));
    const auto* picture = Child(UI_STATE::POPUP_PACKAGE_VIEW, "Icon/Image")->GetComponent<lumar::ui::Image>();
    EXPECT_TRUE(picture->gameObject().activeInHierarchy());
    EXPECT_EQ(picture->spriteName(), "IC_Package_starter");
}

TEST_F(ShopTabTests, ClosingThePackagePopupOrOwningItsCharacterBuysNothing)
{
    CPopupPackageView::Show(Row(kOtterPackage));
    driver.Step(2);
    // Leaving by the back button closes the popup without confirming.
    PressBack();
    EXPECT_FALSE(ui->IsPopup(UI_STATE::POPUP_PACKAGE_VIEW));

    CPopupPackageView::Show(Row(kOtterPackage));
    driver.Step(2);
    // The character is gained while the popup is open, so ownership has to be checked when the
    // button is pressed, not just when the popup was shown.
    OwnFish(kOtterFish);
    Click(UI_STATE::POPUP_PACKAGE_VIEW, "Btn_Set/Btn_OneBtn");
    EXPECT_FALSE(ui->IsPopup(UI_STATE::POPUP_PACKAGE_VIEW));
    EXPECT_TRUE(shop.bought.empty());
}

TEST_F(ShopTabTests, TheCharacterPopupShowsTheBenefitsAndTheBigNumberPrice)
{
    Row(702).price_pearl = 12500;
    CPopupCharacterView::Show(Row(702));
    driver.Step(2);
    EXPECT_EQ(TextOf(UI_STATE::POPUP_CHARACTER_VIEW, "Title_BG/Title"),
              ShopProducts::Localised("fish_name_lantern_seal"));
    EXPECT_EQ(TextOf(UI_STATE::POPUP_CHARACTER_VIEW, "Pannel_Condition/Text"),
              "Income 200%\nFriend prices -10%");
    // The popup writes the price through the big-number formatter, unlike the cell on the
    // character page, which groups the digits with commas.
    EXPECT_EQ(TextOf(UI_STATE::POPUP_CHARACTER_VIEW, "Btn_Set/Btn_OneBtn/Text_Cost/Text"),
              NumberUtil::StringTrans(BigInteger(std::int64_t{12500}), 3));
    // These checks apply to a fish that is not hidden, so they depend on how the table marks 1044.
    if (!RefFish::Find(1044)->is_hidden)
    {
        EXPECT_FALSE(Active(UI_STATE::POPUP_CHARACTER_VIEW, "Rarity_Set"));
        const auto* bg = Child(UI_STATE::POPUP_CHARACTER_VIEW, "Title_BG")->GetComponent<lumar::ui::Image>();
        // An alpha of 30 out of 255 is about 0.118; the tolerance of 0.01 allows for rounding.
        EXPECT_NEAR(bg->color.a, 30.0f / 255.0f, 0.01f);
    }
    Click(UI_STATE::POPUP_CHARACTER_VIEW, "Btn_Exit");
    EXPECT_FALSE(ui->IsPopup(UI_STATE::POPUP_CHARACTER_VIEW));
}

} // namespace
} // namespace ExpansionMap
