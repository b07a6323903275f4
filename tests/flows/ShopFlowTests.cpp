// The shop in the real game headless against its own server: the menu's shop tab lists the pearl
// packs, packages and characters; a package page opens its popup, whose buy closes it; a fish the
// player comes to own leaves the character and package lists when they are shown again.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/Settings.h"
#include "engine/core/TestDriver.h"
#include "engine/core/Transform.h"
#include "engine/platform/Input.h"
#include "engine/prefs/MemoryPrefsBackend.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Text.h"
#include "game/net/UserContainer.h"
#include "game/root/CGameManager.h"
#include "game/root/GameScenes.h"
#include "game/screens/CPopupCashCommon.h"
#include "game/screens/shop/CMainMenuShopCharacter.h"
#include "game/screens/shop/CMainMenuShopPackage.h"
#include "game/screens/shop/CMainMenuShopPackageCell.h"
#include "game/screens/shop/CMainMenuShopPearl.h"
#include "game/screens/shop/CMainMenuShopView.h"
#include "game/screens/shop/CShopView.h"
#include "game/tables/RefFish.h"
#include "game/ui/CUIManager.h"
#include "game/ui/UIRoot.h"
#include "game/ui/hud/CMainUI.h"
#include "game/userdata/CUser.h"
#include "game/userdata/FishManagement.h"
#include "game/userdata/ServerTime.h"
#include "game/userdata/UserData.h"
#include "server/http/GameServer.h"
#include "server/storage/ServerStorage.h"
#include "tests/flows/FlowSupport.h"
#include "tests/flows/ScriptedPlay.h"
#include "tests/support/TempDir.h"

namespace ExpansionMap
{
namespace
{
// Goes to both the server's options and the client's set-up in SetUp, so the two sides hold the
// same key.
constexpr const char* kApiKey = "ShopFlowKey0123456789abcdefghijk";
constexpr const char* kBottom = "UI_Main/Main_Container/Container/Bottom_Menu/Bottom_Main/";
constexpr int kOtterFish = 1046; // the character of package 602

// Runs one game and one server per test on a single hand-driven clock. A test starts the game
// through play, then clicks objects by path and lets frames pass, so what it reads afterwards is
// the state after the UI has reacted.
class ShopFlowTests : public ::testing::Test
{
protected:
    // The order matters: the clock exists before the server because the server's options take
    // their time from it, the server runs before the client is pointed at it, and play comes after
    // both since it drives the game with that clock.
    void SetUp() override
    {
        inputHook = flows::InstallClicks(driver);
        ServerTime::Reset();
        // A fixed UTC start makes each run see the same date. The result of FromParts is
        // dereferenced at once, so the parts have to form a valid date.
        clock = std::make_unique<flows::PlayClock>(
            *lumar::compat::DateTime::FromParts(2026, 3, 1, 9, 0, 0, lumar::compat::DateTimeKind::Utc));
        lumar::prefs::PlayerPrefs::SetBackend(std::make_unique<lumar::prefs::MemoryPrefsBackend>());
        flows::AgreeToTermsBeforehand();
        UserContainer::Instance().account = Protocol::Account{};
        RegisterGameScenes();
        lumar::server::GameServerOptions options =
            flows::FlowServerOptions(dir.path() / "server.sqlite", kApiKey);
        // The server reads its time from the play clock too, so game and server agree on the time
        // however long the test really takes.
        options.api.now = clock->ServerNow();
        std::string error;
        server = lumar::server::GameServer::Start(options, &error);
        ASSERT_NE(server, nullptr) << error;
        flows::UseGameServer(*server, kApiKey);
        play = std::make_unique<flows::ScriptedPlay>(driver, *clock);
        admin = lumar::server::ServerStorage::Open(lumar::server::StorageEngine::Sqlite,
                                                   (dir.path() / "server.sqlite").string());
        ASSERT_NE(admin, nullptr);
        CPopupCashCommon::Reset();
    }
    // The game root and the screens go first, with one frame stepped so that their destruction is
    // carried out while the server still runs. Then the server stops, and play goes before the
    // clock it was built on.
    void TearDown() override
    {
        CGameManager::ForceDestroy();
        CUIManager::ForceDestroy();
        driver.Step(1);
        admin.reset();
        // GoogleTest runs TearDown even when an ASSERT ended SetUp early, so the server may not
        // exist here.
        if (server)
            server->Stop();
        CPopupCashCommon::Reset();
        play.reset();
        clock.reset();
        lumar::Settings::Reset();
        lumar::prefs::PlayerPrefs::SetBackend(nullptr);
        ServerTime::Reset();
        flows::RemoveClicks(driver, inputHook);
    }

