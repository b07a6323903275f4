// The gateway page's state machine against a scripted game server: the maintenance and version
// checks, the login, offline play, the lost-connection retries and the error dialogs.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/prefs/PlayerPrefs.h"
#include "game/frame/PlatformUtil.h"
#include "game/net/CApiSender.h"
#include "game/services/CGatewayLoadingUI.h"
#include "game/tables/CTableManager.h"
#include "game/ui/CPopupDialog.h"
#include "game/userdata/CUser.h"
#include "game/userdata/CUserDataQueryManager.h"
#include "tests/game/services/GatewayFixture.h"
#include "tests/game/userdata/UserDataFixture.h"

namespace ExpansionMap::testing
{
namespace
{

using lumar::prefs::PlayerPrefs;
using P = CPopupServer::POPUP;
using STATE = CGatewayPage::STATE;
// Drives the gateway page through whole starts: each test queues the server's replies in the order
// the page will ask for them, opens the page and steps frames until a popup, a dialog or the
// gameplay load appears. The replies must be queued before the step that sends the request, since
// opening the page already starts the version check. The outcome is then read from the recorded
// request paths and bodies, the saved preferences and the page's state. Parameterized tests cover
// the answers that differ only in a code or a reply, and some tests run several starts on one
// page, resetting the counters between them.
constexpr UI_STATE kDialog = UI_STATE::POPUP_DIALOG_COMMON;
constexpr UI_STATE kServer = UI_STATE::POPUP_SERVER;
// Both paths are written as Paths() gives them, without a leading slash, so whole request
// sequences can be compared as lists.
const std::string kVersionCheck = "account/versioncheck/";
const std::string kLogin = "account/login/";

// The version rows are built relative to this number, so the cases hold for whatever build runs
// the tests: plus 10 is newer, minus 5 is older.
int ThisBuild()
{
    return ClientVersion::GetVersionCode();
}

// Follows the plain successful start from end to end, and then checks that the gateway no longer
// reacts to request errors once the game is loading.
TEST_F(GatewayTest, MaintenanceLeadsStraightToTheVersionCheckThenTheLoginLoadsTheGameplayScene)
{
    Connect(faults.Url());
    // The 200 ms delay keeps the version check open while the checks below look at the page. With
    // an instant reply the page could already have moved on to the login.
    faults.Push({200, VersionAck(0, {Row("GLOBAL", ThisBuild())}), std::chrono::milliseconds(200)});
    faults.Push({200, LoginAck(7, "db-7"), {}});
    CGatewayPage& page = OpenGateway();

    EXPECT_FALSE(Active(UI_STATE::DATA_UI, "Main_Container/Popup_L"));
    EXPECT_FALSE(Active(UI_STATE::DATA_UI, "Main_Container/Popup_M"));
    EXPECT_TRUE(Active(UI_STATE::DATA_UI, "Main_Container/Loading"));
    EXPECT_EQ(TextOf(UI_STATE::DATA_UI, "Main_Container/Loading/Curtain/Logo"), L("gateway_title"));
    EXPECT_TRUE(InState(STATE::UPDATE));
    // The maintenance state is over by the time the page can be looked at, so only the previous
    // state still shows that it was entered.
    EXPECT_TRUE(page.progressManager()->get_prev_state_type().Is(STATE::MAINTENANCE));
    EXPECT_TRUE(page.loading()->pause) << "the bar waits with the version check";
    EXPECT_EQ(ServerPopupShown(), P::NONE);
    EXPECT_FALSE(ui->IsShowing(kDialog));

    ASSERT_TRUE(StepUntil([&] { return gameplayLoads == 1; }));
    EXPECT_EQ(Paths(), (std::vector<std::string>{kVersionCheck, kLogin})) << "maintenance asks nothing";
    EXPECT_TRUE(InState(STATE::LOGIN));
    EXPECT_FALSE(page.loading()->pause);
    EXPECT_EQ(UserContainer::Instance().account.idx, 7);
    // Body(1) is the second request, the login. A missing field gives -1 here and so ends in a
    // plain comparison.
    EXPECT_EQ(Body(1).value("platform_type", -1), PlatformUtil::GetCurrentDevicePlatformType());
    EXPECT_EQ(events, (std::vector<CGatewayPage::TRACK_EVENT>{CGatewayPage::TRACK_EVENT::Splash,
                                                              CGatewayPage::TRACK_EVENT::Login}));
    // One entry means the index was reported once, with the value from the login ack.
    EXPECT_EQ(userIdxSet, std::vector<int>{7});
    EXPECT_EQ(dailyLogins, 1);

    // Until the game root takes the errors over, a failing request of the loading game does not
    // bring the gateway back.
    faults.Push({503, "", {}});
    // The ping meets the 503 queued above. It is sent as a system request and not as a player's
    // one.
    CApiSender::Ping({}, CApiRequest::REQUEST_OWNER::SYSTEM);
    Idle();
    Settle();
    EXPECT_EQ(ServerPopupShown(), P::NONE);
    EXPECT_FALSE(ui->IsShowing(kDialog));
    // The third path is the ping. It proves that the request did reach the server, so the missing
    // popup is not just the result of nothing being sent.
    EXPECT_EQ(Paths().size(), 3u);
    EXPECT_EQ(gameplayLoads, 1);
}

// What the version check's acknowledgement leads to.
enum class Outcome
{
    // The common dialog, whose single button quits the game.
    NotOpenDialog,
    // The server popup, whose button opens the store and closes the popup without quitting.
    ForcedUpdate,
    // No popup at all: the login follows and the gameplay scene loads.
    Login,
};
// One version ack and what must follow from it. The order of the rows matters, because the first
// GLOBAL row is the one compared and kept.
struct VersionCase
{
    const char* name;
    std::uint8_t status;
    std::vector<int> globalCodes;  // rows of build type "GLOBAL", after `otherFirst`
    std::optional<int> otherFirst; // a first row of another build type
    Outcome outcome;
    std::optional<int> latest; // the latest version kept (Login only)
};

// GoogleTest finds this overload by argument-dependent lookup and prints the case's name in
// failure messages, where it would otherwise dump the struct's bytes.
void PrintTo(const VersionCase& c, std::ostream* os)
{
    *os << c.name;
}

// Joins the gateway fixture with the parameter interface, so that the TEST_P body has both the
// scripted server and GetParam().
class GatewayVersionTest : public GatewayTest, public ::testing::WithParamInterface<VersionCase>
{
};

TEST_P(GatewayVersionTest, TheVersionAckShowsItsPopupOrKeepsTheLatestVersionAndLogsIn)
{
    const VersionCase& c = GetParam();
    // A latest version of 9 is planted first, so the login cases prove that the ack replaces it,
    // or clears it when no GLOBAL row came. Starting from an empty value could not show the
    // clearing.
    ClientVersion::SetLatestVersion(::RefClientVersion(9, "GLOBAL", "0", "0", 1, 1));
    std::vector<Protocol::RefClientVersion> rows;
    // This row goes in before the GLOBAL ones, so a page that simply took the first row of the
    // list would keep the wrong version.
    if (c.otherFirst)
        rows.push_back(Row("OTHER", *c.otherFirst, 50));
    for (int code : c.globalCodes)
        rows.push_back(Row("GLOBAL", code, code));
    Connect(faults.Url());
    faults.Push({200, VersionAck(c.status, rows), {}});
    // The login reply is queued for every outcome, also for those that must not log in. A login
    // sent by mistake would then succeed, and be caught by the path and load checks at the end.
    faults.Push({200, LoginAck(7, "db-7"), {}});
    CGatewayPage& page = OpenGateway();

    // The two blocking outcomes break out to the shared checks below the switch. The login outcome
    // returns early, because its state, paths and load count are different.
    switch (c.outcome)
    {
    case Outcome::NotOpenDialog:
        // An ASSERT, because the text checks and the click below make no sense without the dialog
        // on screen.
        ASSERT_TRUE(StepUntil([&] { return ui->IsShowing(kDialog); }));
        Settle();
        EXPECT_EQ(TextOf(kDialog, "Title_BG/Title"), L("popup_opencaution_title"));
        EXPECT_EQ(TextOf(kDialog, "Text"), L("popup_opencaution_desc"));
        EXPECT_TRUE(Active(kDialog, "BG_Black2")) << "a solid black background";
        EXPECT_FALSE(Active(kDialog, "BG"));
        EXPECT_FALSE(Active(kDialog, "Btn_Exit"));
        // The case behind this outcome also lists only a newer build, which by itself would force
        // the update. With status 1 the dialog must come up alone.
        EXPECT_EQ(ServerPopupShown(), P::NONE) << "the status wins over the forced update";
        Click(kDialog, "Btn_Set/Btn_OneBtn");
        EXPECT_EQ(quits, 1);
        break;
    case Outcome::ForcedUpdate:
        ASSERT_TRUE(StepUntil([&] { return ServerPopupShown() == P::UPDATE; }));
        Settle();
        EXPECT_TRUE(Active(kServer, "Panel/BG_Black"));
        Click(kServer, "Panel/Btn_Set/Btn_OneBtn");
        Settle();
        EXPECT_EQ(storeOpened, 1);
        // The click closes the popup, but the shared checks below still find the page in the
        // version check with the bar paused: going to the store does not let the player in.
        EXPECT_EQ(ServerPopupShown(), P::NONE);
        EXPECT_EQ(quits, 0);
        break;
    case Outcome::Login:
        ASSERT_TRUE(StepUntil([&] { return gameplayLoads == 1; }));
        // Whether a version is kept at all is compared first. Its code is read only when both
        // sides hold one, so an empty optional is never dereferenced.
        EXPECT_EQ(ClientVersion::GetLatestVersion().has_value(), c.latest.has_value());
        if (c.latest && ClientVersion::GetLatestVersion())
        {
            EXPECT_EQ(ClientVersion::GetLatestVersion()->version_code, *c.latest);
        }
        return;
    }
    // Requests are given time to run before the path list is read, so a login that should not have
    // started would be in it.
    Idle();
    EXPECT_TRUE(InState(STATE::UPDATE)) << "the gateway stays in the version check";
    EXPECT_TRUE(page.loading()->pause);
    EXPECT_EQ(Paths(), std::vector<std::string>{kVersionCheck});
    EXPECT_EQ(gameplayLoads, 0);
}

#ifndef __clang__
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized" // GCC 12: false, on these cases' vectors
#endif
// Taking this build as 100: rows 110 and 95 do not list it and start with a newer one, so the
// update is forced. Rows 110 and 100 do list it, so the login follows and 110 is kept. An OTHER
// row of 100 before 99 and 98 leads to the login with 99 kept, the first GLOBAL row. The names
// become part of the test names, so they must be unique and may hold only letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Acks, GatewayVersionTest,
    ::testing::Values(
        VersionCase{"StatusNotOpenWinsOverAForcedUpdate",
                    1,
                    {ThisBuild() + 10},
                    std::nullopt,
                    Outcome::NotOpenDialog,
                    std::nullopt},
        VersionCase{"ANewerFirstRowWithoutThisBuildForcesTheUpdate",
                    0,
                    {ThisBuild() + 10, ThisBuild() - 5},
                    std::nullopt,
                    Outcome::ForcedUpdate,
                    std::nullopt},
        VersionCase{"ThisBuildListedLogsInAndKeepsTheNewestGlobalRow",
                    0,
                    {ThisBuild() + 10, ThisBuild()},
                    std::nullopt,
                    Outcome::Login,
                    ThisBuild() + 10},
        VersionCase{"TheFirstGlobalRowIsKeptBehindAnotherBuildType",
                    0,
                    {ThisBuild() - 1, ThisBuild() - 2},
                    ThisBuild(),
                    Outcome::Login,
                    ThisBuild() - 1},
        VersionCase{"NoGlobalRowKeepsNoLatestVersion", 0, {}, ThisBuild(), Outcome::Login, std::nullopt},
        VersionCase{"AnEmptyListForcesNothingAndKeepsNoLatestVersion",
                    0,
                    {},
                    std::nullopt,
                    Outcome::Login,
                    std::nullopt}),
    [](const ::testing::TestParamInfo<VersionCase>& param) { return std::string(param.param.name); });
#ifndef __clang__
#pragma GCC diagnostic pop
#endif

// No account is saved here, so a failed version check cannot fall back to offline play and has to
// offer the retry. The replies make three version checks: two that fail and one that passes.
TEST_F(GatewayTest, AFirstStartWithoutNetworkRetriesWithTheNetworkWaitUntilTheServerAnswers)
{
    Connect(faults.Url());
    faults.Push({503, "", {}});
    CGatewayPage& page = OpenGateway();
    ASSERT_TRUE(StepUntil([&] { return ServerPopupShown() == P::CONNECTION_LOST; }));
    Settle();
    // The popup stands on black and offers a single button, the retry.
    EXPECT_TRUE(Active(kServer, "Panel/BG_Black"));
    EXPECT_TRUE(Active(kServer, "Panel/Btn_Set/Btn_OneBtn"));
    EXPECT_TRUE(page.loading()->pause);
    EXPECT_FALSE(api->IsVisibleLoadingIcon()) << "the first check is the system's own";

    // The first retry fails again and brings the popup back.
    faults.Push({503, "", std::chrono::milliseconds(300)});
    Click(kServer, "Panel/Btn_Set/Btn_OneBtn");
    EXPECT_TRUE(api->IsVisibleLoadingIcon()) << "a retry is the player's request";
    // The popup alone is not enough to wait for: the icon check below needs the failed request to
    // be over as well.
    ASSERT_TRUE(StepUntil([&] { return ServerPopupShown() == P::CONNECTION_LOST && !api->IsBusy(); }));
    Settle();
    EXPECT_FALSE(api->IsVisibleLoadingIcon());

    // The network is back.
    faults.Push({200, VersionAck(0, {Row("GLOBAL", ThisBuild())}), std::chrono::milliseconds(300)});
    faults.Push({200, LoginAck(7, "db-7"), {}});
    Click(kServer, "Panel/Btn_Set/Btn_OneBtn");
    EXPECT_TRUE(api->IsVisibleLoadingIcon());
    ASSERT_TRUE(StepUntil([&] { return gameplayLoads == 1; }));
    // The login appears once and last, so neither of the failed version checks let the page go on
    // to it.
    EXPECT_EQ(Paths(), (std::vector<std::string>{kVersionCheck, kVersionCheck, kVersionCheck, kLogin}));
    EXPECT_EQ(UserContainer::Instance().account.idx, 7);
    // The index from the ack is also saved on the device, which is what lets a later start without
    // network play offline.
    EXPECT_EQ(CApiSender::GetLocalSavedUserIdx(), 7);
    EXPECT_FALSE(page.loading()->pause);
}

// The same 503 as on a first start, but with a saved account: the page goes on to the login, which
// ends without a request, and the game loads on local data.
TEST_F(GatewayTest, ALaterStartWithoutNetworkPlaysOfflineOnTheSavedAccountAndSave)
{
    // The saved index and database id are all that the offline account is rebuilt from. They come
    // back below as 42 and db-42, with no cash.
    PlayerPrefs::SetInt(CApiSender::key_user_idx, 42);
    PlayerPrefs::SetString(CApiSender::key_dbid, "db-42");
    // The save is only compared as text here. Any rewrite on the way to offline play would show,
    // even one that kept its meaning.
    PlayerPrefs::SetString("userdata_main", R"({"kept":1})");
    Connect(faults.Url());
    faults.Push({503, "", {}});
    OpenGateway();
    ASSERT_TRUE(StepUntil([&] { return gameplayLoads == 1; }));
    Idle();

    EXPECT_EQ(ServerPopupShown(), P::NONE);
    EXPECT_FALSE(ui->IsShowing(kDialog));
    EXPECT_EQ(Paths(), std::vector<std::string>{kVersionCheck}) << "the offline login is refused at once";
    const Protocol::Account& account = UserContainer::Instance().account;
    EXPECT_EQ(account.idx, 42);
    EXPECT_EQ(account.id, "db-42");
    EXPECT_EQ(account.cash(), 0);
    EXPECT_EQ(PlayerPrefs::GetString("userdata_main"), R"({"kept":1})");
    EXPECT_FALSE(ServerTime::HasServerTime()) << "offline play keeps the device clock";
    EXPECT_TRUE(userIdxSet.empty());
    EXPECT_EQ(events.back(), CGatewayPage::TRACK_EVENT::Login);
    EXPECT_EQ(dailyLogins, 1);
}

// Three logins in a row on one page, each starting from the same local save at level 5. Only the
// ack that carries rows may bring in the server's level 77.
TEST_F(GatewayTest, TheLoginAckReplacesTheLocalSaveOnlyWhenItCarriesPlayData)
{
    // Held to the end of the test, so the tables stay loaded while user data is read, changed and
    // compared.
    std::unique_ptr<CTableManager> tables = UserDataTest::LoadTables();
    UserData server = CUserDataQueryManager::GetUserData(MAP_CODE::main);
    server.stone.level = 77;
    // The server's save passes through the local preferences for a moment, so that
    // GetCompressedUserData() below can turn it into the rows a login ack carries.
    PlayerPrefs::SetString("userdata_main", CUser::Serialize(server));
    std::vector<Protocol::UserPlayData> rows;
    for (const auto& [tank, text] : CUserDataQueryManager::GetCompressedUserData())
        rows.push_back(Protocol::UserPlayData{tank, text, 0});
    ASSERT_FALSE(rows.empty());
    // The local save gets its own level, so 5 and 77 tell afterwards which of the two saves
    // survived.
    UserData local = CUserDataQueryManager::GetUserData(MAP_CODE::main);
    local.stone.level = 5;
    const std::string localText = CUser::Serialize(local);

    // The level is the one expected after the login: 5 means the local save stayed, 77 means the
    // server's rows replaced it.
    struct Case
    {
        const char* name;
        std::string ack;
        int level;
    };
    const std::int64_t stamp = 1767225600000; // 2026-01-01 00:00 UTC
    // The null case is spelled out as raw JSON, because LoginAck() takes a list of rows and the
    // point here is a field that is present but null.
    const Case cases[] = {
        {"no play data", LoginAck(7, "db-7", {}, stamp), 5},
        {"null play data",
         R"({"user":{"idx":7,"id":"db-7"},"token":"t","timestamp":1767225600000,"playdata":null,)"
         R"("hasPlaydataOnServer":0,"result":{"errorCode":0}})",
         5},
        {"play data", LoginAck(7, "db-7", rows, stamp), 77},
    };
    Connect(faults.Url());
    CGatewayPage* page = nullptr;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Each round starts from the same state: the local save is put back, the server time is
        // cleared so that only this round's ack can set it, and the load counter is zeroed so that
        // the wait below cannot end on an earlier load.
        PlayerPrefs::SetString("userdata_main", localText);
        ServerTime::Reset();
        gameplayLoads = 0;
        faults.Push({200, VersionAck(0, {Row("GLOBAL", ThisBuild())}), {}});
        faults.Push({200, c.ack, {}});
        // The first round opens the page. The later ones send the same page back to the
        // maintenance state, which runs the version check and the login again.
        if (page == nullptr)
            page = &OpenGateway();
        else
            page->progressManager()->change_state(STATE::MAINTENANCE);
        ASSERT_TRUE(StepUntil([&] { return gameplayLoads == 1; }));
        EXPECT_EQ(CUserDataQueryManager::GetUserData(MAP_CODE::main).stone.level, c.level);
        // An equal level would not rule out that the save was read and written again, so the text
        // itself is compared too.
        if (c.level == 5)
        {
            EXPECT_EQ(PlayerPrefs::GetString("userdata_main"), localText) << "untouched, byte for byte";
        }
        EXPECT_TRUE(ServerTime::HasServerTime());
        // Only the first ten characters, the date, are compared, because the clock runs on after
        // the ack.
        EXPECT_EQ(ServerTime::CurrentTime().ToSortableText().substr(0, 10), "2026-01-01");
        EXPECT_EQ(UserContainer::Instance().account.idx, 7);
    }
    // This list is not cleared between the rounds, so it holds one entry for each of the three
    // logins.
    EXPECT_EQ(userIdxSet, (std::vector<int>{7, 7, 7}));
}

