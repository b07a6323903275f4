// Store purchases in the real game headless against its own server: the store dialog's buy, cancel
// and decline; pearls and the Midas tap granted once the server verified the receipt; a purchase
// left pending by a run that ended at any step, or by a game process killed at any step, is finished
// by the next start, granted exactly once; the log service forms of a run are kept by the server.

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Settings.h"
#include "engine/core/Transform.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/prefs/SqlitePrefsBackend.h"
#include "engine/ui/Text.h"
#include "game/net/CApiManager.h"
#include "game/net/CApiRequest.h"
#include "game/net/CApiSender.h"
#include "game/root/CGameManager.h"
#include "game/services/CEngineInAppPurchasing.h"
#include "game/services/CSandboxStoreDialog.h"
#include "game/services/CUserIAPManager.h"
#include "game/services/SandboxStore.h"
#include "game/tables/RefShop.h"
#include "game/frame/GAME_MESSAGE.h"
#include "game/ui/CUIManager.h"
#include "game/ui/UIRoot.h"
#include "game/ui/hud/CMainUI.h"
#include "game/userdata/CUser.h"
#include "tests/flows/EmbeddedServerFlow.h"

namespace ExpansionMap
{
namespace
{
constexpr const char* kApiKey = "StoreFlowKey0123456789abcdefghij";
constexpr const char* kReceiptKey = "store-flow-sandbox-receipt-key";
constexpr const char* kPearls60 = "lumar.pearl.60";

class StoreFlowTests : public flows::EmbeddedServerFlow
{
protected:
    StoreFlowTests() : EmbeddedServerFlow(kApiKey, kReceiptKey) {}

    void SetUp() override
    {
        EmbeddedServerFlow::SetUp();
        SandboxStore::Shared().Reset();
    }
    void TearDown() override
    {
        ForgetTheProcess();
        EmbeddedServerFlow::TearDown();
    }

    // What a killed process loses: everything but the preferences store and the server's database.
    void ForgetTheProcess()
    {
        CApiManager::Instance().clear_requests();
        play->Quit();
        if (CEngineInAppPurchasing* store = CEngineInAppPurchasing::KeptInstance())
            lumar::GameObject::Destroy(&store->gameObject());
        driver.Step(1);
        SandboxStore::Shared().Reset();
    }
    void Restart()
    {
        ForgetTheProcess();
        ASSERT_EQ(play->StartGame(), "");
        WaitForTheServer();
        WaitForTheServer();
    }

