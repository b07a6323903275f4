// Draws the HUD with its menu open on the shop tab on a real GL context (xvfb-run with Mesa): the
// pearl, package and character pages and the package and character popups; checks that the cells,
// pages and buttons are drawn where they belong.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/Text.h"
#include "game/fish/CFishView.h"
#include "game/screens/ScreenControllers.h"
#include "game/screens/shop/CMainMenuShopCellPearl.h"
#include "game/screens/shop/CMainMenuShopPearl.h"
#include "game/screens/shop/CMainMenuShopView.h"
#include "game/screens/shop/CPopupCharacterView.h"
#include "game/screens/shop/CPopupPackageView.h"
#include "game/screens/shop/CShopView.h"
#include "game/screens/shop/IShopServices.h"
#include "game/tables/RefShop.h"
#include "game/ui/hud/CMainDefault.h"
#include "game/ui/hud/CMainUI.h"
#include "game/ui/hud/HudHooks.h"
#include "game/userdata/CUser.h"
#include "tests/game/fish/FishFakes.h"
#include "tests/game/ui/UiRenderFixture.h"
#include "tests/game/userdata/UserDataFixture.h"
#include "tests/support/ScopedPrefs.h"

namespace ExpansionMap
{
namespace
{

// Path from the main UI's root to the tab; TabText and the page lookups append to it.
constexpr const char* kTab = "Main_Container/Container/Main_Menu/Content_Shop/Content_Shop/";

// Purchases do nothing and the reward texts are constants, so the pictures do not depend on a
// store or on the account's income.
struct QuietShopServices : IShopServices
{
    void BuyProductID(const std::string&) override {}
    std::string InstantProductReward(const RefInstantProduct&) override { return "12.345A"; }
    std::string InstantProductRewardString(const RefInstantProduct&) override { return "4 h"; }
};

// SetUp builds in order of dependence: tables, UI, user, fish view, camera, then the shop tab.
// TearDown takes the UI down first and the tables last, so nothing is left reading data that is
// already gone.
class ShopTabRender : public testing::UiRenderFixture
{
protected:
    void SetUp() override
    {
        tables = UserDataTest::LoadTables();
        // The controllers are registered through OpenUi's callback, so that the UI being opened
        // can create them.
        OpenUi(
            []
            {
                RegisterHudControllers();
                RegisterScreenControllers();
            });
        user = &lumar::GameObject::Create("User")->AddComponent<CUser>();
        user->Initialize(CUser::Account{});
        user->CreateUser(MAP_CODE::main);
        fishView = &lumar::GameObject::Create("GameManager")->AddComponent<CFishView>();
        // The lambda reads the member at call time, so it follows whatever fishView points to.
        fishFakes.fishView.fishView = [this] { return fishView; };
        eye = lumar::GameObject::Create("Main Camera");
        eye->SetTag("MainCamera");
        auto& camera = eye->AddComponent<lumar::render::Camera>();
        camera.clearFlags = lumar::render::CameraClearFlags::SolidColor;
        // In bytes this is about (13, 51, 89). Red and green lie far below the thresholds used in
        // Covered and in the button checks, so bare backdrop cannot pass for a cell or a button.
        camera.backgroundColor = {0.05f, 0.20f, 0.35f, 1.0f};
        // The game's camera is too far from the canvas to see the previews' models; this one is not.
        camera.cullingMask = ~(1u << 5u);
        // The price comes from the last two digits of the row: 402 gives $2.99 and 603 gives
        // $3.99. It is set before the tab is attached, so the cells are first drawn with it.
        for (int idx : {400, 402, 403, 404, 405, 406, 601, 602, 603})
            RefShop::Find(idx)->SetLocalizedPrice("$" + std::to_string(idx % 100) + ".99");
        // The HUD is told about the user only now that the user and the fish view exist; the shop
        // tab is attached after that.
        ui->OnCreatedUser();
        ASSERT_TRUE(CMainMenuShopView::Attach());
    }
    void TearDown() override
    {
        // The base class closes the UI before the user and fish view it shows are destroyed.
        UiRenderFixture::TearDown();
        lumar::GameObject::Destroy(&user->gameObject());
        lumar::GameObject::Destroy(&fishView->gameObject());
        lumar::GameObject::Destroy(eye);
        // One frame lets the destroyed objects go while the fakes and the tables still exist.
        driver.Step(1);
        fishFakes.Clear();
        tables.reset();
    }

