// The social button and the social manager: the click chain, the login failures, and the link and
// account change against a game server in this process.

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include "engine/core/ContentFolder.h"
#include "engine/core/GameObject.h"
#include "engine/core/Settings.h"
#include "engine/core/Transform.h"
#include "engine/prefs/MemoryPrefsBackend.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/net/CApiManager.h"
#include "game/base/Service.h"
#include "game/net/CApiSender.h"
#include "game/services/CPopupOption_BtSocial.h"
#include "game/services/CSocialManager.h"
#include "game/services/IAccountSwitching.h"
#include "game/services/LocalIdentityProvider.h"
#include "game/tables/CTableManager.h"
#include "game/userdata/CUser.h"
#include "game/userdata/CUserDataQueryManager.h"
#include "server/http/GameServer.h"
#include "tests/game/ui/UiGameTestFixture.h"
#include "tests/game/userdata/UserDataFixture.h"
#include "tests/support/FaultServer.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"

namespace ExpansionMap
{
namespace
{

using lumar::prefs::PlayerPrefs;
// Used at both ends: ConnectTo gives it to the client and SocialLinkTests to its server, so the
// two agree by sharing this constant.
constexpr const char* kApiKey = "SocialTestsKey0123456789abcdefgh";

// An identity provider whose login answers as told, counting its calls.
class ScriptedProvider : public ISocialIdentityProvider
{
public:
    bool IsInitialized() const override { return initialized; }
    bool IsLoggedIn() const override { return loggedIn; }
    // Completes before it returns, so a first click can go on to the login within the same call.
    // The second callback is never used.
    void Init(std::function<void()> onInitComplete, std::function<void(bool)>) override
    {
        ++inits;
        // Set before the callback, which may already ask whether the provider is initialised.
        initialized = true;
        onInitComplete();
    }
    void LogInWithReadPermissions(const std::vector<std::string>& permissions,
                                  std::function<void(const SocialLoginResult*)> callback) override
    {
        ++logins;
        asked = permissions;
        // Only a complete answer logs in: present, no error, not cancelled and a raw result that
        // isn't empty. {"", false, ""} has no error and still leaves the user logged out.
        loggedIn = answer && answer->error.empty() && !answer->cancelled && !answer->rawResult.empty();
        // The state is settled first, so the callback can already read the id and the proof. The
        // pointer leads into `answer` and holds only until a test assigns the next one; an unset
        // answer is passed as null.
        callback(answer ? &*answer : nullptr);
    }
    void LogOut() override { loggedIn = false; }
    std::string CurrentUserId() const override { return loggedIn ? "scripted-id" : ""; }
    std::string CurrentUserProof() const override { return loggedIn ? "scripted-proof" : ""; }

    std::optional<SocialLoginResult> answer;
    bool initialized = false;
    bool loggedIn = false;
    int inits = 0;
    int logins = 0;
    std::vector<std::string> asked;
};

// The common ground of the fixtures below. It keeps preferences in memory, connects the client to
// a given url, builds the button, and records API failures, conflicts and reload requests for the
// tests to wait on.
class SocialTest : public testing::UiGameTest
{
protected:
    void SetUp() override
    {
        UiGameTest::SetUp();
        // Preferences live in memory, so each test starts with no saved account and leaves nothing
        // on the machine.
        PlayerPrefs::SetBackend(std::make_unique<lumar::prefs::MemoryPrefsBackend>());
    }
    void TearDown() override
    {
        // The base fixture goes first, so that whatever it takes down can still read the settings
        // and preferences cleared after it.
        UiGameTest::TearDown();
        lumar::Settings::Reset();
        PlayerPrefs::SetBackend(nullptr);
    }