    static lumar::GameObject* DialogButton(const char* name)
    {
        lumar::Transform* t = UIRoot::Get()->transform().Find(std::string("Popup_Store/Btn_Set/") + name);
        return t != nullptr ? &t->gameObject() : nullptr;
    }
    void Choose(const char* button)
    {
        driver.Step(1);
        lumar::GameObject* b = DialogButton(button);
        ASSERT_NE(b, nullptr) << "the store dialog is open";
        flows::ClickObject(driver, *b);
    }
    void Buy(const char* productId, const char* button = "Btn_Buy")
    {
        CEngineInAppPurchasing::Instance().BuyProductID(productId);
        Choose(button);
        WaitForTheServer();
        WaitForTheServer();
    }
    static std::string HudPearls()
    {
        CMainUI* hud = CUIManager::Instance().get_component<CMainUI>();
        return hud != nullptr && hud->text_cash != nullptr ? hud->text_cash->text : "(no HUD)";
    }
    void StartServerAgain()
    {
        lumar::server::GameServerOptions options =
            flows::FlowServerOptions(dir.path() / "server.sqlite", kApiKey);
        options.api.now = clock->ServerNow();
        options.api.sandboxReceiptKey = kReceiptKey;
        std::string error;
        server = lumar::server::GameServer::Start(options, &error);
        ASSERT_NE(server, nullptr) << error;
        flows::UseGameServer(*server, kApiKey);
    }
    static size_t Pending() { return SandboxStore::Shared().PendingTransactions().size(); }
    // The server's own balance of the player.
    int64_t ServerCash()
    {
        std::optional<int64_t> cash;
        Protocol::VerifyIAPReq nothing; // an unsigned receipt is refused with the account's balance
        nothing.refShopIdx = RefShop::FindByEngineProductID(kPearls60)->idx;
        CApiSender::VerifyIAP(nothing, [&](const Protocol::VerifyIAPAck& ack) { cash = ack.currentCash; });
        EXPECT_TRUE(flows::StepUntil(driver, [&] { return cash.has_value(); }));
        return cash.value_or(-1);
    }
};

TEST_F(StoreFlowTests, BoughtPearlsReachTheHudOnceVerifiedAndTheirPurchaseIsConfirmed)
{
    ASSERT_EQ(play->StartGame(), "");
    ASSERT_EQ(Player().account().cash(), 0);
    Buy(kPearls60);
    EXPECT_EQ(Player().account().cash(), 60);
    EXPECT_EQ(HudPearls(), "60");
    EXPECT_EQ(Pending(), 0u) << "a verified consumable is confirmed";
    EXPECT_EQ(CSandboxStoreDialog::Open(), nullptr);
    EXPECT_EQ(ServerCash(), 60);
}

TEST_F(StoreFlowTests, CancelAndDeclineBuyNothingAndLeaveNothingPending)
{
    ASSERT_EQ(play->StartGame(), "");
    for (const char* button : {"Btn_Cancel", "Btn_Fail"})
    {
        SCOPED_TRACE(button);
        Buy(kPearls60, button);
        EXPECT_EQ(Player().account().cash(), 0);
        EXPECT_EQ(Pending(), 0u);
        EXPECT_EQ(CSandboxStoreDialog::Open(), nullptr);
    }
    Buy(kPearls60);
    EXPECT_EQ(Player().account().cash(), 60) << "a later purchase still goes through";
}

TEST_F(StoreFlowTests, TheMidasTapBoughtInTheStoreIsOwnedAfterVerification)
{
    ASSERT_EQ(play->StartGame(), "");
    ASSERT_FALSE(Player().sharingData().midasTap.is_bought);
    Buy("lumar.midastap");
    EXPECT_TRUE(Player().sharingData().midasTap.is_bought);
    EXPECT_FALSE(Player().account().IsAvailablePurchase(
        REWARD_TYPE::MIDAS_TAP, RefShop::FindByEngineProductID("lumar.midastap")->idx));
}

TEST_F(StoreFlowTests, ABoughtPackageIsOwnedAndItsNonConsumablePurchaseIsSettledAtTheNextStart)
{
    ASSERT_EQ(play->StartGame(), "");
    const RefShop* package = RefShop::FindByEngineProductID("lumar.package.starter");
    ASSERT_NE(package, nullptr);
    const int idx = package->idx;
    Buy("lumar.package.starter");
    EXPECT_FALSE(Player().account().IsAvailablePurchase(REWARD_TYPE::PACKAGE, idx)) << "the server's list";
    EXPECT_EQ(Pending(), 1u) << "a non-consumable is not confirmed by its first verification";
    Restart();
    EXPECT_FALSE(Player().account().IsAvailablePurchase(REWARD_TYPE::PACKAGE, idx));
    EXPECT_EQ(Pending(), 0u) << "the receipt the server used is confirmed";
    EXPECT_EQ(Player().account().cash(), 0);
}

TEST_F(StoreFlowTests, APurchaseBoughtWhileAnotherIsVerifiedIsVerifiedNext)
{
    ASSERT_EQ(play->StartGame(), "");
    CEngineInAppPurchasing::Instance().BuyProductID(kPearls60);
    Choose("Btn_Buy");
    ASSERT_TRUE(Player().GetComponent<CUserIAPManager>()->IsVerifying());
    Buy("lumar.pearl.330");
    WaitForTheServer();
    EXPECT_EQ(Player().account().cash(), 390) << "both purchases granted";
    EXPECT_EQ(Pending(), 0u);
    EXPECT_EQ(ServerCash(), 390);
}

TEST_F(StoreFlowTests, AReceiptTheServerRefusesIsConfirmedDroppedAndShownAsAnError)
{
    ASSERT_EQ(play->StartGame(), "");
    lumar::Settings::Set("server.sandbox_receipt_key", "a-key-the-server-does-not-know");
    Buy(kPearls60);
    EXPECT_EQ(Player().account().cash(), 0);
    EXPECT_EQ(Pending(), 0u) << "an invalid receipt is not handed over again";
    ASSERT_TRUE(CUIManager::Instance().IsShowing(UI_STATE::POPUP_DIALOG_COMMON));
    lumar::Transform* body = UIRoot::Get()->transform().Find("UI_Popup/Popup_Dialog/Text");
    ASSERT_NE(body, nullptr);
    const std::string text = body->gameObject().GetComponent<lumar::ui::Text>()->text;
    EXPECT_NE(text.find("\nErrorCode : InvalidReceipt"), std::string::npos) << text;
}

TEST_F(StoreFlowTests, APurchaseTheServerNeverAnsweredStaysPendingAndIsGrantedAtTheNextStart)
{
    ASSERT_EQ(play->StartGame(), "");
    server->Stop();
    Buy(kPearls60);
    EXPECT_EQ(Player().account().cash(), 0);
    EXPECT_FALSE(Player().GetComponent<CUserIAPManager>()->IsVerifying()) << "its own failure ends the wait";
    EXPECT_TRUE(Player().GetComponent<CUserIAPManager>()->purchasedProductQueue.empty());
    EXPECT_EQ(Pending(), 1u);
    StartServerAgain();
    Restart();
    EXPECT_EQ(Player().account().cash(), 60);
    EXPECT_EQ(Pending(), 0u);
}

TEST_F(StoreFlowTests, OnlyTheAnswerOfItsOwnPurchaseGrantsAndOnlyItsOwnErrorEndsTheWait)
{
    ASSERT_EQ(play->StartGame(), "");
    CEngineInAppPurchasing::Instance().BuyProductID(kPearls60);
    Choose("Btn_Buy");
    CUserIAPManager* iap = Player().GetComponent<CUserIAPManager>();
    ASSERT_TRUE(iap->IsVerifying());
    Protocol::VerifyIAPAck stray;
    stray.transactionId = "SANDBOX.another-purchase";
    stray.currentCash = 9999;
    iap->OnVerifyIAPAck(stray);
    EXPECT_EQ(Player().account().cash(), 0) << "an answer for another purchase changes nothing";
    // Another call's failure meanwhile (the game root hears of every one).
    Protocol::Result failed;
    failed.errorCode = Protocol::ErrorCode::NetworkError;
    CGameManager::Instance().OnApiError(
        failed, CApiRequest(CApiSender::uri_save_playdata, CApiRequest::REQUEST_OWNER::SYSTEM));
    EXPECT_TRUE(iap->IsVerifying());
    WaitForTheServer();
    WaitForTheServer();
    EXPECT_EQ(Player().account().cash(), 60);
    EXPECT_EQ(Pending(), 0u);
}

TEST_F(StoreFlowTests, ARestoreWithNothingKeptSendsNothing)
{
    ASSERT_EQ(play->StartGame(), "");
    CUserIAPManager* iap = Player().GetComponent<CUserIAPManager>();
    Player().HandleMessage(GAME_MESSAGE::RESTORE_INAPP);
    EXPECT_EQ(iap->currentVerifyReason, CUserIAPManager::VERIFY_REASON::NONE);
    EXPECT_FALSE(iap->IsVerifying());
}

TEST_F(StoreFlowTests, TheLogServiceFormsOfTheRunAreKeptByTheServerUnderThePlayersAccount)
{
    ASSERT_EQ(play->StartGame(), "");
    Buy(kPearls60);
    ASSERT_EQ(Player().account().cash(), 60);
    const int32_t player = Player().account().idx;
    std::unique_ptr<lumar::server::ServerStorage> admin = lumar::server::ServerStorage::Open(
        lumar::server::StorageEngine::Sqlite, (dir.path() / "server.sqlite").string());
    ASSERT_NE(admin, nullptr);
    std::vector<lumar::server::ServiceLogRecord> logs;
    EXPECT_TRUE(flows::StepUntil(driver,
                                 [&]
                                 {
                                     logs = admin->ListServiceLogs(player, 10).value;
                                     return logs.size() >= 3;
                                 }));
    ASSERT_EQ(logs.size(), 3u);
    EXPECT_EQ(logs[2].form, "cs_zent_user_master.php");
    EXPECT_EQ(logs[1].form, "cs_zent_login_log.php");
    EXPECT_EQ(logs[0].form, "cs_zent_pay_log.php");
    const nlohmann::json pay = nlohmann::json::parse(logs[0].fields);
    EXPECT_EQ(pay["guid"], std::to_string(player));
    EXPECT_EQ(pay["itemcode"], RefShop::FindByEngineProductID(kPearls60)->product_id_google);
    EXPECT_NE(pay["orderid"], "0") << "the order id of the server's verification";
    EXPECT_EQ(pay["currencycode"], "KRW");
}

// Where a run of a purchase can end, and what the store and the server hold then.
enum class EndedAt
{
    DialogOpen,       // before the player chose
    BeforeTheServer,  // bought, pending, the verification never sent
    AfterTheServer,   // the server granted, the game never read its answer
    BeforeTheConfirm, // granted in the game, the store's confirmation never written
    AfterTheConfirm,  // the whole purchase done
};

class StorePurchaseEndedTests : public StoreFlowTests, public ::testing::WithParamInterface<EndedAt>
{
};

TEST_P(StorePurchaseEndedTests, TheNextStartGrantsThePearlsExactlyOnce)
{
    ASSERT_EQ(play->StartGame(), "");
    const EndedAt at = GetParam();
    const bool bought = at != EndedAt::DialogOpen;
    CEngineInAppPurchasing::Instance().BuyProductID(kPearls60);
    if (at != EndedAt::DialogOpen)
        Choose("Btn_Buy");
    if (at == EndedAt::AfterTheServer)
    {
        // The answer is read by nobody: the player object goes before it arrives.
        ASSERT_TRUE(Player().GetComponent<CUserIAPManager>()->IsVerifying());
        const int64_t before = Player().account().cash();
        Player().GetComponent<CUserIAPManager>()->OnClearWaitingList();
        WaitForTheServer();
        ASSERT_EQ(Player().account().cash(), before);
        ASSERT_EQ(ServerCash(), 60) << "the server granted it";
    }
    std::string keptPending;
    if (at == EndedAt::BeforeTheConfirm)
        keptPending = lumar::PlayerPrefs::GetString(SandboxStore::kPendingKey);
    if (at == EndedAt::BeforeTheConfirm || at == EndedAt::AfterTheConfirm)
    {
        WaitForTheServer();
        WaitForTheServer();
        WaitForTheServer(); // the play-data save after the grant
        ASSERT_EQ(Player().account().cash(), 60);
    }
    if (at == EndedAt::BeforeTheConfirm)
        lumar::PlayerPrefs::SetString(SandboxStore::kPendingKey, keptPending);
    EXPECT_EQ(Pending(), (at == EndedAt::DialogOpen || at == EndedAt::AfterTheConfirm) ? 0u : 1u);

    Restart();
    EXPECT_EQ(Player().account().cash(), bought ? 60 : 0);
    EXPECT_EQ(HudPearls(), bought ? "60" : "0");
    EXPECT_EQ(Pending(), 0u) << "the next start verifies what was left pending";
    EXPECT_EQ(ServerCash(), bought ? 60 : 0);
    Restart();
    EXPECT_EQ(Player().account().cash(), bought ? 60 : 0) << "and a third start grants nothing more";
}

INSTANTIATE_TEST_SUITE_P(EachStep, StorePurchaseEndedTests,
                         ::testing::Values(EndedAt::DialogOpen, EndedAt::BeforeTheServer,
                                           EndedAt::AfterTheServer, EndedAt::BeforeTheConfirm,
                                           EndedAt::AfterTheConfirm));

// Where a game process is killed during a purchase.
enum class KilledAt
{
    DialogOpen,     // the store dialog asks, nothing chosen
    Bought,         // the frame of the buy: kept pending, the verification not answered
    ServerGranted,  // the server granted, the game never read its answer
    GrantedInGame,  // the game took the pearls, its play-data save not answered
    AfterEverything // the whole purchase and its saves done
};

// The environment of a killed run: the step, the folder of the preferences and server files, the
// server's address and the descriptor the run reports its last state to.
constexpr const char* kKillStep = "LUMAR_TEST_KILL_STEP";
constexpr const char* kKillFolder = "LUMAR_TEST_KILL_FOLDER";
constexpr const char* kKillServer = "LUMAR_TEST_KILL_SERVER";
constexpr const char* kKillReport = "LUMAR_TEST_KILL_REPORT";

// A game process killed during a purchase, and the starts after it. The run is this test program
// again (fork and exec, so it starts as a new process does), its preferences in a file of the
// folder, against the server of this process; it plays up to its step and kills itself with SIGKILL.
class StorePurchaseKilledTests : public StoreFlowTests, public ::testing::WithParamInterface<KilledAt>
{
public:
    static std::unique_ptr<lumar::server::ServerStorage> Admin(const std::filesystem::path& folder)
    {
        return lumar::server::ServerStorage::Open(lumar::server::StorageEngine::Sqlite,
                                                  (folder / "server.sqlite").string());
    }
    static int64_t StoredCash(const std::filesystem::path& folder, int32_t user)
    {
        auto admin = Admin(folder);
        return admin != nullptr ? admin->GetAccount(user).value.cash : -1;
    }
    static int ReceiptGrants(const std::filesystem::path& folder, int32_t user)
    {
        auto admin = Admin(folder);
        int grants = 0;
        if (admin != nullptr)
            for (const auto& entry : admin->ListLedger(user).value)
                grants += entry.request_id.value_or("").rfind("receipt:", 0) == 0 ? 1 : 0;
        return grants;
    }
    static void UsePrefsFile(const std::filesystem::path& folder)
    {
        lumar::PlayerPrefs::SetBackend(
            std::make_unique<lumar::prefs::SqlitePrefsBackend>(folder / "prefs.sqlite"));
    }