// The title and body are text keys. The test looks them up with L() before it compares them with
// the dialog.
struct LoginErrorCase
{
    const char* name;
    int code;
    const char* title;
    const char* body;
};

void PrintTo(const LoginErrorCase& c, std::ostream* os)
{
    *os << c.name;
}

// Runs the login error test once for each error code, on the gateway fixture.
class GatewayLoginErrorTest : public GatewayTest, public ::testing::WithParamInterface<LoginErrorCase>
{
};

// The error comes inside a reply with HTTP status 200, so the server did answer. Such an answer
// ends in a dialog and not in offline play, although an account and a save are there.
TEST_P(GatewayLoginErrorTest, ALoginErrorShowsItsDialogWhoseButtonQuitsAndTheSaveStays)
{
    const LoginErrorCase& c = GetParam();
    // Without a saved account the test could not tell a refused offline start from an impossible
    // one.
    PlayerPrefs::SetInt(CApiSender::key_user_idx, 42);
    PlayerPrefs::SetString("userdata_main", R"({"kept":1})");
    Connect(faults.Url());
    faults.Push({200, VersionAck(0, {Row("GLOBAL", ThisBuild())}), {}});
    faults.Push({200, Envelope(c.code), {}});
    OpenGateway();
    ASSERT_TRUE(StepUntil([&] { return ui->IsShowing(kDialog); }));
    Idle();
    Settle();
    EXPECT_EQ(TextOf(kDialog, "Title_BG/Title"), L(c.title));
    EXPECT_EQ(TextOf(kDialog, "Text"), L(c.body));
    EXPECT_FALSE(Active(kDialog, "Btn_Exit"));
    EXPECT_EQ(ServerPopupShown(), P::NONE);
    EXPECT_EQ(PlayerPrefs::GetInt(CApiSender::key_user_idx), 42);
    EXPECT_EQ(PlayerPrefs::GetString("userdata_main"), R"({"kept":1})");
    // The button quits, and the path list below shows that it sends no second login.
    Click(kDialog, "Btn_Set/Btn_OneBtn");
    EXPECT_EQ(quits, 1);
    EXPECT_EQ(gameplayLoads, 0);
    EXPECT_EQ(Paths(), (std::vector<std::string>{kVersionCheck, kLogin}));
}