    void ConnectTo(const std::string& url)
    {
        // The settings are in place before the component is created and initialised, so it cannot
        // start with another address or key.
        lumar::Settings::Set("server.type", "LOCAL");
        lumar::Settings::Set("server.url", url);
        lumar::Settings::Set("server.api_key", kApiKey);
        api = &lumar::GameObject::Create("CApiManager")->AddComponent<CApiManager>();
        Step();
        api->Initialize();
        // Every failed call is kept as its uri and error code. Tests stop waiting on it or print
        // it, so a failure shows its cause and not just a timeout.
        api->add_error_callback(
            [this](const Protocol::Result& r, const CApiRequest& q)
            { failures.push_back(q.uri + " " + std::to_string(static_cast<int>(r.errorCode))); });
    }

    // The option popup's social button: a box with the children "On" and "Off".
    CPopupOption_BtSocial& MakeButton()
    {
        // The children are made before the component is added, so it finds them from the start.
        // The box spans 400 to 600 both ways, which puts the tap of ClickButton at its middle.
        lumar::GameObject* box = Box("Bt_Social", {400, 400}, {600, 600});
        Box("On", {400, 400}, {600, 600}, box, false);
        Box("Off", {400, 400}, {600, 600}, box, false);
        return box->AddComponent<CPopupOption_BtSocial>();
    }
    void ClickButton() { Tap({500, 500}); }
    // Looks at the child's own active flag, not at its parents'. A missing child counts as not
    // shown, so a false result alone doesn't prove that the child exists.
    static bool Shown(const CPopupOption_BtSocial& b, const char* child)
    {
        lumar::Transform* t = b.transform().Find(child);
        return t != nullptr && t->gameObject().activeSelf();
    }

    // Steps 1/60 s frames, sleeping 1 ms each, until `done`.
    bool StepUntil(const std::function<bool()>& done, int maxFrames = 5000)
    {
        // The condition is checked before each frame and once more at the end, so it must be free
        // of side effects. The sleep gives the server's threads real time: 5000 frames are about
        // 83 s of game time but at least 5 s on the clock.
        for (int i = 0; i < maxFrames && !done(); ++i)
        {
            Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return done();
    }
    bool Idle()
    {
        // Returns false if the client is still busy after the last frame. ConnectTo must have run,
        // as `api` is null until then.
        return StepUntil([this] { return !api->IsBusy(); });
    }

    CApiManager* api = nullptr;
    std::vector<std::string> failures;
    std::vector<Protocol::LinkAccountAck> conflicts;
    int reloads = 0;

    // Records the conflicts shown and the reloads asked for.
    struct Switching : IAccountSwitching
    {
        // The service has no state of its own; what it is told goes into the fixture, where the
        // tests read it.
        SocialTest& test;
        explicit Switching(SocialTest& owner) : test(owner) {}
        void ShowDataConflict(const Protocol::LinkAccountAck& ack) override { test.conflicts.push_back(ack); }
        void ReloadGame() override { ++test.reloads; }
    } switching{*this};
    // Declared after `switching`, so it is destroyed before the object it refers to.
    ScopedServices<IAccountSwitching> switchingGuard{switching};
};

// Tests of the button with a scripted login and a server that answers from a queue, so each
// outcome can be set exactly.
class SocialButtonTests : public SocialTest
{
protected:
    void SetUp() override
    {
        SocialTest::SetUp();
        ConnectTo(faults.Url());
        auto scripted = std::make_unique<ScriptedProvider>();
        // The raw pointer is taken before ownership moves to the manager. It stays good while the
        // manager keeps this provider.
        provider = scripted.get();
        CSocialManager::Instance().SetProvider(std::move(scripted));
    }

