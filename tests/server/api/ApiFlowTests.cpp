/*
 * Sends account, payment, mail, receipt, play-data and log requests through the service and runs
 * each test on both SQLite and PostgreSQL. A test logs a device in, passes the token on with later
 * requests, and compares the replies with the balance and ledger it reads apart from them. The
 * member now is the server's time and moves only when a test changes it. Game-level refusals
 * arrive as a code inside the reply, so a test looks at the code first and then checks that
 * nothing was charged or granted.
 */
#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "game/protocol/IdentityProof.h"
#include "game/protocol/SandboxReceipt.h"
#include "tests/server/api/ApiTestSupport.h"

namespace lumar::server::test
{
namespace
{
namespace P = ExpansionMap::Protocol;
const Json kDbid = "rhfsrnzu";

// The field cash_unsafe is the price the sender claims. The service holds it against the table
// row, so tests can pass a wrong price, secret or level here and expect a refusal.
Json Payment(int type, int idx, int level, std::int64_t cash, const std::string& secret)
{
    return {{"version", 2},        {"contents_type", type}, {"contents_idx", idx}, {"level", level},
            {"cash_unsafe", cash}, {"secret", secret},      {"dbid", kDbid}};
}

// A payment of a shipped table row, with its own secret and price.
Json RowPayment(int type, const Json& row, const char* priceColumn, int level = 0)
{
    // The price column has a different name in each kind of table, such as cost, price_pearl or
    // amount. The level is not read from the row: the caller has to pass the one that belongs to
    // it, or the payment is refused.
    return Payment(type, row["idx"].get<int>(), level, row[priceColumn].get<std::int64_t>(),
                   row["_secret"].get<std::string>());
}

std::string SandboxReceipt(const std::string& orderId, const std::string& productId,
                           const std::string& key = kReceiptKey)
{
    // The purchase token is built from the order id, so two orders never share one. A key other
    // than the default gives a receipt that is well formed but that the service must refuse.
    P::SandboxPlainReceipt plain;
    plain.orderId = orderId;
    plain.packageName = "lumar";
    plain.productId = productId;
    plain.purchaseTime = kStart;
    plain.purchaseState = "0";
    plain.purchaseToken = "token-" + orderId;
    return P::MakeSandboxReceipt(plain, key);
}

// The order, product and token fields stay empty because the receipt carries them; the reply to a
// good receipt still names the order, which must therefore come from the receipt.
Json Verify(const std::string& receipt, int refShopIdx, int rewardType)
{
    return {
        {"platformType", 1}, {"reward_type", rewardType}, {"refShopIdx", refShopIdx}, {"receipt", receipt},
        {"orderId", ""},     {"productId", ""},           {"purchaseToken", ""},      {"transactionId", "tx"},
        {"payload", ""},     {"currencyCode", "KRW"},     {"price", 1200.0},          {"dbid", kDbid}};
}

// Adds a ledger check that reads the entries through admin, so a wrong balance in a reply cannot
// hide a wrong booking.
class ApiFlowTest : public ApiTest
{
protected:
    // The account's ledger adds up to its balance.
    void ExpectLedgerExact(std::int32_t user)
    {
        auto ledger = admin->ListLedger(user);
        ASSERT_TRUE(ledger.ok());
        std::int64_t sum = 0;
        // Entries must come oldest first, as each one holds the balance after it. A grant of 100
        // and a charge of 50 have to read 100 and then 50.
        for (const LedgerEntry& entry : ledger.value)
        {
            sum += entry.delta;
            EXPECT_EQ(entry.balance, sum);
        }
        EXPECT_EQ(sum, Balance(user));
    }
};

TEST_P(ApiFlowTest, FirstLoginOnAFreshDeviceMakesTheAccountAndTheNextLoginKeepsIt)
{
    // The request carries the digest of the identity, while the identity itself goes to Send as
    // the last argument.
    const std::string device = P::IdentityDigest("device-1");
    const Json guest{{"user_idx", 0},  {"platform_type", 3},     {"platform_id", device},
                     {"nickname", ""}, {"is_nickname_error", 0}, {"dbid", nullptr}};
    const Reply first = Send("/account/login/", guest, "", "", "device-1");
    ASSERT_EQ(first.status, 200);
    EXPECT_EQ(first.body["result"], (Json{{"errorCode", 0}, {"errorMsg", "Success"}}));
    const Json& user = first.body["user"];
    EXPECT_GT(user["idx"].get<int>(), 0);
    EXPECT_FALSE(user["id"].get<std::string>().empty());
    EXPECT_FALSE(user["cs_code"].get<std::string>().empty());
    EXPECT_EQ(user["cash"], 0);
    EXPECT_EQ(user["purchasedItems"], Json::array());
    ASSERT_EQ(user["socialAccounts"].size(), 1u);
    EXPECT_EQ(user["socialAccounts"][0]["id"], device);
    EXPECT_FALSE(first.body["token"].get<std::string>().empty());
    EXPECT_EQ(first.body["timestamp"], now);
    EXPECT_EQ(first.body["playdata"], Json::array());
    EXPECT_EQ(first.body["hasPlaydataOnServer"], 0);

    now += 1000;
    // The same guest request now finds the account by its device identity, so the number stays the
    // same while the token is new.
    const Reply second = Send("/account/login/", guest, "", "", "device-1");
    EXPECT_EQ(second.body["user"]["idx"], user["idx"]);
    EXPECT_NE(second.body["token"], first.body["token"]);
    EXPECT_EQ(second.body["timestamp"], now);

    // Here the account is found by its number and id together, without a platform id. When the two
    // do not belong together the login is refused with 9015 and no new account is made.
    Json kept = guest;
    kept["user_idx"] = user["idx"];
    kept["dbid"] = user["id"];
    kept["platform_id"] = "";
    EXPECT_EQ(Send("/account/login/", kept).body["user"]["idx"], user["idx"]);
    kept["dbid"] = "someone-else";
    EXPECT_EQ(Code(Send("/account/login/", kept)), 9015);
    // A device with neither kept ids nor an identity gets an account of its own each time.
    Json noDevice = guest;
    noDevice["platform_id"] = "";
    const Reply anonymous = Send("/account/login/", noDevice);
    ASSERT_EQ(Code(anonymous), 0);
    EXPECT_NE(anonymous.body["user"]["idx"], user["idx"]);
    EXPECT_EQ(anonymous.body["user"]["socialAccounts"], Json::array());
    EXPECT_NE(Send("/account/login/", noDevice).body["user"]["idx"], anonymous.body["user"]["idx"]);
    // A device without an account that sends the request's default dbid is still a guest.
    Json defaultDbid = guest;
    defaultDbid["dbid"] = kDbid;
    EXPECT_EQ(Send("/account/login/", defaultDbid, "", "", "device-1").body["user"]["idx"], user["idx"]);
}

TEST_P(ApiFlowTest, PlayDataOfTwoMapsIsStoredAsSentLoadsBackAndComesWithTheNextLogin)
{
    const Player player = Login("device-1");
    // The two texts hold characters that a re-encoding could alter, such as plus, slash, quotes
    // and a backslash. They must come back exactly as sent.
    const Json maps = Json::array({{{"tank_id", 1}, {"playdata", "WlpZAAEC+/8="}, {"timestamp", 0}},
                                   {{"tank_id", 2}, {"playdata", "{\"m\":\"\\u00e9\"}"}, {"timestamp", 0}}});
    const Reply saved =
        Send("/gameplay/saveplaydata/", Json{{"playdataList", maps}, {"dbid", kDbid}}, player.token);
    EXPECT_EQ(saved.status, 200);
    EXPECT_EQ(saved.body, (Json{{"result", {{"errorCode", 0}, {"errorMsg", "Success"}}}}));

    const Reply loaded = Send("/gameplay/loadplaydata/", Json{{"dbid", kDbid}}, player.token);
    ASSERT_EQ(loaded.body["playdataList"].size(), 2u);
    for (int i = 0; i < 2; ++i)
    {
        EXPECT_EQ(loaded.body["playdataList"][i]["tank_id"], maps[i]["tank_id"]);
        EXPECT_EQ(loaded.body["playdataList"][i]["playdata"], maps[i]["playdata"]);
        // The maps were sent with timestamp 0, so the time that comes back is the one the server
        // put on them.
        EXPECT_EQ(loaded.body["playdataList"][i]["timestamp"], now);
    }

    now += 5000;
    // Only map 1 is sent this time. The login below must show its new text and still the earlier
    // text of map 2, so a save replaces single maps and not the whole list.
    const Json newer = Json::array({{{"tank_id", 1}, {"playdata", "newer"}, {"timestamp", 0}}});
    Send("/gameplay/saveplaydata/", Json{{"playdataList", newer}, {"dbid", kDbid}}, player.token);
    const Reply login = Send("/account/login/",
                             Json{{"user_idx", 0},
                                  {"platform_type", 3},
                                  {"platform_id", P::IdentityDigest("device-1")},
                                  {"nickname", ""},
                                  {"is_nickname_error", 0},
                                  {"dbid", nullptr}},
                             "", "", "device-1");
    EXPECT_EQ(login.body["hasPlaydataOnServer"], 1);
    ASSERT_EQ(login.body["playdata"].size(), 2u);
    EXPECT_EQ(login.body["playdata"][0]["playdata"], "newer");
    EXPECT_EQ(login.body["playdata"][0]["timestamp"], now);
    EXPECT_EQ(login.body["playdata"][1]["playdata"], maps[1]["playdata"]);
    // Another account sees none of it.
    EXPECT_EQ(
        Send("/gameplay/loadplaydata/", Json{{"dbid", kDbid}}, Login("device-2").token).body["playdataList"],
        Json::array());
}

TEST_P(ApiFlowTest, EachPaymentTypeChargesOrPaysItsTableRow)
{
    const Player player = Login("device-1");
    Grant(player.idx, 10'000);
    // The change is signed: payment types 1 to 7 take pearls, and types 101 to 103 pay them out.
    // Where the expected cost is read from the table, the case follows a change of the price.
    const struct
    {
        const char* what;
        Json body;
        std::int64_t change;
    } cases[] = {
        {"instant product", RowPayment(1, ContentRow("main/main_instant_product.json", 1), "cost"), -30},
        {"booster", RowPayment(2, ContentRow("main/main_booster.json", 1), "cost"), -50},
        {"character", RowPayment(3, ContentRow("common/shop.json", 702), "price_pearl"), -600},
        {"artifact unlock",
         RowPayment(4, ContentRow("main/main_artifact_level.json", 2, "level", 0), "cost", 0),
         -ContentRow("main/main_artifact_level.json", 2, "level", 0)["cost"].get<std::int64_t>()},
        {"artifact level-up",
         RowPayment(5, ContentRow("main/main_artifact_level.json", 1, "level", 3), "cost", 3),
         -ContentRow("main/main_artifact_level.json", 1, "level", 3)["cost"].get<std::int64_t>()},
        {"skill level-up", RowPayment(6, ContentRow("main/main_skill_level.json", 2, "level", 4), "cost", 4),
         -ContentRow("main/main_skill_level.json", 2, "level", 4)["cost"].get<std::int64_t>()},
        {"fish tank", RowPayment(7, ContentRow("main/main_item.json", 4), "price"), -800},
        {"attendance", RowPayment(101, ContentRow("main/main_attendance_continuity.json", 103), "value", 3),
         10},
        {"achievement", RowPayment(102, ContentRow("main/main_achievement.json", 1), "reward_value", 1), 5},
        {"video offer", RowPayment(103, ContentRow("main/main_ad_free.json", 2), "reward_value"), 5},
        {"gift box", RowPayment(103, ContentRow("main/main_giftbox_reward.json", 5), "amount"), 3},
    };
    // All cases run on one account and build on each other: 10,000 less 30 is 9,970, less 50 is
    // 9,920, and less 600 is 9,320.
    std::int64_t balance = 10'000;
    for (const auto& c : cases)
    {
        // A row that costs nothing would pass the checks below without showing that anything was
        // charged.
        ASSERT_NE(c.change, 0) << c.what;
        const Reply reply = Send("/account/cashpayment/", c.body, player.token);
        ASSERT_EQ(Code(reply), 0) << c.what << ": " << reply.body.dump();
        balance += c.change;
        EXPECT_EQ(reply.body["currentCash"], balance) << c.what;
        // Only a payout counts as income: the attendance row reports 10, while the booster reports
        // 0 and not -50.
        EXPECT_EQ(reply.body["incomeCash"], c.change > 0 ? c.change : 0) << c.what;
        EXPECT_EQ(reply.body["contents_type"], c.body["contents_type"]) << c.what;
        EXPECT_EQ(reply.body["contents_idx"], c.body["contents_idx"]) << c.what;
    }
    EXPECT_EQ(Balance(player.idx), balance);
    ExpectLedgerExact(player.idx);
}

TEST_P(ApiFlowTest, APaymentWithAWrongSecretPriceLevelOrRowOrTooFewPearlsChangesNothing)
{
    const Player player = Login("device-1");
    // 60 pearls are enough for one booster at 50, so the refusals below cannot come from a lack of
    // pearls. They are also too few for two, which the end of the test needs.
    Grant(player.idx, 60);
    const Json booster = ContentRow("main/main_booster.json", 1); // 50 pearls
    const Json skill = ContentRow("main/main_skill_level.json", 1, "level", 2);
    const Json attendanceBooster = ContentRow("main/main_attendance_continuity.json", 102); // pays a booster
    const std::string secret = booster["_secret"];
    // Most cases start from the valid booster payment and spoil one thing, so the code points at
    // the check under test.
    const struct
    {
        const char* what;
        Json body;
        int code;
    } cases[] = {
        {"wrong secret", Payment(2, 1, 0, 50, secret + "x"), 9008},
        {"empty secret", Payment(2, 1, 0, 50, ""), 9008},
        {"another row's secret", Payment(2, 2, 0, ContentRow("main/main_booster.json", 2)["cost"], secret),
         9008},
        {"lower price", Payment(2, 1, 0, 49, secret), 9008},
        {"zero price", Payment(2, 1, 0, 0, secret), 9008},
        {"negative price", Payment(2, 1, 0, -50, secret), 9008},
        {"no such row", Payment(2, 99, 0, 50, secret), 9008},
        {"no such type", Payment(8, 1, 0, 50, secret), 9008},
        {"skill at another level", RowPayment(6, skill, "cost", 3), 9008},
        {"income row that pays no pearls", RowPayment(101, attendanceBooster, "value", 2), 9008},
        {"attendance on another day",
         RowPayment(101, ContentRow("main/main_attendance_continuity.json", 103), "value", 4), 9008},
        {"version 1",
         [&]
         {
             // Secret, price and row are right here; the version alone has to cause the refusal.
             Json b = RowPayment(2, booster, "cost");
             b["version"] = 1;
             return b;
         }(),
         9008},
    };
    for (const auto& c : cases)
    {
        const Reply reply = Send("/account/cashpayment/", c.body, player.token);
        // The refusal is in the body; the HTTP status stays 200.
        EXPECT_EQ(reply.status, 200) << c.what;
        EXPECT_EQ(Code(reply), c.code) << c.what << ": " << reply.body.dump();
        EXPECT_EQ(Balance(player.idx), 60) << c.what;
    }
    // The unspoilt request goes through and leaves 60 - 50 = 10, which shows that the refusals
    // above were not due to the row itself.
    const Reply paid = Send("/account/cashpayment/", RowPayment(2, booster, "cost"), player.token);
    EXPECT_EQ(Code(paid), 0);
    EXPECT_EQ(paid.body["currentCash"], 10);
    const Reply short_ = Send("/account/cashpayment/", RowPayment(2, booster, "cost"), player.token);
    // Too few pearls has a code of its own, apart from the 9008 of a payment that does not fit its
    // row.
    EXPECT_EQ(Code(short_), 9004);
    EXPECT_EQ(short_.body["result"]["errorMsg"], "NotEnoughCash");
    EXPECT_EQ(Balance(player.idx), 10);
    ExpectLedgerExact(player.idx);
}

TEST_P(ApiFlowTest, ARetriedPaymentWithOneRequestIdChargesOnce)
{
    const Player player = Login("device-1");
    const Player other = Login("device-2");
    Grant(player.idx, 200);
    Grant(other.idx, 200);
    const Json booster = RowPayment(2, ContentRow("main/main_booster.json", 1), "cost");
    // The calls run in order and each balance is the one after that call, so moving a line changes
    // the numbers of those after it.
    const struct
    {
        const Player* who;
        // A payment with an empty id is never taken for a retry. The two calls without one are
        // both charged, from 100 to 50 and from 50 to 0.
        const char* requestId;
        std::int64_t balance;
    } calls[] = {
        {&player, "pay-1", 150}, {&player, "pay-1", 150}, // the retry answers the balance, charges nothing
        {&player, "pay-2", 100}, {&player, "", 50},
        {&player, "", 0},        {&other, "pay-1", 150}, // ids are the account's own
    };
    for (const auto& c : calls)
    {
        const Reply reply = Send("/account/cashpayment/", booster, c.who->token, c.requestId);
        EXPECT_EQ(Code(reply), 0) << c.requestId;
        EXPECT_EQ(reply.body["currentCash"], c.balance) << c.requestId;
    }
    EXPECT_EQ(Balance(player.idx), 0);
    ExpectLedgerExact(player.idx);
    ExpectLedgerExact(other.idx);
}

TEST_P(ApiFlowTest, ConcurrentPaymentsAndRetriesOnSharedConnectionsKeepTheLedgerExact)
{
    const Player player = Login("device-1");
    Grant(player.idx, 2000);
    const Json booster = RowPayment(2, ContentRow("main/main_booster.json", 1), "cost");
    std::atomic<int> failures{0};
    std::vector<std::thread> threads;
    // Four threads send five payments twice each, which makes 40 requests but only 20 different
    // ids. At 50 pearls each, 20 charges take the 2,000 down to 1,000.
    for (int t = 0; t < 4; ++t)
        threads.emplace_back(
            [&, t]
            {
                for (int i = 0; i < 5; ++i)
                    for (int attempt = 0; attempt < 2; ++attempt)
                    {
#ifndef __clang__
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wrestrict" // GCC 12: a false -Wrestrict inside std::string (its bug 105329)
#endif
                        // The id names the thread and the payment but not the attempt, so the
                        // second attempt is a retry of the first.
                        const std::string id = "t" + std::to_string(t) + "-" + std::to_string(i);
#ifndef __clang__
#pragma GCC diagnostic pop
#endif
                        // Retries must succeed too, so any code other than 0 counts as a failure.
                        // The threads only count, and the checks run after they are joined.
                        if (Code(Send("/account/cashpayment/", booster, player.token, id)) != 0)
                            ++failures;
                    }
            });
    // The threads use locals of this test by reference, so they must end before it goes on to read
    // the results and return.
    for (auto& thread : threads)
        thread.join();
    EXPECT_EQ(failures.load(), 0);
    EXPECT_EQ(Balance(player.idx), 2000 - 20 * 50);
    ExpectLedgerExact(player.idx);
}

TEST_P(ApiFlowTest, APearlMailIsRewardedOnceAndOnlyToItsAccount)
{
    const Player player = Login("device-1");
    const Player other = Login("device-2");
    MailRecord mail;
    mail.user_idx = player.idx;
    mail.text_en = "Thanks for playing";
    mail.reward_type = 2;
    mail.quantity = 100;
    auto sent = admin->SendMail(mail, now);
    ASSERT_TRUE(sent.ok());

    const Reply list = Send("/gameplay/getlistmail/", Json{{"dbid", kDbid}}, player.token);
    ASSERT_EQ(list.body["mails"].size(), 1u);
    EXPECT_EQ(list.body["mails"][0]["idx"], sent.value);
    EXPECT_EQ(list.body["mails"][0]["text_en"], "Thanks for playing");
    EXPECT_EQ(list.body["mails"][0]["quantity"], 100);
    EXPECT_EQ(Send("/gameplay/getlistmail/", Json{{"dbid", kDbid}}, other.token).body["mails"],
              Json::array());

    const Json take{{"idx", sent.value}, {"mailboxType", 0}, {"dbid", kDbid}};
    // The other account asks first. Its refusal must not use up the mail, because the owner's
    // request right after it has to succeed.
    EXPECT_EQ(Code(Send("/gameplay/getrewardmail/", take, other.token)), 9014);
    const Reply reward = Send("/gameplay/getrewardmail/", take, player.token);
    EXPECT_EQ(Code(reward), 0);
    EXPECT_EQ(reward.body["idx"], sent.value);
    // The field cash is the balance after the reward and quantity is the reward itself. They are
    // equal here only because the account started at zero.
    EXPECT_EQ(reward.body["cash"], 100);
    EXPECT_EQ(reward.body["quantity"], 100);
    // A mail already taken answers 9013, unlike the 9014 for a mail of another account, and the
    // balance stays at 100.
    EXPECT_EQ(Code(Send("/gameplay/getrewardmail/", take, player.token)), 9013);
    EXPECT_EQ(Balance(player.idx), 100);
    EXPECT_EQ(Balance(other.idx), 0);
    ExpectLedgerExact(player.idx);
}

TEST_P(ApiFlowTest, ASandboxReceiptIsGrantedOnceThenAlreadyUsed)
{
    const Player player = Login("device-1");
    const std::string receipt = SandboxReceipt("GPA.0001", "lumar.pearl.330");
    // Row 402 is the one that sells this product, and its reward type is 2. All three have to
    // agree before the 330 pearls are granted.
    const Reply first = Send("/account/verifyiap/", Verify(receipt, 402, 2), player.token);
    ASSERT_EQ(Code(first), 0) << first.body.dump();
    EXPECT_EQ(first.body["iapErrorCode"], 0);
    EXPECT_EQ(first.body["currentCash"], 330);
    EXPECT_EQ(first.body["orderId"], "GPA.0001");
    EXPECT_EQ(first.body["transactionId"], "tx");
    EXPECT_EQ(first.body["refShopIdx"], 402);
    ASSERT_EQ(first.body["purchasedItems"].size(), 1u);
    EXPECT_EQ(first.body["purchasedItems"][0]["reward_type"], 2);
    EXPECT_EQ(first.body["purchasedItems"][0]["reward_idx"], 402);
    EXPECT_EQ(first.body["purchasedItems"][0]["accum_purchased_count"], 1);

    const Reply again = Send("/account/verifyiap/", Verify(receipt, 402, 2), player.token);
    // A used receipt is not a failed request: the result code stays 0 and only iapErrorCode says
    // 9006. The reply still carries the present balance and purchases, so the client can catch up.
    EXPECT_EQ(Code(again), 0);
    EXPECT_EQ(again.body["iapErrorCode"], 9006);
    EXPECT_EQ(again.body["currentCash"], 330);
    EXPECT_EQ(again.body["purchasedItems"], first.body["purchasedItems"]);
    const Player other = Login("device-2");
    // An order is used up for all accounts, not only for the one that sent it first.
    EXPECT_EQ(Send("/account/verifyiap/", Verify(receipt, 402, 2), other.token).body["iapErrorCode"], 9006);
    EXPECT_EQ(Balance(other.idx), 0);

    // A second order of the same product is a purchase of its own; a product without pearls adds none.
    EXPECT_EQ(Send("/account/verifyiap/", Verify(SandboxReceipt("GPA.0002", "lumar.pearl.330"), 402, 2),
                   player.token)
                  .body["currentCash"],
              660);
    const Reply midas = Send("/account/verifyiap/",
                             Verify(SandboxReceipt("GPA.0003", "lumar.midastap"), 501, 7), player.token);
    EXPECT_EQ(midas.body["iapErrorCode"], 0);
    EXPECT_EQ(midas.body["currentCash"], 660);
    // Three orders leave two entries: both pearl orders fall under one entry, and the product
    // without pearls has its own.
    EXPECT_EQ(midas.body["purchasedItems"].size(), 2u);
    ExpectLedgerExact(player.idx);
}

TEST_P(ApiFlowTest, AReceiptThatIsNotTheSandboxStoresOrNotForTheRowIsInvalid)
{
    const Player player = Login("device-1");
    // The receipts depart from an accepted one, which has the service's own key, product
    // lumar.pearl.330, row 402 and reward type 2. The row sold for pearls has no product id, and a
    // receipt that names no product must not pass as a match for it.
    const struct
    {
        const char* what;
        Json body;
    } cases[] = {
        {"signed with another key", Verify(SandboxReceipt("GPA.1", "lumar.pearl.330", "other-key"), 402, 2)},
        {"another product than the row's", Verify(SandboxReceipt("GPA.2", "lumar.pearl.330"), 406, 2)},
        {"another reward type than the row's", Verify(SandboxReceipt("GPA.3", "lumar.pearl.330"), 402, 3)},
        {"no such row", Verify(SandboxReceipt("GPA.4", "lumar.pearl.330"), 999, 2)},
        {"row sold for pearls, no product id", Verify(SandboxReceipt("GPA.5", ""), 701, 1)},
        {"no order id", Verify(SandboxReceipt("", "lumar.pearl.330"), 402, 2)},
        {"not a receipt", Verify("{\"Store\":\"GooglePlay\"}", 402, 2)},
    };
    for (const auto& c : cases)
    {
        const Reply reply = Send("/account/verifyiap/", c.body, player.token);
        EXPECT_EQ(Code(reply), 0) << c.what;
        // All these causes share one code, and the sender is not told which check failed.
        EXPECT_EQ(reply.body["iapErrorCode"], 9007) << c.what;
        EXPECT_EQ(reply.body["currentCash"], 0) << c.what;
    }
    // The refused orders were not used up.
    EXPECT_EQ(
        Send("/account/verifyiap/", Verify(SandboxReceipt("GPA.2", "lumar.pearl.330"), 402, 2), player.token)
            .body["iapErrorCode"],
        0);

    // A service without a receipt key still starts and answers requests, but it must refuse the
    // receipt with 9007.
    ApiConfig config = Config();
    config.sandboxReceiptKey.clear();
    service = MakeService(config);
    ASSERT_NE(service, nullptr);
    EXPECT_EQ(Send("/account/verifyiap/", Verify(SandboxReceipt("GPA.6", "lumar.pearl.330", ""), 402, 2),
                   player.token)
                  .body["iapErrorCode"],
              9007);
}

TEST_P(ApiFlowTest, ASocialIdOfAnotherAccountLeadsToAChangeOfAccountOnce)
{
    const Player first = Login("device-1");
    const Player second = Login("device-2");
    const Json link{{"platform_type", 4},
                    {"platform_id", P::IdentityDigest("social-1")},
                    {"nickname", ""},
                    {"dbid", kDbid}};
    const Reply linked = Send("/account/linkaccount/", link, first.token, "", "social-1");
    // No account holds this identity yet, so it is added to the caller's: the device and the
    // social identity make two.
    ASSERT_EQ(Code(linked), 0);
    EXPECT_EQ(linked.body["situation"], 0);
    EXPECT_FALSE(linked.body.contains("other_user"));
    EXPECT_EQ(linked.body["user"]["socialAccounts"].size(), 2u);

    const Reply taken = Send("/account/linkaccount/", link, second.token, "", "social-1");
    ASSERT_EQ(Code(taken), 0);
    // Situation 1 means that the identity belongs to someone else. Nothing is linked; the reply
    // shows both accounts and hands out a secret with which the caller can move to the other one.
    EXPECT_EQ(taken.body["situation"], 1);
    EXPECT_EQ(taken.body["user"]["idx"], second.idx);
    EXPECT_EQ(taken.body["other_user"]["idx"], first.idx);
    const std::string secret = taken.body["secret"];
    ASSERT_FALSE(secret.empty());

    const Json change{{"platform_type", 0}, {"secret", secret}, {"dbid", kDbid}};
    // The request is made with the token of the second account and the secret from the link reply,
    // and it answers with the first account and a token for it.
    const Reply changed = Send("/account/changeaccount/", change, second.token, "", "social-1");
    ASSERT_EQ(Code(changed), 0);
    EXPECT_EQ(changed.body["user"]["idx"], first.idx);
    EXPECT_EQ(changed.body["serverDataList"], Json::array());
    const std::string token = changed.body["token"];
    // A successful load shows that the new token really works, not only that one was sent.
    EXPECT_EQ(Code(Send("/gameplay/loadplaydata/", Json{{"dbid", kDbid}}, token)), 0);
    // The secret is spent by the first change. The same request again gets 9008, although token
    // and identity are the same.
    EXPECT_EQ(Code(Send("/account/changeaccount/", change, second.token, "", "social-1")), 9008);
}

TEST_P(ApiFlowTest, CheatMasterGivesOnlyAGrantedRole)
{
    const Player player = Login("device-1");
    const Json body{{"dbid", kDbid}};
    const Reply none = Send("/account/cheatmaster/", body, player.token);
    // Asking for the role does not give it: without a grant made through admin the answer is 9014.
    EXPECT_EQ(Code(none), 9014);
    ASSERT_TRUE(admin->SetMasterPermission(player.idx, 99).ok());
    // The pearls are there so that the cash in the reply can be told from a default of zero.
    Grant(player.idx, 40);
    const Reply granted = Send("/account/cheatmaster/", body, player.token);
    EXPECT_EQ(Code(granted), 0);
    EXPECT_EQ(granted.body["player_role"], 99);
    EXPECT_EQ(granted.body["cash"], 40);
    // The call reports the stored role and leaves it as it was.
    EXPECT_EQ(admin->GetAccount(player.idx).value.player_role, 99);
}

TEST_P(ApiFlowTest, AClientLogIsStoredWithItsLevelAndTheCallersAccount)
{
    const Player player = Login("device-1");
    // Both levels must be stored, including 0, which could be mistaken for a missing value.
    for (int level : {0, 4})
    {
        const Json log{{"platform_type", 0},
                       {"version_name", "1.0.17"},
                       {"version_code", 120},
                       {"device_name", "pc"},
                       {"os_name", "Linux"},
                       {"log_level", level},
                       {"message", "level " + std::to_string(level)},
                       {"dbid", kDbid}};
        EXPECT_EQ(Code(Send("/gameplay/clientlog/", log, player.token)), 0);
    }
    auto logs = admin->ListClientLogs(0, 10);
    ASSERT_TRUE(logs.ok());
    ASSERT_EQ(logs.value.size(), 2u);
    // The newest log comes first, so the level 4 message sent last is at index 0.
    EXPECT_EQ(logs.value[0].message, "level 4");
    EXPECT_EQ(logs.value[0].log_level, 4);
    // The body has no account number, so the stored one must come from the token.
    EXPECT_EQ(logs.value[0].user_idx, player.idx);
    EXPECT_EQ(logs.value[0].version_code, 120);
    EXPECT_EQ(logs.value[1].log_level, 0);
}

TEST_P(ApiFlowTest, ARequestIdNamesOnlyThePaymentItFirstPaidAndNeverAServerGrant)
{
    const Player player = Login("device-1");
    Grant(player.idx, 2000);
    const Json income = RowPayment(101, ContentRow("main/main_attendance_continuity.json", 103), "value", 3);
    const Json purchase = RowPayment(3, ContentRow("common/shop.json", 703), "price_pearl");
    ASSERT_EQ(Code(Send("/account/cashpayment/", income, player.token, "x1")), 0);
    // The income row pays 10, so the id x1 now stands for this payment and the balance is 2,010.
    EXPECT_EQ(Balance(player.idx), 2010);
    const Reply reused = Send("/account/cashpayment/", purchase, player.token, "x1");
    // The id is known but the payment is another one, so it is refused. Answering it as a retry
    // would report a purchase as done that was never charged.
    EXPECT_EQ(Code(reused), 9008) << reused.body.dump();
    EXPECT_EQ(Balance(player.idx), 2010);
    // The same id with the same payment is a true retry: it succeeds and pays nothing more.
    const Reply retried = Send("/account/cashpayment/", income, player.token, "x1");
    EXPECT_EQ(Code(retried), 0);
    EXPECT_EQ(retried.body["currentCash"], 2010);
    const Reply paid = Send("/account/cashpayment/", purchase, player.token, "x2");
    EXPECT_EQ(Code(paid), 0);
    // A new id lets the same purchase through: 2,010 - 1,200 = 810.
    EXPECT_EQ(paid.body["currentCash"], 810);

    // An id that spells the next mail's key leaves its reward to the mail.
    MailRecord mail;
    mail.user_idx = player.idx;
    mail.reward_type = 2;
    mail.quantity = 100;
    // This mail is sent only to learn its number. The next one is expected to get the number after
    // it, and the payment below uses that in its request id.
    const std::int64_t first = admin->SendMail(mail, now).value;
    const Json booster = RowPayment(2, ContentRow("main/main_booster.json", 1), "cost");
    ASSERT_EQ(Code(Send("/account/cashpayment/", booster, player.token, "mail:" + std::to_string(first + 1))),
              0);
    const std::int64_t next = admin->SendMail(mail, now).value;
    const Reply reward = Send("/gameplay/getrewardmail/",
                              Json{{"idx", next}, {"mailboxType", 0}, {"dbid", kDbid}}, player.token);
    ASSERT_EQ(Code(reward), 0) << reward.body.dump();
    // The payment took 50 and the mail paid 100, so 810 becomes 760 and then 860. If the two
    // shared one key, the mail would look already paid and its reward would be lost.
    EXPECT_EQ(reward.body["cash"], 810 - 50 + 100);
    ExpectLedgerExact(player.idx);
}

TEST_P(ApiFlowTest, EachIncomeRowIsGrantedOnlyAsOftenAsWhatEarnsItAllows)
{
    const Player accounts[2] = {Login("device-1"), Login("device-2")};
    // One ordinary account and one with a role run through the same rows. The role lifts the
    // waiting time of the video offer and the gift box, but not the limit on attendance.
    const Player* player = &accounts[0];
    const Player* tester = &accounts[1];
    ASSERT_TRUE(admin->SetMasterPermission(tester->idx, 1).ok());
    ASSERT_EQ(Code(Send("/account/cheatmaster/", Json{{"dbid", kDbid}}, tester->token)), 0);
    const Json day3 = RowPayment(101, ContentRow("main/main_attendance_continuity.json", 103), "value", 3);
    // Day 5 is claimed after day 3 and is still granted a day later, so what counts here is the
    // time since the last claim and not an unbroken row of days.
    const Json day5 = RowPayment(101, ContentRow("main/main_attendance_continuity.json", 105), "value", 5);
    const Json step1 = RowPayment(102, ContentRow("main/main_achievement.json", 1), "reward_value", 1);
    const Json step2 = RowPayment(102, ContentRow("main/main_achievement.json", 2), "reward_value", 2);
    const Json video = RowPayment(103, ContentRow("main/main_ad_free.json", 2), "reward_value");
    const Json giftbox = RowPayment(103, ContentRow("main/main_giftbox_reward.json", 5), "amount");
    constexpr std::int64_t kMinute = 60'000;
    // The calls form one story in order, as each outcome depends on what the account has claimed
    // before. Achievement steps need no wait between them, but each step is paid once for good,
    // even a day later.
    const struct
    {
        const char* what;
        const Player* who;
        // The shortest wait the service accepts is 1,800 s x 0.68 = 1,224 s, less 300 s of slack,
        // which is 924 s or 15.4 minutes. Minute 10 is therefore too early and minute 16 is late
        // enough.
        std::int64_t minute; // after the start
        const Json* body;
        int code;
    } calls[] = {
        {"attendance", player, 0, &day3, 0},
        {"achievement step", player, 0, &step1, 0},
        {"the same step again", player, 0, &step1, 9013},
        {"the next step", player, 0, &step2, 0},
        {"video offer", player, 0, &video, 0},
        {"gift box", player, 0, &giftbox, 0},
        {"video offer cooling down", player, 10, &video, 9013},
        {"gift box not yet due", player, 10, &giftbox, 9013},
        // 1800 s cool-downs shortened by the strongest cool-time artifacts (x 0.68), less 5 minutes' slack
        {"video offer after its cool-down", player, 16, &video, 0},
        {"gift box after its wait", player, 16, &giftbox, 0},
        {"another attendance day within the day", player, 60, &day5, 9013},
        {"the next day's attendance", player, 24 * 60, &day5, 0},
        {"a step already taken, a day later", player, 24 * 60, &step1, 9013},
        {"tester video offer", tester, 24 * 60, &video, 0},
        {"tester video offer again", tester, 24 * 60, &video, 0},
        {"tester gift box", tester, 24 * 60, &giftbox, 0},
        {"tester gift box again", tester, 24 * 60, &giftbox, 0},
        {"tester attendance", tester, 24 * 60, &day3, 0},
        {"tester attendance again", tester, 24 * 60, &day5, 9013},
    };
    std::int64_t expected[2] = {0, 0};
    for (const auto& c : calls)
    {
        // The time is set from the start and not added to the previous call, so each line can be
        // read on its own.
        now = kStart + c.minute * kMinute;
        const int who = c.who == tester ? 1 : 0;
        // A fresh token: the first ones have expired a day later.
        const Reply reply =
            Send("/account/cashpayment/", *c.body, Login(who ? "device-2" : "device-1").token);
        EXPECT_EQ(Code(reply), c.code) << c.what << ": " << reply.body.dump();
        // Only an accepted call raises the expected sum. As the balance is compared after every
        // call, a refused one that still paid would show at once.
        if (Code(reply) == 0)
            expected[who] += (*c.body)["cash_unsafe"].get<std::int64_t>();
        EXPECT_EQ(Balance(c.who->idx), expected[who]) << c.what;
    }
    ExpectLedgerExact(player->idx);
    ExpectLedgerExact(tester->idx);
}

TEST_P(ApiFlowTest, OneIncomeRowSentManyTimesAtOnceIsGrantedOnce)
{
    const Player player = Login("device-1");
    const Json step = RowPayment(102, ContentRow("main/main_achievement.json", 1), "reward_value", 1);
    std::atomic<int> granted{0}, refused{0};
    std::vector<std::thread> threads;
    // Four threads send the row 25 times each, 100 requests in all and without a request id. The
    // limit on the row itself must therefore hold them back: one is granted and 99 are refused.
    for (int t = 0; t < 4; ++t)
        threads.emplace_back(
            [&]
            {
                for (int i = 0; i < 25; ++i)
                {
                    // A code other than 0 or 9013 is added to neither counter, so the totals of 1
                    // and 99 also show that no request failed in another way.
                    const int code = Code(Send("/account/cashpayment/", step, player.token));
                    (code == 0 ? granted : refused) += code == 0 || code == 9013 ? 1 : 0;
                }
            });
    for (auto& thread : threads)
        thread.join();
    EXPECT_EQ(granted.load(), 1);
    EXPECT_EQ(refused.load(), 99);
    EXPECT_EQ(Balance(player.idx), step["cash_unsafe"].get<std::int64_t>());
    ExpectLedgerExact(player.idx);
}

TEST_P(ApiFlowTest, SavesNameOnlyTheMapsOfTheTableAndStayWithinTheAccountsCap)
{
    ApiConfig config = Config();
    // The cap is set low enough for a few small texts to reach it.
    config.maxPlayDataBytes = 3000;
    service = MakeService(config);
    ASSERT_NE(service, nullptr);
    const Player player = Login("device-1");
    auto save = [&](std::int64_t tank, std::size_t bytes)
    {
        // The text is made of one-byte characters, so its length is its size in bytes.
        const Json list =
            Json::array({{{"tank_id", tank}, {"playdata", std::string(bytes, 'p')}, {"timestamp", 0}}});
        return Code(
            Send("/gameplay/saveplaydata/", Json{{"playdataList", list}, {"dbid", kDbid}}, player.token));
    };
    // The first two saves fill the cap exactly, 2,000 + 1,000 = 3,000, and are accepted. Giving
    // map 2 one byte more makes 3,001 and is refused. Once map 1 shrinks to 1,999, the same 1,001
    // bytes fit, so a save counts the new size in place of the old one. Map numbers outside the
    // table, up to both ends of the 32-bit range, are refused whatever their size.
    const struct
    {
        std::int64_t tank;
        std::size_t bytes;
        int code;
    } saves[] = {
        {1, 2000, 0},           {2, 1000, 0},    {-1, 10, 9008},
        {0, 10, 9008},          {3, 10, 9008},   {-2147483648LL, 10, 9008},
        {2147483647, 10, 9008}, {2, 1001, 9008}, {1, 1999, 0},
        {2, 1001, 0},
    };
    for (const auto& s : saves)
        EXPECT_EQ(save(s.tank, s.bytes), s.code) << "tank " << s.tank << ", " << s.bytes << " bytes";
    const Reply loaded = Send("/gameplay/loadplaydata/", Json{{"dbid", kDbid}}, player.token);
    // Two entries remain, so none of the refused map numbers has left a trace.
    ASSERT_EQ(loaded.body["playdataList"].size(), 2u);
    EXPECT_EQ(loaded.body["playdataList"][0]["playdata"].get<std::string>().size(), 1999u);
    EXPECT_EQ(loaded.body["playdataList"][1]["playdata"].get<std::string>().size(), 1001u);
}

TEST_P(ApiFlowTest, EveryPooledConnectionServesAgainAfterTheDatabaseServerRestarts)
{
    // SQLite runs inside the process and has no server to restart, so the test applies to
    // PostgreSQL alone.
    if (GetParam() != StorageEngine::Postgres)
        GTEST_SKIP() << "a PostgreSQL server to restart";
    const Player player = Login("device-1");
    Grant(player.idx, 500);
    // The service and the token both date from before the restart; neither is made anew, so the
    // service must recover its connections by itself.
    database->RestartPostgres();
    const Json booster = RowPayment(2, ContentRow("main/main_booster.json", 1), "cost");
    for (int i = 0; i < 4; ++i)
    {
        // Each payment has its own id and must be charged exactly once: 500 - 4 x 50 = 300. A
        // payment lost or booked twice while a connection is renewed would change that sum.
        const Reply paid = Send("/account/cashpayment/", booster, player.token, "after-" + std::to_string(i));
        EXPECT_EQ(Code(paid), 0) << paid.body.dump();
        EXPECT_EQ(Code(Send("/gameplay/loadplaydata/", Json{{"dbid", kDbid}}, player.token)), 0);
    }
    EXPECT_EQ(Balance(player.idx), 300);
}

// Every test above runs once for each engine, and GetParam tells a test which one it is on.
INSTANTIATE_TEST_SUITE_P(Engines, ApiFlowTest,
                         ::testing::Values(StorageEngine::Sqlite, StorageEngine::Postgres), EngineName);
} // namespace
} // namespace lumar::server::test
