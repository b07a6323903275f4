// The game against its own server: the game server runs in this process on a free loopback port over a
// SQLite file, as the game embeds it, and the game's client reaches it through the frame loop.

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Settings.h"
#include "engine/core/TestDriver.h"
#include "engine/core/Weak.h"
#include "engine/platform/Input.h"
#include "engine/ui/UiSystem.h"
#include "engine/prefs/MemoryPrefsBackend.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/net/CApiManager.h"
#include "game/net/CApiSender.h"
#include "game/net/ServerPlaydataUtil.h"
#include "game/net/UserContainer.h"
#include "game/protocol/IdentityProof.h"
#include "game/protocol/SandboxReceipt.h"
#include "game/root/CGameManager.h"
#include "game/root/GameScenes.h"
#include "game/screens/CPopupServer.h"
#include "game/screens/CTermsAgreementManager.h"
#include "game/userdata/TermsAgreement.h"
#include "game/services/CSocialManager.h"
#include "game/services/ISocialIdentityProvider.h"
#include "game/ui/CUIManager.h"
#include "game/tables/CTableManager.h"
#include "game/tables/RefBooster.h"
#include "game/tables/RefShop.h"
#include "game/userdata/CUserDataQueryManager.h"
#include "server/http/GameServer.h"
#include "server/storage/ServerStorage.h"
#include "tests/flows/FlowSupport.h"
#include "tests/flows/TutorialSupport.h"
#include "tests/support/TempDir.h"

namespace ExpansionMap
{
namespace
{

using Owner = CApiRequest::REQUEST_OWNER;

// SetUp hands this one key to both the server's options and the client's setup, so the two uses
// have to stay the same.
constexpr const char* kApiKey = "FlowTestsKey0123456789abcdefghij";
// The receipt test signs with the key that SetUp gives the server as sandboxReceiptKey; a receipt
// signed with another key would not match it.
constexpr const char* kSandboxKey = "flow-tests-sandbox-key";

// A social identity that is always there: initialising and logging in succeed at once. Its id is
// the digest of the secret it is made with.
class FixedIdentity : public ISocialIdentityProvider
{
public:
    // The digest serves as the public id and the secret itself as the proof. Two instances made
    // with the same secret report the same id, which is how two simulated devices present one
    // social identity.
    explicit FixedIdentity(const std::string& secret) : id(Protocol::IdentityDigest(secret)), proof(secret) {}
    bool IsInitialized() const override { return initialized; }
    bool IsLoggedIn() const override { return loggedIn; }
    // The completion callback runs before Init returns, and the second callback is never used, so
    // callers need no frame steps to get past initialisation.
    void Init(std::function<void()> onInitComplete, std::function<void(bool)>) override
    {
        initialized = true;
        if (onInitComplete)
            onInitComplete();
    }
    void LogInWithReadPermissions(const std::vector<std::string>&,
                                  std::function<void(const SocialLoginResult*)> callback) override
    {
        // Set before the callback runs, so a callback that asks for CurrentUserId or
        // CurrentUserProof already gets the values.
        loggedIn = true;
        // Lives on the stack: the pointer passed to the callback is valid only until the callback
        // returns.
        SocialLoginResult result;
        // For an id of abc this builds {"user_id":"abc"}. The id is inserted without any escaping.
        result.rawResult = R"({"user_id":")" + id + "\"}";
        if (callback)
            callback(&result);
    }
    void LogOut() override { loggedIn = false; }
    // Empty before the login and again after LogOut, although the stored id itself is kept.
    std::string CurrentUserId() const override { return loggedIn ? id : std::string(); }
    std::string CurrentUserProof() const override { return loggedIn ? proof : std::string(); }

private:
    std::string id;
    std::string proof;
    bool initialized = false;
    bool loggedIn = false;
};

// Gtest builds a new fixture for each test, so the folder, database, server and clock offset are
// fresh every time. The preferences backend, the user container and the managers are process-wide,
// so SetUp and TearDown have to reset what a test leaves in them.
class ServerFlowTests : public ::testing::Test
{
protected:
    void SetUp() override
    {
        inputHook = flows::InstallClicks(driver);
        lumar::prefs::PlayerPrefs::SetBackend(std::make_unique<lumar::prefs::MemoryPrefsBackend>());
        // The agreement is written to the preferences, so the memory backend has to be in place
        // before this call.
        flows::AgreeToTermsBeforehand();
        // The container outlives a single test; without this an account from an earlier test could
        // still be in memory at the first boot.
        UserContainer::Instance().account = Protocol::Account{};
        CUIManager::ForceDestroy();
        RegisterGameScenes();

        serverOptions = flows::FlowServerOptions(dir.path() / "server.sqlite", kApiKey);
        serverOptions.api.sandboxReceiptKey = kSandboxKey;
        // The lambda holds its own copy of the shared pointer, so the counter lives as long as the
        // options that carry the clock. It is read anew at each call, so a later change takes
        // effect on a running server: an offset of 3,600,000 puts the server one hour ahead. It is
        // atomic because the test changes it while the server may be reading it.
        serverOptions.api.now = [offset = serverClockOffset]
        {
            using namespace std::chrono;
            return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count() +
                   offset->load();
        };
        std::string error;
        server = lumar::server::GameServer::Start(serverOptions, &error);
        // A fatal failure here makes gtest skip the test body but still run TearDown, which is why
        // TearDown checks the server for null.
        ASSERT_NE(server, nullptr) << error;
        flows::UseGameServer(*server, kApiKey);
    }
    void TearDown() override
    {
        CUIManager::ForceDestroy();
        // Error callbacks added by the tests capture local variables by reference, so none may
        // stay registered once the test body has ended.
        CApiManager::Instance().clear_error_callback();
        if (server)
            server->Stop();
        lumar::Settings::Reset();
        lumar::prefs::PlayerPrefs::SetBackend(nullptr);
        driver.Step(1);
        flows::RemoveClicks(driver, inputHook);
    }

