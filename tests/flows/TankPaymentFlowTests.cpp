// Buying a tank with pearls in the real game headless against its own server: the add-tank popup,
// the fish manager's payment and the pearl confirmation pay once, and the tank outlives a restart; a
// payment that fails or times out changes nothing, and the same purchase retried after a lost answer
// is charged once.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/compat/DateTime.h"
#include "engine/core/GameObject.h"
#include "engine/core/Settings.h"
#include "engine/core/TestDriver.h"
#include "engine/core/Transform.h"
#include "engine/prefs/MemoryPrefsBackend.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Text.h"
#include "game/net/CApiManager.h"
#include "game/net/CApiRequest.h"
#include "game/net/CApiSender.h"
#include "game/net/UserContainer.h"
#include "game/root/CGameManager.h"
#include "game/root/GameScenes.h"
#include "game/screens/CPopupAddFishTank.h"
#include "game/screens/CPopupCashCommon.h"
#include "game/screens/CPopupServer.h"
#include "game/tables/RefItem.h"
#include "game/ui/CUIManager.h"
#include "game/userdata/CUser.h"
#include "game/userdata/FishManagement.h"
#include "game/userdata/ServerTime.h"
#include "server/http/GameServer.h"
#include "server/storage/ServerStorage.h"
#include "tests/flows/FlowSupport.h"
#include "tests/flows/ScriptedPlay.h"
#include "tests/support/FaultServer.h"
#include "tests/support/TempDir.h"

namespace ExpansionMap
{
namespace
{
// The fixture runs the real game, a real server and a second storage handle on the server's own
// database file, so each purchase can be checked from the game's side and from the stored account.
// A purchase goes from the add-tank popup to the pearl dialog and the payment request, and its
// answer changes the tanks, the account and the cost bar. Both tests first get a funded player,
// which needs one start, a grant and a second start. The second test switches the game between a
// scripted fault server and the real one, then compares the request ids and the ledger.
constexpr const char* kApiKey = "TankPaymentFlowKey0123456789abcd";
constexpr std::int64_t kGranted = 1000;

class TankPaymentFlowTests : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The managers and settings used here are shared by the whole process, so setup clears
        // what an earlier test may have left before anything starts.
        inputHook = flows::InstallClicks(driver);
        ServerTime::Reset();
        CPopupCashCommon::Reset();
        // The clock must exist before the server options are filled in, because the server takes
        // its time from it. Game and server then agree on a fixed morning and do not depend on the
        // day of the run.
        clock = std::make_unique<flows::PlayClock>(
            *lumar::compat::DateTime::FromParts(2026, 3, 1, 9, 0, 0, lumar::compat::DateTimeKind::Utc));
        // The preferences live in memory and stay in place across Quit and StartGame, so a restart
        // inside a test finds the same local data.
        lumar::prefs::PlayerPrefs::SetBackend(std::make_unique<lumar::prefs::MemoryPrefsBackend>());
        flows::AgreeToTermsBeforehand();
        UserContainer::Instance().account = Protocol::Account{};
        RegisterGameScenes();
        lumar::server::GameServerOptions options =
            flows::FlowServerOptions(dir.path() / "server.sqlite", kApiKey);
        options.api.now = clock->ServerNow();
        std::string error;
        server = lumar::server::GameServer::Start(options, &error);
        ASSERT_NE(server, nullptr) << error;
        flows::UseGameServer(*server, kApiKey);
        play = std::make_unique<flows::ScriptedPlay>(driver, *clock);
        // This second handle opens the same file as the running server. It lets a test grant
        // pearls and read balances without going through the game's own requests.
        admin = lumar::server::ServerStorage::Open(lumar::server::StorageEngine::Sqlite,
                                                   (dir.path() / "server.sqlite").string());
        ASSERT_NE(admin, nullptr);
    }
    void TearDown() override
    {
        // The game goes first, while its server is still running, and one frame is stepped before
        // the storage handle and the server are taken down.
        CGameManager::ForceDestroy();
        CUIManager::ForceDestroy();
        driver.Step(1);
        admin.reset();
        // The server is null when its start failed in SetUp, and TearDown still runs then.
        if (server)
            server->Stop();
        // The scripted play was built on the clock, so it is released before it. The server, which
        // reads its time from the same clock, has been stopped by now.
        play.reset();
        clock.reset();
        CPopupCashCommon::Reset();
        lumar::Settings::Reset();
        lumar::prefs::PlayerPrefs::SetBackend(nullptr);
        ServerTime::Reset();
        flows::RemoveClicks(driver, inputHook);
    }