    // The killed run: the state it ends in ("<server cash> <game cash> <pending>"), or why it did not
    // reach its step ("fail: ...").
    std::string PlayUpTo(KilledAt at, const std::filesystem::path& folder, const std::string& serverUrl)
    {
        UsePrefsFile(folder);
        flows::AgreeToTermsBeforehand();
        CApiManager::Instance().SetServerAddress(CApiManager::SERVER_TYPE::LOCAL, serverUrl);
        if (std::string failed = play->StartGame(); !failed.empty())
            return "fail: start " + failed;
        const int32_t user = Player().account().idx;
        CEngineInAppPurchasing::Instance().BuyProductID(kPearls60);
        driver.Step(1);
        if (DialogButton("Btn_Buy") == nullptr)
            return "fail: no store dialog";
        if (at != KilledAt::DialogOpen)
        {
            flows::ClickObject(driver, *DialogButton("Btn_Buy"));
            if (Pending() != 1)
                return "fail: the purchase is not pending";
        }
        if (at == KilledAt::ServerGranted)
        {
            // One frame at a time, each given time to be answered, until the server has granted.
            for (int frame = 0; frame < 100 && StoredCash(folder, user) != 60; ++frame)
            {
                driver.Step(1);
                std::this_thread::sleep_for(std::chrono::milliseconds(30));
            }
        }
        if (at == KilledAt::GrantedInGame)
            flows::StepUntil(driver, [] { return Player().account().cash() == 60; });
        if (at == KilledAt::AfterEverything)
            for (int i = 0; i < 3; ++i)
                WaitForTheServer();
        if (::testing::Test::HasFailure())
            return "fail: a check failed on the way";
        return std::to_string(StoredCash(folder, user)) + " " + std::to_string(Player().account().cash()) +
               " " + std::to_string(Pending());
    }