    // Another device: a fresh preferences store (no kept account ids, the terms agreed), no game.
    void NewDevice()
    {
        // The old game and its UI go before the preferences are swapped, so nothing they write
        // while closing lands in the new device's store. The server and its database are left
        // alone: what the first device uploaded is still there for the second.
        CGameManager::ForceDestroy();
        CUIManager::ForceDestroy();
        driver.Step(1);
        lumar::prefs::PlayerPrefs::SetBackend(std::make_unique<lumar::prefs::MemoryPrefsBackend>());
        flows::AgreeToTermsBeforehand();
        // The account in memory would otherwise carry over to the new device, whose empty store
        // holds no ids.
        UserContainer::Instance().account = Protocol::Account{};
    }

    // Logs the social manager in with `socialId` and links it to the current account.
    void LinkSocialId(const std::string& socialId)
    {
        CSocialManager& social = CSocialManager::Instance();
        // Each call installs a new provider that starts logged out. Because FixedIdentity answers
        // at once, the calls below can follow each other without frame steps, but the server's
        // reply to the link is still to come when this helper returns. Callers have to step until
        // they see its effect.
        social.SetProvider(std::make_unique<FixedIdentity>(socialId));
        social.Initialize();
        social.Login();
        social.LinkAccount();
    }

    // Exists() is tested first, so polling before the UI is up or after it was destroyed simply
    // gives false.
    bool Showing(UI_STATE state) const
    {
        return CUIManager::Exists() && CUIManager::Instance().IsShowing(state);
    }

    // The path is relative to the screen's own transform. The result is false, with no click sent,
    // when the screen is absent, the path finds nothing or the object is inactive. True means only
    // that the click was made, so callers still wait for its effect.
    bool Click(UI_STATE state, std::string_view path)
    {
        lumar::GameObject* screen = CUIManager::Instance().get_object(state);
        lumar::Transform* t = screen != nullptr ? screen->transform().Find(path) : nullptr;
        if (t == nullptr || !t->gameObject().activeInHierarchy())
            return false;
        flows::ClickObject(driver, t->gameObject());
        return true;
    }

    // The result has to be checked: false means that the condition was not met.
    template <class Done> bool StepUntil(Done done) { return flows::StepUntil(driver, done); }

    // Returns void because gtest's ASSERT macros can only be used in functions that return
    // nothing.
    void BootToTitle()
    {
        lumar::SceneManager::LoadScene(kBootSceneIndex);
        ASSERT_TRUE(StepUntil(
            [] { return CUIManager::Exists() && CUIManager::Instance().IsShowing(UI_STATE::TITLE_UI); }))
            << "the title screen was never shown";
    }

    // Sends through `send` and steps until its acknowledgement (or an error) arrives.
    template <class Ack, class Send> std::optional<Ack> Call(Send send)
    {
        // Callers name Ack, while Send is deduced. `send` receives a callback and passes it on to
        // the CApiSender method under test, and the first of the two optionals to be filled ends
        // the wait. An empty return means that no acknowledgement came, so callers assert on the
        // result before they dereference it.
        std::optional<Ack> ack;
        std::optional<Protocol::Result> failure;
        CApiManager& api = CApiManager::Instance();
        // This also drops callbacks registered by the caller; a test that needs its own error
        // callback has to add it after its last Call.
        api.clear_error_callback();
        api.add_error_callback([&](const Protocol::Result& result, const CApiRequest&) { failure = result; });
        send([&](const Ack& got) { ack = got; });
        EXPECT_TRUE(StepUntil([&] { return ack.has_value() || failure.has_value(); }));
        // The callback refers to `failure` on this stack frame, so it is removed before returning.
        api.clear_error_callback();
        // Reported as a non-fatal failure, since a function with a return value cannot use the
        // ASSERT macros.
        if (failure)
            ADD_FAILURE() << "call failed: " << Protocol::ErrorCodeName(failure->errorCode) << " "
                          << failure->errorMsg;
        return ack;
    }

