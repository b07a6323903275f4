/*
 * Checks ServerStorage through its own calls, on SQLite and on PostgreSQL: accounts and tokens,
 * play data, the cash ledger, receipts, mail, linked ids, client logs, roles and schema migration.
 * SetUp gives each test a new database and one open `storage`; OpenAnother adds a connection to
 * the same database, as a second server would, and RawConnection goes beneath the storage to
 * prepare or inspect tables. The time is an argument of the calls, so expiry and intervals are
 * tested by passing a later number and not by waiting. Refused calls are followed by a look at the
 * stored balance or data, which must be unchanged.
 */
#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "server/storage/Schema.h"
#include "server/storage/ServerStorage.h"
#include "tests/server/storage/TestDatabase.h"

namespace lumar::server
{
namespace
{
// The current time in milliseconds that the tests hand to the storage; kNow + 60'000 plays one
// minute later.
constexpr std::int64_t kNow = 1'780'000'000'000;
constexpr int kPlatformGoogle = 1;
constexpr int kPlatformSocial = 4;
// Pearls are paid into the account's cash. Gems are not: the mail test sees the cash stay at 50
// after a gem mail is taken.
constexpr int kRewardPearl = 2;
constexpr int kRewardGem = 4;

// GoogleTest adds this to the test name, where only letters, digits and underscores are allowed,
// and it must differ between the parameters.
std::string EngineName(const ::testing::TestParamInfo<StorageEngine>& info)
{
    return info.param == StorageEngine::Sqlite ? "Sqlite" : "Postgres";
}

// Every test runs on both engines, each on a database of its own.
class ServerStorageTest : public ::testing::TestWithParam<StorageEngine>
{
protected:
    // The database comes first because the storage opens its target. A failed ASSERT here keeps
    // the test body from running with a null `storage`.
    void SetUp() override
    {
        database = std::make_unique<test::TestDatabase>(GetParam());
        storage = OpenAnother();
        ASSERT_NE(storage, nullptr);
    }

    // Opens one more connection to the database of the running test. The expectation reports the
    // storage's own error text; callers still get the null pointer.
    std::unique_ptr<ServerStorage> OpenAnother(StorageOptions options = {})
    {
        std::string error;
        auto opened = ServerStorage::Open(GetParam(), database->target(), &error, options);
        EXPECT_NE(opened, nullptr) << error;
        return opened;
    }

    // Plain SQL access to the same database, past ServerStorage and its rules.
    std::unique_ptr<SqlConnection> RawConnection()
    {
        return GetParam() == StorageEngine::Sqlite ? OpenSqlite(database->target())
                                                   : OpenPostgres(database->target());
    }

    // A new guest account for a device id.
    LoginResult Guest(const std::string& device, ServerStorage* on = nullptr)
    {
        // Only the device identity is set; user_idx and dbid keep their defaults, so the login
        // goes by platform_id. The first call for a device makes its account and later ones find
        // it.
        LoginRequest request;
        request.platform_type = kPlatformGoogle;
        request.platform_id = device;
        request.nickname = "diver";
        auto login = (on ? on : storage.get())->Login(request, kNow);
        EXPECT_TRUE(login.ok()) << static_cast<int>(login.status);
        return login.value;
    }

    // Reads the stored account again, so a test can compare what a call returned with what was
    // really written.
    std::int64_t Balance(std::int32_t user)
    {
        auto account = storage->GetAccount(user);
        EXPECT_TRUE(account.ok());
        return account.value.cash;
    }

