// Rewards in the real game headless against its own server: the game closed for ten hours and opened
// again offers eight hours of the corals' income in its popup, and taking it raises the vitality by
// that amount once; the pearl video offer is paid once by the server and then cools down.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include <filesystem>

#include "engine/anim/Animation.h"
#include "engine/core/Settings.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/platform/Screen.h"
#include "engine/platform/Window.h"
#include "engine/render/PngFile.h"
#include "engine/render/RenderTypes.h"
#include "engine/render/Renderer.h"
#include "engine/ui/UiSystem.h"
#include "game/ui/UIRoot.h"
#include "game/ui/hud/CMainDefault.h"
#include "game/ui/menus/CMainMenuADFreeCell.h"
#include "game/ui/menus/CMainMenuStone.h"
#include "game/ui/menus/MainMenuTabs.h"
#include "engine/core/TestDriver.h"
#include "engine/core/Transform.h"
#include "engine/prefs/MemoryPrefsBackend.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/base/NumberUtil.h"
#include "game/net/UserContainer.h"
#include "game/progression/CAbsenceRewardManager.h"
#include "game/progression/CCoralManager.h"
#include "game/root/CGameManager.h"
#include "game/root/GameScenes.h"
#include "game/tables/CTableManager.h"
#include "game/tables/RefCoral.h"
#include "game/ui/CUIManager.h"
#include "game/userdata/CUser.h"
#include "game/userdata/ServerTime.h"
#include "server/http/GameServer.h"
#include "server/storage/ServerStorage.h"
#include "game/net/CApiManager.h"
#include "game/progression/CADFreeManager.h"
#include "game/progression/CCharacterManager.h"
#include "game/progression/CInstantProductManager.h"
#include "game/tables/RefInstantProduct.h"
#include "game/tables/RefADFree.h"
#include "game/tables/RefShop.h"
#include "game/userdata/ADFree.h"
#include "game/ui/CPopupItemGet.h"
#include "tests/flows/FlowSupport.h"
#include "tests/flows/ScriptedPlay.h"
#include "tests/support/TempDir.h"

namespace ExpansionMap
{
namespace
{
// The server is started with this key and the game is then pointed at the server with the same
// one, so both uses must stay equal.
constexpr const char* kApiKey = "AbsenceFlowKey0123456789abcdefgh";
// 36,000 seconds, chosen to lie above the eight hours (28,800 seconds) that the absence reward
// pays for, so the limit itself is tested.
constexpr float kTenHours = 10.0f * 3600.0f;

// Each test gets its own server, database file, memory-backed prefs and play clock. The server and
// the admin handle open the same SQLite file, so a test can grant pearls or read a balance without
// going through the game. Game and server both take their time from the one clock, which is why
// advancing it while the game is closed counts as absence on both sides.
class RewardFlowTests : public ::testing::Test
{
protected:
    void SetUp() override
    {
        inputHook = flows::InstallClicks(driver);
        // The local video plays on real time; a short one keeps the game time it spans small.
        lumar::Settings::Set("video_ads.play_seconds", "0.2");
        // The reset has to come before the clock is built, because the PlayClock constructor pins
        // the game's time and a later reset would undo that.
        ServerTime::Reset();
        clock = std::make_unique<flows::PlayClock>(
            *lumar::compat::DateTime::FromParts(2026, 3, 1, 9, 0, 0, lumar::compat::DateTimeKind::Utc));
        lumar::prefs::PlayerPrefs::SetBackend(std::make_unique<lumar::prefs::MemoryPrefsBackend>());
        flows::AgreeToTermsBeforehand();
        // The user container is a singleton that outlives a test, so the account is blanked to
        // keep one test's player from being carried into the next.
        UserContainer::Instance().account = Protocol::Account{};
        RegisterGameScenes();
        lumar::server::GameServerOptions options =
            flows::FlowServerOptions(dir.path() / "server.sqlite", kApiKey);
        // The server asks the play clock for the time instead of the machine. Without this, ten
        // hours added by a test would pass in the game but not on the server.
        options.api.now = clock->ServerNow();
        std::string error;
        server = lumar::server::GameServer::Start(options, &error);
        ASSERT_NE(server, nullptr) << error;
        flows::UseGameServer(*server, kApiKey);
        play = std::make_unique<flows::ScriptedPlay>(driver, *clock);
        admin = lumar::server::ServerStorage::Open(lumar::server::StorageEngine::Sqlite,
                                                   (dir.path() / "server.sqlite").string());
        ASSERT_NE(admin, nullptr);
    }
    void TearDown() override
    {
        // The game goes down first, while the server and the clock it was using still exist. The
        // frame stepped afterwards runs with both managers already destroyed.
        CGameManager::ForceDestroy();
        CUIManager::ForceDestroy();
        driver.Step(1);
        admin.reset();
        // The pointer is null when SetUp stopped at a failed server start, and TearDown still runs
        // then.
        if (server)
            server->Stop();
        // The scripted play was built on a reference to the clock, so it is released before the
        // clock. Destroying the clock also unpins the game's time.
        play.reset();
        clock.reset();
        lumar::Settings::Reset();
        lumar::prefs::PlayerPrefs::SetBackend(nullptr);
        ServerTime::Reset();
        flows::RemoveClicks(driver, inputHook);
    }