    // A reference into the running game's owner. Tests that compare accounts across a restart copy
    // the value first, because the game is destroyed in between.
    static Protocol::Account& PlayerAccount() { return CGameManager::Instance().owner()->account(); }

    // Declared before the server, and members are destroyed in reverse order, so the folder
    // outlives the server that has its database open in it.
    lumar::testing::TempDir dir;
    lumar::TestDriver driver{0.05f};
    // The handle from InstallClicks, which RemoveClicks needs to take the hook out again.
    int inputHook = 0;
    // Kept after SetUp so that tests can start a second server with the same database path, keys
    // and clock.
    lumar::server::GameServerOptions serverOptions;
    std::unique_ptr<lumar::server::GameServer> server;
    // Added to the server's clock (ms), so a flow can let a day pass on the server.
    std::shared_ptr<std::atomic<std::int64_t>> serverClockOffset =
        std::make_shared<std::atomic<std::int64_t>>(0);
};

// Covers both halves of the kept identity: the ids written to the device have to equal those of
// the live account, since they are all the second start has to find the same account again.
TEST_F(ServerFlowTests, AFreshDeviceGetsAnAccountAtItsFirstStartAndKeepsItAtTheNext)
{
    ASSERT_FALSE(CApiSender::ExistDBAccountOnDevice());
    BootToTitle();
    const Protocol::Account first = PlayerAccount();
    EXPECT_GT(first.idx, 0);
    EXPECT_FALSE(first.id.empty());
    EXPECT_FALSE(CApiManager::Instance().IsOffline());
    EXPECT_EQ(CApiSender::GetLocalSavedUserIdx(), first.idx);
    EXPECT_EQ(CApiSender::GetLocalSavedUserDBID(), first.id);

    // The next start signs in to the same account with the kept ids.
    CGameManager::ForceDestroy();
    CUIManager::ForceDestroy();
    driver.Step(1);
    BootToTitle();
    EXPECT_EQ(PlayerAccount().idx, first.idx);
    EXPECT_EQ(PlayerAccount().id, first.id);
}

TEST_F(ServerFlowTests, PlayDataOfTwoMapsIsStoredAsSentAndTheSaveUploadReadsBack)
{
    BootToTitle();
    Protocol::SavePlayDataReq save;
    for (int tank : {1, 2})
    {
        Protocol::UserPlayData map;
        // Each map gets its own text, such as "map-1-saved-text" for tank 1, so swapped or merged
        // entries would show up.
        map.tank_id = tank;
        map.playdata = "map-" + std::to_string(tank) + "-saved-text";
        save.playdataList.push_back(map);
    }
    ASSERT_TRUE(Call<Protocol::SavePlayDataAck>([&](auto done) { CApiSender::SavePlaydata(save, done); }));
    std::optional<Protocol::LoadPlayDataAck> loaded =
        Call<Protocol::LoadPlayDataAck>([](auto done) { CApiSender::LoadPlaydata(done); });
    ASSERT_TRUE(loaded);
    ASSERT_EQ(loaded->playdataList.size(), 2u);
    // The expected text is rebuilt from the returned tank_id, so the check does not depend on the
    // order of the list.
    for (const Protocol::UserPlayData& map : loaded->playdataList)
        EXPECT_EQ(map.playdata, "map-" + std::to_string(map.tank_id) + "-saved-text");

    // The game's own upload replaces them with the player's saved maps, which read back as saves.
    bool uploaded = false;
    ServerPlaydataUtil::SendSaveDataReq([&] { uploaded = true; });
    ASSERT_TRUE(StepUntil([&] { return uploaded; }));
    loaded = Call<Protocol::LoadPlayDataAck>([](auto done) { CApiSender::LoadPlaydata(done); });
    ASSERT_TRUE(loaded);
    ASSERT_FALSE(loaded->playdataList.empty());
    for (const Protocol::UserPlayData& map : loaded->playdataList)
    {
        EXPECT_NE(map.timestamp, 0) << "the server dates what it stores";
        // The decoded text is not inspected; only the success of Decode counts, with `error` used
        // in the failure message.
        std::string text;
        std::string error;
        EXPECT_TRUE(CUserDataQueryManager::Decode(map.playdata, text, error))
            << "tank " << map.tank_id << ": " << error;
    }
}

TEST_F(ServerFlowTests, AMailsPearlsArriveOnceAndPayForABooster)
{
    BootToTitle();
    const int user = PlayerAccount().idx;
    {
        // Opens a second connection to the file the running server uses, so the path has to match
        // the one in SetUp. The block closes the connection before the client asks for its mail.
        std::unique_ptr<lumar::server::ServerStorage> admin = lumar::server::ServerStorage::Open(
            lumar::server::StorageEngine::Sqlite, (dir.path() / "server.sqlite").string());
        ASSERT_NE(admin, nullptr);
        lumar::server::MailRecord mail;
        mail.user_idx = user;
        mail.reward_type = static_cast<int>(Protocol::REWARD_TYPE::PEARL);
        mail.quantity = 500;
        mail.text_en = "A gift of pearls";
        ASSERT_TRUE(admin->SendMail(mail, 1).ok());
    }
    std::optional<Protocol::GetListMailAck> list =
        Call<Protocol::GetListMailAck>([](auto done) { CApiSender::GetListMail({}, done); });
    ASSERT_TRUE(list);
    ASSERT_EQ(list->mails.size(), 1u);
    Protocol::GetRewardMailReq take;
    // Both values come from the listing, and the same request is sent again below to try for a
    // second reward.
    take.idx = list->mails[0].idx;
    take.mailboxType = list->mails[0].mailbox_type;
    std::optional<Protocol::GetRewardMailAck> reward =
        Call<Protocol::GetRewardMailAck>([&](auto done) { CApiSender::GetRewardMail(take, done); });
    ASSERT_TRUE(reward);
    // The account is new and had no pearls, so the balance equals the mail's quantity.
    EXPECT_EQ(reward->cash, 500);

    // A second take is refused, and the balance stays.
    std::optional<Protocol::Result> refused;
    // Call is not used here because it would report the expected refusal as a test failure.
    CApiManager::Instance().add_error_callback([&](const Protocol::Result& r, const CApiRequest&)
                                               { refused = r; });
    CApiSender::GetRewardMail(take,
                              [](const Protocol::GetRewardMailAck&) { ADD_FAILURE() << "rewarded twice"; });
    ASSERT_TRUE(StepUntil([&] { return refused.has_value(); }));
    EXPECT_EQ(refused->errorCode, Protocol::ErrorCode::AlreadyExists);
    // `refused` is a local variable, and the Call below registers its own error callback.
    CApiManager::Instance().clear_error_callback();

    const RefBooster& booster = CTableManager::Instance()->boosters.front();
    // The cost has to lie between 1 and 500: a free booster would leave the balance unchanged and
    // prove nothing, and a dearer one could not be paid for. A cost of 200, for example, leaves
    // 300.
    ASSERT_GT(booster.cost, 0);
    ASSERT_LE(booster.cost, 500);
    Protocol::CashPaymentReq pay(Protocol::CashPaymentContent::PURCHASE_BOOSTER, booster.idx, booster.cost,
                                 booster._secret, 0);
    std::optional<Protocol::CashPaymentAck> paid =
        Call<Protocol::CashPaymentAck>([&](auto done) { CApiSender::CashPayment(pay, done); });
    ASSERT_TRUE(paid);
    EXPECT_EQ(paid->currentCash, 500 - booster.cost);
    EXPECT_EQ(PlayerAccount().cash(), 500 - booster.cost) << "the server's balance replaces the local one";
}

TEST_F(ServerFlowTests, AStoreReceiptGrantsItsPearlsOnceAndIsRefusedTheSecondTime)
{
    BootToTitle();
    const RefShop* pearls = nullptr;
    // The loop runs to the end but keeps the first row that grants pearls and has a Google product
    // id; the pointer refers to the table's own row.
    for (const RefShop& row : CTableManager::Instance()->shops)
        if (row.reward_type == REWARD_TYPE::PEARL && !row.product_id_google.empty())
            pearls = pearls != nullptr ? pearls : &row;
    ASSERT_NE(pearls, nullptr);

    Protocol::SandboxPlainReceipt plain;
    plain.orderId = "sandbox-order-1";
    plain.productId = pearls->product_id_google;
    plain.purchaseTime = 1'700'000'000'000;
    plain.purchaseToken = "sandbox-token-1";
    Protocol::VerifyIAPReq req;
    req.platformType = 1;
    req.reward_type = static_cast<uint8_t>(Protocol::REWARD_TYPE::PEARL);
    req.refShopIdx = pearls->idx;
    // The request repeats the receipt's order id, product id and token as plain fields, all copied
    // from `plain` so that the signed and unsigned values agree.
    req.receipt = Protocol::MakeSandboxReceipt(plain, kSandboxKey);
    req.orderId = plain.orderId;
    req.productId = plain.productId;
    req.purchaseToken = plain.purchaseToken;
    req.transactionId = plain.orderId;

    std::optional<Protocol::VerifyIAPAck> first =
        Call<Protocol::VerifyIAPAck>([&](auto done) { CApiSender::VerifyIAP(req, done); });
    ASSERT_TRUE(first);
    EXPECT_EQ(first->iapErrorCode, 0);
    // The account starts empty, so the balance equals one reward. If the row grants 100, both
    // answers have to say 100; 200 in the second would mean that the receipt was granted twice.
    EXPECT_EQ(first->currentCash, pearls->reward_quantity);
    std::optional<Protocol::VerifyIAPAck> second =
        Call<Protocol::VerifyIAPAck>([&](auto done) { CApiSender::VerifyIAP(req, done); });
    ASSERT_TRUE(second);
    // A used receipt is answered with an ordinary acknowledgement that carries an error code, not
    // through the error callback as with the mail, so Call works for both sends.
    EXPECT_EQ(second->iapErrorCode, static_cast<int>(Protocol::ErrorCode::AlreadyUsedReceipt));
    EXPECT_EQ(second->currentCash, pearls->reward_quantity);
}

} // namespace
} // namespace ExpansionMap