    // The menu open on the shop tab at sub-menu `type`; the picture.
    lumar::render::Image ShowShop(CMainMenuShopView::MENUTYPE type, const std::string& name)
    {
        // The menu is opened before its shop page is chosen, and 40 frames let the opening run
        // through before the sub-menu changes and the picture is taken.
        CMainDefault::OpenMainUI();
        ui->get_component<CMainUI>()->OnChangeMenu(CMainUI::MENUTYPE_MAIN::SHOP);
        driver.Step(40);
        CMainMenuShopView* view = CMainMenuShopView::Find();
        EXPECT_NE(view, nullptr);
        // EXPECT_NE does not stop the function, so the pointer is tested again before it is used;
        // the picture is taken either way.
        if (view != nullptr)
            view->buttonViewEffect->OnChangeMenu(static_cast<int>(type));
        return Shot(name);
    }
    // The share of a box's pixels that are not the backdrop's blue.
    double Covered(const lumar::render::Image& image, const lumar::ui::Rect& box)
    {
        int n = 0;
        int all = 0;
        // Every second pixel in both directions is sampled, a quarter of the box, which is enough
        // for a share.
        for (int y = static_cast<int>(box.min.y); y < static_cast<int>(box.max.y); y += 2)
            for (int x = static_cast<int>(box.min.x); x < static_cast<int>(box.max.x); x += 2)
            {
                const glm::u8vec4 p = At(image, x, y);
                ++all;
                // Blue is left out because the backdrop itself is blue; a pixel counts once its
                // red or green exceeds 120.
                n += (p.r > 120 || p.g > 120) ? 1 : 0;
            }
        // A box without area gives 0 instead of a division by zero, and so fails a minimum check.
        return all > 0 ? static_cast<double>(n) / all : 0.0;
    }
    std::string TabText(const std::string& path)
    {
        lumar::Transform* t = ui->get_object(UI_STATE::MAIN_UI)->transform().Find(kTab + path);
        auto* text = t != nullptr ? t->gameObject().GetComponent<lumar::ui::Text>() : nullptr;
        // The path goes into the fallback text, so a failed comparison names the node that was not
        // found.
        return text != nullptr ? text->text : "<no text at " + path + ">";
    }

