// The senders of the game-server protocol against the scripted fault server: paths, owners, bodies,
// the work each acknowledgement does before the caller hears of it, and the kept account ids.
#include "game/net/CApiSender.h"

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <sys/utsname.h>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/base/Service.h"
#include "game/frame/ClientVersion.h"
#include "game/frame/PlatformUtil.h"
#include "game/net/ICheatUser.h"
#include "game/net/IPaymentAttribution.h"
#include "game/net/IPearlViews.h"
#include "game/net/ServerPlaydataUtil.h"
#include "game/net/UserContainer.h"
#include "game/userdata/CUser.h"
#include "game/userdata/CUserDataQueryManager.h"
#include "game/userdata/GlobalDataContainer.h"
#include "game/userdata/ServerTime.h"
#include "tests/game/net/ApiClientFixture.h"
#include "tests/game/userdata/UserDataFixture.h"
#include "tests/support/LogCapture.h"
#include "tests/support/ScopedPrefs.h"

namespace ExpansionMap::testing
{
namespace
{

using namespace Protocol;
using Owner = CApiRequest::REQUEST_OWNER;
using State = CApiManager::CONNECTION_STATE;
using Reply = lumar::testing::FaultServer::Reply;
using lumar::prefs::PlayerPrefs;
using Json = nlohmann::json;

// An absent header reads as an empty string, so this cannot tell a header that was not sent from
// one sent empty. Tests that need that difference look at the header map itself.
std::string HeaderOf(const lumar::testing::FaultServer::Received& got, const std::string& name)
{
    auto found = got.headers.find(name);
    return found == got.headers.end() ? std::string() : found->second;
}

// A fresh in-memory store, a player object with 10 pearls, an empty hook set, and the client on a
// plain fault server. Every event of an acknowledgement's work and of the callbacks goes to `events`.
// What the acknowledgements set off above the server client; an unset member does nothing.
struct FakeApiFollowUps final : IPearlViews, IPaymentAttribution, ICheatUser
{
    std::function<void()> onPearlChanged;
    std::function<void(const CashPaymentAck&)> sendCashPayment;
    std::function<void()> makeCheatUser;
    std::function<void()> showNextFishNotice;

    // Calling an empty std::function throws std::bad_function_call, so a hook that a test leaves
    // unset has to be skipped here.
    static void Call(const std::function<void()>& f)
    {
        if (f)
            f();
    }
    void OnPearlChanged() override { Call(onPearlChanged); }
    // Needs its own check for an unset hook, because Call only takes functions without parameters.
    void SendCashPayment(const CashPaymentAck& ack) override
    {
        if (sendCashPayment)
            sendCashPayment(ack);
    }
    void MakeCheatUser() override { Call(makeCheatUser); }
    void ShowNextFishNotice() override { Call(showNextFishNotice); }
};

// Base of the sender tests. Hooks, callbacks and errors all append to one event list, so a test
// can compare the whole sequence at once, and an unexpected extra event fails it just as a wrong
// order does.
class CApiSenderTests : public ApiClientFixture
{
public:
    FakeApiFollowUps followUps;
    // One object stands behind all three interfaces. It is declared after followUps because
    // members are initialised in declaration order and destroyed in reverse, so the registration
    // never outlasts the object it refers to.
    ScopedServices<IPearlViews, IPaymentAttribution, ICheatUser> services{followUps, followUps, followUps};

    void SetUp() override
    {
        Connect(server.Url());
        manager->add_error_callback(
            [this](const Protocol::Result& result, const CApiRequest& request)
            {
                // A copy of the request is kept, which lets a test send the very same request
                // again after a failure.
                failedRequests.push_back(request);
                events.push_back("error " + std::to_string(static_cast<int>(result.errorCode)));
            });
        Protocol::Account account;
        // 10 is the starting balance that tests compare against: a payment that was applied moves
        // it to the server's figure, and one that was not leaves it at 10.
        account.UpdateCash(10);
        user = &lumar::GameObject::Create("User")->AddComponent<CUser>();
        user->Initialize(account);
    }

    void TearDown() override
    {
        // Both are static state that a login sets, so without this reset one test's login would
        // still be visible in the next.
        ServerTime::Reset();
        GlobalDataContainer::hasServerPlayData = false;
    }

    // Sends what `send` sends, answers it with `reply` and runs the client until it is idle.
    void Exchange(const std::function<void()>& send, const std::string& reply)
    {
        // The reply is queued before the request goes out, so the server has its answer ready when
        // the request arrives.
        server.Push({200, reply, {}});
        send();
        // A fatal assertion in a helper only returns from the helper. The calling test goes on
        // with its own checks even when the client did not become idle.
        ASSERT_TRUE(PumpUntilIdle());
    }

    // Gives a JSON null when request i did not arrive, so a lookup by index never reads past the
    // end of the list.
    Json SentBody(std::size_t i = 0) const
    {
        const auto received = server.received();
        return i < received.size() ? Json::parse(received[i].body) : Json();
    }

    // Builds a callback that logs "callback " and whatever describe makes of the acknowledgement.
    // Callers have to name Ack, since it cannot be deduced from a lambda. The describe function is
    // captured by value because the reply arrives long after Record has returned.
    template <class Ack> CApiSender::Callback<Ack> Record(std::function<std::string(const Ack&)> describe)
    {
        return [this, describe](const Ack& ack) { events.push_back("callback " + describe(ack)); };
    }