namespace ExpansionMap
{
namespace
{

// Walks through three answers to one conflict: keep, load but cancel, and load with confirmation.
// The first two have to leave account B at level 1; only the last may move the device to account A
// at level 50. The differing levels show which save is in use.
TEST_F(ServerFlowTests, ASocialIdOfAnotherAccountOffersItsDataAndEachChoiceLeavesTheSaveItNames)
{
    // Device A: an account at stone level 50, uploaded, linked to the social id.
    BootToTitle();
    const int accountA = PlayerAccount().idx;
    // Valid only until NewDevice destroys this game.
    PlayerObject& a = *CGameManager::Instance().owner();
    Stone stone = a.userData().stone;
    stone.level = 50;
    a.userData().UpdateStone(stone);
    // The level is saved and then uploaded, because device B can only receive what the server
    // holds.
    a.Save(true);
    bool uploaded = false;
    ServerPlaydataUtil::SendSaveDataReq([&] { uploaded = true; });
    ASSERT_TRUE(StepUntil([&] { return uploaded; }));
    LinkSocialId("social-x");
    // The index stays 0 until the server has answered the link request.
    ASSERT_TRUE(StepUntil([] { return CSocialManager::Instance().account.idx != 0; }));
    EXPECT_EQ(CSocialManager::Instance().account.idx, accountA);

    // Device B: a new account at level 1 links the same social id and sees both.
    NewDevice();
    BootToTitle();
    const int accountB = PlayerAccount().idx;
    ASSERT_NE(accountB, accountA);
    // Links again for each choice, as every answer below closes the popup.
    const auto conflictShown = [&]
    {
        LinkSocialId("social-x");
        return StepUntil([&] { return Showing(UI_STATE::POPUP_DATA_CONFLICT); });
    };
    // Checks the account kept on the device together with the stone level of the running game,
    // since the two have to change together or not at all.
    const auto deviceKeeps = [&](int account, int level)
    {
        EXPECT_EQ(CApiSender::GetLocalSavedUserIdx(), account);
        EXPECT_EQ(CGameManager::Instance().owner()->userData().stone.level, level);
    };

    // Keep: the popup closes and nothing changes.
    ASSERT_TRUE(conflictShown());
    ASSERT_TRUE(Click(UI_STATE::POPUP_DATA_CONFLICT, "Main_Container/Popup_L/Popup_Progress/Btn_Keep/BG"));
    // The extra frames let the popup close and give an unwanted reload the chance to show itself
    // before the checks.
    driver.Step(10);
    EXPECT_FALSE(Showing(UI_STATE::POPUP_DATA_CONFLICT));
    deviceKeeps(accountB, 1);

    // Load, then close the confirmation: nothing changes.
    ASSERT_TRUE(conflictShown());
    ASSERT_TRUE(Click(UI_STATE::POPUP_DATA_CONFLICT, "Main_Container/Popup_L/Popup_Progress/Btn_Load/BG"));
    ASSERT_TRUE(StepUntil([&] { return Showing(UI_STATE::POPUP_SERVER); }));
    CPopupServer* confirm = CUIManager::Instance().get_component<CPopupServer>();
    ASSERT_NE(confirm, nullptr);
    ASSERT_NE(confirm->btnTwo, nullptr);
    // Btn_00 declines in this two-button popup and Btn_01, used further down, confirms.
    flows::ClickObject(driver, confirm->btnTwo->transform().Find("Btn_00")->gameObject());
    driver.Step(10);
    EXPECT_FALSE(Showing(UI_STATE::POPUP_SERVER));
    EXPECT_TRUE(Showing(UI_STATE::POPUP_DATA_CONFLICT)) << "the conflict stays open beneath";
    deviceKeeps(accountB, 1);
    // Closed by hand, because conflictShown would otherwise be satisfied at once by the popup that
    // is still open.
    ASSERT_TRUE(Click(UI_STATE::POPUP_DATA_CONFLICT, "Main_Container/Popup_L/Panel/Btn_Exit"));
    driver.Step(10);

    // Load and confirm: the device moves to account A, its data replaces the save, the game reloads.
    ASSERT_TRUE(conflictShown());
    ASSERT_TRUE(Click(UI_STATE::POPUP_DATA_CONFLICT, "Main_Container/Popup_L/Popup_Progress/Btn_Load/BG"));
    ASSERT_TRUE(StepUntil([&] { return Showing(UI_STATE::POPUP_SERVER); }));
    // Watches the game that is about to be replaced. The title alone would be weak evidence of a
    // reload, as it may still be showing from the earlier boot; waiting until `old` is empty and
    // another instance exists proves that a new game was made.
    lumar::Weak<CGameManager> old(&CGameManager::Instance());
    confirm = CUIManager::Instance().get_component<CPopupServer>();
    flows::ClickObject(driver, confirm->btnTwo->transform().Find("Btn_01")->gameObject());
    ASSERT_TRUE(StepUntil(
        [&] { return !old && CGameManager::KeptInstance() != nullptr && Showing(UI_STATE::TITLE_UI); }));
    deviceKeeps(accountA, 50);
    EXPECT_EQ(PlayerAccount().idx, accountA);
}

} // namespace
} // namespace ExpansionMap