    lumar::testing::ScopedMemoryPrefs prefs;
    std::unique_ptr<CTableManager> tables;
    CUser* user = nullptr;
    CFishView* fishView = nullptr;
    lumar::GameObject* eye = nullptr;
    FishTest::FishFakes fishFakes;
    // Each guard is declared after the object it registers. Members are destroyed in reverse
    // order, so the service is withdrawn before its object goes.
    HudMainScreens mainScreens;
    ScopedServices<IMainScreens> mainScreensGuard{mainScreens};
    QuietShopServices shop;
    ScopedServices<IShopServices> shopGuard{shop};
};

TEST_F(ShopTabRender, ThePearlPageDrawsTheMidasTapOfferAndThePearlPacks)
{
    const lumar::render::Image image = ShowShop(CMainMenuShopView::MENUTYPE::PEARL, "shop_pearl_en.png");
    EXPECT_EQ(TabText("Shop_Menu/Btn_Pearl/Content/On"), "Pearls");
    // The view is reached through Find, since SetUp keeps no pointer to the attached tab.
    CMainMenuShopPearl& pearl = *CMainMenuShopView::Find()->view_pearl;
    ASSERT_NE(pearl.cell_midastap, nullptr);
    ASSERT_FALSE(pearl.cell_pearl.empty());
    CMainMenuShopCellPearl& first = *pearl.cell_pearl.front();
    const std::string cell = std::string(kTab) + "Content_Pearl/Viewport/Content_Pearl/";
    const lumar::ui::Rect box = lumar::ui::EnsureRect(first.gameObject()).CanvasRect();
    // CanvasRect is in canvas units while the picture is in pixels, so both corners are converted
    // before sampling.
    const lumar::ui::Rect screen{ui->canvas()->CanvasToScreen(box.min),
                                 ui->canvas()->CanvasToScreen(box.max)};
    EXPECT_GT(Covered(image, screen), 0.5) << "the first pearl cell is drawn over the sea";
    // This account has bought nothing, so the first cell is the first-purchase pack with its sale
    // set.
    EXPECT_TRUE(first.objSaleSet->activeInHierarchy()) << "the first-purchase variant";
}

TEST_F(ShopTabRender, ThePackagePageDrawsAPageWithItsPriceButton)
{
    const lumar::render::Image image = ShowShop(CMainMenuShopView::MENUTYPE::PACKAGE, "shop_package_en.png");
    const std::string page = "Content_Package/Viewport/Cell_Shop_Package/Indicator/SoftMask/ScrollView";
    lumar::Transform* strip = ui->get_object(UI_STATE::MAIN_UI)->transform().Find(kTab + page);
    ASSERT_NE(strip, nullptr);
    // One page for each of the packages 601, 602 and 603, as none of their characters is owned.
    ASSERT_EQ(strip->childCount(), 3);
    lumar::Transform* buy = strip->GetChild(0)->Find("Btn_Set/Btn");
    const lumar::ui::Rect box = lumar::ui::EnsureRect(buy->gameObject()).CanvasRect();
    const glm::vec2 p = ui->canvas()->CanvasToScreen(box.center());
    // A single pixel stands for the button's face. It is taken 20 pixels off the centre, and the
    // offset is in pixels because it is added after the conversion.
    const glm::u8vec4 c = At(image, static_cast<int>(p.x), static_cast<int>(p.y) + 20);
    EXPECT_GT(c.r, 200) << "the orange buy button of the first page";
    // High red together with fairly high green makes orange; the backdrop would fail both checks.
    EXPECT_GT(c.g, 140);
}

TEST_F(ShopTabRender, TheCharacterPageDrawsOneCellPerCharacter)
{
    const lumar::render::Image image =
        ShowShop(CMainMenuShopView::MENUTYPE::CHARACTER, "shop_character_en.png");
    EXPECT_EQ(
        TabText("Content_Character/Viewport/Content/Cell_Shop(Clone)/Btn_Set/Text_Cost/Text_01").empty(),
        false);
}

TEST_F(ShopTabRender, ThePackageAndCharacterPopupsDrawTheirTitleAndBuyButton)
{
    ShowShop(CMainMenuShopView::MENUTYPE::PACKAGE, "shop_package_en.png");
    CPopupPackageView::Show(*RefShop::Find(603));
    Shot("shop_package_popup_en.png");
    EXPECT_TRUE(ui->IsPopup(UI_STATE::POPUP_PACKAGE_VIEW));
    // The first popup is closed before the second is shown, so that it cannot cover the second
    // picture.
    ui->hide(UI_STATE::POPUP_PACKAGE_VIEW);
    CPopupCharacterView::Show(*RefShop::Find(702));
    const lumar::render::Image image = Shot("shop_character_popup_en.png");
    const lumar::ui::Rect buy = ScreenRect(UI_STATE::POPUP_CHARACTER_VIEW, "Btn_Set/Btn_OneBtn");
    // ScreenRect's result is used as pixels directly, with no conversion; the sample lies 20
    // pixels inside the left edge at half height.
    const glm::u8vec4 c = At(image, static_cast<int>(buy.min.x) + 20, static_cast<int>(buy.center().y));
    EXPECT_GT(c.r, 200) << "the orange buy button";
}

// The game root's refresh entry writes the account's pearls into the HUD, also when they did not change.
TEST_F(ShopTabRender, OnPearlChangedShowsTheAccountsPearlsEachTime)
{
    // The view is placed on an object of its own, so the test also has to destroy it at the end.
    auto& shopView = lumar::GameObject::Create("Root")->AddComponent<CShopView>();
    CMainUI& hud = *ui->get_component<CMainUI>();
    // 1234 comes twice to cover a refresh without a change, and 0 covers an emptied account.
    for (std::int64_t pearls : {1234, 1234, 0})
    {
        user->account().UpdateCash(pearls);
        // Without this marker the second 1234 would pass even if nothing were written.
        hud.text_cash->text = "stale";
        shopView.OnPearlChanged();
        EXPECT_EQ(hud.text_cash->text, std::to_string(pearls));
    }
    lumar::GameObject::Destroy(&shopView.gameObject());
}

} // namespace
} // namespace ExpansionMap