// 9008 and 9017 have the login texts. 9001 shows the common error texts, the same ones that the
// code 9999 gets.
INSTANTIATE_TEST_SUITE_P(
    Codes, GatewayLoginErrorTest,
    ::testing::Values(
        LoginErrorCase{"InvalidParam", 9008, "popup_loginexception_title", "popup_loginexception_desc"},
        LoginErrorCase{"AccountFull", 9017, "popup_loginexception_title", "popup_loginexception_desc"},
        LoginErrorCase{"DBError", 9001, "common_error_title", "common_error_text"},
        LoginErrorCase{"Unknown", 9999, "common_error_title", "common_error_text"}),
    [](const ::testing::TestParamInfo<LoginErrorCase>& param) { return std::string(param.param.name); });

// The server does not know account 42, so the page drops the saved identity, signs in afresh as 8
// and uploads the local save to the new account. Four replies are queued for the four requests.
TEST_F(GatewayTest, AnUnknownAccountIsForgottenAloneAndTheSaveGoesToANewAccount)
{
    std::unique_ptr<CTableManager> tables = UserDataTest::LoadTables();
    UserData local = CUserDataQueryManager::GetUserData(MAP_CODE::main);
    local.stone.level = 33;
    const std::string localText = CUser::Serialize(local);
    PlayerPrefs::SetString("userdata_main", localText);
    // Preferences that have nothing to do with the account. Clearing the whole store in order to
    // forget the account would lose them.
    const char* kept[] = {"sharingdata", "terms_agreement", "FirstLaunch"};
    for (const char* key : kept)
        PlayerPrefs::SetString(key, "kept");
    PlayerPrefs::SetInt(CApiSender::key_user_idx, 42);
    PlayerPrefs::SetString(CApiSender::key_dbid, "db-42");
    Connect(faults.Url());
    faults.Push({200, VersionAck(0, {Row("GLOBAL", ThisBuild())}), {}});
    // This code makes the page forget the account and log in once more without asking the player.
    faults.Push({200, Envelope(9015), {}});
    faults.Push({200, LoginAck(8, "db-8"), {}});
    // Answers the upload that follows the second login.
    faults.Push({200, Envelope(0), {}});
    OpenGateway();
    ASSERT_TRUE(StepUntil([&] { return gameplayLoads == 1; }));
    Idle();

    const std::string kSave = "gameplay/saveplaydata/";
    EXPECT_EQ(Paths(), (std::vector<std::string>{kVersionCheck, kLogin, kLogin, kSave}));
    // Body(1) is the login with the saved account and Body(2) the one after it was forgotten. Only
    // the first may name 42.
    EXPECT_EQ(Body(1)["user_idx"], 42);
    EXPECT_EQ(Body(2)["user_idx"], 0) << "the new sign-in names no account";
    EXPECT_TRUE(Body(2)["dbid"].is_null());
    EXPECT_EQ(CApiSender::GetLocalSavedUserIdx(), 8);
    EXPECT_EQ(CApiSender::GetLocalSavedUserDBID(), "db-8");
    EXPECT_EQ(UserContainer::Instance().account.idx, 8);
    EXPECT_EQ(PlayerPrefs::GetString("userdata_main"), localText) << "the save stays, byte for byte";
    for (const char* key : kept)
        EXPECT_EQ(PlayerPrefs::GetString(key), "kept") << key;

    // The upload carries the local save.
    const nlohmann::json upload = Body(3);
    // An ASSERT, because the lines below read the first entry of the list.
    ASSERT_FALSE(upload["playdataList"].empty());
    // The uploaded entry is put back into a play data row, so that GetUserData() can unpack its
    // text. The test relies on the main map's entry being the first one in the list.
    Protocol::UserPlayData main{upload["playdataList"][0]["tank_id"].get<int>(),
                                upload["playdataList"][0]["playdata"].get<std::string>(), 0};
    EXPECT_EQ(main.GetUserData().stone.level, 33);
    EXPECT_FALSE(api->IsVisibleLoadingIcon()) << "the upload is the system's own";
    EXPECT_EQ(ServerPopupShown(), P::NONE);
    EXPECT_FALSE(ui->IsShowing(kDialog));
    EXPECT_EQ(quits, 0);
}

