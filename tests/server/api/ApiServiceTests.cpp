/*
 * Checks the call service from its entry point, on both storage engines, for the status and error
 * code each call answers. Paths() holds one readable request per path, and the broad tests loop
 * over it, spoiling one thing at a time: the key, the size, the token, a member or a value.
 * Refusals made before the body is read answer a bare error object, while later ones answer status
 * 200 with the error under "result". Tests that need another configuration replace the fixture's
 * service, which then works on the same database.
 */
#include <fstream>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "tests/server/api/ApiTestSupport.h"

namespace lumar::server::test
{
namespace
{
const Json kDbid = "rhfsrnzu";

// A well-formed request of every path.
struct PathCase
{
    std::string path;
    // True when a missing or unknown token must answer 401. Where it is false, the body below has
    // to succeed with code 0, not merely be readable, because the token test expects that.
    bool needsToken;
    // The JSON type of each member matters as well as its value, since the unreadable-body test
    // picks its wrong value from it.
    Json body;
};

// The order is part of the contract: it is compared with ApiService::Paths(), and the logging test
// picks entries 3, 6 and 10 by position. A path inserted earlier in the list shifts those
// positions.
std::vector<PathCase> Paths()
{
    return {
        {"/account/ping/", false, {{"dbid", kDbid}}},
        {"/account/login/",
         false,
         {{"user_idx", 0},
          {"platform_type", 3},
          {"platform_id", ""},
          {"nickname", ""},
          {"is_nickname_error", 0},
          {"dbid", nullptr}}},
        {"/account/linkaccount/",
         true,
         {{"platform_type", 4}, {"platform_id", "social-x"}, {"nickname", ""}, {"dbid", kDbid}}},
        {"/account/changeaccount/", true, {{"platform_type", 0}, {"secret", "no-such"}, {"dbid", kDbid}}},
        {"/gameplay/getlistmail/", true, {{"dbid", kDbid}}},
        {"/gameplay/getrewardmail/", true, {{"idx", 1}, {"mailboxType", 0}, {"dbid", kDbid}}},
        {"/account/verifyiap/",
         true,
         {{"platformType", 1},
          {"reward_type", 2},
          {"refShopIdx", 402},
          {"receipt", "r"},
          {"orderId", "o"},
          {"productId", "p"},
          {"purchaseToken", "t"},
          {"transactionId", "x"},
          {"payload", "y"},
          {"currencyCode", "KRW"},
          {"price", 1200.0},
          {"dbid", kDbid}}},
        {"/gameplay/saveplaydata/", true, {{"playdataList", Json::array()}, {"dbid", kDbid}}},
        {"/gameplay/loadplaydata/", true, {{"dbid", kDbid}}},
        {"/account/versioncheck/", false, {{"dbid", kDbid}}},
        {"/account/cashpayment/",
         true,
         {{"version", 2},
          {"contents_type", 2},
          {"contents_idx", 1},
          {"level", 0},
          {"cash_unsafe", 50},
          {"secret", "s"},
          {"dbid", kDbid}}},
        {"/account/cheatmaster/", true, {{"dbid", kDbid}}},
        {"/gameplay/clientlog/",
         true,
         {{"platform_type", 0},
          {"version_name", "1.0.17"},
          {"version_code", 120},
          {"device_name", "pc"},
          {"os_name", "Linux"},
          {"log_level", 3},
          {"message", "boom"},
          {"dbid", kDbid}}},
        // The log service's forms are multipart, never JSON: every JSON body is refused.
        {"/log/game_server_100/cs_zent_user_master.php", true, Json::object()},
        {"/log/game_server_100/cs_zent_login_log.php", true, Json::object()},
        {"/log/game_server_100/cs_zent_pay_log.php", true, Json::object()},
    };
}

// Stands for the whole body when a call is refused for its key or size, and for the "result"
// member when the body itself is at fault.
const Json kBareInvalidParam = {{"errorCode", 9008}, {"errorMsg", "InvalidParam"}};
// A missing token, an unknown one and one past its lifetime all answer this same object.
const Json kBareTokenExpired = {{"errorCode", 9002}, {"errorMsg", "TokenExpired"}};

class ApiServiceTest : public ApiTest
{
};

// Comparing the vectors whole pins count and order too. A path the service gains without an entry
// in Paths() fails here, which keeps the looping tests complete.
TEST_P(ApiServiceTest, ThePathsServedAreTheProtocolsAndTheLogServicesForms)
{
    std::vector<std::string> expected;
    for (const PathCase& c : Paths())
        expected.push_back(c.path);
    EXPECT_EQ(ApiService::Paths(), expected);
}

// Wrong key and bad token both answer 401, so only the bodies tell them apart. The multipart forms
// are in the loop too: their JSON body would be refused, yet a bad token still answers
// TokenExpired, so the token is judged before the body.
TEST_P(ApiServiceTest, EveryPathRefusesAWrongKeyAnOversizeBodyAndAMissingOrUnknownToken)
{
    const Player player = Login("device-1");
    for (const PathCase& c : Paths())
    {
        SCOPED_TRACE(c.path);
        const std::string body = c.body.dump();
        // The third key drops the first character of the real one and appends an X, giving the
        // same 32 characters in length. A check of the length alone would let it pass.
        for (const std::string& key :
             {std::string(), std::string("wrong"), std::string(kApiKey).substr(1) + "X"})
        {
            const Reply reply = Call(c.path, body, player.token, "", key);
            EXPECT_EQ(reply.status, 401);
            EXPECT_EQ(reply.body, kBareInvalidParam);
        }
        // One byte over the 65536 that Config() allows. Key and token are right, and spaces are
        // not JSON, so 413 instead of 200 with 9008 shows that the size is judged before any
        // parsing.
        const Reply big = Call(c.path, std::string(64 * 1024 + 1, ' '), player.token);
        EXPECT_EQ(big.status, 413);
        EXPECT_EQ(big.body, kBareInvalidParam);

        for (const std::string& token : {std::string(), std::string("0123456789abcdef")})
        {
            const Reply reply = Call(c.path, body, token);
            if (c.needsToken)
            {
                EXPECT_EQ(reply.status, 401);
                EXPECT_EQ(reply.body, kBareTokenExpired);
            }
            else
            {
                // Paths that need no token ignore a bad one instead of refusing it.
                EXPECT_EQ(reply.status, 200);
                EXPECT_EQ(Code(reply), 0) << reply.body.dump();
            }
        }
    }
}

TEST_P(ApiServiceTest, EveryPathAnswersInvalidParamInTheEnvelopeForABodyItCannotRead)
{
    const Player player = Login("device-1");
    for (const PathCase& c : Paths())
    {
        SCOPED_TRACE(c.path);
        // Each member missing in turn, then text that is not JSON and JSON that is not an object.
        std::vector<std::string> bodies{"not json", "[1,2]", "\"text\"", "{\"dbid\":", ""};
        // For ping this adds {} and {"dbid":17} to the five fixed texts, seven bodies in all. The
        // multipart forms have no members, so they get the five texts only. Login's null dbid must
        // be present: leaving it out is refused like any other missing member.
        for (const auto& [member, value] : c.body.items())
        {
            Json without = c.body;
            without.erase(member);
            bodies.push_back(without.dump());
            Json wrong = c.body;
            // Strings and null become a number, while numbers and arrays become a string, so the
            // replacement has a wrong type in each case.
            wrong[member] = value.is_string() || value.is_null() ? Json(17) : Json("text");
            bodies.push_back(wrong.dump());
        }
        for (const std::string& body : bodies)
        {
            const Reply reply = Call(c.path, body, player.token);
            EXPECT_EQ(reply.status, 200) << body;
            // Must be an ASSERT: the reply is const, and reading a missing key through the const
            // operator[] of nlohmann's JSON is undefined.
            ASSERT_TRUE(reply.body.contains("result")) << body;
            EXPECT_EQ(reply.body["result"], kBareInvalidParam) << body;
        }
    }
}

TEST_P(ApiServiceTest, ValuesOutOfTheirTypesRangeAreInvalidParam)
{
    const Player player = Login("device-1");
    // Each value has a plausible JSON type but does not fit its field. Cut to one byte, 256 would
    // read as 0 and 300 as 44; 2147483648 is one past the largest 32-bit signed integer; 1.5 would
    // lose its fraction; 1e300 is a finite double but too large for a float.
    const struct
    {
        const char* path;
        const char* member;
        Json value;
    } cases[] = {
        {"/account/login/", "platform_type", 256},        {"/account/login/", "user_idx", 2147483648LL},
        {"/account/cashpayment/", "contents_type", -1},   {"/account/cashpayment/", "cash_unsafe", 1.5},
        {"/gameplay/getrewardmail/", "mailboxType", 300}, {"/gameplay/clientlog/", "log_level", 5},
        {"/gameplay/clientlog/", "log_level", -1},        {"/account/verifyiap/", "price", 1e300},
    };
    for (const auto& c : cases)
    {
        // Starting from the good body leaves one member to blame for the refusal. If no path
        // matched, the body would stay null and become an object with a single member, and the 404
        // would then fail the status check.
        Json body;
        for (const PathCase& p : Paths())
            if (p.path == c.path)
                body = p.body;
        body[c.member] = c.value;
        const Reply reply = Send(c.path, body, player.token);
        EXPECT_EQ(reply.status, 200);
        EXPECT_EQ(Code(reply), 9008) << c.path << " " << c.member << " " << c.value.dump();
    }
}

TEST_P(ApiServiceTest, AnUnknownPathIsNotFoundWithABareNotExists)
{
    // Paths match by exact text: the closing slash counts and ".." is not resolved. The key is
    // right and no token is sent, so 404 instead of 401 shows that the path is looked up before
    // the token.
    for (const char* path : {"/account/ping", "/account/pong/", "/", "", "/account/login/../ping/"})
    {
        const Reply reply = Call(path, "{}");
        EXPECT_EQ(reply.status, 404) << path;
        EXPECT_EQ(reply.body, (Json{{"errorCode", 9014}, {"errorMsg", "NotExists"}})) << path;
    }
}

TEST_P(ApiServiceTest, ATokenPastItsLifetimeIsRefusedAndAFreshLoginWorks)
{
    const Player player = Login("device-1");
    const Json body{{"dbid", kDbid}};
    EXPECT_EQ(Send("/gameplay/loadplaydata/", body, player.token).status, 200);
    // Moves the clock 86,400,001 ms on, one past a day. The service reads this same variable
    // through its configured clock, so it need not be rebuilt.
    now += 24LL * 60 * 60 * 1000 + 1;
    const Reply expired = Send("/gameplay/loadplaydata/", body, player.token);
    EXPECT_EQ(expired.status, 401);
    EXPECT_EQ(expired.body, kBareTokenExpired);
    const Player again = Login("device-1");
    // The same device must come back to its old account with a new token, not to a new account.
    EXPECT_EQ(again.idx, player.idx);
    EXPECT_EQ(Send("/gameplay/loadplaydata/", body, again.token).status, 200);
}

TEST_P(ApiServiceTest, NoConfiguredKeyRefusesEveryCall)
{
    ApiConfig config = Config();
    config.apiKey.clear();
    std::string error;
    service = MakeService(config, &error);
    ASSERT_NE(service, nullptr) << error;
    // The first key equals the cleared one in the configuration, so a plain comparison would
    // accept it. An unset key has to refuse even that.
    for (const std::string& key : {std::string(), std::string(kApiKey)})
    {
        const Reply reply = Call("/account/ping/", "{\"dbid\":\"rhfsrnzu\"}", "", "", key);
        EXPECT_EQ(reply.status, 401);
        EXPECT_EQ(reply.body, kBareInvalidParam);
    }
}

TEST_P(ApiServiceTest, RefusedCallsLogOneLineEachWithoutTokenKeyReceiptOrSecret)
{
    const Player player = Login("device-1");
    std::mutex mutex;
    std::vector<std::string> lines;
    // The listener holds references to the locals above, so it must be removed before they go. An
    // ASSERT between here and the removal would return early and leave it registered. The login
    // comes first so that its lines are not counted.
    const int listener = Log::AddListener(
        [&](LogLevel, std::string_view text)
        {
            std::lock_guard lock(mutex);
            lines.emplace_back(text);
        });
    const std::string receipt = "RECEIPT-TEXT-42";
    const std::string secret = "SECRET-TEXT-42";
    const std::string purchaseToken = "PURCHASE-TOKEN-42";
    // Position 6 is verifyiap; 10 and 3 below are cashpayment and changeaccount. A wrong position
    // would not fail here, because assigning a member simply adds it to whichever body is there.
    Json iap = Paths()[6].body;
    iap["receipt"] = receipt;
    iap["purchaseToken"] = purchaseToken;
    Json pay = Paths()[10].body;
    pay["secret"] = secret;
    Json change = Paths()[3].body;
    change["secret"] = secret;
    Send("/account/verifyiap/", iap, player.token);
    Send("/account/cashpayment/", pay, player.token);
    Send("/account/changeaccount/", change, player.token);
    Call("/account/cashpayment/", pay.dump(), player.token, "", "WRONG-KEY-42");
    Call("/account/cashpayment/", pay.dump(), "UNKNOWN-TOKEN-42");
    // The closing brace is left out on purpose: a JSON parser's error text can quote its input,
    // and that must not carry the secret into the log.
    Call("/account/cashpayment/", "{\"secret\":\"" + secret + "\"", player.token);
    Log::RemoveListener(listener);

    // Three calls refused for their content, then one each for the key, the token and the broken
    // JSON.
    EXPECT_EQ(lines.size(), 6u);
    for (const std::string& line : lines)
        for (const std::string& hidden : {receipt, secret, purchaseToken, player.token, std::string(kApiKey),
                                          std::string("WRONG-KEY-42"), std::string("UNKNOWN-TOKEN-42")})
            EXPECT_EQ(line.find(hidden), std::string::npos) << line;
}

TEST_P(ApiServiceTest, VersionCheckAnswersTheServerTableAndStatusWithoutAToken)
{
    ApiConfig config = Config();
    config.serverStatus = 1;
    config.serverOpenDate = 1'790'000'000'000;
    service = MakeService(config);
    ASSERT_NE(service, nullptr);
    const Reply reply = Send("/account/versioncheck/", Json{{"dbid", kDbid}});
    ASSERT_EQ(reply.status, 200);
    EXPECT_EQ(Code(reply), 0);
    // Read from the same content directory the service is given, so the expected table follows the
    // shipped file. The two checks on row 0 pin values that an edit of that file can break.
    std::ifstream in(std::string(LUMAR_CONTENT_DIR) + "/Server/client_version.json");
    const Json table = Json::parse(in);
    EXPECT_EQ(reply.body["versionList"], table);
    EXPECT_EQ(reply.body["versionList"][0]["build_type"], "GLOBAL");
    EXPECT_EQ(reply.body["versionList"][0]["version_code"], 120);
    EXPECT_EQ(reply.body["serverStatus"], 1);
    // Configured as an integer but answered as a string; only the type is pinned here, not the
    // format.
    EXPECT_TRUE(reply.body["serverOpenDate"].is_string());
    EXPECT_EQ(reply.body["result"]["errorMsg"], "Success");
}

TEST_P(ApiServiceTest, CreateRefusesWhatItCannotServe)
{
    std::string error;
    ApiConfig config = Config();
    config.contentDir = "/nonexistent/lumar-content";
    EXPECT_EQ(MakeService(config, &error), nullptr);
    // MakeService can also fail while opening storage, so the text shows that the content tables
    // were the cause.
    EXPECT_NE(error.find("content tables"), std::string::npos) << error;

    // Starts again from a good configuration, so that the status is the only thing wrong.
    config = Config();
    config.serverStatus = 2;
    EXPECT_EQ(MakeService(config, &error), nullptr);

    // Calls Create directly because MakeService hands over two storages whenever it gets this far.
    EXPECT_EQ(ApiService::Create({}, Config(), &error), nullptr);
    EXPECT_FALSE(error.empty());
}

INSTANTIATE_TEST_SUITE_P(Engines, ApiServiceTest,
                         ::testing::Values(StorageEngine::Sqlite, StorageEngine::Postgres), EngineName);
} // namespace
} // namespace lumar::server::test