    static CUser& Player() { return *CGameManager::Instance().owner(); }
    // The path starts at the UI root. The object must be active in the hierarchy, so a click on a
    // hidden button fails the test. An ASSERT here leaves only this helper, and the calling test
    // carries on. The 20 frames of 0.05 s give the UI one second of game time to react.
    void Click(const std::string& path)
    {
        lumar::Transform* object = UIRoot::Get()->transform().Find(path);
        ASSERT_NE(object, nullptr) << path;
        ASSERT_TRUE(object->gameObject().activeInHierarchy()) << path;
        flows::ClickObject(driver, object->gameObject());
        driver.Step(20);
    }
    // Looks the path up below the screen registered for the state, so it is relative to that
    // screen. A screen that is missing and a child that is missing both end in the same failed
    // check.
    void ClickIn(UI_STATE state, const char* path)
    {
        lumar::GameObject* screen = CUIManager::Instance().get_object(state);
        lumar::Transform* object = screen != nullptr ? screen->transform().Find(path) : nullptr;
        ASSERT_NE(object, nullptr) << path;
        ASSERT_TRUE(object->gameObject().activeInHierarchy()) << path;
        flows::ClickObject(driver, object->gameObject());
        driver.Step(20);
    }
    // The first click has to come first: it opens the menu that holds the shop button, and Click
    // refuses a button that is not yet active.
    void OpenShop()
    {
        Click("Main_Default/Bottom_Menu/Bottom_Menu/Btn_Menu");
        Click(std::string(kBottom) + "Btn_Shop");
    }

    // Members are destroyed in reverse order, so the directory declared first outlives the server
    // and the storage that have their database file in it.
    lumar::testing::TempDir dir;
    lumar::TestDriver driver{0.05f};
    int inputHook = 0;
    std::unique_ptr<flows::PlayClock> clock;
    std::unique_ptr<lumar::server::GameServer> server;
    std::unique_ptr<flows::ScriptedPlay> play;
    std::unique_ptr<lumar::server::ServerStorage> admin;
};

// Walks through the shop pages in one session: the pearl page is there as soon as the shop opens,
// and the character and package counts are read after a click on their tab.
TEST_F(ShopFlowTests, TheMenusShopTabListsTheProductsAndAPackagePopupClosesOnBuy)
{
    ASSERT_EQ(play->StartGame(), "");
    OpenShop();
    CMainMenuShopView* shop = CMainMenuShopView::Find();
    ASSERT_NE(shop, nullptr) << "the composition root put the shop tab in the HUD";
    ASSERT_TRUE(shop->gameObject().activeInHierarchy());
    // This product has a cell of its own and is not one of the six counted in cell_pearl.
    EXPECT_NE(shop->view_pearl->cell_midastap, nullptr);
    EXPECT_EQ(shop->view_pearl->cell_pearl.size(), 6u);

    Click(std::string(CMainMenuShopView::kPath) + "/Shop_Menu/Btn_Character");
    EXPECT_EQ(shop->view_character->products.size(), 3u);

    Click(std::string(CMainMenuShopView::kPath) + "/Shop_Menu/Btn_Package");
    // Stops the test here if the list is wrong, since the code below takes the front cell, which
    // needs a filled list. Three packages also mean three page dots.
    ASSERT_EQ(shop->view_package->packages.size(), 3u);
    EXPECT_EQ(shop->view_package->pageDots.size(), 3u);
    // The cell's own button opens the popup; it is the popup's button, clicked further down, that
    // closes it again.
    lumar::Transform* buy = shop->view_package->cellList.front()->transform().Find("Btn_Set/Btn");
    ASSERT_NE(buy, nullptr);
    flows::ClickObject(driver, buy->gameObject());
    driver.Step(20);
    ASSERT_TRUE(CUIManager::Instance().IsPopup(UI_STATE::POPUP_PACKAGE_VIEW));
    ClickIn(UI_STATE::POPUP_PACKAGE_VIEW, "Btn_Set/Btn_OneBtn");
    EXPECT_FALSE(CUIManager::Instance().IsPopup(UI_STATE::POPUP_PACKAGE_VIEW));

    // The pearl shop asked for elsewhere (too few pearls) brings back the pearl page.
    CMainUI::ShowPearlShop();
    driver.Step(20);
    EXPECT_TRUE(shop->view_pearl->gameObject().activeInHierarchy());
}

// With nothing owned both lists hold three entries, as the test above shows. Here two fish enter
// the inventory before either tab is clicked, and each list is down to two when its page is shown.
TEST_F(ShopFlowTests, AFishTheSaveHoldsLeavesTheListsWhenTheyAreShownAgain)
{
    ASSERT_EQ(play->StartGame(), "");
    OpenShop();
    CMainMenuShopView* shop = CMainMenuShopView::Find();
    ASSERT_NE(shop, nullptr);
    // The fish go straight into the player's inventory, without a purchase or a click in the shop,
    // so the clicks on the tabs below are what bring the pages up to date. Both Find results are
    // dereferenced, so both fish must exist in the table.
    Player().userData().fishManagement.fishInventory.Add(*RefFish::Find(kOtterFish), 1);
    Player().userData().fishManagement.fishInventory.Add(*RefFish::Find(1043), 1);
    Click(std::string(CMainMenuShopView::kPath) + "/Shop_Menu/Btn_Package");
    EXPECT_EQ(shop->view_package->packages.size(), 2u);
    EXPECT_EQ(shop->view_package->pageDots.size(), 2u);
    Click(std::string(CMainMenuShopView::kPath) + "/Shop_Menu/Btn_Character");
    EXPECT_EQ(shop->view_character->products.size(), 2u);
}

} // namespace
} // namespace ExpansionMap