// The second 9015 answers a login that named no account, so there is nothing left to forget. The
// page has to stop there and leave the next try to the player.
TEST_F(GatewayTest, AnUnknownAccountForAFreshSignInAsWellOffersTheConnectionPopupInsteadOfLooping)
{
    PlayerPrefs::SetInt(CApiSender::key_user_idx, 42);
    PlayerPrefs::SetString(CApiSender::key_dbid, "db-42");
    Connect(faults.Url());
    faults.Push({200, VersionAck(0, {Row("GLOBAL", ThisBuild())}), {}});
    faults.Push({200, Envelope(9015), {}});
    faults.Push({200, Envelope(9015), {}});
    OpenGateway();
    ASSERT_TRUE(StepUntil([&] { return ServerPopupShown() == P::CONNECTION_LOST; }));
    Idle();
    EXPECT_EQ(Paths(), (std::vector<std::string>{kVersionCheck, kLogin, kLogin}));
    EXPECT_EQ(gameplayLoads, 0);

    // Queued only once the popup is up, so that this ack can serve no login but the one the button
    // starts.
    faults.Push({200, LoginAck(8, "db-8"), {}});
    Click(kServer, "Panel/Btn_Set/Btn_OneBtn");
    ASSERT_TRUE(StepUntil([&] { return gameplayLoads == 1; }));
    EXPECT_EQ(CApiSender::GetLocalSavedUserIdx(), 8);
}