namespace ExpansionMap
{
namespace
{

TEST_F(ServerFlowTests, TheFirstStartAgreesSignsInAndPlaysAndTheSecondStartGoesStraightToTheSameGame)
{
    // Undoes the agreement that SetUp stored, so this start meets the terms screen.
    lumar::prefs::PlayerPrefs::DeleteKey(TermsAgreementKey::TEMS_AGREEMENT_KEY);
    ASSERT_FALSE(CApiSender::ExistDBAccountOnDevice());
    lumar::SceneManager::LoadScene(kBootSceneIndex);
    lumar::GameObject* agreeToAll = nullptr;
    ASSERT_TRUE(StepUntil(
        [&]
        {
            auto* terms = lumar::GameObject::FindObjectOfType<CTermsAgreementManager>(true);
            lumar::Transform* button =
                terms != nullptr
                    ? terms->transform().Find("UI_Popup/Popup_Agreement_GDPR/Btn_Set/Btn_TwoBtn/Btn_01")
                    : nullptr;
            // The second popup is searched only when the first path finds no button.
            if (button == nullptr && terms != nullptr)
                button = terms->transform().Find("UI_Popup/Popup_Agreement_Kor/Btn_Set/Btn_TwoBtn/Btn_01");
            // Recomputed every frame, so the pointer is set only while the button is active and
            // can be clicked.
            agreeToAll = button != nullptr && button->gameObject().activeInHierarchy() ? &button->gameObject()
                                                                                       : nullptr;
            return agreeToAll != nullptr;
        }));
    // Gives a request sent too early a few frames to reach the server and leave an account on the
    // device.
    driver.Step(5);
    EXPECT_FALSE(CApiSender::ExistDBAccountOnDevice()) << "nothing is sent before the agreement";
    flows::ClickObject(driver, *agreeToAll);
    ASSERT_TRUE(StepUntil([&] { return Showing(UI_STATE::TITLE_UI); }));
    const Protocol::Account first = PlayerAccount();
    EXPECT_GT(first.idx, 0);
    EXPECT_EQ(CApiSender::GetLocalSavedUserIdx(), first.idx);
    EXPECT_EQ(CApiSender::GetLocalSavedUserDBID(), first.id);

    // The title tap: the intro, then play; the player raises the stone and quits.
    bool playing = false;
    // Registered before the tap so the message cannot be missed. The handler refers to the local
    // `playing`, and the game that holds it is destroyed before this test ends.
    CGameManager::Instance().owner()->RegisterMessageHandler(GAME_MESSAGE::POST_CREATE_USER,
                                                             [&](const GameMessageArgs&) { playing = true; });
    driver.AdvanceTime(0.3f);
    ASSERT_TRUE(Click(UI_STATE::TITLE_UI, "Main_Container/Btn_Set/Btn_OneBtn"));
    driver.AdvanceTime(25.0f);
    // The intro hands over to the first-play tutorial, which the player skips.
    ASSERT_EQ(flows::SkipTutorial(driver, [this] { driver.Step(1); }), "");
    ASSERT_TRUE(playing);
    PlayerObject& player = *CGameManager::Instance().owner();
    Stone stone = player.userData().stone;
    stone.level = 12;
    player.userData().UpdateStone(stone);
    player.Save(true);

    // The second start: no terms, the same account, the first run's play data.
    CGameManager::ForceDestroy();
    CUIManager::ForceDestroy();
    driver.Step(1);
    // With the account in memory cleared, the second start can only get it back through the ids
    // kept on the device.
    UserContainer::Instance().account = Protocol::Account{};
    BootToTitle();
    EXPECT_EQ(lumar::GameObject::FindObjectOfType<CTermsAgreementManager>(true), nullptr);
    EXPECT_EQ(PlayerAccount().idx, first.idx);
    EXPECT_EQ(PlayerAccount().id, first.id);
    EXPECT_EQ(CGameManager::Instance().owner()->userData().stone.level, 12);
}

TEST_F(ServerFlowTests, AServerDownAtTheFirstStartOffersARetryThatSignsInOnceItIsBack)
{
    // No account on the device and the server down: the connection-lost popup, no game.
    CApiManager& api = CApiManager::Instance();
    // Read while the server is still up, because the client goes on using the address set in SetUp
    // and the replacement has to listen on the same port.
    const int port = server->Port();
    server->Stop();
    lumar::SceneManager::LoadScene(kBootSceneIndex);
    ASSERT_TRUE(StepUntil([&] { return Showing(UI_STATE::POPUP_SERVER); }));
    // With no account to fall back on, the game must not be created; compare the later start
    // below, which plays offline.
    EXPECT_EQ(CGameManager::KeptInstance(), nullptr);
    CPopupServer* popup = CUIManager::Instance().get_component<CPopupServer>();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->currentPopup, CPopupServer::POPUP::CONNECTION_LOST);