    // Runs the game up to `at` in a new process and waits for its end; its report in `state`.
    int RunKilled(KilledAt at, std::string& state)
    {
        int report[2];
        if (pipe(report) != 0)
            return -1;
        const std::string filter = "--gtest_filter=StorePurchaseKilledRun.PlaysUpToItsStepAndKillsItself";
        const pid_t child = fork();
        if (child == 0)
        {
            close(report[0]);
            setenv(kKillStep, std::to_string(static_cast<int>(at)).c_str(), 1);
            setenv(kKillFolder, dir.path().c_str(), 1);
            setenv(kKillServer, server->BaseUrl().c_str(), 1);
            setenv(kKillReport, std::to_string(report[1]).c_str(), 1);
            execl("/proc/self/exe", "/proc/self/exe", filter.c_str(), static_cast<char*>(nullptr));
            _exit(127);
        }
        close(report[1]);
        char buffer[256];
        for (ssize_t n; (n = read(report[0], buffer, sizeof buffer)) > 0;)
            state.append(buffer, static_cast<size_t>(n));
        close(report[0]);
        int status = 0;
        if (child < 0 || waitpid(child, &status, 0) != child)
            return -1;
        return status;
    }
};

TEST_P(StorePurchaseKilledTests, TheNextStartAfterAKillGrantsThePearlsExactlyOnce)
{
    const KilledAt at = GetParam();
    std::string state;
    const int status = RunKilled(at, state);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
        << "the run ended with " << status << ": " << state;
    int64_t serverCash = -1;
    int64_t gameCash = -1;
    size_t pending = 99;
    ASSERT_EQ(sscanf(state.c_str(), "%ld %ld %zu", &serverCash, &gameCash, &pending), 3) << state;
    const struct
    {
        int64_t server; // -1: either
        int64_t game;
        size_t pending;
    } expected[] = {{0, 0, 0}, {-1, 0, 1}, {60, 0, 1}, {60, 60, 0}, {60, 60, 0}};
    const auto& e = expected[static_cast<int>(at)];
    if (e.server >= 0) // the frame of the buy may or may not have reached the server
    {
        EXPECT_EQ(serverCash, e.server) << "the kill came at another step: " << state;
    }
    EXPECT_EQ(gameCash, e.game) << state;
    EXPECT_EQ(pending, e.pending) << state;

    const bool bought = at != KilledAt::DialogOpen;
    UsePrefsFile(dir.path());
    ASSERT_EQ(play->StartGame(), "");
    WaitForTheServer();
    WaitForTheServer();
    const int32_t user = Player().account().idx;
    EXPECT_EQ(Player().account().cash(), bought ? 60 : 0);
    EXPECT_EQ(HudPearls(), bought ? "60" : "0");
    EXPECT_EQ(Pending(), 0u) << "the start verifies what the killed run left pending";
    EXPECT_EQ(StoredCash(dir.path(), user), bought ? 60 : 0);
    EXPECT_EQ(ReceiptGrants(dir.path(), user), bought ? 1 : 0);
    Restart();
    EXPECT_EQ(Player().account().cash(), bought ? 60 : 0) << "a further start grants nothing more";
    EXPECT_EQ(ReceiptGrants(dir.path(), user), bought ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(EachStep, StorePurchaseKilledTests,
                         ::testing::Values(KilledAt::DialogOpen, KilledAt::Bought, KilledAt::ServerGranted,
                                           KilledAt::GrantedInGame, KilledAt::AfterEverything));

// The killed run itself, started by StorePurchaseKilledTests; skipped anywhere else.
class StorePurchaseKilledRun : public StorePurchaseKilledTests
{
};

TEST_F(StorePurchaseKilledRun, PlaysUpToItsStepAndKillsItself)
{
    const char* step = std::getenv(kKillStep);
    const char* folder = std::getenv(kKillFolder);
    const char* url = std::getenv(kKillServer);
    const char* fd = std::getenv(kKillReport);
    if (step == nullptr || folder == nullptr || url == nullptr || fd == nullptr)
        GTEST_SKIP() << "started by StorePurchaseKilledTests only";
    const std::string state = PlayUpTo(static_cast<KilledAt>(std::atoi(step)), folder, url) + "\n";
    const int out = std::atoi(fd);
    const bool written = write(out, state.data(), state.size()) == static_cast<ssize_t>(state.size());
    if (!written || state.rfind("fail", 0) == 0)
        _exit(3);
    kill(getpid(), SIGKILL);
    _exit(4);
}

} // namespace
} // namespace ExpansionMap