// A login reply that brings no usable answer. For timesOut the test itself moves the client's
// clock past the timeout, so it need not wait for it in real time.
struct FailedLoginCase
{
    const char* name;
    lumar::testing::FaultServer::Reply reply;
    bool timesOut;
};

void PrintTo(const FailedLoginCase& c, std::ostream* os)
{
    *os << c.name;
}

// Runs the failed login test once for each kind of reply, on the gateway fixture.
class GatewayFailedLoginTest : public GatewayTest, public ::testing::WithParamInterface<FailedLoginCase>
{
};

// A login that never gets a readable answer: offline play on the kept account, else the retry popup.
TEST_P(GatewayFailedLoginTest, PlaysOfflineOnAKeptAccountAndOffersARetryWithoutOne)
{
    const FailedLoginCase& c = GetParam();
    // The round with the kept account goes first and opens the page. The round without one reuses
    // that page and the API client.
    for (const bool keptAccount : {true, false})
    {
        SCOPED_TRACE(keptAccount ? "kept account" : "first start");
        if (keptAccount)
        {
            PlayerPrefs::SetInt(CApiSender::key_user_idx, 42);
            PlayerPrefs::SetString(CApiSender::key_dbid, "db-42");
        }
        else
            CApiSender::DeleteUserIdx();
        gameplayLoads = 0;
        // The server's list of paths grows over both rounds, so the requests of this round are
        // counted from here.
        const std::size_t sent = Paths().size();
        faults.Push({200, VersionAck(0, {Row("GLOBAL", ThisBuild())}), {}});
        faults.Push(c.reply);
        if (api == nullptr)
        {
            Connect(faults.Url());
            OpenGateway();
        }
        else
        {
            // The round before ended in a failed login. Any popup is hidden and the connection
            // state restored before the page starts over, so that this round's version check can
            // go out.
            CPopupServer::Hide();
            api->RestoreConnectionState();
            ui->get_component<CGatewayPage>()->progressManager()->change_state(STATE::MAINTENANCE);
        }
        // Two more requests mean that the version check was answered and the login has reached the
        // server. Moving the clock any earlier could time out the version check instead.
        ASSERT_TRUE(StepUntil([&] { return Paths().size() == sent + 2; }));
        // One frame as long as the whole timeout ends the login. The reply takes 1500 ms of real
        // time, so it is not there yet when the frame runs.
        if (c.timesOut)
            driver.Step(1, static_cast<float>(CApiManager::MAX_TIMEOUT));
        if (keptAccount)
        {
            ASSERT_TRUE(StepUntil([&] { return gameplayLoads == 1; }));
            EXPECT_EQ(UserContainer::Instance().account.idx, 42);
            EXPECT_EQ(UserContainer::Instance().account.id, "db-42");
            EXPECT_EQ(ServerPopupShown(), P::NONE);
        }
        else
        {
            ASSERT_TRUE(StepUntil([&] { return ServerPopupShown() == P::CONNECTION_LOST; }));
            EXPECT_EQ(gameplayLoads, 0);
        }
        EXPECT_FALSE(ui->IsShowing(kDialog));
        EXPECT_EQ(quits, 0);
        // Lets the traffic of this round end before the next one counts its requests.
        Idle();
    }
}