    // Dereferences the owner without a check, so it may be used only between a successful
    // StartGame and the next Quit. A restart builds a new player, so keep no reference from before
    // it.
    static CUser& Player() { return *CGameManager::Instance().owner(); }
    static CAbsenceRewardManager* Absence()
    {
        return Player().gameObject().GetComponent<CAbsenceRewardManager>();
    }
    static bool PopupShown() { return CUIManager::Instance().IsShowing(UI_STATE::POPUP_ABSENCE_REWARD); }
    // Looks a child up by its path under the absence popup. A missing screen or path gives null,
    // which callers either assert on or dereference directly when the popup is known to be open.
    static lumar::GameObject* Object(const char* path)
    {
        lumar::GameObject* screen = CUIManager::Instance().get_object(UI_STATE::POPUP_ABSENCE_REWARD);
        lumar::Transform* t = screen != nullptr ? screen->transform().Find(path) : nullptr;
        return t != nullptr ? &t->gameObject() : nullptr;
    }
    static std::string TextAt(const char* path)
    {
        lumar::GameObject* object = Object(path);
        auto* text = object != nullptr ? object->GetComponent<lumar::ui::Text>() : nullptr;
        return text != nullptr ? text->text : std::string("<none>");
    }
    // A first coral bought with vitality handed to the player, so the corals earn while away.
    void BuyFirstCoral()
    {
        // Takes the first visible row in table order, so the test depends on no particular coral
        // index.
        const RefCoral* row = nullptr;
        for (const RefCoral& r : CTableManager::Instance()->corals)
            if (r.visible == 1 && row == nullptr)
                row = &r;
        ASSERT_NE(row, nullptr);
        Player().userData().vitality.IncreaseVitiality(BigInteger(1e9));
        Player().HandleMessage(GAME_MESSAGE::BUY_CORAL, MakeGameMessageArgs(row));
        driver.Step(5);
        // With no income the expected reward would be zero and the later comparisons would prove
        // little, so a positive rate is required here. A failed ASSERT leaves only this helper;
        // the calling test carries on.
        ASSERT_GT(CCoralManager::GetCoralValueAll(), BigInteger());
    }

    // Declared first and therefore destroyed last, after the server and storage members that have
    // the database file in this directory open.
    lumar::testing::TempDir dir;
    lumar::TestDriver driver{0.05f};
    int inputHook = 0;
    std::unique_ptr<flows::PlayClock> clock;
    std::unique_ptr<lumar::server::GameServer> server;
    std::unique_ptr<flows::ScriptedPlay> play;
    std::unique_ptr<lumar::server::ServerStorage> admin;