    // The server exists as soon as the fixture is constructed, so its url is ready in SetUp.
    lumar::testing::FaultServer faults;
    ScriptedProvider* provider = nullptr;
};

TEST_F(SocialButtonTests, AFailedLoginEndsInItsLogLineShowsOffAndSendsNothing)
{
    struct Case
    {
        const char* name;
        std::optional<SocialLoginResult> answer;
        const char* line;
    };
    // Each answer fails for one reason only: the error and cancelled cases carry a raw result, so
    // they cannot pass as empty ones. The cancelled line also shows that the token "abc" is logged
    // as "***".
    const Case cases[] = {
        {"no answer", std::nullopt, "HandleResult_Social : null"},
        {"error", SocialLoginResult{"dialog failed", false, "{}"},
         "HandleResult_Social : Error Response : dialog failed"},
        {"cancelled", SocialLoginResult{"", true, R"({"token":"abc"})"},
         R"(HandleResult_Social : Cancelled Response : {"token":"***"})"},
        {"empty", SocialLoginResult{"", false, ""}, "HandleResult_Social : Empty Response"},
    };
    CPopupOption_BtSocial& button = MakeButton();
    for (const Case& c : cases)
    {
        provider->answer = c.answer;
        // A new capture for each case, so a line logged by an earlier one cannot satisfy the
        // check.
        lumar::testing::LogCapture log;
        ClickButton();
        // Gives a wrongly sent request time to reach the server before the count of received calls
        // is checked below.
        Idle();
        EXPECT_TRUE(log.Contains(c.line)) << c.name;
        EXPECT_TRUE(Shown(button, "Off")) << c.name;
        EXPECT_FALSE(Shown(button, "On")) << c.name;
    }
    EXPECT_EQ(provider->inits, 1) << "the first click initialises, the later ones log in";
    EXPECT_EQ(provider->logins, 4);
    EXPECT_TRUE(faults.received().empty()) << "no failed login reaches the game server";
    EXPECT_EQ(provider->asked, (std::vector<std::string>{"public_profile", "email", "user_friends"}));
}

TEST_F(SocialButtonTests, AConflictingLinkKeepsTheSecretOpensTheConflictAndLeavesTheButtonAlone)
{
    // A complete answer logs the user in, so the click goes on to the link call, which the reply
    // below answers with a conflict.
    provider->answer = SocialLoginResult{"", false, R"({"token":"scripted-id"})"};
    faults.Push({200,
                 R"({"situation":1,"user":{"idx":2},"other_user":{"idx":1},"userData":[],"otherUserData":[],
                 "secret":"change-secret-9","result":{"errorCode":0}})",
                 {}});
    CPopupOption_BtSocial& button = MakeButton();
    int linked = 0;
    const auto id = CSocialManager::successSocialLinkAccount.Add([&] { ++linked; });
    ClickButton();
    ASSERT_TRUE(StepUntil([&] { return !conflicts.empty(); }));
    CSocialManager::successSocialLinkAccount.Remove(id);
    // The secret from the reply is kept by the manager, because the account change that may follow
    // needs it.
    EXPECT_EQ(CSocialManager::Instance().secretForChangeAccount, "change-secret-9");
    EXPECT_EQ(conflicts[0].other_user->idx, 1);
    // A conflict is not a success, so the listeners for a finished link are not called.
    EXPECT_EQ(linked, 0);
    EXPECT_TRUE(Shown(button, "Off")) << "the button is not refreshed by a conflict";
    // One request in all: the conflict is only shown, and no account change is sent on its own.
    ASSERT_EQ(faults.received().size(), 1u);
    EXPECT_EQ(faults.received()[0].path, "/account/linkaccount/");
}

TEST_F(SocialButtonTests, AnInactiveButtonHearsNoSocialEvents)
{
    CPopupOption_BtSocial& button = MakeButton();
    // Measured with the button active, so other listeners don't matter. Going inactive must remove
    // exactly one, and coming back must add exactly one, not a second copy.
    const std::size_t withButton = CSocialManager::successSocialLogin.size();
    button.gameObject().SetActive(false);
    EXPECT_EQ(CSocialManager::successSocialLogin.size(), withButton - 1);
    button.gameObject().SetActive(true);
    EXPECT_EQ(CSocialManager::successSocialLogin.size(), withButton);
}

// Two devices of one user of the machine, on one game server.
class SocialLinkTests : public SocialTest
{
protected:
    void SetUp() override
    {
        SocialTest::SetUp();
        tables = UserDataTest::LoadTables();
        lumar::server::GameServerOptions options;
        // The database lies in the test's temporary folder, so each test meets a server without
        // accounts.
        options.target = (dir.path() / "server.sqlite").string();
        options.api.apiKey = kApiKey;
        options.api.contentDir = lumar::ContentFolder::Find().found.string();
        options.threads = 2;
        options.connections = 2;
        std::string error;
        server = lumar::server::GameServer::Start(options, &error);
        // A fatal failure here makes gtest skip the test body but still run TearDown, which is why
        // the server is checked for null there.
        ASSERT_NE(server, nullptr) << error;
        ConnectTo(server->BaseUrl());
        CSocialManager::Instance().SetProvider(
            std::make_unique<LocalIdentityProvider>(identityFile(), std::filesystem::path()));
    }
    void TearDown() override
    {
        if (server)
            server->Stop();
        SocialTest::TearDown();
    }