    lumar::testing::ScopedMemoryPrefs prefs;
    // Not owned by the fixture: it points to the component that SetUp adds to a game object.
    CUser* user = nullptr;
    std::vector<std::string> events;
    std::vector<CApiRequest> failedRequests;
};

// ---- every send method: path, owner, body and the typed acknowledgement

struct SendCase
{
    // Also becomes the suffix of the test's name, so it may hold only letters, digits and
    // underscores.
    const char* name;
    // Takes the fixture as an argument because the cases are built before any fixture object
    // exists; the running test passes itself in.
    std::function<void(CApiSenderTests&)> send;
    const char* path;
    Owner owner;
    const char* body; // the exact compact JSON sent
    const char* reply;
    const char* callback; // what the callback saw
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name in its messages.
// Without it, a failure would show the raw bytes of the struct.
void PrintTo(const SendCase& c, std::ostream* os)
{
    *os << c.name;
}

class CApiSenderSends : public CApiSenderTests, public ::testing::WithParamInterface<SendCase>
{
};

// Runs once per SendCase and follows a call the whole way: the request as the server saw it, then
// the acknowledgement as the callback saw it.
TEST_P(CApiSenderSends, PostToTheirPathWithTheirOwnerAndHandTheTypedAcknowledgementOn)
{
    const SendCase& c = GetParam();
    server.Push({200, c.reply, {}});
    c.send(*this);
    // Has to be checked between sending and pumping, while the request is still waiting for its
    // reply. USER requests show the loading icon and SYSTEM requests do not.
    EXPECT_EQ(manager->IsVisibleLoadingIcon(), c.owner == Owner::USER)
        << "the owner shows in the network wait";
    ASSERT_TRUE(PumpUntilIdle());

    const auto received = server.received();
    ASSERT_EQ(received.size(), 1u);
    // The path constants have no leading slash, whereas the server reports the request target with
    // one.
    EXPECT_EQ(received[0].path, std::string("/") + c.path);
    // Compared as text and not as parsed JSON, so the order of the keys, the number format and the
    // fields left at their defaults all count.
    EXPECT_EQ(received[0].body, c.body);
    // The list must hold exactly this one entry, so an error event or a second callback fails the
    // case too.
    EXPECT_EQ(events, std::vector<std::string>{std::string("callback ") + c.callback});
}

INSTANTIATE_TEST_SUITE_P(
    AllCalls, CApiSenderSends,
    ::testing::Values(
        SendCase{"PingAsUser",
                 [](CApiSenderTests& self)
                 { CApiSender::Ping(self.Record<PingAck>([](auto&) { return "pong"; }), Owner::USER); },
                 "account/ping/", Owner::USER, R"({"dbid":"rhfsrnzu"})", R"({"result":{"errorCode":0}})",
                 "pong"},
        SendCase{"PingAsSystem",
                 [](CApiSenderTests& self)
                 { CApiSender::Ping(self.Record<PingAck>([](auto&) { return "pong"; }), Owner::SYSTEM); },
                 "account/ping/", Owner::SYSTEM, R"({"dbid":"rhfsrnzu"})", R"({"result":{"errorCode":0}})",
                 "pong"},
        SendCase{
            "Login",
            [](CApiSenderTests& self)
            {
                // No account is kept on the device in this case, so the expected body has user_idx
                // 0 and a null dbid, where the other cases carry a dbid string.
                LoginReq req;
                req.platform_type = 3;
                req.platform_id = "p-1";
                req.nickname = "Nemo";
                CApiSender::Login(req, Owner::USER,
                                  self.Record<LoginAck>([](const LoginAck& a) { return a.user.id; }));
            },
            "account/login/", Owner::USER,
            R"({"user_idx":0,"platform_type":3,"platform_id":"p-1","nickname":"Nemo","is_nickname_error":0,"dbid":null})",
            R"({"user":{"idx":5,"id":"db-5"},"token":"t","timestamp":1000,"result":{"errorCode":0}})",
            "db-5"},
        SendCase{"LinkAccount",
                 [](CApiSenderTests& self)
                 {
                     // The nickname is left unset on purpose: the expected body shows that an
                     // empty string is sent as "" and not dropped.
                     LinkAccountReq req;
                     req.platform_type = 4;
                     req.platform_id = "social-9";
                     CApiSender::LinkAccount(
                         req, self.Record<LinkAccountAck>([](const LinkAccountAck& a) { return a.secret; }));
                 },
                 "account/linkaccount/", Owner::SYSTEM,
                 R"({"platform_type":4,"platform_id":"social-9","nickname":"","dbid":"rhfsrnzu"})",
                 R"({"situation":0,"user":{"idx":5},"secret":"s-1","result":{"errorCode":0}})", "s-1"},
        SendCase{"ChangeAccount",
                 [](CApiSenderTests& self)
                 {
                     ChangeAccountReq req;
                     req.secret = "s-1";
                     CApiSender::ChangeAccount(req, self.Record<ChangeAccountAck>(
                                                        [](const ChangeAccountAck& a) { return a.user.id; }));
                 },
                 "account/changeaccount/", Owner::USER,
                 R"({"platform_type":0,"secret":"s-1","dbid":"rhfsrnzu"})",
                 R"({"user":{"idx":6,"id":"db-6"},"token":"t6","result":{"errorCode":0}})", "db-6"},
        SendCase{"GetListMail",
                 [](CApiSenderTests& self)
                 {
                     // Neither mail in the reply names a reward type or an amount, and both get
                     // through the filter on unreadable amounts, which gives the count of 2.
                     CApiSender::GetListMail(GetListMailReq{}, self.Record<GetListMailAck>(
                                                                   [](const GetListMailAck& a) {
                                                                       return std::to_string(a.mails.size());
                                                                   }));
                 },
                 "gameplay/getlistmail/", Owner::SYSTEM, R"({"dbid":"rhfsrnzu"})",
                 R"({"mails":[{"idx":1},{"idx":2}],"result":{"errorCode":0}})", "2"},
        SendCase{"GetRewardMail",
                 [](CApiSenderTests& self)
                 {
                     GetRewardMailReq req;
                     req.idx = 77;
                     req.mailboxType = 2;
                     CApiSender::GetRewardMail(
                         req, self.Record<GetRewardMailAck>([](const GetRewardMailAck& a)
                                                            { return std::to_string(a.cash); }));
                 },
                 "gameplay/getrewardmail/", Owner::USER, R"({"idx":77,"mailboxType":2,"dbid":"rhfsrnzu"})",
                 R"({"idx":77,"cash":40,"result":{"errorCode":0}})", "40"},
        SendCase{
            "VerifyIAP",
            [](CApiSenderTests& self)
            {
                VerifyIAPReq req;
                req.refShopIdx = 3;
                // The price is a float. Widened to double it would be about 4.98999977, so the
                // expected 4.99 in the body shows that it is written in its short float form.
                req.price = 4.99f;
                CApiSender::VerifyIAP(
                    req, self.Record<VerifyIAPAck>([](const VerifyIAPAck& a) { return a.orderId; }));
            },
            "account/verifyiap/", Owner::USER,
            R"({"platformType":0,"reward_type":0,"refShopIdx":3,"receipt":"","orderId":"","productId":"","purchaseToken":"","transactionId":"","payload":"","currencyCode":"","price":4.99,"dbid":"rhfsrnzu"})",
            R"({"orderId":"o-1","currentCash":90,"result":{"errorCode":0}})", "o-1"},
        SendCase{"SavePlaydata",
                 [](CApiSenderTests& self)
                 {
                     SavePlayDataReq req;
                     // The three values are tank_id, playdata and timestamp, in that order, as the
                     // expected body shows.
                     req.playdataList.push_back(UserPlayData{1, "abc", 0});
                     CApiSender::SavePlaydata(req,
                                              self.Record<SavePlayDataAck>([](auto&) { return "saved"; }));
                 },
                 "gameplay/saveplaydata/", Owner::USER,
                 R"({"playdataList":[{"tank_id":1,"playdata":"abc","timestamp":0}],"dbid":"rhfsrnzu"})",
                 R"({"result":{"errorCode":0}})", "saved"},
        SendCase{
            "LoadPlaydata",
            [](CApiSenderTests& self)
            {
                // The lambda reads with at(0), which throws on an empty list, so a reply whose
                // list was not parsed cannot pass unnoticed.
                CApiSender::LoadPlaydata(self.Record<LoadPlayDataAck>(
                    [](const LoadPlayDataAck& a) { return a.playdataList.at(0).playdata; }));
            },
            "gameplay/loadplaydata/", Owner::USER, R"({"dbid":"rhfsrnzu"})",
            R"({"playdataList":[{"tank_id":1,"playdata":"xyz","timestamp":5}],"result":{"errorCode":0}})",
            "xyz"},
        SendCase{
            "VersionCheckAsSystem",
            [](CApiSenderTests& self)
            {
                CApiSender::VersionCheck(
                    Owner::SYSTEM, self.Record<VersionCheckAck>([](const VersionCheckAck& a)
                                                                { return a.versionList.at(0).build_type; }));
            },
            "account/versioncheck/", Owner::SYSTEM, R"({"dbid":"rhfsrnzu"})",
            R"({"versionList":[{"build_type":"GLOBAL","version_code":120}],"serverStatus":0,"result":{"errorCode":0}})",
            "GLOBAL"},
        SendCase{
            "CashPayment",
            [](CApiSenderTests& self)
            {
                // In the body the arguments 4, 30 and "sec" become contents_idx, cash_unsafe and
                // secret. The callback reports 70 because that is currentCash in the reply; it is
                // not worked out from the price of 30.
                CApiSender::CashPayment(
                    CashPaymentReq(CashPaymentContent::PURCHASE_BOOSTER, 4, 30, "sec", 2),
                    self.Record<CashPaymentAck>([](const CashPaymentAck& a)
                                                { return std::to_string(a.currentCash); }));
            },
            "account/cashpayment/", Owner::USER,
            R"({"version":2,"contents_type":2,"contents_idx":4,"level":2,"cash_unsafe":30,"secret":"sec","dbid":"rhfsrnzu"})",
            R"({"contents_type":2,"contents_idx":4,"currentCash":70,"incomeCash":0,"result":{"errorCode":0}})",
            "70"},
        SendCase{"ApplyMasterPermission",
                 [](CApiSenderTests& self)
                 {
                     // The request has no fields of its own, so only the dbid is left in the body.
                     CApiSender::ApplyMasterPermission(
                         ApplyMasterPermissionReq{},
                         self.Record<ApplyMasterPermissionAck>([](const ApplyMasterPermissionAck& a)
                                                               { return std::to_string(a.player_role); }));
                 },
                 "account/cheatmaster/", Owner::USER, R"({"dbid":"rhfsrnzu"})",
                 R"({"player_role":99,"cash":9999,"result":{"errorCode":0}})", "99"}),
    [](const ::testing::TestParamInfo<SendCase>& param) { return param.param.name; });

TEST_F(CApiSenderTests, ThePathTableHoldsThirteenDistinctPathsEachEndingInASlash)
{
    // Lists the constants by hand, so a new path has to be added here to be covered by the checks
    // below.
    const std::vector<std::string> paths{
        CApiSender::uri_ping,           CApiSender::uri_login,         CApiSender::uri_link_account,
        CApiSender::uri_change_account, CApiSender::uri_get_listmail,  CApiSender::uri_get_rewardmail,
        CApiSender::uri_verify_iap,     CApiSender::uri_save_playdata, CApiSender::uri_load_playdata,
        CApiSender::uri_version_check,  CApiSender::uri_cash_payment,  CApiSender::uri_cheat_master,
        CApiSender::uri_client_log};
    // A set drops duplicates, so its size equals the size of the list only when no two calls share
    // a path.
    EXPECT_EQ(std::set<std::string>(paths.begin(), paths.end()).size(), paths.size());
    for (const std::string& path : paths)
        EXPECT_EQ(path.back(), '/') << path;
    // The constant's name and its path spell the words differently, so the exact text is fixed
    // here. The client log path is fixed as well because that call is not among the parameterised
    // cases.
    EXPECT_EQ(CApiSender::uri_cheat_master, "account/cheatmaster/");
    EXPECT_EQ(CApiSender::uri_client_log, "gameplay/clientlog/");
}

// ---- the acknowledgements' work

TEST_F(CApiSenderTests, FirstLoginOnAFreshDeviceSendsNoIdsAndKeepsTheAcknowledgementsBeforeTheCallback)
{
    // The rest of the test means something only on a device without kept ids, hence a fatal check.
    ASSERT_FALSE(CApiSender::ExistDBAccountOnDevice());
    Exchange(
        [&]
        {
            CApiSender::Login(LoginReq{}, Owner::USER,
                              [&](const LoginAck& ack)
                              {
                                  // Everything is in place when the caller hears of the login.
                                  EXPECT_TRUE(ServerTime::HasServerTime());
                                  // Compared with "at least" because the server time may already
                                  // have moved on from the timestamp in the reply.
                                  EXPECT_GE(ServerTime::CurrentTime().Ticks(),
                                            ServerTime::GetTimeFromMilliSeconds(1'700'000'000'000).Ticks());
                                  EXPECT_TRUE(GlobalDataContainer::hasServerPlayData);
                                  EXPECT_TRUE(manager->HasUserToken());
                                  // Read back from the device's store inside the callback, which
                                  // shows that the ids were written before the caller was told.
                                  EXPECT_EQ(CApiSender::GetLocalSavedUserIdx(), 41);
                                  EXPECT_EQ(CApiSender::GetLocalSavedUserDBID(),
                                            std::optional<std::string>("db-41"));
                                  events.push_back("callback " + ack.token);
                              });
        },
        R"({"user":{"idx":41,"id":"db-41"},"token":"tok-41","timestamp":1700000000000,"playdata":[],)"
        R"("hasPlaydataOnServer":1,"result":{"errorCode":0}})");

    // 0 and null are how a login says that the device knows no account.
    EXPECT_EQ(SentBody()["user_idx"], 0);
    EXPECT_TRUE(SentBody()["dbid"].is_null());
    EXPECT_EQ(events, std::vector<std::string>{"callback tok-41"});

    // The next request carries the new token; the next login the kept ids.
    Exchange(
        [&] { CApiSender::Login(LoginReq{}, Owner::SYSTEM, {}); },
        R"({"user":{"idx":41,"id":"db-41"},"token":"tok-42","hasPlaydataOnServer":0,"result":{"errorCode":0}})");
    // The header was built before the second reply arrived, so it carries tok-41 from the first
    // login and not tok-42.
    EXPECT_EQ(HeaderOf(server.received()[1], "qx_token"), "tok-41");
    EXPECT_EQ(SentBody(1)["user_idx"], 41);
    EXPECT_EQ(SentBody(1)["dbid"], "db-41");
    // The second reply has hasPlaydataOnServer 0, so the flag set by the first login must be
    // cleared again: a login writes it both ways.
    EXPECT_FALSE(GlobalDataContainer::hasServerPlayData);
}

TEST_F(CApiSenderTests, ARejectedLoginKeepsTheDevicesIdsAndNeverReachesTheCallback)
{
    // Written straight to the store under the keys that the sender reads, which sets up a device
    // that has logged in before.
    PlayerPrefs::SetInt("key_user_idx", 3);
    PlayerPrefs::SetString("key_dbid", "db-3");
    // The rejected reply still holds a complete user and token. Only the error code says no, so
    // any id or token taken from it would show up in the checks below.
    Exchange(
        [&] {
            CApiSender::Login(LoginReq{}, Owner::USER,
                              [&](const LoginAck&) { events.push_back("callback"); });
        },
        R"({"user":{"idx":9,"id":"db-9"},"token":"t","result":{"errorCode":9009}})");
    EXPECT_EQ(events, std::vector<std::string>{"error 9009"});
    EXPECT_EQ(CApiSender::GetLocalSavedUserIdx(), 3);
    EXPECT_EQ(CApiSender::GetLocalSavedUserDBID(), std::optional<std::string>("db-3"));
    EXPECT_FALSE(ServerTime::HasServerTime());
    EXPECT_FALSE(manager->HasUserToken());
}

// A link reply may report that the platform account already belongs to another user. In that case
// the device must stay on its present ids, even though the reply also carries a user object.
TEST_F(CApiSenderTests, ALinkKeepsTheReturnedIdsOnlyWhenItNamesNoOtherAccount)
{
    struct Case
    {
        const char* name;
        const char* reply;
        int idx;
        const char* id;
    };
    // The device starts each case with idx 3. With other_user filled in, the user 8 in the reply
    // is ignored and 3 stays. With other_user null or left out, 8 and db-8 are kept, so a null
    // counts the same as an absent field.
    const Case cases[] = {
        {"other account",
         R"({"situation":1,"user":{"idx":8,"id":"db-8"},"other_user":{"idx":9,"id":"db-9"},)"
         R"("secret":"s","result":{"errorCode":0}})",
         3, "db-3"},
        {"other account null",
         R"({"situation":0,"user":{"idx":8,"id":"db-8"},"other_user":null,"result":{"errorCode":0}})", 8,
         "db-8"},
        {"no other account", R"({"situation":0,"user":{"idx":8,"id":"db-8"},"result":{"errorCode":0}})", 8,
         "db-8"},
    };
    for (const Case& c : cases)
    {
        // Set again in every round, because a case that keeps the returned ids would otherwise
        // leave 8 behind for the next one.
        PlayerPrefs::SetInt("key_user_idx", 3);
        PlayerPrefs::SetString("key_dbid", "db-3");
        // No case expects -1, so a callback that never ran is caught as well.
        int seenIdx = -1;
        Exchange(
            [&]
            {
                CApiSender::LinkAccount(LinkAccountReq{}, [&](const LinkAccountAck&)
                                        { seenIdx = CApiSender::GetLocalSavedUserIdx(); });
            },
            c.reply);
        EXPECT_EQ(seenIdx, c.idx) << c.name << ": the ids are kept before the callback";
        EXPECT_EQ(CApiSender::GetLocalSavedUserIdx(), c.idx) << c.name;
        EXPECT_EQ(CApiSender::GetLocalSavedUserDBID(), std::optional<std::string>(c.id)) << c.name;
    }
}

TEST_F(CApiSenderTests, AChangeOfAccountTakesItsTokenAndKeepsItsIds)
{
    // Only the idx is set beforehand, so the dbid checked at the end can only have come from the
    // reply.
    PlayerPrefs::SetInt("key_user_idx", 3);
    Exchange(
        [&]
        {
            CApiSender::ChangeAccount(ChangeAccountReq{},
                                      [&](const ChangeAccountAck&)
                                      {
                                          EXPECT_EQ(CApiSender::GetLocalSavedUserIdx(), 12);
                                          events.push_back("callback");
                                      });
        },
        R"({"user":{"idx":12,"id":"db-12"},"token":"tok-12","result":{"errorCode":0}})");
    EXPECT_EQ(events, std::vector<std::string>{"callback"});
    EXPECT_EQ(CApiSender::GetLocalSavedUserDBID(), std::optional<std::string>("db-12"));
    // The new token shows only on a later request, so a ping is sent just to look at its header.
    Exchange([] { CApiSender::Ping({}, Owner::SYSTEM); }, Envelope(0));
    EXPECT_EQ(HeaderOf(server.received()[1], "qx_token"), "tok-12");
}

// Mail 1 has a readable amount and stays, and mail 2 has "abc" and is dropped. Mail 3 has an empty
// string with a plain quantity of 5 and stays. Mail 4 has the same "abc" as mail 2 but another
// reward type, so its text is not held against it.
TEST_F(CApiSenderTests, TheMailListDropsVitalityMailsWithAnUnreadableAmountBeforeTheCallback)
{
    std::vector<int64_t> kept;
    Exchange(
        [&]
        {
            CApiSender::GetListMail(GetListMailReq{},
                                    [&](const GetListMailAck& ack)
                                    {
                                        // The ids are collected inside the callback, which shows
                                        // that the list was already filtered when it was handed
                                        // over.
                                        for (const UserMailBox& mail : ack.mails)
                                            kept.push_back(mail.idx);
                                    });
        },
        R"({"mails":[{"idx":1,"reward_type":6,"quantity_string":"1.234AB"},)"
        R"({"idx":2,"reward_type":6,"quantity_string":"abc"},)"
        R"({"idx":3,"reward_type":6,"quantity_string":"","quantity":5},)"
        R"({"idx":4,"reward_type":2,"quantity_string":"abc"}],"result":{"errorCode":0}})");
    EXPECT_EQ(kept, (std::vector<int64_t>{1, 3, 4}));
}

TEST_F(CApiSenderTests, ACashPaymentSetsTheServersBalanceThenRefreshesTheShopReportsItAndCallsBack)
{
    // Reads the balance at the moment the hook runs, so "pearls 250" proves that the new balance
    // was set before the shop was told.
    followUps.onPearlChanged = [&] { events.push_back("pearls " + std::to_string(user->account().cash())); };
    followUps.sendCashPayment = [&](const CashPaymentAck& ack)
    { events.push_back("attribution " + std::to_string(ack.incomeCash)); };
    // Has to exist before the exchange, since the log line is written while the acknowledgement is
    // being handled.
    lumar::testing::LogCapture log;
    Exchange(
        [&]
        {
            // The price is 0 and the balance starts at 10. The reply gives 250 as the new balance
            // and 240 as the income, and each must reach its own consumer.
            CApiSender::CashPayment(CashPaymentReq(CashPaymentContent::TAKE_ACHIEVEMENT_REWARD, 7, 0, "s", 1),
                                    [&](const CashPaymentAck& ack)
                                    { events.push_back("callback " + std::to_string(ack.currentCash)); });
        },
        R"({"contents_type":102,"contents_idx":7,"currentCash":250,"incomeCash":240,"result":{"errorCode":0}})");

    // The balance rises to the server's figure; nothing is subtracted locally.
    EXPECT_EQ(user->account().cash(), 250);
    EXPECT_EQ(events, (std::vector<std::string>{"pearls 250", "attribution 240", "callback 250"}));
    EXPECT_TRUE(log.Contains("#[CashPayment] type : 102,  idx : 7,  cash : 250,  income : 240"));
}

TEST_F(CApiSenderTests, ACashPaymentWithoutCallbackOrHooksStillSetsTheBalance)
{
    // The reply leaves out the content type, index and income, so this also shows that absent
    // fields do not make the acknowledgement unreadable.
    Exchange([]
             { CApiSender::CashPayment(CashPaymentReq(CashPaymentContent::PURCHASE_BOOSTER, 1, 5, "s", 0)); },
             R"({"currentCash":5,"result":{"errorCode":0}})");
    EXPECT_EQ(user->account().cash(), 5);
}

// The request id lets two sendings of one payment be recognised as the same payment. It must
// therefore stay the same when a failed request is sent again and differ for a new payment, even
// one with identical contents.
TEST_F(CApiSenderTests, ACashPaymentCarriesAFreshRequestIdThatAResendKeeps)
{
    server.Push({503, "", {}});
    CApiSender::CashPayment(CashPaymentReq(CashPaymentContent::PURCHASE_BOOSTER, 1, 5, "s", 0),
                            [&](const CashPaymentAck&) { events.push_back("callback"); });
    ASSERT_TRUE(PumpUntilIdle());
    // Fatal because the failed request is taken from this list below.
    ASSERT_EQ(failedRequests.size(), 1u);

    // The reply was lost; the same request goes again.
    manager->RestoreConnectionState();
    server.Push({200, R"({"currentCash":5,"result":{"errorCode":0}})", {}});
    // Sends the stored copy and does not call CashPayment again, which would make a new id. The
    // copy still carries the original callback, and that is where the one "callback" event comes
    // from.
    manager->send(failedRequests[0]);
    ASSERT_TRUE(PumpUntilIdle());

    // Another payment is another id.
    server.Push({200, R"({"currentCash":0,"result":{"errorCode":0}})", {}});
    CApiSender::CashPayment(CashPaymentReq(CashPaymentContent::PURCHASE_BOOSTER, 1, 5, "s", 0));
    ASSERT_TRUE(PumpUntilIdle());

    const auto received = server.received();
    ASSERT_EQ(received.size(), 3u);
    const std::string first = HeaderOf(received[0], "qx_request_id");
    // The id is 32 lowercase hex digits, which amounts to 128 bits.
    EXPECT_EQ(first.size(), 32u);
    EXPECT_EQ(first.find_first_not_of("0123456789abcdef"), std::string::npos);
    EXPECT_EQ(HeaderOf(received[1], "qx_request_id"), first);
    EXPECT_NE(HeaderOf(received[2], "qx_request_id"), first);
    EXPECT_EQ(HeaderOf(received[2], "qx_request_id").size(), 32u);
    // The first attempt gives the error and the resend gives the callback. The last payment was
    // made without a callback and adds nothing.
    EXPECT_EQ(events, (std::vector<std::string>{"error 9010", "callback"}));
}

TEST_F(CApiSenderTests, OnlyRequestsWithAnIdSendTheRequestIdHeader)
{
    Exchange([] { CApiSender::Ping({}, Owner::SYSTEM); }, Envelope(0));
    // Counts the header in the map, because HeaderOf would give an empty string for a header that
    // was sent empty as well.
    EXPECT_EQ(server.received()[0].headers.count("qx_request_id"), 0u);
}

TEST_F(CApiSenderTests, ARequestIdThatCouldBreakTheHeaderIsNotSent)
{
    CApiRequest request("account/cashpayment/", Owner::SYSTEM);
    // A line break ends a header, so the text after it would reach the server as a qx_token header
    // of its own.
    request.request_id = "abc\r\nqx_token: forged";
    manager->send(request);
    ASSERT_TRUE(PumpUntilIdle());
    // No reply was queued and nothing arrived, so the request was stopped in the client. It is
    // still reported through the normal error callback, with the same 9010 as a network error.
    EXPECT_TRUE(server.received().empty());
    EXPECT_EQ(events, std::vector<std::string>{"error 9010"});
}

// Three calls accept a proof. The test sends each of them with one and adds two calls without,
// then looks for the proof's text in each body and in the log captured over the whole run.
TEST_F(CApiSenderTests, TheIdentityProofTravelsOnlyInItsHeaderAndNeverInABodyOrALogLine)
{
    const std::string proof = "0123456789abcdef0123456789abcdef";
    struct Case
    {
        const char* what;
        std::function<void()> send;
        bool carriesProof;
    };
    // The lambdas take proof by reference, which works because it is declared before them and
    // outlives the loop.
    const Case cases[] = {
        {"login", [&] { CApiSender::Login(LoginReq{}, Owner::SYSTEM, {}, proof); }, true},
        {"link", [&] { CApiSender::LinkAccount(LinkAccountReq{}, {}, proof); }, true},
        {"change", [&] { CApiSender::ChangeAccount(ChangeAccountReq{}, {}, proof); }, true},
        {"login without one", [&] { CApiSender::Login(LoginReq{}, Owner::SYSTEM, {}); }, false},
        {"ping", [&] { CApiSender::Ping({}, Owner::SYSTEM); }, false},
    };
    lumar::testing::LogCapture log;
    for (std::size_t i = 0; i < std::size(cases); ++i)
    {
        SCOPED_TRACE(cases[i].what);
        // One reply serves all five calls: it has the user and token that the account calls read,
        // and a ping needs only the result.
        Exchange(cases[i].send, R"({"user":{"idx":5,"id":"db-5"},"token":"t","result":{"errorCode":0}})");
        const auto received = server.received();
        // The server's list keeps growing over the loop, so after round i it holds i + 1 requests
        // and the newest one is at index i.
        ASSERT_EQ(received.size(), i + 1);
        EXPECT_EQ(HeaderOf(received[i], "qx_id_proof"), cases[i].carriesProof ? proof : "");
        EXPECT_EQ(received[i].body.find(proof), std::string::npos);
    }
    for (const auto& entry : log.entries())
        EXPECT_EQ(entry.text.find(proof), std::string::npos) << entry.text;
}

TEST_F(CApiSenderTests, AnIdentityProofThatCouldBreakTheHeaderIsNotSent)
{
    // The three proofs are refused for different reasons: a line break, a space, and a length of
    // 257 characters that are each acceptable on their own.
    for (const std::string& proof :
         {std::string("abc\r\nqx_token: forged"), std::string("with space"), std::string(257, 'a')})
    {
        // Both resets keep the rounds apart. Old events would spoil the comparison below, and a
        // client left offline would answer with another error code than the one tested.
        events.clear();
        manager->RestoreConnectionState();
        CApiRequest request("account/login/", Owner::SYSTEM);
        request.id_proof = proof;
        manager->send(request);
        ASSERT_TRUE(PumpUntilIdle());
        EXPECT_TRUE(server.received().empty());
        EXPECT_EQ(events, std::vector<std::string>{"error 9010"});
    }
}

// The reply says success, but currentCash holds a text where a number belongs. Such a reply counts
// as a failure with its own code 9011, apart from the 9010 of a request that did not get through,
// and the balance stays at 10.
TEST_F(CApiSenderTests, AnAcknowledgementThatDoesNotReadAsItsTypeFailsWithoutApplyingAnything)
{
    followUps.onPearlChanged = [&] { events.push_back("pearls"); };
    Exchange(
        [&]
        {
            CApiSender::CashPayment(CashPaymentReq(CashPaymentContent::PURCHASE_BOOSTER, 1, 5, "s", 0),
                                    [&](const CashPaymentAck&) { events.push_back("callback"); });
        },
        R"({"currentCash":"lots","result":{"errorCode":0}})");
    EXPECT_EQ(events, std::vector<std::string>{"error 9011"});
    EXPECT_EQ(user->account().cash(), 10);
}

// Each hook records what it can see, so the events prove more than their order: the first sees the
// new balance of 5000, and the second already finds the role that makes the account a tester.
TEST_F(CApiSenderTests, MasterPermissionSetsRoleAndBalanceThenRunsItsHooksInOrder)
{
    followUps.onPearlChanged = [&] { events.push_back("pearls " + std::to_string(user->account().cash())); };
    followUps.makeCheatUser = [&]
    { events.push_back(std::string("cheat ") + (user->account().IsTester() ? "tester" : "player")); };
    followUps.showNextFishNotice = [&] { events.push_back("notice"); };
    Exchange(
        [&]
        {
            CApiSender::ApplyMasterPermission(ApplyMasterPermissionReq{}, [&](const ApplyMasterPermissionAck&)
                                              { events.push_back("callback"); });
        },
        R"({"player_role":99,"cash":5000,"result":{"errorCode":0}})");
    EXPECT_EQ(user->account().player_role, 99);
    EXPECT_EQ(events, (std::vector<std::string>{"pearls 5000", "cheat tester", "notice", "callback"}));
}

TEST_F(CApiSenderTests, AClientLogAlwaysCarriesTheDeviceFields)
{
    // The caller fills in device fields with made-up values. The sender must replace them with the
    // real ones, while the level and the message stay as given.
    ClientLogReq req(ServerLogLevel::ERROR, "boom");
    req.platform_type = 2;
    req.version_name = "forged";
    req.device_name = "forged";
    Exchange([&] { CApiSender::SendClientLog(req); }, Envelope(0));

    // Asks the system itself, so the expected device and system names fit whatever machine runs
    // the test.
    utsname names{};
    ASSERT_EQ(uname(&names), 0);
    const Json body = SentBody();
    EXPECT_EQ(server.received()[0].path, "/gameplay/clientlog/");
    EXPECT_FALSE(manager->IsVisibleLoadingIcon());
    EXPECT_EQ(body["platform_type"], PlatformUtil::GetCurrentDevicePlatformType());
    EXPECT_EQ(body["version_name"], ClientVersion::GetVersionName());
    EXPECT_EQ(body["version_code"], ClientVersion::GetVersionCode());
    EXPECT_EQ(body["device_name"], names.machine);
    EXPECT_EQ(body["os_name"], std::string(names.sysname) + " " + names.release);
    EXPECT_EQ(body["log_level"], 3);
    EXPECT_EQ(body["message"], "boom");
}

TEST_F(CApiSenderTests, PingBringsACheckingConnectionBackOnline)
{
    // Starts from the checking state, so the ONLINE state below is a real change made by the
    // answered ping.
    manager->EnableConnectionChecking();
    Exchange([&] { CApiSender::Ping([&](const PingAck&) { events.push_back("callback"); }, Owner::USER); },
             Envelope(0));
    EXPECT_EQ(manager->ConnectionState(), State::ONLINE);
    EXPECT_EQ(events, std::vector<std::string>{"callback"});
}

TEST_F(CApiSenderTests, WhileOfflineASendIsRefusedAtOnceAndNoWorkIsDone)
{
    // Brings the client offline first: with checking enabled, a ping that is answered with 503 is
    // enough.
    manager->EnableConnectionChecking();
    server.Push({503, "", {}});
    CApiSender::Ping({}, Owner::SYSTEM);
    ASSERT_TRUE(PumpUntilIdle());
    ASSERT_TRUE(manager->IsOffline());
    // Drops the error of the failed ping, so the list below holds only what the payment caused.
    events.clear();

    CApiSender::CashPayment(CashPaymentReq(CashPaymentContent::PURCHASE_BOOSTER, 1, 5, "s", 0),
                            [&](const CashPaymentAck&) { events.push_back("callback"); });
    // Checked without pumping in between, which shows that the refusal is reported from within the
    // send call itself.
    EXPECT_EQ(events, std::vector<std::string>{"error 9018"});
    // The one request is the ping, so the payment never left the client.
    EXPECT_EQ(server.received().size(), 1u);
}

// ---- the kept ids and the account built from them

TEST_F(CApiSenderTests, TheKeptIdsReadAsAbsentOnAFreshDeviceAndAreDeletedTogether)
{
    // An absent idx reads as 0, while an absent dbid is an empty optional and not an empty string.
    EXPECT_EQ(CApiSender::GetLocalSavedUserIdx(), 0);
    EXPECT_EQ(CApiSender::GetLocalSavedUserDBID(), std::nullopt);
    EXPECT_FALSE(CApiSender::ExistDBAccountOnDevice());

    PlayerPrefs::SetInt("key_user_idx", 17);
    PlayerPrefs::SetString("key_dbid", "db-17");
    EXPECT_TRUE(CApiSender::ExistDBAccountOnDevice());
    // An account can be filled from the kept ids alone, without any reply from the server.
    Protocol::Account offline;
    offline.SetLocalSavedData();
    EXPECT_EQ(offline.idx, 17);
    EXPECT_EQ(offline.id, "db-17");

    // Removes the dbid as well as the idx, although its name mentions only the idx. The two belong
    // together, as one left alone would describe half an account.
    CApiSender::DeleteUserIdx();
    EXPECT_FALSE(PlayerPrefs::HasKey("key_user_idx"));
    EXPECT_FALSE(PlayerPrefs::HasKey("key_dbid"));
    // A new object is used because the earlier one still holds 17 and db-17, which would hide
    // whether the store is really empty.
    Protocol::Account fresh;
    fresh.SetLocalSavedData();
    EXPECT_EQ(fresh.idx, 0);
    EXPECT_EQ(fresh.id, "");
}

TEST_F(CApiSenderTests, TheUserContainerTakesTheLoginsAccount)
{
    // The container is a singleton that outlives the test, so its account is emptied here and
    // again at the end.
    UserContainer::Instance().account = Protocol::Account{};
    Exchange(
        []
        {
            // The sender does not fill the container by itself in this test; the callback hands
            // the acknowledgement over.
            CApiSender::Login(LoginReq{}, Owner::SYSTEM,
                              [](const LoginAck& ack) { UserContainer::Instance().UpdateUser(ack); });
        },
        R"({"user":{"idx":2,"id":"db-2","cash":33,"player_role":1},"token":"t","result":{"errorCode":0}})");
    const Protocol::Account& account = UserContainer::Instance().account;
    EXPECT_EQ(account.idx, 2);
    EXPECT_EQ(account.cash(), 33);
    // The reply's role 1 already counts as a tester, just as role 99 does in the master permission
    // test.
    EXPECT_TRUE(account.IsTester());
    UserContainer::Instance().account = Protocol::Account{};
}

// ---- the play-data upload

class ServerPlaydataUtilTests : public CApiSenderTests
{
protected:
    // Loaded by the member initialiser, so the tables are there before SetUp runs and stay until
    // the fixture is destroyed.
    std::unique_ptr<CTableManager> tables = UserDataTest::LoadTables();
};

TEST_F(ServerPlaydataUtilTests, SavesAtOnceThenUploadsEveryMapWithTimestampZeroAndCallsBackOnTheAnswer)
{
    user->CreateUser(MAP_CODE::main);
    // A value that can be recognised later: it is changed only in memory here and has to come back
    // out of the uploaded data.
    user->userData().stone.level = 55;
    // Creating the user may already have written data, so the test counts from here and expects
    // exactly one more write.
    const int writesBefore = user->writeCount();

    Exchange([&] { ServerPlaydataUtil::SendSaveDataReq([&] { events.push_back("callback"); }); },
             Envelope(0));

    EXPECT_EQ(user->writeCount(), writesBefore + 1);
    const auto received = server.received();
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0].path, "/gameplay/saveplaydata/");
    const Json body = SentBody();
    // Taken after the upload, straight from the query manager, so the body is compared with the
    // saved data and not with a fixed text.
    const auto expected = CUserDataQueryManager::GetCompressedUserData();
    // These sizes are fatal checks because the loop and the unpacking below index both lists.
    ASSERT_EQ(body["playdataList"].size(), 2u);
    ASSERT_EQ(expected.size(), 2u);
    for (std::size_t i = 0; i < 2; ++i)
    {
        EXPECT_EQ(body["playdataList"][i]["tank_id"], expected[i].first);
        EXPECT_EQ(body["playdataList"][i]["playdata"], expected[i].second);
        EXPECT_EQ(body["playdataList"][i]["timestamp"], 0);
    }
    // The uploaded main map is the one just saved.
    UserPlayData main{expected[0].first, expected[0].second, 0};
    EXPECT_EQ(main.GetUserData().stone.level, 55);
    EXPECT_EQ(events, std::vector<std::string>{"callback"});
}

// The HTTP status is 200 and only the error code in the body reports the failure. The caller's
// callback stays silent, so code that waits for the upload has to listen to the error callbacks as
// well.
TEST_F(ServerPlaydataUtilTests, AFailedUploadReachesOnlyTheErrorCallbacks)
{
    user->CreateUser(MAP_CODE::main);
    Exchange([&] { ServerPlaydataUtil::SendSaveDataReq([&] { events.push_back("callback"); }); },
             R"({"result":{"errorCode":9001}})");
    EXPECT_EQ(events, std::vector<std::string>{"error 9001"});
}

} // namespace
} // namespace ExpansionMap::testing