    // Pearls granted on the server, brought into the game by a restart.
    void StartWithPearls(std::int64_t pearls)
    {
        // The first start is what creates the account, and the grant needs its idx. The game is
        // then restarted because it read its balance before the grant was made.
        ASSERT_EQ(play->StartGame(), "");
        ASSERT_TRUE(admin->ChangeCash(Player().account().idx, pearls, "flow grant", "", 1).ok());
        play->Quit();
        ASSERT_EQ(play->StartGame(), "");
        // Exact equality also shows that the new account held no pearls of its own, which the
        // callers rely on when they compute 500 or 1000 minus a price.
        ASSERT_EQ(Player().account().cash(), pearls);
    }
    // Reads the stored balance rather than the game's copy, so a charge shown only on the client
    // would be noticed.
    std::int64_t ServerPearls() { return admin->GetAccount(Player().account().idx).value.cash; }
    // Confirms the pearl dialog and waits for the server's answer.
    void ConfirmPearls()
    {
        // The dialog is opened by the message or purchase sent just before this call, so the
        // helper waits for it instead of expecting it at once. Called with no purchase pending, it
        // fails here.
        ASSERT_TRUE(flows::StepUntil(
            driver, [] { return CUIManager::Instance().IsShowing(UI_STATE::POPUP_DIALOG_COMMON); }));
        driver.Step(10);
        lumar::GameObject* screen = CUIManager::Instance().get_object(UI_STATE::POPUP_DIALOG_COMMON);
        lumar::Transform* ok = screen->transform().Find("Btn_Set/Btn_TwoBtn/Btn_01");
        ASSERT_NE(ok, nullptr);
        flows::ClickObject(driver, ok->gameObject());
        // The charge is decided by the server, so balances may be compared only after the call has
        // been answered. The five frames after it let the game act on the answer.
        ASSERT_TRUE(flows::StepUntil(driver, [] { return !CApiManager::Instance().IsBusy(); }));
        driver.Step(5);
    }
};

TEST_F(RewardFlowTests, TenHoursClosedOffersEightHoursOfIncomeAndTakingItPaysOnce)
{
    ASSERT_EQ(play->StartGame(), "");
    EXPECT_FALSE(PopupShown()) << "a first start has no absence";
    BuyFirstCoral();
    play->Quit();

    clock->Advance(kTenHours);
    ASSERT_EQ(play->StartGame(), "");
    ASSERT_NE(Absence(), nullptr);
    ASSERT_TRUE(flows::StepUntil(driver, [] { return PopupShown(); })) << "the absence popup opens";
    // The rate is read after the restart and multiplied by 28,800 seconds, not by the 36,000 that
    // passed. At 2 vitality a second the offer would be 57,600, not 72,000.
    const BigInteger reward = CCoralManager::GetCoralValueAll() * BigInteger(int64_t{28800});
    EXPECT_EQ(Absence()->reward, reward);
    const std::string text = NumberUtil::StringTrans(reward, 3);
    EXPECT_EQ(TextAt("Container_Cost/Text"), text);
    EXPECT_EQ(TextAt("Container_Cost_x2/Text"), text);
    // Progress is not capped: 36,000 / 28,800 = 1.25. The gauge drawn from it is, so the fill
    // amount below is 1.
    EXPECT_NEAR(Absence()->progress, 1.25f, 1e-3f);
    auto* fill = Object("Icon/Fill")->GetComponent<lumar::ui::Image>();
    ASSERT_NE(fill, nullptr);
    EXPECT_FLOAT_EQ(fill->fillAmount, 1.0f);

    int grants = 0;
    // The handler sits on the current player object and counts into a local variable. It is
    // registered after the restart because the earlier player was destroyed by Quit.
    Player().RegisterMessageHandler(GAME_MESSAGE::ABSENCE_GET_REWARD,
                                    [&](const GameMessageArgs&) { ++grants; });
    driver.Step(10);
    // Read right before the tap, since the corals keep earning on every frame and an older value
    // would widen the gap.
    const BigInteger before = Player().userData().vitality.currentVitality;
    lumar::GameObject* take = Object("Btn_Set/Btn_TwoBtn/Btn_00");
    ASSERT_NE(take, nullptr);
    ASSERT_TRUE(take->activeInHierarchy());
    flows::ClickObject(driver, *take);
    EXPECT_EQ(grants, 1);
    EXPECT_FALSE(PopupShown());
    const BigInteger after = Player().userData().vitality.currentVitality;
    EXPECT_GE(after, before + reward);
    // The click itself runs frames, so some ordinary income is mixed in. At 2 a second and a
    // reward of 57,600, the gain must be at least 57,600 and below 57,610, which rules out a
    // second payment.
    EXPECT_LT(after, before + reward + CCoralManager::GetCoralValueAll() * BigInteger(int64_t{5}))
        << "the reward once, and at most a few seconds of play";
    EXPECT_FALSE(Absence()->HasReward());

    // Taken: a restart at once finds no absence to pay.
    play->Quit();
    ASSERT_EQ(play->StartGame(), "");
    driver.Step(20);
    EXPECT_FALSE(PopupShown());
}

TEST_F(RewardFlowTests, TheDoubledClaimAfterTheVideoPaysTwiceTheRewardAndIsConfirmed)
{
    ASSERT_EQ(play->StartGame(), "");
    BuyFirstCoral();
    play->Quit();
    clock->Advance(kTenHours);
    ASSERT_EQ(play->StartGame(), "");
    ASSERT_TRUE(flows::StepUntil(driver, [] { return PopupShown(); }));
    driver.Step(10);
    // Copied before the claim, because the manager's own reward may no longer be there once it has
    // been taken.
    const BigInteger reward = Absence()->reward;
    const BigInteger before = Player().userData().vitality.currentVitality;
    flows::ClickObject(driver, *Object("Btn_Set/Btn_TwoBtn/Btn_01"));
    // The single-button form appears only after the server call and the video, so waiting for it
    // covers the whole claim. The doubled amount has been paid by then, before the confirm button
    // is touched.
    ASSERT_TRUE(flows::StepUntil(driver, [] { return Object("Btn_Set/Btn_OneBtn")->activeInHierarchy(); }))
        << "the confirm form after the server's ping and the video";
    const BigInteger doubled = reward * CAbsenceRewardManager::MULTIPLE_AD;
    const BigInteger after = Player().userData().vitality.currentVitality;
    EXPECT_GE(after, before + doubled);
    EXPECT_LT(after, before + doubled + CCoralManager::GetCoralValueAll() * BigInteger(int64_t{5}));
    EXPECT_EQ(TextAt("Container_Cost_x2/Text"), NumberUtil::StringTrans(doubled, 3));
    driver.Step(10);
    flows::ClickObject(driver, *Object("Btn_Set/Btn_OneBtn"));
    driver.Step(10);
    EXPECT_FALSE(PopupShown());
    // The bound starts from the value after the payment, so five seconds of income is all the
    // confirmation and its frames may add.
    EXPECT_LT(Player().userData().vitality.currentVitality,
              after + CCoralManager::GetCoralValueAll() * BigInteger(int64_t{5}))
        << "the confirmation grants nothing more";
}

TEST_F(RewardFlowTests, ThePearlVideoOfferIsPaidOnceByTheServerAndThenCoolsDown)
{
    ASSERT_EQ(play->StartGame(), "");
    const RefADFree* offer = RefADFree::Find(REWARD_TYPE::PEARL);
    ASSERT_NE(offer, nullptr);
    const int64_t before = Player().account().cash();
    Player().HandleMessage(GAME_MESSAGE::ADFREE_GET, MakeGameMessageArgs(offer));
    ASSERT_TRUE(
        flows::StepUntil(driver, [] { return CUIManager::Instance().IsShowing(UI_STATE::POPUP_ITEMGET); }))
        << "the item-get popup follows the server's grant";
    // The game's balance and the server's row are checked separately: the first shows the answer
    // was applied, the second that the grant was stored.
    EXPECT_EQ(Player().account().cash(), before + offer->reward_value);
    EXPECT_EQ(admin->GetAccount(Player().account().idx).value.cash, before + offer->reward_value);
    const ADFree* record = ADFree::Find(offer->idx);
    ASSERT_NE(record, nullptr);
    EXPECT_TRUE(record->IsCooldown());

    // A second request during the cool-down pays nothing.
    Player().HandleMessage(GAME_MESSAGE::ADFREE_GET, MakeGameMessageArgs(offer));
    // Waits until no call is out, which holds at once if the game refuses the request itself.
    // Either way the stored balance must still show a single reward.
    ASSERT_TRUE(flows::StepUntil(driver, [] { return !CApiManager::Instance().IsBusy(); }));
    driver.Step(10);
    EXPECT_EQ(admin->GetAccount(Player().account().idx).value.cash, before + offer->reward_value);
}

TEST_F(RewardFlowTests, AnInstantProductBoughtWithPearlsIsChargedOnceAndPaysItsVitality)
{
    StartWithPearls(500);
    const RefInstantProduct& row = *RefInstantProduct::FindShowList().front();
    Player().HandleMessage(GAME_MESSAGE::BUY_INSTANT_PRODUCT, MakeGameMessageArgs(row.idx));
    // Asking to buy only opens the dialog, so the vitality and the expected reward are both read
    // before the confirmation changes anything.
    const BigInteger before = Player().userData().vitality.currentVitality;
    const BigInteger reward = CInstantProductManager::CalculateReward(row);
    ConfirmPearls();
    EXPECT_EQ(ServerPearls(), 500 - row.cost);
    EXPECT_EQ(Player().account().cash(), 500 - row.cost);
    EXPECT_GE(Player().userData().vitality.currentVitality, before + reward);
    EXPECT_TRUE(CUIManager::Instance().IsShowing(UI_STATE::POPUP_ITEMGET));
}

TEST_F(RewardFlowTests, ACharacterBoughtWithPearlsArrivesOnceAndLeavesTheList)
{
    StartWithPearls(1000);
    CCharacterManager* characters = CCharacterManager::Instance();
    ASSERT_NE(characters, nullptr);
    ASSERT_FALSE(characters->GetProductList().empty());
    // The list holds pointers to rows, so this reference names the row itself and stays usable
    // after the product has left the list.
    const RefShop& product = *characters->GetProductList().front();
    int arrivals = 0;
    Player().RegisterMessageHandler(GAME_MESSAGE::PLAY_FISH_CREATION_SCENE,
                                    [&](const GameMessageArgs&) { ++arrivals; });
    characters->Purchase(product.idx);
    ConfirmPearls();
    // The creation scene may follow some frames after the server's answer, so its message is
    // awaited and then counted.
    ASSERT_TRUE(flows::StepUntil(driver, [&] { return arrivals > 0; }));
    EXPECT_EQ(arrivals, 1);
    EXPECT_EQ(ServerPearls(), 1000 - product.price_pearl);
    EXPECT_TRUE(Player().userData().characterProduct.IsHave(product.idx));
    for (const RefShop* row : characters->GetProductList())
        EXPECT_NE(row->idx, product.idx);
    // An owned product must not even reach the pearl dialog. Twenty frames, one second of game
    // time, are given for it to appear.
    characters->Purchase(product.idx);
    driver.Step(20);
    EXPECT_FALSE(CUIManager::Instance().IsShowing(UI_STATE::POPUP_DIALOG_COMMON)) << "owned: not sold again";
}

// The same flow drawn in a hidden window: the absence popup over the aquarium, then the stone tab with
// the ad offer and instant-product cells.
class RewardPicture : public RewardFlowTests
{
protected:
    // The base class sets up a headless game, so the UI system is taken out and installed again
    // once a window and renderer exist. The window comes before the renderer because OpenGL needs
    // its context, and the component types are registered before a test loads any scene.
    void SetUp() override
    {
        RewardFlowTests::SetUp();
        lumar::ui::UiSystem::Uninstall();
        lumar::platform::Screen::ResetResolution();
        lumar::platform::WindowOptions o;
        o.hidden = true;
        o.vsync = false;
        o.highDpi = false;
        std::string error;
        window = lumar::platform::Window::Create(o, &error);
        ASSERT_NE(window, nullptr) << error;
        ASSERT_TRUE(lumar::render::Renderer::Get().Initialize(lumar::render::Renderer::Mode::OpenGL));
        lumar::render::RegisterRenderTypes();
        lumar::physics::RegisterPhysicsComponents();
        lumar::anim::RegisterAnimationComponents();
        lumar::particles::RegisterParticleComponents();
        driver.engine().SetHeadless(false);
        renderHook = lumar::render::Renderer::Get().AttachToEngine(driver.engine());
        lumar::ui::UiSystem::Install(driver.engine());
    }
    // Runs in the reverse order: the game's objects go while the renderer is still alive, then the
    // frame hook, the renderer, and last the window that owns the OpenGL context.
    void TearDown() override
    {
        RewardFlowTests::TearDown();
        driver.engine().RemoveFrameHook(renderHook);
        lumar::render::Renderer::Get().Shutdown();
        window.reset();
    }
    // Steps two frames so the picture shows the current state, then saves it in the test output
    // directory and returns the pixels for checks.
    lumar::render::Image Shot(const std::string& name)
    {
        driver.Step(2);
        lumar::render::Image image = lumar::render::Renderer::Get().ReadPixels();
        const auto pictures = std::filesystem::path(LUMAR_TEST_OUTPUT_DIR);
        std::filesystem::create_directories(pictures);
        lumar::render::WritePng((pictures / name).string(), image);
        return image;
    }