    // Lies outside the preferences, so it survives when a test swaps their backend. That is how
    // two devices come to share one user.
    std::filesystem::path identityFile() const { return dir.path() / "home" / "lumar" / "local-identity"; }

    // Signs in as the device's account (a new one when the device keeps none).
    Protocol::Account SignIn()
    {
        // Stays empty until the acknowledgement arrives, which tells a missing reply from an
        // account with default values.
        std::optional<Protocol::LoginAck> ack;
        CApiSender::Login(Protocol::LoginReq{}, CApiRequest::REQUEST_OWNER::SYSTEM,
                          [&](const Protocol::LoginAck& got) { ack = got; });
        // Ends on a failure as well as on success, so a refused login doesn't run through all the
        // frames. `failures` must be empty beforehand, or the wait ends at once.
        EXPECT_TRUE(StepUntil([&] { return ack.has_value() || !failures.empty(); }));
        EXPECT_TRUE(failures.empty()) << failures.front();
        // A failed sign-in yields a default account. The check above doesn't stop the test, since
        // gtest's fatal checks need a function that returns void.
        return ack ? ack->user : Protocol::Account{};
    }

    // Declared before the server, so the folder is deleted only after the server that keeps its
    // database there is gone.
    lumar::testing::TempDir dir;
    std::unique_ptr<CTableManager> tables;
    std::unique_ptr<lumar::server::GameServer> server;
};

TEST_F(SocialLinkTests, AClickWhileLoggedOutInitialisesLogsInLinksAndShowsOn)
{
    // The link attaches the social id to the account in use, so the device signs in first.
    const Protocol::Account device = SignIn();
    CPopupOption_BtSocial& button = MakeButton();
    ASSERT_TRUE(Shown(button, "Off"));
    lumar::testing::LogCapture log;
    ClickButton();
    ASSERT_TRUE(StepUntil([&] { return Shown(button, "On"); })) << (failures.empty() ? "" : failures.front());
    EXPECT_FALSE(Shown(button, "Off"));
    // A first link keeps the device's own account; the social id is added to it.
    EXPECT_EQ(CSocialManager::Instance().account.idx, device.idx);
    EXPECT_TRUE(conflicts.empty());

    // The id is the user's own file, and no log line shows it.
    struct stat info
    {
    };
    ASSERT_EQ(::stat(identityFile().c_str(), &info), 0);
    // The mask drops the file type bits and leaves the permissions: read and write for the owner,
    // nothing for anyone else.
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    std::string id;
    std::ifstream(identityFile()) >> id;
    // Must hold before the log is searched: an empty id would be found in every line.
    ASSERT_EQ(id.size(), 32u);
    for (const auto& entry : log.entries())
        EXPECT_EQ(entry.text.find(id), std::string::npos) << entry.text;

    // A click while logged in logs out; the id stays for the next login.
    ClickButton();
    // Checked without waiting for the server, since logging out needs no reply from it.
    EXPECT_TRUE(Shown(button, "Off"));
    EXPECT_FALSE(CSocialManager::Instance().isLogined());
    std::string kept;
    std::ifstream(identityFile()) >> kept;
    EXPECT_EQ(kept, id);
}

TEST_F(SocialLinkTests, ASecondDeviceOfTheSameUserFindsTheFirstAccountAndMovesToItsData)
{
    // The first device links and stores its play data on the server.
    const Protocol::Account first = SignIn();
    CPopupOption_BtSocial& button = MakeButton();
    ClickButton();
    ASSERT_TRUE(StepUntil([&] { return Shown(button, "On"); }));
    // The level 77 is a marker. It is written to this device's preferences, uploaded below, and
    // must turn up on the second device at the end.
    UserData record = CUserDataQueryManager::GetUserData(MAP_CODE::main);
    record.stone.level = 77;
    PlayerPrefs::SetString("userdata_main", CUser::Serialize(record));
    Protocol::SavePlayDataReq save;
    // The compressed form is read back from the preferences, so the marked record has to be stored
    // before this loop.
    for (const auto& [tank, text] : CUserDataQueryManager::GetCompressedUserData())
        save.playdataList.push_back(Protocol::UserPlayData{tank, text, 0});
    bool saved = false;
    CApiSender::SavePlaydata(save, [&](const Protocol::SavePlayDataAck&) { saved = true; });
    ASSERT_TRUE(StepUntil([&] { return saved; }));
    ClickButton(); // logged out again

    // A fresh device: its own new account, then the same user's social id.
    PlayerPrefs::SetBackend(std::make_unique<lumar::prefs::MemoryPrefsBackend>());
    const Protocol::Account second = SignIn();
    // Without two different accounts there would be no conflict, and the rest of the test would
    // prove nothing.
    ASSERT_NE(second.idx, first.idx);
    lumar::testing::LogCapture log;
    // The button is the same, and so is the identity file. The server therefore knows the social
    // id already and answers with the first account.
    ClickButton();
    ASSERT_TRUE(StepUntil([&] { return !conflicts.empty(); })) << (failures.empty() ? "" : failures.front());
    EXPECT_TRUE(Shown(button, "Off"));
    ASSERT_TRUE(conflicts[0].other_user.has_value());
    EXPECT_EQ(conflicts[0].other_user->idx, first.idx);
    // The conflict brings the other account's stored data along.
    EXPECT_FALSE(conflicts[0].otherUserData.empty());
    // Copied before the change for the log search at the end, and checked not to be empty because
    // an empty text matches every line.
    const std::string secret = CSocialManager::Instance().secretForChangeAccount;
    ASSERT_FALSE(secret.empty());
    EXPECT_EQ(CApiSender::GetLocalSavedUserIdx(), second.idx) << "a conflicting link keeps the device's ids";

    // Confirming the change stores the first account's data and restarts the game.
    CSocialManager::Instance().ChangeAccount();
    // The reload request comes last, after the data is stored, so waiting for it makes the checks
    // below valid.
    ASSERT_TRUE(StepUntil([&] { return reloads == 1; })) << (failures.empty() ? "" : failures.front());
    EXPECT_EQ(CApiSender::GetLocalSavedUserIdx(), first.idx);
    // This device's preferences began empty, so 77 can only have come from the server.
    EXPECT_EQ(CUserDataQueryManager::GetUserData(MAP_CODE::main).stone.level, 77);
    for (const auto& entry : log.entries())
        EXPECT_EQ(entry.text.find(secret), std::string::npos) << entry.text;
}

TEST_F(SocialLinkTests, AnAccountChangeWhoseDataCannotBeStoredKeepsTheSaveAndDoesNotRestart)
{
    // A recognisable save, so that any write to it would show.
    PlayerPrefs::SetString("userdata_main", "{}");
    lumar::testing::LogCapture log;
    // Called directly, with no server exchange, on text that cannot be turned into user data. The
    // manager has to notice this before it touches the save or asks for a reload.
    CSocialManager::Instance().OnAccountChanged({Protocol::UserPlayData{1, "@@@@", 0}});
    EXPECT_EQ(reloads, 0);
    EXPECT_EQ(PlayerPrefs::GetString("userdata_main"), "{}");
    EXPECT_TRUE(log.Contains("the other account's data cannot be stored"));
}

} // namespace
} // namespace ExpansionMap
