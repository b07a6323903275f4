// The outside-service hub and its wrappers against their local back ends: what reaches the event
// log, once, and what never does.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/compat/DateTime.h"
#include "engine/core/Settings.h"
#include "engine/core/TestDriver.h"
#include "engine/prefs/MemoryPrefsBackend.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/net/CApiManager.h"
#include "game/services/AnalyticsManager.h"
#include "game/services/AttributionManager.h"
#include "game/services/SDKManager.h"
#include "game/services/ServiceEventLog.h"
#include "game/services/ZentManager.h"
#include "game/tables/RefShop.h"
#include "engine/core/GameObject.h"
#include "game/userdata/CUser.h"
#include "game/userdata/ServerTime.h"
#include "tests/game/userdata/UserDataFixture.h"
#include "tests/support/FaultServer.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"

namespace ExpansionMap
{
namespace
{

using Json = nlohmann::json;
using lumar::compat::DateTime;
using lumar::compat::DateTimeKind;

// Gives each test its own event log folder, in-memory preferences and a fixed server time. Tests
// drive the hub's wrappers, step the driver so that queues empty, and then read back the JSON
// lines written to the log.
class OutsideServiceTests : public ::testing::Test
{
protected:
    void SetUp() override
    {
        lumar::prefs::PlayerPrefs::SetBackend(std::make_unique<lumar::prefs::MemoryPrefsBackend>());
        ServiceEventLog::Shared().SetFolder(dir.path());
        SetNow(2026, 3, 1, 9);
    }
    void TearDown() override
    {
        // The hub goes first, and a step lets its destruction finish, while the log folder, the
        // clock and the preferences are still the test's own. In another order, a late write could
        // land outside the temporary folder.
        SDKManager::ForceDestroy();
        driver.Step(1);
        ServiceEventLog::Shared().SetFolder({});
        ServerTime::SetTestTime(std::nullopt);
        lumar::Settings::Reset();
        lumar::prefs::PlayerPrefs::SetBackend(nullptr);
    }
    // The optional is dereferenced unchecked, so callers must pass a date that exists.
    static void SetNow(int y, int m, int d, int h)
    {
        ServerTime::SetTestTime(*DateTime::FromParts(y, m, d, h, 0, 0, DateTimeKind::Utc));
    }
    // Returns one service's lines in the order they were written. Only the current log file is
    // read, not the rotated ".1" and ".2". A line that is not JSON throws and so fails the test.
    std::vector<Json> Lines(const std::string& service) const
    {
        std::vector<Json> lines;
        std::ifstream in(ServiceEventLog::Shared().path());
        for (std::string line; std::getline(in, line);)
        {
            Json j = Json::parse(line);
            if (j["service"] == service)
                lines.push_back(std::move(j));
        }
        return lines;
    }
    // A line without an "event" field yields an empty name instead of being dropped, so it still
    // shows up in a comparison of lists.
    std::vector<std::string> Events(const std::string& service) const
    {
        std::vector<std::string> names;
        for (const Json& j : Lines(service))
            names.push_back(j.value("event", ""));
        return names;
    }
    // The setting is written before Instance() so that a hub created by this call starts with it.
    // To change the type within a test, the old hub has to be destroyed first, as the revenue test
    // does between its cases.
    static SDKManager& Hub(const char* serverType = "LIVE")
    {
        lumar::Settings::Set("services.server_type", serverType);
        return SDKManager::Instance();
    }