    // Valid only after a successful StartGame. The owner is looked up on each call, so the result
    // is not tied to the player of an earlier start.
    static CUser& Player() { return *CGameManager::Instance().owner(); }
    static FishTankInventory& Tanks()
    {
        return Player().userData().GetFishManagement(USERDATA_TYPE::ORIGINAL)->tankInventory;
    }
    // The balance as the server stored it. Comparing it with the account's cash() tells a charge
    // the game knows of from one it does not.
    std::int64_t ServerPearls() { return admin->GetAccount(Player().account().idx).value.cash; }
    static std::string HudPearls()
    {
        lumar::GameObject* text =
            Object(UI_STATE::MAIN_UI, "Main_Container/Container_Cost/Menu_Cost/Container_Cost/Cost_Set/"
                                      "Cost_Pearl/Icon_Set/Text");
        // A missing text gives a marker string, so the comparison fails with a readable message
        // where a null pointer would crash the run.
        return text != nullptr ? text->GetComponent<lumar::ui::Text>()->text : "<no pearl text>";
    }

    // A player with kGranted pearls, as the server told it at its login.
    void StartWithPearls()
    {
        // The first start creates the account, whose idx the grant needs. The grant goes straight
        // to the storage, so the second start is what brings the new balance to the game. It also
        // leaves the first of the two ledger rows counted later.
        ASSERT_EQ(play->StartGame(), "");
        ASSERT_TRUE(admin->ChangeCash(Player().account().idx, kGranted, "flow grant", "", 1).ok());
        play->Quit();
        ASSERT_EQ(play->StartGame(), "");
        ASSERT_EQ(Player().account().cash(), kGranted);
        EXPECT_EQ(HudPearls(), std::to_string(kGranted)) << "the cost bar shows the account's pearls";
        // The mail list asked for at entry has its answer before any address change.
        driver.Step(5);
        // Waiting for an idle manager matters for the fault test: a request still open here could
        // otherwise take a scripted reply meant for a payment.
        ASSERT_TRUE(flows::StepUntil(driver, [] { return !CApiManager::Instance().IsBusy(); }));
    }

    // The game's server address from now on (the login token stays).
    static void UseAddress(const std::string& url)
    {
        // The LOCAL address is replaced first, then the manager is initialised again with it.
        // Callers should have no request in flight.
        CApiManager::Instance().SetServerAddress(CApiManager::SERVER_TYPE::LOCAL, url);
        CApiManager::Instance().Initialize();
    }

    static lumar::GameObject* Object(UI_STATE state, const char* path)
    {
        // Gives null both when the screen does not exist and when the path is not found, so
        // callers can check one pointer.
        lumar::GameObject* screen = CUIManager::Instance().get_object(state);
        lumar::Transform* t = screen != nullptr ? screen->transform().Find(path) : nullptr;
        return t != nullptr ? &t->gameObject() : nullptr;
    }
    void Tap(UI_STATE state, const char* path)
    {
        // Ten frames let a popup that was just opened build and settle before its button is looked
        // up. A button that exists but is hidden fails the test here, before a click could land on
        // something else.
        driver.Step(10);
        lumar::GameObject* object = Object(state, path);
        ASSERT_NE(object, nullptr) << path;
        ASSERT_TRUE(object->activeInHierarchy()) << path;
        flows::ClickObject(driver, *object);
    }