// Status 200 alone does not make a login: unreadable text and JSON without a result end just like
// the 503. The 401 is treated the same way and shows no dialog, although it carries an error code.
INSTANTIATE_TEST_SUITE_P(
    Replies, GatewayFailedLoginTest,
    ::testing::Values(FailedLoginCase{"Unavailable", {503, "", {}}, false},
                      FailedLoginCase{"Garbage", {200, "garbage \x01", {}}, false},
                      FailedLoginCase{"NoEnvelope", {200, R"({"cash":5})", {}}, false},
                      FailedLoginCase{"ExpiredToken", {401, R"({"errorCode":9002})", {}}, false},
                      FailedLoginCase{"TimeOut", {200, "{}", std::chrono::milliseconds(1500)}, true}),
    [](const ::testing::TestParamInfo<FailedLoginCase>& param) { return std::string(param.param.name); });

// The version check has passed by the time the login is lost, so the popup's button repeats the
// login alone: the paths hold one version check and two logins.
TEST_F(GatewayTest, ALostLoginOffersTheConnectionPopupWhoseButtonLogsInAgainWithTheNetworkWait)
{
    Connect(faults.Url());
    faults.Push({200, VersionAck(0, {Row("GLOBAL", ThisBuild())}), {}});
    faults.Push({503, "", {}});
    OpenGateway();
    ASSERT_TRUE(StepUntil([&] { return ServerPopupShown() == P::CONNECTION_LOST; }));
    Settle();
    EXPECT_EQ(gameplayLoads, 0);

    // The delay leaves time to see the loading icon after the click, before the ack loads the
    // game.
    faults.Push({200, LoginAck(7, "db-7"), std::chrono::milliseconds(300)});
    Click(kServer, "Panel/Btn_Set/Btn_OneBtn");
    EXPECT_TRUE(api->IsVisibleLoadingIcon());
    ASSERT_TRUE(StepUntil([&] { return gameplayLoads == 1; }));
    EXPECT_EQ(Paths(), (std::vector<std::string>{kVersionCheck, kLogin, kLogin}));
    EXPECT_EQ(UserContainer::Instance().account.idx, 7);
}