    // Declared before `storage`, so it is destroyed after it: the connection closes while its
    // database still exists.
    std::unique_ptr<test::TestDatabase> database;
    std::unique_ptr<ServerStorage> storage;
};

TEST_P(ServerStorageTest, GuestLoginMakesOneAccountPerDeviceAndKeptIdsLogBackIn)
{
    LoginResult first = Guest("device-1");
    EXPECT_TRUE(first.created);
    EXPECT_GT(first.user.idx, 0);
    EXPECT_EQ(first.user.id.size(), 20u);
    EXPECT_EQ(first.user.cs_code.size(), 8u);
    EXPECT_EQ(first.user.cash, 0);
    EXPECT_EQ(first.user.reg_date, kNow);
    ASSERT_EQ(first.user.socialAccounts.size(), 1u);
    EXPECT_EQ(first.user.socialAccounts[0].platform_type, kPlatformGoogle);
    EXPECT_EQ(first.user.socialAccounts[0].id, "device-1");
    EXPECT_EQ(first.token.size(), 64u);

    // The same device finds its account again but receives a new token, since each login opens a
    // session of its own.
    LoginResult again = Guest("device-1");
    EXPECT_FALSE(again.created);
    EXPECT_EQ(again.user.idx, first.user.idx);
    EXPECT_NE(again.token, first.token);
    EXPECT_NE(Guest("device-2").user.idx, first.user.idx);

    // A client that kept its ids logs in with the number and the dbid together, without naming a
    // device.
    LoginRequest kept;
    kept.user_idx = first.user.idx;
    kept.dbid = first.user.id;
    auto byIds = storage->Login(kept, kNow);
    ASSERT_TRUE(byIds.ok());
    EXPECT_EQ(byIds.value.user.idx, first.user.idx);

    struct Case
    {
        std::int32_t user_idx;
        std::optional<std::string> dbid;
        std::string platform_id;
        StorageStatus expected;
    };
    // The first two rows give a complete pair that fits no account. The last two give half a pair,
    // and are refused although device-1 is known: the login does not fall back to the device when
    // one kept id is missing.
    const Case cases[] = {
        {first.user.idx, "someone-else", "", StorageStatus::NotExistsAccount},
        {first.user.idx + 1000, first.user.id, "", StorageStatus::NotExistsAccount},
        {first.user.idx, std::nullopt, "device-1", StorageStatus::InvalidParam},
        {0, first.user.id, "device-1", StorageStatus::InvalidParam},
    };
    for (const Case& c : cases)
    {
        LoginRequest request;
        request.user_idx = c.user_idx;
        request.dbid = c.dbid;
        request.platform_id = c.platform_id;
        EXPECT_EQ(storage->Login(request, kNow).status, c.expected) << c.user_idx << " " << c.platform_id;
    }

    // Neither kept ids nor an identity: a new account each time, found later by its ids.
    const Stored<LoginResult> anonymous = storage->Login(LoginRequest{}, kNow);
    ASSERT_TRUE(anonymous.ok());
    EXPECT_TRUE(anonymous.value.created);
    EXPECT_TRUE(anonymous.value.user.socialAccounts.empty());
    const Stored<LoginResult> another = storage->Login(LoginRequest{}, kNow);
    ASSERT_TRUE(another.ok());
    EXPECT_NE(another.value.user.idx, anonymous.value.user.idx);
    // An account without any linked identity can be reached again only by the number and dbid from
    // its first answer.
    LoginRequest byKeptIds;
    byKeptIds.user_idx = anonymous.value.user.idx;
    byKeptIds.dbid = anonymous.value.user.id;
    EXPECT_EQ(storage->Login(byKeptIds, kNow).value.user.idx, anonymous.value.user.idx);
}

TEST_P(ServerStorageTest, TokensNameTheirAccountUntilTheyExpireAndAreKeptOnlyAsHashes)
{
    StorageOptions options;
    // One minute, so the end of a token's life can be tested to the millisecond.
    options.tokenLifetimeMs = 60'000;
    storage = OpenAnother(options);
    LoginResult a = Guest("device-a");
    LoginResult b = Guest("device-b");
    // A second login of device-a. Both of its tokens are accepted below, so a new session does not
    // end the earlier one.
    LoginResult a2 = Guest("device-a");

    EXPECT_EQ(storage->CheckToken(a.token, kNow).value, a.user.idx);
    EXPECT_EQ(storage->CheckToken(a2.token, kNow).value, a.user.idx);
    // The token is good for 59'999 ms and refused at 60'000 ms: the end of its lifetime is not
    // part of it.
    EXPECT_EQ(storage->CheckToken(b.token, kNow + 59'999).value, b.user.idx);
    EXPECT_EQ(storage->CheckToken(b.token, kNow + 60'000).status, StorageStatus::TokenExpired);
    // An empty, malformed or unknown token gets the same status as one that ran out.
    EXPECT_EQ(storage->CheckToken("", kNow).status, StorageStatus::TokenExpired);
    EXPECT_EQ(storage->CheckToken("' OR 1=1 --", kNow).status, StorageStatus::TokenExpired);
    std::string forged = a.token;
    // Swaps the first character for one that surely differs, so the forged token keeps its length
    // and differs in one place.
    forged[0] = forged[0] == '0' ? '1' : '0';
    EXPECT_EQ(storage->CheckToken(forged, kNow).status, StorageStatus::TokenExpired);

    // A second server on the same database accepts the same token: nothing lives in the process.
    auto other = OpenAnother();
    EXPECT_EQ(other->CheckToken(a.token, kNow).value, a.user.idx);

    auto raw = RawConnection();
    // Three logins made three sessions, two of them for device-a; checking tokens added none.
    EXPECT_EQ(raw->Run("SELECT COUNT(*) FROM sessions").rows.at(0).Int(0), 3);
    // The token itself is not found in the column, because the table holds its hash.
    EXPECT_TRUE(raw->Run("SELECT 1 FROM sessions WHERE token_hash = $1", {a.token}).rows.empty());
}

TEST_P(ServerStorageTest, PlayDataIsKeptPerTankExactlyAsSent)
{
    LoginResult a = Guest("device-a");
    LoginResult b = Guest("device-b");
    // A long text whose letter changes at every seventh place, so that a cut or a shifted piece
    // would not compare equal.
    std::string big(200'000, 'x');
    for (std::size_t i = 0; i < big.size(); i += 7)
        big[i] = static_cast<char>('A' + i % 26);
    // The rows are out of tank order and hold text that would break if it were pasted into SQL:
    // quotes, placeholders, a backslash, and characters of three and four bytes. Tank 9 has an
    // empty text, which must still be kept as a record. The zero timestamps are not stored; the
    // time given to SavePlayData is.
    const std::vector<PlayDataRecord> sent = {
        {3, "H4sIAAAA+/=", 0},
        {1, "'); DROP TABLE playdata; -- \"quoted\" $1 ?1 \\ 水槽 \xF0\x9F\x90\x9F", 0},
        {7, big, 0},
        {9, "", 0},
    };
    ASSERT_TRUE(storage->SavePlayData(a.user.idx, sent, kNow + 5).ok());

    auto loaded = storage->LoadPlayData(a.user.idx);
    ASSERT_TRUE(loaded.ok());
    ASSERT_EQ(loaded.value.size(), 4u);
    // The records come back sorted by tank and not in the order they were sent, so each is looked
    // up in `sent` by its tank number.
    const int order[] = {1, 3, 7, 9};
    for (std::size_t i = 0; i < 4; ++i)
    {
        EXPECT_EQ(loaded.value[i].tank_id, order[i]);
        auto it =
            std::find_if(sent.begin(), sent.end(), [&](const auto& s) { return s.tank_id == order[i]; });
        EXPECT_EQ(loaded.value[i].playdata, it->playdata) << "tank " << order[i];
        EXPECT_EQ(loaded.value[i].timestamp, kNow + 5);
    }

    // Saving tank 3 again replaces its record. The count stays at 4, tank 3 is still at index 1,
    // and the other tanks keep their text and are not removed for being absent from the list.
    ASSERT_TRUE(storage->SavePlayData(a.user.idx, {{3, "second", 0}}, kNow + 9).ok());
    loaded = storage->LoadPlayData(a.user.idx);
    ASSERT_EQ(loaded.value.size(), 4u);
    EXPECT_EQ(loaded.value[1].playdata, "second");
    EXPECT_EQ(loaded.value[1].timestamp, kNow + 9);
    EXPECT_EQ(loaded.value[0].playdata, sent[1].playdata);

    EXPECT_TRUE(storage->LoadPlayData(b.user.idx).value.empty());
    // A login answers with the play data too, so a device gets its tanks back without another
    // call.
    EXPECT_EQ(Guest("device-a").playdata.size(), 4u);
    // An unknown account is refused whatever the list holds, even an empty one. For an account
    // that exists, the empty list further down succeeds and stores nothing.
    for (const auto& list : {sent, std::vector<PlayDataRecord>{{1, "one", 0}}, std::vector<PlayDataRecord>{}})
        EXPECT_EQ(storage->SavePlayData(a.user.idx + 100, list, kNow).status, StorageStatus::NotFoundAccount)
            << list.size() << " maps";
    EXPECT_TRUE(storage->SavePlayData(b.user.idx, {}, kNow).ok());
    EXPECT_TRUE(storage->LoadPlayData(b.user.idx).value.empty());
}

TEST_P(ServerStorageTest, TheLedgerNeverGoesBelowZeroAndWritesEveryChangeWithItsReason)
{
    const auto user = Guest("device-a").user.idx;
    struct Step
    {
        std::int64_t delta;
        StorageStatus expected;
        std::int64_t balance;
    };
    // Followed from a balance of 0: taking 1 is refused, adding 100 gives 100, taking 60 leaves
    // 40, taking 41 is refused at 40, and taking 40 reaches exactly 0, which is allowed. A change
    // of 0 is an invalid request and not a payment.
    const Step steps[] = {
        {-1, StorageStatus::NotEnoughCash, 0}, {100, StorageStatus::Ok, 100},
        {-60, StorageStatus::Ok, 40},          {-41, StorageStatus::NotEnoughCash, 40},
        {-40, StorageStatus::Ok, 0},           {-1, StorageStatus::NotEnoughCash, 0},
        {0, StorageStatus::InvalidParam, 0},
    };
    for (const Step& s : steps)
    {
        auto change = storage->ChangeCash(user, s.delta, "shop", "", kNow);
        EXPECT_EQ(change.status, s.expected) << s.delta;
        // The returned balance is compared only for a change that went through; the stored one is
        // checked after refusals as well.
        if (change.ok())
        {
            EXPECT_EQ(change.value.balance, s.balance);
        }
        EXPECT_EQ(Balance(user), s.balance) << s.delta;
    }
    // Each change must name a reason, as the ledger shows it.
    EXPECT_EQ(storage->ChangeCash(user, 5, "", "", kNow).status, StorageStatus::InvalidParam);
    EXPECT_EQ(storage->ChangeCash(user + 100, 5, "gift", "", kNow).status, StorageStatus::NotFoundAccount);

    auto ledger = storage->ListLedger(user);
    ASSERT_TRUE(ledger.ok());
    // Three of the seven steps succeeded and three rows exist, so refused changes leave no trace
    // in the ledger.
    ASSERT_EQ(ledger.value.size(), 3u);
    EXPECT_EQ(ledger.value[0].delta, 100);
    EXPECT_EQ(ledger.value[1].delta, -60);
    EXPECT_EQ(ledger.value[1].balance, 40);
    EXPECT_EQ(ledger.value[2].balance, 0);
    EXPECT_EQ(ledger.value[2].reason, "shop");
    // An empty request id is stored as no id at all, so payments without one do not count as
    // repeats of each other.
    EXPECT_FALSE(ledger.value[2].request_id.has_value());
}

TEST_P(ServerStorageTest, PayingTwiceWithOneRequestIdChargesOnce)
{
    const auto a = Guest("device-a").user.idx;
    const auto b = Guest("device-b").user.idx;
    ASSERT_TRUE(storage->ChangeCash(a, 100, "receipt", "", kNow).ok());
    ASSERT_TRUE(storage->ChangeCash(b, 100, "receipt", "", kNow).ok());

    // Paying 70 of 100 leaves 30, too little to pay 70 again. The repeat can only succeed if its
    // id is recognised before the balance is checked.
    auto first = storage->ChangeCash(a, -70, "booster", "req-1", kNow);
    ASSERT_TRUE(first.ok());
    EXPECT_FALSE(first.value.repeated);
    EXPECT_EQ(first.value.balance, 30);
    // The repeat answers success even though the balance could not pay it a second time.
    auto repeat = storage->ChangeCash(a, -70, "booster", "req-1", kNow);
    ASSERT_TRUE(repeat.ok());
    EXPECT_TRUE(repeat.value.repeated);
    EXPECT_EQ(repeat.value.balance, 30);
    EXPECT_EQ(Balance(a), 30);

    // Request ids are per account.
    auto other = storage->ChangeCash(b, -70, "booster", "req-1", kNow);
    ASSERT_TRUE(other.ok());
    EXPECT_FALSE(other.value.repeated);
    EXPECT_EQ(Balance(b), 30);
    // A refused payment leaves its id free for a later try.
    EXPECT_EQ(storage->ChangeCash(a, -50, "fish", "req-2", kNow).status, StorageStatus::NotEnoughCash);
    ASSERT_TRUE(storage->ChangeCash(a, 20, "video", "", kNow).ok());
    // The balance is now 30 + 20 = 50, just enough for the payment of 50 that was refused before.
    // It counts as new and not as a repeat, since the refusal did not record its id.
    EXPECT_FALSE(storage->ChangeCash(a, -50, "fish", "req-2", kNow).value.repeated);
    EXPECT_EQ(Balance(a), 0);
    // The rows are +100, -70, +20 and -50; neither the repeat nor the refusal wrote one.
    EXPECT_EQ(storage->ListLedger(a).value.size(), 4u);
}

TEST_P(ServerStorageTest, ConcurrentPaymentsFromTwoConnectionsKeepTheLedgerExact)
{
    const auto user = Guest("device-a").user.idx;
    ASSERT_TRUE(storage->ChangeCash(user, 150, "receipt", "", kNow).ok());
    constexpr int kPerThread = 100;
    // Each thread has a connection of its own, so the payments meet in the database and not on a
    // lock within one ServerStorage.
    std::unique_ptr<ServerStorage> connections[2] = {OpenAnother(), OpenAnother()};
    // Atomic because both threads count in them. A busy database would show up in `failed`, which
    // must stay 0.
    std::atomic<int> paid{0}, refused{0}, failed{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < 2; ++t)
        threads.emplace_back(
            [&, t]
            {
                for (int i = 0; i < kPerThread; ++i)
                {
#ifndef __clang__
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wrestrict" // GCC 12: a false -Wrestrict inside std::string (its bug 105329)
#endif
                    // The id holds the thread's number, as in "t0-17" and "t1-17", so that no
                    // payment is taken for a repeat of the other thread's.
                    auto r = connections[t]->ChangeCash(
                        user, -1, "fish", "t" + std::to_string(t) + "-" + std::to_string(i), kNow);
#ifndef __clang__
#pragma GCC diagnostic pop
#endif
                    if (r.ok())
                        ++paid;
                    else if (r.status == StorageStatus::NotEnoughCash)
                        ++refused;
                    else
                        ++failed;
                }
            });
    // The counters and the ledger are read only after both threads are done.
    for (auto& t : threads)
        t.join();
    EXPECT_EQ(failed.load(), 0);
    // Two threads try 100 payments of 1 each against a balance of 150, so 150 go through and 50
    // are refused, whichever thread gets ahead.
    EXPECT_EQ(paid.load(), 150);
    EXPECT_EQ(refused.load(), 50);
    EXPECT_EQ(Balance(user), 0);

    auto ledger = storage->ListLedger(user).value;
    ASSERT_EQ(ledger.size(), 151u);
    std::vector<std::int64_t> balances;
    // Starts at 1 to leave out the opening receipt of 150; the remaining 150 rows are the
    // payments.
    for (std::size_t i = 1; i < ledger.size(); ++i)
        balances.push_back(ledger[i].balance);
    // Sorted, the balances must read 0, 1, 2 up to 149. Two payments that had started from the
    // same balance would leave one value twice and another missing.
    std::sort(balances.begin(), balances.end());
    for (std::size_t i = 0; i < balances.size(); ++i)
        EXPECT_EQ(balances[i], static_cast<std::int64_t>(i)) << "every balance from 149 down to 0 once";
}

TEST_P(ServerStorageTest, OneRequestIdSentOnTwoConnectionsAtOnceChargesOnce)
{
    const auto user = Guest("device-a").user.idx;
    ASSERT_TRUE(storage->ChangeCash(user, 1000, "receipt", "", kNow).ok());
    constexpr int kRequests = 60;
    std::unique_ptr<ServerStorage> connections[2] = {OpenAnother(), OpenAnother()};
    std::atomic<int> fresh{0}, repeated{0}, failed{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < 2; ++t)
        threads.emplace_back(
            [&, t]
            {
                for (int i = 0; i < kRequests; ++i)
                {
                    // Unlike the test before, the id has no thread number, so both connections
                    // send "req-0" to "req-59" and compete for each one.
                    auto r = connections[t]->ChangeCash(user, -5, "fish", "req-" + std::to_string(i), kNow);
                    if (!r.ok())
                        ++failed;
                    else if (r.value.repeated)
                        ++repeated;
                    else
                        ++fresh;
                }
            });
    for (auto& t : threads)
        t.join();
    EXPECT_EQ(failed.load(), 0);
    // Of the two calls with one id, one pays and the other is told that it repeats, whatever their
    // order. Neither may fail just because the other was writing the same id at that moment.
    EXPECT_EQ(fresh.load(), kRequests);
    EXPECT_EQ(repeated.load(), kRequests);
    // 60 payments of 5 are charged once each: 1000 - 300 = 700.
    EXPECT_EQ(Balance(user), 1000 - 5 * kRequests);
    // The opening receipt and one row for each id, 61 in all.
    EXPECT_EQ(storage->ListLedger(user).value.size(), 1u + kRequests);
}

TEST_P(ServerStorageTest, AReceiptGrantsOnce)
{
    const auto a = Guest("device-a").user.idx;
    const auto b = Guest("device-b").user.idx;
    ReceiptRecord receipt;
    receipt.platform_type = kPlatformGoogle;
    receipt.transaction_id = "GPA.1234";
    receipt.product_id = "pearl_100";
    receipt.reward_type = kRewardPearl;
    receipt.reward_idx = 11;
    receipt.cash = 100;

    auto granted = storage->RedeemReceipt(a, receipt, kNow);
    ASSERT_TRUE(granted.ok());
    EXPECT_EQ(granted.value.currentCash, 100);
    ASSERT_EQ(granted.value.purchasedItems.size(), 1u);
    EXPECT_EQ(granted.value.purchasedItems[0].reward_idx, 11);
    EXPECT_EQ(granted.value.purchasedItems[0].accum_purchased_count, 1);

    // A used receipt is refused for the account that redeemed it and for any other, so its 100 is
    // paid out once in total.
    EXPECT_EQ(storage->RedeemReceipt(a, receipt, kNow).status, StorageStatus::AlreadyUsedReceipt);
    EXPECT_EQ(storage->RedeemReceipt(b, receipt, kNow).status, StorageStatus::AlreadyUsedReceipt);
    EXPECT_EQ(Balance(a), 100);
    EXPECT_EQ(Balance(b), 0);

    ReceiptRecord next = receipt;
    next.transaction_id = "GPA.5678";
    auto second = storage->RedeemReceipt(a, next, kNow);
    ASSERT_TRUE(second.ok());
    EXPECT_EQ(second.value.currentCash, 200);
    // The second receipt has its own transaction id but the same product, so it pays another 100
    // and raises that item's count to 2.
    EXPECT_EQ(second.value.purchasedItems.at(0).accum_purchased_count, 2);
    EXPECT_EQ(storage->GetAccount(a).value.purchasedItems.at(0).accum_purchased_count, 2);

    // The same transaction id under another platform_type is another receipt: the two fields
    // together identify it.
    ReceiptRecord otherStore = receipt;
    otherStore.platform_type = 2;
    EXPECT_TRUE(storage->RedeemReceipt(a, otherStore, kNow).ok());
    ReceiptRecord blank = receipt;
    blank.transaction_id.clear();
    EXPECT_EQ(storage->RedeemReceipt(a, blank, kNow).status, StorageStatus::InvalidReceipt);
    // Three receipts of 100 were granted; the refused ones and the one without a transaction id
    // added nothing.
    EXPECT_EQ(Balance(a), 300);
}

TEST_P(ServerStorageTest, AMailRewardIsTakenOnceByItsOwnerInsideItsWindow)
{
    const auto a = Guest("device-a").user.idx;
    const auto b = Guest("device-b").user.idx;
    MailRecord pearls;
    pearls.user_idx = a;
    pearls.text_en = "Thanks for playing";
    pearls.reward_type = kRewardPearl;
    pearls.quantity = 50;
    pearls.mailbox_type = 1;
    MailRecord gems = pearls;
    gems.reward_type = kRewardGem;
    gems.quantity = 7;
    // Copies of the pearl mail that differ only in their window: one opens a second after kNow,
    // the other ends exactly at kNow.
    MailRecord later = pearls;
    later.begin_date = kNow + 1000;
    MailRecord ended = pearls;
    ended.end_date = kNow;

    // Sent 10 ms before the time of the listing, so the date a mail was registered can be told
    // apart from the time of reading.
    const auto pearlIdx = storage->SendMail(pearls, kNow - 10).value;
    const auto gemIdx = storage->SendMail(gems, kNow - 10).value;
    const auto laterIdx = storage->SendMail(later, kNow - 10).value;
    const auto endedIdx = storage->SendMail(ended, kNow - 10).value;
    // Reuses the record with an account number that does not exist; the mails already sent are not
    // touched by this.
    pearls.user_idx = a + 100;
    EXPECT_EQ(storage->SendMail(pearls, kNow).status, StorageStatus::NotFoundAccount);

    auto listed = storage->ListMail(a, kNow);
    ASSERT_TRUE(listed.ok());
    // Only the pearl and gem mails are open. The end is exclusive: a mail whose end_date is kNow
    // is already gone at kNow.
    ASSERT_EQ(listed.value.size(), 2u);
    EXPECT_EQ(listed.value[0].idx, pearlIdx);
    EXPECT_EQ(listed.value[0].text_en, "Thanks for playing");
    EXPECT_EQ(listed.value[0].reg_date, kNow - 10);
    EXPECT_EQ(listed.value[1].idx, gemIdx);
    EXPECT_TRUE(storage->ListMail(b, kNow).value.empty());

    // For another account the mail does not exist, and the attempt must not use it up: the owner
    // takes it on the next line.
    EXPECT_EQ(storage->RewardMail(b, pearlIdx, kNow).status, StorageStatus::NotExists);
    auto reward = storage->RewardMail(a, pearlIdx, kNow);
    ASSERT_TRUE(reward.ok());
    EXPECT_EQ(reward.value.cash, 50);
    EXPECT_EQ(reward.value.mail.quantity, 50);
    EXPECT_EQ(reward.value.mail.mailbox_type, 1);
    // A mail already taken answers AlreadyExists, which a client can tell from a mail that is not
    // there.
    EXPECT_EQ(storage->RewardMail(a, pearlIdx, kNow).status, StorageStatus::AlreadyExists);
    EXPECT_EQ(Balance(a), 50);

    auto gemReward = storage->RewardMail(a, gemIdx, kNow);
    ASSERT_TRUE(gemReward.ok());
    // Taking gems returns the mail with its quantity but leaves the cash at the 50 from the
    // pearls.
    EXPECT_EQ(gemReward.value.cash, 50);
    EXPECT_EQ(gemReward.value.mail.quantity, 7);
    EXPECT_EQ(storage->RewardMail(a, laterIdx, kNow).status, StorageStatus::NotExists);
    EXPECT_EQ(storage->RewardMail(a, endedIdx, kNow).status, StorageStatus::NotExists);
    EXPECT_TRUE(storage->ListMail(a, kNow).value.empty());
    // The begin is inclusive: the later mail is listed at exactly kNow + 1000. The two taken mails
    // stay out of the list.
    EXPECT_EQ(storage->ListMail(a, kNow + 1000).value.size(), 1u);
    // Only the pearl mail moved cash, so it is the one mail with a ledger row.
    EXPECT_EQ(storage->ListLedger(a).value.size(), 1u);
}

TEST_P(ServerStorageTest, ALinkedSocialIdOfAnotherAccountLetsThePlayerChangeToItOnce)
{
    LoginResult a = Guest("device-a");
    LoginResult b = Guest("device-b");
    ASSERT_TRUE(storage->SavePlayData(a.user.idx, {{1, "tank of a", 0}}, kNow).ok());

    // Nobody holds social-1 yet, so it joins the account beside its device id and `situation` is
    // 0. Linking it again to the same account changes nothing and answers the same.
    auto linked = storage->LinkAccount(a.user.idx, kPlatformSocial, "social-1", "", kNow);
    ASSERT_TRUE(linked.ok());
    EXPECT_EQ(linked.value.situation, 0);
    EXPECT_FALSE(linked.value.other_user.has_value());
    EXPECT_EQ(linked.value.user.socialAccounts.size(), 2u);
    EXPECT_EQ(linked.value.userData.size(), 1u);
    EXPECT_EQ(storage->LinkAccount(a.user.idx, kPlatformSocial, "social-1", "", kNow).value.situation, 0);

    // social-1 already belongs to a, so nothing is linked. The answer has `situation` 1, both
    // accounts with their play data for the player to choose from, and a secret with which b may
    // change over to a.
    auto conflict = storage->LinkAccount(b.user.idx, kPlatformSocial, "social-1", "", kNow);
    ASSERT_TRUE(conflict.ok());
    EXPECT_EQ(conflict.value.situation, 1);
    ASSERT_TRUE(conflict.value.other_user.has_value());
    EXPECT_EQ(conflict.value.other_user->idx, a.user.idx);
    EXPECT_EQ(conflict.value.user.idx, b.user.idx);
    EXPECT_EQ(conflict.value.otherUserData.at(0).playdata, "tank of a");
    EXPECT_TRUE(conflict.value.userData.empty());
    EXPECT_FALSE(conflict.value.secret.empty());

    // Only the account that was told the secret can use it, and only with a social id of the account
    // it leads to; a refusal leaves the secret for the right call.
    EXPECT_EQ(storage->ChangeAccount(a.user.idx, conflict.value.secret, "social-1", kNow).status,
              StorageStatus::InvalidParam);
    // An id nobody holds, the id of b's own device and an empty id. None of them belongs to
    // account a, where the secret leads.
    for (const char* notHeld : {"social-2", "device-b", ""})
        EXPECT_EQ(storage->ChangeAccount(b.user.idx, conflict.value.secret, notHeld, kNow).status,
                  StorageStatus::InvalidParam)
            << notHeld;
    auto changed = storage->ChangeAccount(b.user.idx, conflict.value.secret, "social-1", kNow);
    ASSERT_TRUE(changed.ok());
    EXPECT_EQ(changed.value.user.idx, a.user.idx);
    EXPECT_EQ(changed.value.serverDataList.at(0).playdata, "tank of a");
    // The change hands out a token for account a, so the device continues as that account.
    EXPECT_EQ(storage->CheckToken(changed.value.token, kNow).value, a.user.idx);
    // The same call that has just succeeded is refused, because the secret was used up by it.
    EXPECT_EQ(storage->ChangeAccount(b.user.idx, conflict.value.secret, "social-1", kNow).status,
              StorageStatus::InvalidParam);

    StorageOptions shortLived;
    shortLived.linkSecretLifetimeMs = 1000;
    auto strict = OpenAnother(shortLived);
    auto stale = strict->LinkAccount(b.user.idx, kPlatformSocial, "social-1", "", kNow);
    // A secret that lives 1000 ms is already refused at kNow + 1000; as with tokens, the end is
    // exclusive.
    EXPECT_EQ(strict->ChangeAccount(b.user.idx, stale.value.secret, "social-1", kNow + 1000).status,
              StorageStatus::InvalidParam);
    EXPECT_EQ(storage->LinkAccount(b.user.idx, kPlatformSocial, "", "", kNow).status,
              StorageStatus::InvalidParam);
}

TEST_P(ServerStorageTest, ClientLogsKeepTheirLevel)
{
    const auto user = Guest("device-a").user.idx;
    // Levels 0 to 4 are accepted and 5 is refused below. Each entry gets its own time, so the
    // order of the list is determined.
    for (int level = 0; level <= 4; ++level)
    {
        ClientLogRecord log;
        // Only even levels name an account, because a client may send a log before it has logged
        // in; the entry of level 3 must come back without one.
        if (level % 2 == 0)
            log.user_idx = user;
        log.platform_type = 3;
        log.version_name = "0.1.0";
        log.version_code = 7;
        log.device_name = "desktop";
        log.os_name = "Linux";
        log.log_level = level;
        log.message = "level " + std::to_string(level);
        ASSERT_TRUE(storage->AddClientLog(log, kNow + level).ok());
    }
    ClientLogRecord bad;
    bad.log_level = 5;
    EXPECT_EQ(storage->AddClientLog(bad, kNow).status, StorageStatus::InvalidParam);

    // Asks for level 3 and above, at most 10 entries. Levels 3 and 4 qualify and the newest comes
    // first.
    auto severe = storage->ListClientLogs(3, 10);
    ASSERT_TRUE(severe.ok());
    ASSERT_EQ(severe.value.size(), 2u);
    EXPECT_EQ(severe.value[0].log_level, 4);
    EXPECT_EQ(severe.value[0].message, "level 4");
    EXPECT_EQ(severe.value[0].user_idx, user);
    EXPECT_EQ(severe.value[0].at, kNow + 4);
    EXPECT_EQ(severe.value[1].log_level, 3);
    EXPECT_FALSE(severe.value[1].user_idx.has_value());
    EXPECT_EQ(severe.value[1].version_code, 7);
    // All five entries qualify for level 0, so the limit of 2 is what cuts the list.
    EXPECT_EQ(storage->ListClientLogs(0, 2).value.size(), 2u);
}

TEST_P(ServerStorageTest, OnlyAGrantedTesterGetsTheMasterRole)
{
    const auto user = Guest("device-a").user.idx;
    // Without a grant there is nothing to apply, and the account keeps role 0.
    EXPECT_EQ(storage->ApplyMasterPermission(user).status, StorageStatus::NotExists);
    EXPECT_EQ(storage->GetAccount(user).value.player_role, 0);

    ASSERT_TRUE(storage->SetMasterPermission(user, 99).ok());
    EXPECT_EQ(storage->GetAccount(user).value.player_role, 1) << "a tester until the role is applied";
    ASSERT_TRUE(storage->ChangeCash(user, 12, "gift", "", kNow).ok());
    // Applying the grant raises the role from 1 to the granted 99. The cash of 12 given before
    // shows that the answer is the whole account and that the change of role leaves the balance
    // alone.
    auto applied = storage->ApplyMasterPermission(user);
    ASSERT_TRUE(applied.ok());
    EXPECT_EQ(applied.value.player_role, 99);
    EXPECT_EQ(applied.value.cash, 12);
    EXPECT_EQ(storage->GetAccount(user).value.player_role, 99);

    // Setting 0 takes back the role that was applied as well as the grant, so it cannot be applied
    // again.
    ASSERT_TRUE(storage->SetMasterPermission(user, 0).ok());
    EXPECT_EQ(storage->GetAccount(user).value.player_role, 0);
    EXPECT_EQ(storage->ApplyMasterPermission(user).status, StorageStatus::NotExists);
    EXPECT_EQ(storage->SetMasterPermission(user + 100, 1).status, StorageStatus::NotFoundAccount);
}

TEST_P(ServerStorageTest, ReopeningKeepsTheDataAndTheSchemaVersion)
{
    LoginResult a = Guest("device-a");
    ASSERT_TRUE(storage->ChangeCash(a.user.idx, 42, "gift", "", kNow).ok());
    // Closes the connection before the next one opens, so the data has to come from the database.
    storage.reset();

    storage = OpenAnother();
    ASSERT_NE(storage, nullptr);
    EXPECT_EQ(Balance(a.user.idx), 42);
    // A token issued before the restart is still good, since sessions are stored with the rest.
    EXPECT_EQ(storage->CheckToken(a.token, kNow).value, a.user.idx);
    auto raw = RawConnection();
    // Reopening runs the schema setup again and must leave the version where it was.
    EXPECT_EQ(raw->Run("SELECT version FROM schema_version").rows.at(0).Int(0),
              ServerStorage::SchemaVersion());
}

TEST_P(ServerStorageTest, ADatabaseFromANewerServerIsNotOpened)
{
    // Raises the stored version to one above the newest this program knows, as a later server
    // would have left it.
    RawConnection()->Run("UPDATE schema_version SET version = $1", {ServerStorage::SchemaVersion() + 1});
    std::string error;
    // Calls Open directly because OpenAnother expects success. The refusal must say why, so the
    // error text is checked for its reason.
    EXPECT_EQ(ServerStorage::Open(GetParam(), database->target(), &error), nullptr);
    EXPECT_NE(error.find("newer"), std::string::npos) << error;
}

TEST_P(ServerStorageTest, AStatementRunAgainUsesOnlyItsNewValuesAndWorksAfterAFailure)
{
    auto raw = RawConnection();
    raw->RunScript("CREATE TABLE notes (k INTEGER PRIMARY KEY, v TEXT)");
    const std::string insert = "INSERT INTO notes (k, v) VALUES ($1, $2)";
    raw->Run(insert, {1, "first"});
    // nullptr stands for SQL NULL. It follows a run of the same statement with a text, so a
    // leftover "first" would show up in row 2.
    raw->Run(insert, {2, nullptr});
    // Breaks the primary key. The same statement must work again in the next line, with nothing
    // left over from the failed run.
    EXPECT_THROW(raw->Run(insert, {1, "again"}), StorageError);
    raw->Run(insert, {3, "third"});

    // The same failure inside a transaction. PostgreSQL refuses further statements until the
    // rollback, and SQLite may keep its write lock until then.
    raw->Begin();
    EXPECT_THROW(raw->Run(insert, {3, "inside"}), StorageError);
    raw->Rollback();
    // The writer the failed transaction held is free again.
    ASSERT_TRUE(storage->ChangeCash(Guest("device-a").user.idx, 5, "gift", "", kNow).ok());

    const std::string select = "SELECT v FROM notes WHERE k = $1";
    // Row 1 still holds its first text and row 3 the one from outside the transaction, so neither
    // failed insert changed anything.
    EXPECT_EQ(raw->Run(select, {1}).rows.at(0).Text(0), "first");
    EXPECT_TRUE(raw->Run(select, {2}).rows.at(0).IsNull(0));
    EXPECT_EQ(raw->Run(select, {3}).rows.at(0).Text(0), "third");
    EXPECT_TRUE(raw->Run(select, {4}).rows.empty());
}

TEST_P(ServerStorageTest, SqliteCopiesItsLogBackIntoTheFileWhileServing)
{
    if (GetParam() != StorageEngine::Sqlite)
        GTEST_SKIP() << "SQLite's write-ahead log";
    StorageOptions options;
    options.sqliteCheckpointPages = 4000; // 16 MiB
    storage = OpenAnother(options);
    const auto user = Guest("device-a").user.idx;
    // A second open connection that reads during the saves, as another server process would. A
    // reader with an old view of the data can keep SQLite from starting the log over.
    auto reader = OpenAnother(options);
    // SQLite keeps the write-ahead log beside the database, under the same name with "-wal" added.
    const std::string log = database->target() + "-wal";
    constexpr int kSaves = 48;
    std::uintmax_t largest = 0;
    for (int i = 0; i < kSaves; ++i)
    {
        const std::string map(1 << 20, static_cast<char>('a' + i % 26));
        // The saves go round the tanks 0, 1 and 2, so each map replaces an earlier one and the
        // stored data stays at 3 MiB while the log receives all 48.
        ASSERT_TRUE(storage->SavePlayData(user, {{i % 3, map, 0}}, kNow + i).ok());
        ASSERT_TRUE(reader->CheckToken("no such token", kNow).status == StorageStatus::TokenExpired);
        std::error_code ec;
        // If the log cannot be read, file_size gives the largest possible number, so a missing
        // file fails the check below and does not pass as a small one.
        largest = std::max(largest, std::filesystem::file_size(log, ec));
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    // 48 MiB went through the log; started over after checkpoints, it stays far smaller.
    EXPECT_LT(largest, 32u << 20);

    // Both connections are closed first. When the last one goes, SQLite by default copies the rest
    // of the log into the file and removes it, so what follows reads the file's own content.
    storage.reset();
    reader.reset();
    auto reopened = OpenAnother();
    auto loaded = reopened->LoadPlayData(user);
    ASSERT_TRUE(loaded.ok());
    ASSERT_EQ(loaded.value.size(), 3u);
    for (const auto& data : loaded.value)
    {
        // Finds the last save of this tank. The final three saves are 45, 46 and 47; 45 % 3 is 0,
        // so tank 0 gives 45, tank 1 gives 46 and tank 2 gives 47. Adding 3 before the last
        // remainder keeps it from going negative.
        const int last = kSaves - 3 + (data.tank_id - (kSaves - 3) % 3 + 3) % 3;
        EXPECT_EQ(data.timestamp, kNow + last) << "tank " << data.tank_id;
        EXPECT_EQ(data.playdata, std::string(1 << 20, static_cast<char>('a' + last % 26)));
    }
}

TEST_P(ServerStorageTest, ARequestIdIsBoundToItsPaymentAndApartFromTheServersOwnIds)
{
    const auto a = Guest("device-a").user.idx;
    ASSERT_TRUE(storage->ChangeCash(a, 2000, "receipt", "", kNow).ok());
    // The id, a content that tells this payment from others of the same amount and reason, and no
    // income claim.
    const CashRequest income{"x1", "secret s1", nullptr};
    ASSERT_TRUE(storage->ChangeCash(a, 10, "cashpayment income", income, kNow).ok());
    struct Case
    {
        const char* what;
        std::int64_t delta;
        const char* reason;
        const char* content;
        StorageStatus expected;
        bool repeated;
    };
    // Each of the first four rows reuses the id x1 with one or more details changed and is
    // refused; only the exact same payment counts as a repeat. The balance stays at 2000 + 10 in
    // every row, the successful repeat included.
    const Case cases[] = {
        {"a purchase under the income's id", -1200, "cashpayment purchase", "secret s2",
         StorageStatus::InvalidParam, false},
        {"another amount", 11, "cashpayment income", "secret s1", StorageStatus::InvalidParam, false},
        {"another reason", 10, "cashpayment other", "secret s1", StorageStatus::InvalidParam, false},
        {"another content", 10, "cashpayment income", "secret s9", StorageStatus::InvalidParam, false},
        {"the same payment again", 10, "cashpayment income", "secret s1", StorageStatus::Ok, true},
    };
    for (const Case& c : cases)
    {
        auto change = storage->ChangeCash(a, c.delta, c.reason, CashRequest{"x1", c.content, nullptr}, kNow);
        EXPECT_EQ(change.status, c.expected) << c.what;
        EXPECT_EQ(change.value.repeated, c.repeated) << c.what;
        EXPECT_EQ(Balance(a), 2010) << c.what;
    }

    // Client ids that spell the server's own keys name nothing of the server's.
    MailRecord mail;
    mail.user_idx = a;
    mail.reward_type = kRewardPearl;
    mail.quantity = 100;
    // Sent to learn the current mail number, so the client id below can spell the number of the
    // mail that comes next.
    const std::int64_t firstMail = storage->SendMail(mail, kNow).value;
    ASSERT_TRUE(
        storage->ChangeCash(a, -5, "cashpayment fish", "mail:" + std::to_string(firstMail + 1), kNow).ok());
    ASSERT_TRUE(storage->ChangeCash(a, -5, "cashpayment fish", "receipt:1:order-9", kNow).ok());
    const std::int64_t secondMail = storage->SendMail(mail, kNow).value;
    // The test means something only if the second mail really has the number the client id
    // spelled, so this is asserted and not assumed.
    ASSERT_EQ(secondMail, firstMail + 1);
    auto reward = storage->RewardMail(a, secondMail, kNow);
    ASSERT_TRUE(reward.ok());
    // The two payments took 5 each and the mail adds 100: 2010 - 10 + 100 = 2100. If client ids
    // and the server's keys shared one space, the reward would collide with the client's payment.
    EXPECT_EQ(reward.value.cash, 2010 - 10 + 100);
    ReceiptRecord receipt;
    // Platform 1 and order-9 are the parts of the client id "receipt:1:order-9" used above; the
    // receipt must still pay its 300.
    receipt.platform_type = 1;
    receipt.transaction_id = "order-9";
    receipt.cash = 300;
    auto grant = storage->RedeemReceipt(a, receipt, kNow);
    ASSERT_TRUE(grant.ok());
    EXPECT_EQ(grant.value.currentCash, 2100 + 300);
    EXPECT_EQ(Balance(a), 2400);
}

TEST_P(ServerStorageTest, AnIncomeClaimIsGrantedOnlyAsOftenAsItsIntervalAllows)
{
    const auto a = Guest("device-a").user.idx;
    const auto b = Guest("device-b").user.idx;
    const auto tester = Guest("device-t").user.idx;
    ASSERT_TRUE(storage->SetMasterPermission(tester, 99).ok());
    ASSERT_TRUE(storage->ApplyMasterPermission(tester).ok());
    // A claim has a key, the interval in milliseconds before it may be granted again, and a flag
    // that lets testers pass the interval. kOnce allows no second grant at all.
    const IncomeClaim once{"achievement:1:1", IncomeClaim::kOnce, false};
    const IncomeClaim hourly{"video:2", 3'600'000, true};
    const IncomeClaim daily{"attendance", 86'400'000, false};
    struct Step
    {
        std::int32_t user;
        const IncomeClaim* claim;
        std::int64_t at;
        StorageStatus expected;
    };
    // The refusal at 3'599'999 ms does not restart the hour: the grant follows one millisecond
    // later, at exactly 3'600'000. The tester, whose role was applied above, passes the hourly
    // interval because that claim has the flag, but is held to the daily one, which does not.
    const Step steps[] = {
        {a, &once, kNow, StorageStatus::Ok},
        {a, &once, kNow + 400LL * 86'400'000, StorageStatus::AlreadyExists},
        {b, &once, kNow, StorageStatus::Ok}, // claims are per account
        {a, &hourly, kNow, StorageStatus::Ok},
        {a, &hourly, kNow + 3'599'999, StorageStatus::AlreadyExists},
        {a, &hourly, kNow + 3'600'000, StorageStatus::Ok},
        {a, &hourly, kNow + 3'600'001, StorageStatus::AlreadyExists}, // counted from the last grant
        {a, &daily, kNow, StorageStatus::Ok},
        {a, &daily, kNow + 1000, StorageStatus::AlreadyExists},
        {tester, &hourly, kNow, StorageStatus::Ok},
        {tester, &hourly, kNow + 1, StorageStatus::Ok}, // testers' timers are their tools'
        {tester, &daily, kNow, StorageStatus::Ok},
        {tester, &daily, kNow + 1, StorageStatus::AlreadyExists},
    };
    // Counts 5 for each granted step. Account a has four grants and ends at 20, b has one and ends
    // at 5, the tester has three and ends at 15.
    std::int64_t expected[3] = {0, 0, 0};
    const std::int32_t users[3] = {a, b, tester};
    int i = 0;
    for (const Step& s : steps)
    {
        // The request id is empty, so no step can pass as a repeat of another and only the claim
        // decides.
        auto change =
            storage->ChangeCash(s.user, 5, "cashpayment income", CashRequest{"", "", s.claim}, s.at);
        EXPECT_EQ(change.status, s.expected) << "step " << i;
        for (int u = 0; u < 3; ++u)
            if (users[u] == s.user && change.ok())
                expected[u] += 5;
        ++i;
    }
    for (int u = 0; u < 3; ++u)
        EXPECT_EQ(Balance(users[u]), expected[u]) << "user " << u;
    // A retried grant with its request id answers its first run, never the interval's refusal.
    auto first = storage->ChangeCash(b, 7, "cashpayment income", CashRequest{"r1", "", &hourly}, kNow);
    // One millisecond later the hourly interval would refuse this claim, so the request id has to
    // be looked up before the claim is checked.
    auto retry = storage->ChangeCash(b, 7, "cashpayment income", CashRequest{"r1", "", &hourly}, kNow + 1);
    ASSERT_TRUE(first.ok() && retry.ok());
    EXPECT_TRUE(retry.value.repeated);
    EXPECT_EQ(Balance(b), 5 + 7);
}

TEST_P(ServerStorageTest, OneIncomeClaimedOnSeveralConnectionsAtOnceIsGrantedOnce)
{
    const auto user = Guest("device-a").user.idx;
    const IncomeClaim once{"achievement:7:2", IncomeClaim::kOnce, false};
    constexpr int kThreads = 4;
    std::vector<std::unique_ptr<ServerStorage>> connections;
    for (int t = 0; t < kThreads; ++t)
        connections.push_back(OpenAnother());
    // AlreadyExists is the expected refusal; any other status, such as one from a lock or a key
    // conflict, counts as failed.
    std::atomic<int> granted{0}, refused{0}, failed{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back(
            [&, t]
            {
                for (int i = 0; i < 25; ++i)
                {
                    // No request id is given, so the claim alone has to hold back the other 99 of
                    // the 4 x 25 calls.
                    auto r = connections[t]->ChangeCash(user, 50, "cashpayment achievement",
                                                        CashRequest{"", "", &once}, kNow);
                    if (r.ok())
                        ++granted;
                    else if (r.status == StorageStatus::AlreadyExists)
                        ++refused;
                    else
                        ++failed;
                }
            });
    for (auto& t : threads)
        t.join();
    EXPECT_EQ(failed.load(), 0);
    EXPECT_EQ(granted.load(), 1);
    EXPECT_EQ(refused.load(), kThreads * 25 - 1);
    EXPECT_EQ(Balance(user), 50);
    // The one grant wrote the only ledger row, so no refused call left a row behind.
    EXPECT_EQ(storage->ListLedger(user).value.size(), 1u);
}

TEST_P(ServerStorageTest, AnAccountsPlayDataStaysWithinItsCap)
{
    const auto a = Guest("device-a").user.idx;
    const auto b = Guest("device-b").user.idx;
    constexpr std::int64_t kCap = 1000;
    const std::string s600(600, 'x'), s400(400, 'y'), s300(300, 'z'), s700(700, 'w');
    struct Step
    {
        std::int32_t user;
        std::vector<PlayDataRecord> list;
        StorageStatus expected;
    };
    // Followed for account a with a cap of 1000: 600, then 700 in its place, and 700 + 400 is
    // refused while 700 + 300 fits. Setting both tanks at once to 600 and 400 fits again, and 601
    // + 400 is one too many. The character at the start of the last two texts takes three bytes,
    // so 3 + 597 is 600 and fits with 400, while 3 + 398 is 401 and does not.
    const Step steps[] = {
        {a, {{1, s600, 0}}, StorageStatus::Ok},
        {a, {{1, s700, 0}}, StorageStatus::Ok}, // a map replaced counts once
        {a, {{2, s400, 0}}, StorageStatus::InvalidParam},
        {a, {{2, s300, 0}}, StorageStatus::Ok}, // 1000 exactly
        {b, {{1, s700, 0}}, StorageStatus::Ok}, // the cap is per account
        {a, {{2, s400, 0}, {9, "", 0}}, StorageStatus::InvalidParam},
        {a, {{1, s600, 0}, {2, s400, 0}}, StorageStatus::Ok}, // the total after the whole save counts
        {a, {{1, s600 + "!", 0}}, StorageStatus::InvalidParam},
        // Bytes count, not letters: 598 + 399 letters would fit.
        {a, {{1, "\xE6\xB0\xB4" + std::string(597, 'q'), 0}}, StorageStatus::Ok},
        {a, {{2, "\xE6\xB0\xB4" + std::string(398, 'y'), 0}}, StorageStatus::InvalidParam},
    };
    int i = 0;
    for (const Step& s : steps)
        EXPECT_EQ(storage->SavePlayData(s.user, s.list, kNow + i, kCap).status, s.expected) << "step " << i++;
    auto loaded = storage->LoadPlayData(a).value;
    // Two records remain. Tank 9 was part of a refused list, and although its own text was empty
    // it was not stored: a list is saved whole or not at all.
    ASSERT_EQ(loaded.size(), 2u);
    EXPECT_EQ(loaded[0].playdata.size(), 600u);
    EXPECT_EQ(loaded[1].playdata, s400);
}

TEST_P(ServerStorageTest, ADatabaseOfTheFirstSchemaKeepsItsPaymentsAndPlayDataWhenMigrated)
{
    // SetUp has already brought its database to the current schema, so it is replaced by an empty
    // one. The storage is closed before the database under it goes away.
    storage.reset();
    database = std::make_unique<test::TestDatabase>(GetParam());
    {
        // The braces close this connection before the storage opens the database and changes its
        // tables.
        auto raw = RawConnection();
        raw->RunScript("CREATE TABLE schema_version (version INTEGER NOT NULL)");
        raw->Run("INSERT INTO schema_version (version) VALUES (1)");
        // Runs only the first migration and records version 1, which leaves the database as it was
        // before the later steps.
        raw->RunScript(SchemaMigrations(GetParam()).at(0));
        raw->Run(
            "INSERT INTO accounts (idx, id, cs_code, reg_date, cash) VALUES (7, 'acc', 'CS000007', $1, 40)",
            {kNow});
        const char* insert = "INSERT INTO cash_ledger (user_idx, delta, balance, reason, request_id, at) "
                             "VALUES (7, $1, $2, $3, $4, $5)";
        // One payment under an id the client chose and one under the server's own key for a mail.
        // In this schema both stand in the same column without a mark to tell them apart.
        raw->Run(insert, {50, 50, "cashpayment type 1 idx 1 level 0", "x1", kNow});
        raw->Run(insert, {-10, 40, "mail", "mail:3", kNow});
        raw->Run("INSERT INTO playdata (user_idx, tank_id, playdata, timestamp) VALUES (7, 1, $1, $2)",
                 {std::string(900, 'p'), kNow});
    }
    storage = OpenAnother();
    ASSERT_NE(storage, nullptr);
    auto ledger = storage->ListLedger(7).value;
    ASSERT_EQ(ledger.size(), 2u);
    // The migration puts "c:" before the client's id and leaves the mail key as it is, so the two
    // kinds can no longer meet.
    EXPECT_EQ(ledger[0].request_id, "c:x1");
    EXPECT_EQ(ledger[1].request_id, "mail:3");
    // The kept id answers a repeat of its payment and refuses another one.
    auto repeat = storage->ChangeCash(7, 50, "cashpayment type 1 idx 1 level 0", "x1", kNow);
    ASSERT_TRUE(repeat.ok());
    EXPECT_TRUE(repeat.value.repeated);
    EXPECT_EQ(storage->ChangeCash(7, -40, "cashpayment type 7 idx 4 level 0", "x1", kNow).status,
              StorageStatus::InvalidParam);
    // A client that sends "mail:3" now names an id of its own, so this is a new payment and not a
    // repeat of the mail's row.
    EXPECT_FALSE(
        storage->ChangeCash(7, 5, "cashpayment type 1 idx 1 level 0", "mail:3", kNow).value.repeated);
    // The kept play data counts toward the cap.
    EXPECT_EQ(storage->SavePlayData(7, {{2, std::string(200, 'q'), 0}}, kNow, 1000).status,
              StorageStatus::InvalidParam);
    // The old 900 bytes and 100 new ones make exactly 1000, while the 200 refused just before
    // would have made 1100.
    EXPECT_TRUE(storage->SavePlayData(7, {{2, std::string(100, 'q'), 0}}, kNow, 1000).ok());
    // The account started with 40, and only the payment of 5 was new.
    EXPECT_EQ(Balance(7), 45);
}

TEST_P(ServerStorageTest, CallsSucceedAgainAfterTheDatabaseServerRestarts)
{
    if (GetParam() != StorageEngine::Postgres)
        GTEST_SKIP() << "a PostgreSQL server to restart";
    const auto user = Guest("device-a").user.idx;
    auto second = OpenAnother();
    ASSERT_TRUE(storage->ChangeCash(user, 100, "gift", "", kNow).ok());
    // Uses the second connection before the restart, so that it is a working one which gets
    // dropped.
    ASSERT_TRUE(second->LoadPlayData(user).ok());
    database->RestartPostgres();
    // Both connections were dropped; each call reconnects and runs once more.
    auto paid = storage->ChangeCash(user, -30, "fish", "after-restart", kNow);
    ASSERT_TRUE(paid.ok()) << static_cast<int>(paid.status);
    EXPECT_EQ(paid.value.balance, 70);
    EXPECT_TRUE(second->SavePlayData(user, {{1, "kept", 0}}, kNow).ok());
    EXPECT_EQ(second->GetAccount(user).value.cash, 70);
    EXPECT_EQ(storage->LoadPlayData(user).value.at(0).playdata, "kept");
    // The gift and one payment. The call that had to reconnect charged its 30 once.
    EXPECT_EQ(storage->ListLedger(user).value.size(), 2u);
}

// Creates each test twice, once for either engine; a test meant for one of them skips itself under
// the other.
INSTANTIATE_TEST_SUITE_P(Engines, ServerStorageTest,
                         ::testing::Values(StorageEngine::Sqlite, StorageEngine::Postgres), EngineName);
} // namespace
} // namespace lumar::server