    // The player opens the add-tank popup, buys and confirms the pearls (or cancels them); then the
    // answer is waited for.
    void BuyTank(const RefItem& tank, int waitSeconds = 10, bool confirm = true)
    {
        // Works the same for a first purchase and a repeat, since it opens the add-tank popup anew
        // each time. With confirm false it takes Btn_00, the cancel button, and the wait ends at
        // once if no request was sent.
        CPopupAddFishTank::Show(tank);
        Tap(UI_STATE::POPUP_ADD_FISH_TANK, "Btn_Set/Btn_TwoBtn/Btn_01");
        driver.Step(10);
        ASSERT_TRUE(CUIManager::Instance().IsShowing(UI_STATE::POPUP_DIALOG_COMMON));
        // The pearl dialog replaces the add-tank popup; the two are not open together.
        ASSERT_FALSE(CUIManager::Instance().IsShowing(UI_STATE::POPUP_ADD_FISH_TANK));
        // Read before the tap, because the answer to the dialog closes it. Each purchase
        // overwrites the text of the one before.
        dialogBody = Object(UI_STATE::POPUP_DIALOG_COMMON, "Text")->GetComponent<lumar::ui::Text>()->text;
        Tap(UI_STATE::POPUP_DIALOG_COMMON,
            confirm ? "Btn_Set/Btn_TwoBtn/Btn_01" : "Btn_Set/Btn_TwoBtn/Btn_00");
        // Only the end of the request is awaited, not its success, so the same helper serves the
        // failing cases. The two frames after it let the answer's effects reach the screens.
        ASSERT_TRUE(flows::StepUntil(
            driver, [] { return !CApiManager::Instance().IsBusy(); }, waitSeconds));
        driver.Step(2);
    }

    static const RefItem& SecondTank()
    {
        // Takes the first tank preset that is not the default one. The reference points into the
        // loaded table, so it must not be kept across a restart.
        for (const RefItem* row : RefItem::FindAll(ITEM_TYPE::TANK_PRESET))
            if (row->is_default == 0)
                return *row;
        throw std::logic_error("no tank to buy in the item table");
    }

    // Members are destroyed in reverse order, so the directory, declared first, outlives the
    // server and the storage handle that have a database file in it.
    lumar::testing::TempDir dir;
    lumar::TestDriver driver{0.05f};
    int inputHook = 0;
    std::unique_ptr<flows::PlayClock> clock;
    std::unique_ptr<lumar::server::GameServer> server;
    std::unique_ptr<lumar::server::ServerStorage> admin;
    std::unique_ptr<flows::ScriptedPlay> play;
    std::string dialogBody;
};

// Cancels once, buys once, then restarts and checks the same facts again, so a tank or a charge
// that existed only in the running game would show up.
TEST_F(TankPaymentFlowTests, ASecondTankBoughtWithPearlsIsThereAfterARestartAndPaidOnce)
{
    StartWithPearls();
    // The tables are loaded again with each start: the row's values are kept, not the row.
    const int tankIdx = SecondTank().idx;
    const int price = SecondTank().price;
    // With a price of zero every balance check below would pass without a payment.
    ASSERT_GT(price, 0);
    ASSERT_EQ(Tanks().tanks.size(), 1u);

    // Cancelling the pearls buys nothing and sends nothing.
    BuyTank(SecondTank(), 10, false);
    EXPECT_EQ(Tanks().tanks.size(), 1u);
    EXPECT_EQ(Player().account().cash(), kGranted);
    EXPECT_EQ(ServerPearls(), kGranted);

    BuyTank(SecondTank());
    EXPECT_EQ(dialogBody, "Use " + std::to_string(price) + " pearls?");
    ASSERT_EQ(Tanks().tanks.size(), 2u);
    EXPECT_TRUE(Tanks().Exists(tankIdx));
    EXPECT_EQ(Tanks().refCurrentTankIdx, tankIdx) << "the bought tank is the one shown";
    // The account, the server and the cost bar must agree: with a price of 200, for example, all
    // three would read 800.
    EXPECT_EQ(Player().account().cash(), kGranted - price);
    EXPECT_EQ(ServerPearls(), kGranted - price);
    EXPECT_EQ(HudPearls(), std::to_string(kGranted - price));

    play->Quit();
    ASSERT_EQ(play->StartGame(), "");
    EXPECT_EQ(Tanks().tanks.size(), 2u);
    EXPECT_TRUE(Tanks().Exists(tankIdx));
    EXPECT_EQ(Player().account().cash(), kGranted - price);
    EXPECT_EQ(ServerPearls(), kGranted - price);
    // The balance alone could hide a charge that was made and given back; the row count would not.
    // A second payment would make it three.
    EXPECT_EQ(admin->ListLedger(Player().account().idx).value.size(), 2u) << "the grant and one payment";
}