    lumar::testing::TempDir dir;
    lumar::TestDriver driver{0.1f};
};

TEST_F(OutsideServiceTests, TheEventLogStaysUnderItsCapKeepsTwoOldFilesAndDropsSecretFields)
{
    ServiceEventLog& log = ServiceEventLog::Shared();
    nlohmann::ordered_json fields;
    // Each line is over 900 bytes, so 1200 of them make more than a million bytes, enough for the
    // log to roll over more than twice.
    fields["event"] = std::string(900, 'x');
    fields["receipt"] = "R";
    // The three names differ in form: a plain one, one with a prefix and one with a capital
    // letter. Dropping fields by exact lower-case name would let the last two through.
    fields["qx_token"] = "T";
    fields["Secret"] = "S";
    for (int i = 0; i < 1200; ++i)
        ASSERT_TRUE(log.Write("test", fields));
    const std::string base = log.path().string();
    for (const std::string& file : {base, base + ".1", base + ".2"})
    {
        ASSERT_TRUE(std::filesystem::exists(file)) << file;
        EXPECT_LE(std::filesystem::file_size(file), ServiceEventLog::kMaxBytes) << file;
        std::ifstream in(file);
        const std::string text(std::istreambuf_iterator<char>(in), {});
        // The search includes the quotes, so it finds a whole value "R" and not just any letter R
        // in the line.
        EXPECT_EQ(text.find("\"R\""), std::string::npos) << file;
        EXPECT_EQ(text.find("\"T\""), std::string::npos) << file;
        EXPECT_EQ(text.find("\"S\""), std::string::npos) << file;
    }
    // Rotation keeps two old files at most, so the oldest has to be discarded and not renamed to
    // ".3".
    EXPECT_FALSE(std::filesystem::exists(base + ".3"));
    EXPECT_EQ(std::filesystem::status(base).permissions() & std::filesystem::perms::others_all,
              std::filesystem::perms::none);
}

TEST_F(OutsideServiceTests, FirstOpenIsReportedOncePerInstallNotPerProcess)
{
    Hub();
    // Destroying the hub stands in for the end of a process. The preferences backend stays, so
    // whatever marks the install as reported is still there for the second hub: sdk_start appears
    // twice, First_open once.
    SDKManager::ForceDestroy();
    driver.Step(1);
    Hub();
    std::vector<std::string> events = Events("attribution");
    EXPECT_EQ(std::count(events.begin(), events.end(), "First_open"), 1);
    EXPECT_EQ(std::count(events.begin(), events.end(), "sdk_start"), 2);
}

TEST_F(OutsideServiceTests, StoneMilestonesAreTheHundredsUpToAThousand)
{
    AttributionManager& attribution = Hub().attribution();
    // The values sit around the edges: 99 and 101 miss a hundred by one, 250 is no hundred, and
    // 1100 is a hundred but above the limit. That leaves 100, 500 and 1000.
    for (int level : {99, 100, 101, 250, 500, 1000, 1100})
        attribution.SendStoneLevelUp(level);
    std::vector<std::string> events = Events("attribution");
    // A new hub on fresh preferences writes these two lines before any milestone, so the expected
    // list can name the milestones alone.
    events.erase(events.begin(), events.begin() + 2); // sdk_start, First_open
    EXPECT_EQ(events, (std::vector<std::string>{"Iceberg_100", "Iceberg_500", "Iceberg_1000"}));
}

TEST_F(OutsideServiceTests, OnlyALiveHubAndAStoreReceiptCountRevenue)
{
    RefShop pearls;
    pearls.idx = 11;
    pearls.attribution_event = "abc123";
    pearls.reward_type = REWARD_TYPE::PEARL;
    pearls.reward_quantity = 300;
    pearls.price_korean = 1200.0f;
    struct Case
    {
        const char* serverType;
        bool sandboxReceipt;
        int pricePearl;
        const char* currency; // null: no revenue
    };
    // Both live cases have a won price of 1200. A pearl price of 50 turns the currency into PEARL,
    // while 0 leaves it at KRW. A sandbox receipt or a server type other than LIVE still logs the
    // purchase, but without revenue.
    const Case cases[] = {
        {"LIVE", false, 0, "KRW"},  {"LIVE", false, 50, "PEARL"}, {"LIVE", true, 0, nullptr},
        {"DEV", false, 0, nullptr}, {"QA", false, 0, nullptr},
    };
    for (const Case& c : cases)
    {
        pearls.price_pearl = c.pricePearl;
        Hub(c.serverType).attribution().SendPurchaseEvent(pearls, "order-1", c.sandboxReceipt);
        const std::vector<Json> lines = Lines("attribution");
        ASSERT_FALSE(lines.empty());
        // The log grows over the cases because they share one folder, so only the last line
        // belongs to the purchase just sent.
        const Json& event = lines.back();
        const std::string name = std::string(c.serverType) + (c.sandboxReceipt ? " sandbox" : "");
        ASSERT_EQ(event["event"], "purchase") << name;
        EXPECT_EQ(event["transaction_id"], "order-1") << name;
        // The quantity 300 is written as text inside an array, not as a number.
        EXPECT_EQ(event["change_amount"], Json::array({"300"})) << name;
        EXPECT_FALSE(event.dump().find("abc123") != std::string::npos)
            << name << ": the event token is a setting";
        if (c.currency != nullptr)
            EXPECT_EQ(event["currency"], c.currency) << name;
        else
            EXPECT_FALSE(event.contains("revenue")) << name;
        // The next case needs a new hub, since its server type is set before the hub is created.
        SDKManager::ForceDestroy();
        driver.Step(1);
    }
    // No order id: nothing.
    const std::size_t before = Lines("attribution").size();
    Hub().attribution().SendPurchaseEvent(pearls, "", false);
    // The new hub adds its sdk_start line. First_open was already written by the first case's hub,
    // so a difference of exactly one means the purchase left no trace.
    EXPECT_EQ(Lines("attribution").size(), before + 1) << "only the new hub's start";
}

TEST_F(OutsideServiceTests, EachAnalyticsEventIsWrittenOnce)
{
    AnalyticsManager& analytics = Hub().analytics();
    analytics.SendAnalytics_Event(AnalyticsManager::EVENT::FISH_CREATE);
    analytics.SendAnalytics_Event(AnalyticsManager::EVENT::TAKE_TANK_ACTION);
    // Events wait in a queue that is emptied as time passes. These steps cover 4 seconds, so an
    // event written twice would have had time to appear.
    for (int i = 0; i < 40; ++i)
        driver.Step(1, 0.1f);
    // The two names differ in letter case, and the log must keep each as it is.
    EXPECT_EQ(Events("analytics"), (std::vector<std::string>{"fish_create", "TAKE_TANK_ACTION"}));
    EXPECT_EQ(analytics.queued(), 0u);
}

TEST_F(OutsideServiceTests, TheDailyFirstSessionIsRecordedOncePerServerDay)
{
    struct Case
    {
        const char* stored; // null: keep what the last case left
        int day;
        int hour;
        bool recorded;
    };
    // The cases build on each other through the stored date. The third comes only one hour after
    // the second, at midnight, so the calendar day counts and not 24 elapsed hours. The fourth
    // stores March 9 while the clock says March 3, which must not count as a new day.
    const Case cases[] = {
        {"", 1, 9, true},                      // first session on this device
        {nullptr, 1, 23, false},               // same day
        {nullptr, 2, 0, true},                 // next day
        {"2026-03-09T08:00:00Z", 3, 9, false}, // a stored date ahead of the clock
        {"not a date", 3, 10, true},           // unreadable text counts as none
        {"3/1/2026 9:00:00 AM", 4, 9, true},   // a culture's form is not read either
    };
    AnalyticsManager& analytics = Hub().analytics();
    for (const Case& c : cases)
    {
        if (c.stored != nullptr)
            lumar::prefs::PlayerPrefs::SetString(AnalyticsManager::kDailyFirstSessionKey, c.stored);
        SetNow(2026, 3, c.day, c.hour);
        analytics.SendDailyFirstLogin();
        // queued() can be compared with 1 or 0 because the Flush at the end of each round empties
        // the queue.
        EXPECT_EQ(analytics.queued(), c.recorded ? 1u : 0u) << c.day << " " << c.hour;
        if (c.recorded)
        {
            EXPECT_EQ(analytics.StoredDailyFirstSession(),
                      DateTime::FromParts(2026, 3, c.day, c.hour, 0, 0, DateTimeKind::Utc));
        }
        analytics.Flush();
    }
}

TEST_F(OutsideServiceTests, PlacementsAreDrainedAndARewardRequestCompletesOnlyWhenGranted)
{
    OfferwallManager& offerwall = Hub().offerwall();
    offerwall.CreatePlacement(OfferwallManager::PLACEMENT_TYPE::APP_LAUNCH);
    offerwall.CreatePlacement(OfferwallManager::PLACEMENT_TYPE::MAIN_MENU);
    // Placements are drained over time; these steps add up to 1.5 seconds for two of them.
    for (int i = 0; i < 15; ++i)
        driver.Step(1, 0.1f);
    EXPECT_EQ(offerwall.queued(), 0u);
    const std::vector<Json> lines = Lines("offerwall");
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]["placement"], "AppLaunch");
    EXPECT_EQ(lines[1]["placement"], "Main Menu");