    // Still down: the retry brings the popup back.
    ASSERT_TRUE(Click(UI_STATE::POPUP_SERVER, "Panel/Btn_Set/Btn_OneBtn"));
    ASSERT_TRUE(StepUntil([&] { return Showing(UI_STATE::POPUP_SERVER); }));
    EXPECT_EQ(CGameManager::KeptInstance(), nullptr);

    // The server is back: the retry signs in and the game loads.
    serverOptions.port = port;
    std::string error;
    // The old server object lives until this assignment replaces it, so it is the earlier Stop()
    // that frees the port for the new one.
    server = lumar::server::GameServer::Start(serverOptions, &error);
    ASSERT_NE(server, nullptr) << error;
    ASSERT_TRUE(Click(UI_STATE::POPUP_SERVER, "Panel/Btn_Set/Btn_OneBtn"));
    ASSERT_TRUE(StepUntil([&] { return Showing(UI_STATE::TITLE_UI); }));
    EXPECT_FALSE(api.IsOffline());
    EXPECT_GT(PlayerAccount().idx, 0);
    EXPECT_EQ(CApiSender::GetLocalSavedUserIdx(), PlayerAccount().idx);
}

TEST_F(ServerFlowTests, AServerDownAtALaterStartPlaysOfflineOnTheSaveWithTheKeptAccount)
{
    BootToTitle();
    const Protocol::Account first = PlayerAccount();
    PlayerObject& player = *CGameManager::Instance().owner();
    Stone stone = player.userData().stone;
    stone.level = 7;
    player.userData().UpdateStone(stone);
    player.Save(true);
    CGameManager::ForceDestroy();
    CUIManager::ForceDestroy();
    driver.Step(1);

    server->Stop();
    UserContainer::Instance().account = Protocol::Account{};
    // The address is changed as well as the server stopped, so this boot cannot reach the
    // fixture's server.
    CApiManager::Instance().SetServerAddress(CApiManager::SERVER_TYPE::LOCAL, "http://127.0.0.1:9");
    BootToTitle();
    EXPECT_TRUE(CApiManager::Instance().IsOffline());
    EXPECT_FALSE(Showing(UI_STATE::POPUP_SERVER));
    EXPECT_EQ(PlayerAccount().idx, first.idx);
    EXPECT_EQ(PlayerAccount().id, first.id);
    // The account was cleared above and no server has supplied a balance, so it reads 0 even
    // though the ids are restored.
    EXPECT_EQ(PlayerAccount().cash(), 0);
    EXPECT_EQ(CGameManager::Instance().owner()->userData().stone.level, 7) << "the save is untouched";
}

} // namespace
} // namespace ExpansionMap