// Login() is called in two different states. The first call must do nothing, the second must send
// a request.
TEST_F(GatewayTest, ThePagesLoginMessageLogsInAgainOnlyInTheLoginState)
{
    Connect(faults.Url());
    // The delay makes sure that the page is still in the version check when Login() is called
    // right after opening.
    faults.Push({200, VersionAck(0, {Row("GLOBAL", ThisBuild())}), std::chrono::milliseconds(200)});
    faults.Push({200, Envelope(9999), {}});
    CGatewayPage& page = OpenGateway();
    page.Login(); // in the version check: ignored
    ASSERT_TRUE(StepUntil([&] { return ui->IsShowing(kDialog); }));
    Idle();
    // One login only, the one that the version check led to. The early call has neither sent its
    // own nor left one waiting.
    EXPECT_EQ(Paths(), (std::vector<std::string>{kVersionCheck, kLogin}));

    faults.Push({200, LoginAck(7, "db-7"), {}});
    // The error dialog left the page in the login state, so this time the call sends a login and
    // takes the ack queued above.
    page.Login();
    ASSERT_TRUE(StepUntil([&] { return gameplayLoads == 1; }));
    EXPECT_EQ(Paths(), (std::vector<std::string>{kVersionCheck, kLogin, kLogin}));
}

} // namespace
} // namespace ExpansionMap::testing