TEST_F(TankPaymentFlowTests, AFailedOrTimedOutPaymentChangesNothingAndARetryIsChargedOnce)
{
    StartWithPearls();
    // The reference can be kept here because this test does not restart the game after taking it.
    const RefItem& tank = SecondTank();
    lumar::testing::FaultServer faults;
    struct Case
    {
        const char* what;
        lumar::testing::FaultServer::Reply reply;
        int waitSeconds;
    };
    // The replies fail in different ways: by status, by a body that cannot be read as an answer,
    // and by time. The last one would be well-formed JSON but comes after 11 seconds, so its wait
    // is raised to 20 to outlast the delay.
    const Case cases[] = {
        {"a server error", {500, "", std::chrono::milliseconds(0)}, 10},
        {"an answer that is not the protocol",
         {200, "<html>portal</html>", std::chrono::milliseconds(0)},
         10},
        {"no answer within the time limit", {200, "{}", std::chrono::milliseconds(11'000)}, 20},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        UseAddress(faults.Url());
        // One reply is queued for each purchase, before the tap that sends the payment.
        faults.Push(c.reply);
        BuyTank(tank, c.waitSeconds);
        EXPECT_EQ(Tanks().tanks.size(), 1u);
        EXPECT_FALSE(Tanks().Exists(tank.idx));
        // The game's own balance and the server's are both checked: the game must not deduct
        // pearls in advance and keep them off after a failure.
        EXPECT_EQ(Player().account().cash(), kGranted);
        EXPECT_EQ(ServerPearls(), kGranted);
        EXPECT_TRUE(CUIManager::Instance().IsShowing(UI_STATE::POPUP_SERVER)) << "the connection-lost popup";
        // What the popup's retry does once it has signed in again.
        CPopupServer::Hide();
        UseAddress(server->BaseUrl());
        driver.Step(5);
    }

    // Every attempt of the one purchase went out under one request id.
    std::vector<lumar::testing::FaultServer::Received> payments;
    // The fault server records whatever reaches it, so only requests on the payment path are
    // counted.
    for (const auto& got : faults.received())
        if (got.path == "/" + CApiSender::uri_cash_payment)
            payments.push_back(got);
    ASSERT_EQ(payments.size(), 3u);
    const std::string requestId = payments[0].headers["qx_request_id"];
    // Without this check three attempts that all lacked the header would still compare as equal.
    ASSERT_FALSE(requestId.empty());
    for (auto& got : payments)
        EXPECT_EQ(got.headers["qx_request_id"], requestId);

    // Suppose the last attempt had reached the server and only its answer was lost.
    CApiRequest lost(CApiSender::uri_cash_payment, CApiRequest::REQUEST_OWNER::SYSTEM);
    // The copy carries the body and the request id of the last attempt but goes to the real
    // server. Its callback only sets a flag, so the payment is made while the game's own purchase
    // code learns nothing of it.
    lost.SetPostData(payments.back().body);
    lost.request_id = requestId;
    bool charged = false;
    lost.SetCallback([&](const std::string&) { charged = true; });
    CApiManager::Instance().send(std::move(lost));
    ASSERT_TRUE(flows::StepUntil(driver, [&] { return charged; }));
    // This is the state after a lost answer: the server has taken the price, while the game still
    // has one tank.
    ASSERT_EQ(ServerPearls(), kGranted - tank.price);
    ASSERT_EQ(Tanks().tanks.size(), 1u) << "the game never heard of it";

    // The player buys the tank again: the server replays the payment it made.
    BuyTank(tank);
    EXPECT_TRUE(Tanks().Exists(tank.idx));
    EXPECT_EQ(Player().account().cash(), kGranted - tank.price);
    EXPECT_EQ(ServerPearls(), kGranted - tank.price);
    EXPECT_EQ(admin->ListLedger(Player().account().idx).value.size(), 2u) << "the grant and one payment";
}

} // namespace
} // namespace ExpansionMap