    for (const bool granted : {false, true})
    {
        OfferwallManager::ActionRequest request{"Main Menu", "pearl", 10};
        // The callback's answer decides the outcome: `completed` follows `granted`, so a refused
        // reward leaves the request open.
        offerwall.HandleRewardRequest(request,
                                      [&](const OfferwallManager::ActionRequest&) { return granted; });
        EXPECT_EQ(request.completed, granted);
    }
}

TEST_F(OutsideServiceTests, TheLogServiceFormsCarryThePayCurrencyOfTheProduct)
{
    RefShop row;
    row.idx = 3;
    row.product_id_google = "lumar.pearl.300";
    struct Case
    {
        SHOP_PURCHASE_CURRENCY currency;
        int pricePearl;
        float priceKorean;
        const char* amount;
        const char* code;
    };
    // A pearl product takes its amount from price_pearl, so 120 gives "120" with PEARL. A cash
    // product takes it from price_korean, where 1200.0f must become "1200" without decimals.
    for (const Case c : {Case{SHOP_PURCHASE_CURRENCY::PEARL, 120, 0.0f, "120", "PEARL"},
                         Case{SHOP_PURCHASE_CURRENCY::CASH, 0, 1200.0f, "1200", "KRW"}})
    {
        row.purchase_currency = c.currency;
        row.price_pearl = c.pricePearl;
        row.price_korean = c.priceKorean;
        std::string name;
        std::string amount;
        std::string code;
        ZentManager::GetIAPProductInfo(row, name, amount, code);
        EXPECT_EQ(amount, c.amount);
        EXPECT_EQ(code, c.code);
    }
}