    std::unique_ptr<lumar::platform::Window> window;
    int renderHook = 0;
};

TEST_F(RewardPicture, TheAbsencePopupAndTheRewardCellsAreDrawnInTheGame)
{
    ASSERT_EQ(play->StartGame(), "");
    BuyFirstCoral();
    play->Quit();
    clock->Advance(kTenHours);
    ASSERT_EQ(play->StartGame(), "");
    ASSERT_TRUE(flows::StepUntil(driver, [] { return PopupShown(); }));
    driver.Step(30);
    const lumar::render::Image popup = Shot("absence_popup_in_game.png");
    const glm::u8vec4 centre = popup.GetPixel(popup.width / 2, popup.height / 2);
    // The sum is compared with 450, an average of 150 per channel. A pixel of 200, 180, 160 gives
    // 540 and passes; 90, 120, 140 gives 350 and fails.
    EXPECT_GT(centre.r + centre.g + centre.b, 3 * 150) << "the popup's light frame is in the middle";
    flows::ClickObject(driver, *Object("Btn_Set/Btn_TwoBtn/Btn_00"));
    driver.Step(60);
    flows::ClickObject(
        driver,
        UIRoot::Get()->transform().Find("Main_Default/Bottom_Menu/Bottom_Menu/Btn_Menu")->gameObject());
    driver.Step(30);
    ASSERT_TRUE(CMainDefault::IsMenuOpen());
    CMainMenuStone* tab = MainMenuTabs::Stone();
    ASSERT_NE(tab, nullptr);
    ASSERT_NE(tab->cell_adfree, nullptr);
    ASSERT_FALSE(tab->cells_instant.empty());
    // The reward cells sit under the boosters: the list scrolled to the ad offer's cell.
    driver.Step(5);
    auto* content = tab->transform_root_cell->gameObject().GetComponent<lumar::ui::RectTransform>();
    auto* cell = tab->cell_adfree->gameObject().GetComponent<lumar::ui::RectTransform>();
    ASSERT_NE(content, nullptr);
    ASSERT_NE(cell, nullptr);
    // Moves the content up by the cell's depth less 60 units and leaves x alone. A cell at y =
    // -900 puts the content at 840, so the cell lies 60 units below the top position.
    content->SetAnchoredPosition({content->anchoredPosition().x, -cell->anchoredPosition().y - 60.0f});
    driver.Step(10);
    Shot("stone_tab_reward_cells.png");
}

} // namespace
} // namespace ExpansionMap