namespace ExpansionMap
{
namespace
{

TEST_F(ServerFlowTests, ADeletedServerDatabaseKeepsThePlayedSaveAndSignsInAsANewAccountWithIt)
{
    BootToTitle();
    const Protocol::Account first = PlayerAccount();
    PlayerObject& player = *CGameManager::Instance().owner();
    Stone stone = player.userData().stone;
    stone.level = 42;
    player.userData().UpdateStone(stone);
    player.userData().vitality.UpdateVitality(BigInteger(123456789.0));
    player.Save(true);
    // Taken as JSON text before the game is destroyed, so the value can be compared exactly after
    // the restart.
    const std::string vitality = player.userData().vitality.ToJson().dump();
    CGameManager::ForceDestroy();
    CUIManager::ForceDestroy();
    driver.Step(1);

    // The embedded server's database goes; the next start meets a server that knows no account.
    server->Stop();
    // The server object is released before its files are removed, so it no longer has the database
    // open.
    server.reset();
    // SQLite may keep recent data in the -wal and -shm files beside the database, so all three go
    // together. Removing a file that does not exist is no error.
    for (const char* file : {"server.sqlite", "server.sqlite-wal", "server.sqlite-shm"})
        std::filesystem::remove(dir.path() / file);
    std::string error;
    server = lumar::server::GameServer::Start(serverOptions, &error);
    ASSERT_NE(server, nullptr) << error;
    // The new server may be listening on another port, so the client has to be pointed at it
    // again.
    flows::UseGameServer(*server, kApiKey);
    UserContainer::Instance().account = Protocol::Account{};
    BootToTitle();

    EXPECT_FALSE(Showing(UI_STATE::POPUP_SERVER));
    EXPECT_FALSE(CApiManager::Instance().IsOffline());
    // The id is compared, not idx, because an empty database could hand out the same number again.
    EXPECT_NE(PlayerAccount().id, first.id) << "a new account";
    EXPECT_EQ(CApiSender::GetLocalSavedUserIdx(), PlayerAccount().idx);
    EXPECT_EQ(CApiSender::GetLocalSavedUserDBID(), PlayerAccount().id);
    UserData& data = CGameManager::Instance().owner()->userData();
    EXPECT_EQ(data.stone.level, 42);
    EXPECT_EQ(data.vitality.ToJson().dump(), vitality);
    EXPECT_FALSE(TermsAgreement::Load().IsOpenPopup_GDPR()) << "the terms stay agreed";

    // The new account holds the save.
    ASSERT_TRUE(StepUntil([] { return !CApiManager::Instance().IsBusy(); }));
    std::optional<Protocol::LoadPlayDataAck> loaded =
        Call<Protocol::LoadPlayDataAck>([](auto done) { CApiSender::LoadPlaydata(done); });
    ASSERT_TRUE(loaded);
    ASSERT_FALSE(loaded->playdataList.empty());
    EXPECT_EQ(loaded->playdataList.front().GetUserData().stone.level, 42);
}

TEST_F(ServerFlowTests, AGameLeftRunningForTwoDaysKeepsItsServerCallsWorking)
{
    BootToTitle();
    const int account = PlayerAccount().idx;
    for (int day = 1; day <= 2; ++day)
    {
        // Adds the day to failure messages from this pass of the loop.
        SCOPED_TRACE(day);
        // A day and an hour pass on the server: the login token has expired.
        *serverClockOffset += std::int64_t{25} * 60 * 60 * 1000;
        bool mailListed = false;
        bool uploaded = false;
        CApiSender::GetListMail({}, [&](const Protocol::GetListMailAck&) { mailListed = true; });
        // Sent without a frame step after the mail request, so both calls are under way when the
        // expired token is met and both have to complete.
        ServerPlaydataUtil::SendSaveDataReq([&] { uploaded = true; });
        ASSERT_TRUE(StepUntil([&] { return mailListed && uploaded; }));
        // Signing in again has to go unnoticed by the player: no popup, no fall back to offline
        // play and no new account.
        EXPECT_FALSE(Showing(UI_STATE::POPUP_SERVER));
        EXPECT_FALSE(Showing(UI_STATE::POPUP_DIALOG_COMMON));
        EXPECT_FALSE(CApiManager::Instance().IsOffline());
        EXPECT_EQ(CApiSender::GetLocalSavedUserIdx(), account) << "the same account, signed in again";
    }
}

} // namespace
} // namespace ExpansionMap