TEST_F(OutsideServiceTests, WithoutALogServiceAddressTheFormsGoToTheEventLogOneAtATime)
{
    ZentManager& zent = Hub().zent();
    zent.Setup();
    zent.Setup(); // a second set-up starts no second queue
    zent.SendUserMasterLog();
    zent.SendLoginLog();
    EXPECT_EQ(zent.queue().size(), 2u);
    // The two steps make 0.7 seconds, enough for one form but not for two. After a further 0.6
    // seconds the second is written as well. Had the repeated Setup started another queue, both
    // could leave in the same pass.
    driver.Step(1, 0.6f);
    driver.Step(1, 0.1f);
    EXPECT_EQ(zent.queue().size(), 1u) << "one form per pass";
    driver.Step(1, 0.6f);
    EXPECT_EQ(Events("log_service"),
              (std::vector<std::string>{"cs_zent_user_master.php", "cs_zent_login_log.php"}));
    const std::vector<Json> lines = Lines("log_service");
    // Device identifiers are sent as "0".
    EXPECT_EQ(lines[0]["adid"], "0");
    EXPECT_EQ(lines[1]["macaddress"], "0");
}

TEST_F(OutsideServiceTests, TheLogServicePostsItsFormsAndCountsAnAnswerThatIsNotTwoHundredAsAFailure)
{
    lumar::testing::FaultServer server;
    // The first form is answered with an error, so the test also shows that a failed form does not
    // hold up the one behind it.
    server.Push({500, "oops"});
    server.Push({204, ""});
    // The address has to be set before any form is sent, because without one the forms take
    // another route. It ends in a slash, and the script name is appended to it.
    lumar::Settings::Set("log_service.live_url", server.Url() + "game_server_100/");
    ZentManager& zent = Hub().zent();
    lumar::testing::LogCapture log;
    zent.Setup();
    zent.SendUserMasterLog();
    zent.SendLoginLog();
    // Game time moves by steps while the server answers in real time, so each step is followed by
    // a short real pause. The loop gives up after 200 rounds, and the size check below then
    // reports what is missing.
    for (int i = 0; i < 200 && server.received().size() < 2; ++i)
    {
        driver.Step(1, 0.1f);
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    // The server has received both requests, but the answers may still be on their way. These
    // steps let the queue handle them before the error log is counted.
    for (int i = 0; i < 20; ++i)
        driver.Step(1, 0.1f);
    const auto received = server.received();
    ASSERT_EQ(received.size(), 2u);
    EXPECT_EQ(received[0].path, "/game_server_100/cs_zent_user_master.php");
    EXPECT_EQ(received[1].path, "/game_server_100/cs_zent_login_log.php");
    EXPECT_NE(received[0].headers.at("content-type").find("multipart/form-data"), std::string::npos);
    EXPECT_EQ(log.Count(lumar::LogLevel::Error, "HTTP 500"), 1);
    EXPECT_TRUE(Events("log_service").empty()) << "with an address nothing goes to the event log";
}

TEST_F(OutsideServiceTests, WithoutALogServiceAddressTheFormsGoToTheGameServerWithItsKeyAndToken)
{
    lumar::testing::FaultServer gameServer;
    lumar::testing::FaultServer logService;
    gameServer.Push({200, "{}"});
    gameServer.Push({200, "{}"});
    logService.Push({200, ""});
    lumar::Settings::Set("server.api_key", "LogFormKey0123456789abcdefghijkl");
    CApiManager& api = CApiManager::Instance();
    api.SetServerAddress(CApiManager::SERVER_TYPE::LOCAL, gameServer.Url());
    api.Initialize();
    // The token is set before the form is sent, since the request to the game server is expected
    // to carry it as a header.
    api.SetUserToken("token-of-the-run");
    ZentManager& zent = Hub().zent();
    zent.Setup();
    zent.SendUserMasterLog();
    // Sends nothing itself: it steps the driver until the given server has `count` requests or 200
    // rounds are over, then returns what arrived, so the caller must check the size.
    auto post = [&](lumar::testing::FaultServer& to, size_t count)
    {
        for (int i = 0; i < 200 && to.received().size() < count; ++i)
        {
            driver.Step(1, 0.1f);
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return to.received();
    };
    const auto received = post(gameServer, 1);
    ASSERT_EQ(received.size(), 1u);
    // On the game server the same form path sits below "/log/", unlike at a log service of its
    // own.
    EXPECT_EQ(received[0].path, "/log/game_server_100/cs_zent_user_master.php");
    EXPECT_EQ(received[0].headers.at("apikey"), "LogFormKey0123456789abcdefghijkl");
    EXPECT_EQ(received[0].headers.at("qx_token"), "token-of-the-run");
    EXPECT_NE(received[0].headers.at("content-type").find("multipart/form-data"), std::string::npos);

    // A configured address wins; the game server's key and token never go there.
    lumar::Settings::Set("log_service.live_url", logService.Url() + "game_server_100/");
    // Setup is not called again after the setting changed, so the destination has to be chosen for
    // each form and not once at set-up.
    zent.SendLoginLog();
    const auto elsewhere = post(logService, 1);
    ASSERT_EQ(elsewhere.size(), 1u);
    EXPECT_EQ(elsewhere[0].path, "/game_server_100/cs_zent_login_log.php");
    EXPECT_EQ(elsewhere[0].headers.count("apikey"), 0u);
    EXPECT_EQ(elsewhere[0].headers.count("qx_token"), 0u);
    // Still the single request from before: the second form went to the log service instead of to
    // both.
    EXPECT_EQ(gameServer.received().size(), 1u);
    EXPECT_TRUE(Events("log_service").empty());

    // Kept off the game server, the forms stay in the local event log.
    lumar::Settings::Set("log_service.live_url", "");
    lumar::Settings::Set("log_service.game_server", "false");
    zent.SendLoginLog();
    driver.Step(1, 0.6f);
    EXPECT_EQ(Events("log_service"), std::vector<std::string>{"cs_zent_login_log.php"});
    EXPECT_EQ(gameServer.received().size(), 1u);
    // The fixture's TearDown destroys the hub but not this manager, which would otherwise stay
    // behind with the address of a server that ends with this test.
    lumar::GameObject::Destroy(&api.gameObject());
}

// The log service's parameters come from the player of each set-up.
class LogServiceParamsTests : public UserDataTest::RecordTest
{
protected:
    void TearDown() override
    {
        SDKManager::ForceDestroy();
        driver.Step(1);
        RecordTest::TearDown();
    }
    // The account's idx is set before Initialize because it is the value the log service reports
    // as its guid: 7 becomes "7".
    static CUser& MakeUser(std::int32_t idx)
    {
        CUser& user = lumar::GameObject::Create("user")->AddComponent<CUser>();
        CUser::Account account;
        account.idx = idx;
        user.Initialize(account);
        user.CreateUser(MAP_CODE::main);
        return user;
    }
    lumar::TestDriver driver{0.1f};
};

TEST_F(LogServiceParamsTests, EachSetUpLogsTheAccountOfItsOwnPlayer)
{
    ZentManager& zent = SDKManager::Instance().zent();
    CUser& first = MakeUser(7);
    zent.Setup();
    EXPECT_EQ(zent.params().m_szGuid, "7");
    lumar::GameObject::Destroy(&first.gameObject());
    // Destruction is completed by a step. Without it the first player could still be around when
    // the next one is created.
    driver.Step(1);
    MakeUser(8);
    // The same hub and wrapper are set up a second time. This has to read the player again,
    // although a repeated set-up starts no second queue.
    zent.Setup();
    EXPECT_EQ(zent.params().m_szGuid, "8") << "a new account after a restart is logged as itself";
    EXPECT_EQ(zent.params().m_szCountry, SDKManager::DeviceRegion());
}

} // namespace
} // namespace ExpansionMap
