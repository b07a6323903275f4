/*
 * Exercises the small decisions the message types make for themselves: tester roles, cash checks,
 * social lookups, repeat purchases, mail filtering, forced updates and constructor defaults. Each
 * test builds messages in memory and asks them directly, with no JSON involved.
 */
#include <gtest/gtest.h>

#include "game/protocol/Messages.h"

using namespace ExpansionMap::Protocol;

TEST(MessageRulesTests, AccountRoleAndPearls)
{
    // Only 1 and 99 count as tester among these roles; their neighbours and the byte maximum do
    // not. The table uses int so that a failure prints a number and not a character.
    const std::pair<int, bool> roles[] = {{0, false},  {1, true},  {2, false},
                                          {98, false}, {99, true}, {255, false}};
    for (const auto& [role, tester] : roles)
    {
        Account account;
        account.player_role = static_cast<uint8_t>(role);
        EXPECT_EQ(account.IsTester(), tester) << role;
    }

    Account account;
    EXPECT_EQ(account.cash(), 0);
    account.UpdateCash(120);
    // Having exactly the price is enough.
    EXPECT_TRUE(account.IsEnoughCash(120));
    EXPECT_FALSE(account.IsEnoughCash(121));
}

TEST(MessageRulesTests, AccountSocialLookups)
{
    Account account;
    EXPECT_FALSE(account.HasSocial());
    EXPECT_EQ(account.Find(4), nullptr);
    // A platform type 3 entry can be found but does not make the account social; the type 4
    // entries below do.
    account.socialAccounts.push_back({1, 3, "editor", "E", {}});
    EXPECT_FALSE(account.HasSocial());
    account.socialAccounts.push_back({1, 4, "sns-a", "A", {}});
    account.socialAccounts.push_back({1, 4, "sns-b", "B", {}});
    EXPECT_TRUE(account.HasSocial());
    ASSERT_NE(account.Find(4), nullptr);
    // With two entries of the same type, the first one added is returned.
    EXPECT_EQ(account.Find(4)->id, "sns-a");
    EXPECT_EQ(account.Find(3)->nickname, "E");
    EXPECT_EQ(account.Find(1), nullptr);
}

TEST(MessageRulesTests, PurchaseIsAvailableUntilTheSameTypeAndIndexWasBought)
{
    Account account;
    EXPECT_TRUE(account.IsAvailablePurchase(REWARD_TYPE::PEARL, 3));
    account.UpdatePurchasedItems({{REWARD_TYPE::PEARL, 3, 1, {}}});
    EXPECT_FALSE(account.IsAvailablePurchase(REWARD_TYPE::PEARL, 3));
    EXPECT_TRUE(account.IsAvailablePurchase(REWARD_TYPE::PACKAGE, 3));
    EXPECT_TRUE(account.IsAvailablePurchase(REWARD_TYPE::PEARL, 4));
}

TEST(MessageRulesTests, VitalityMailsWithUnreadableAmountsAreDropped)
{
    GetListMailAck ack;
    auto mail = [](uint8_t rewardType, const char* amount, int32_t quantity)
    {
        UserMailBox m;
        m.reward_type = rewardType;
        m.quantity_string = amount;
        m.quantity = quantity;
        return m;
    };
    // Only reward type 6 is filtered here. "abc" is dropped, an empty text is kept because the
    // number 250 stands in for it, and the type 2 mail keeps its unreadable text. The later mails
    // move up, so index 1 is then the 250 mail.
    ack.mails = {mail(6, "1.500B", 0), mail(6, "abc", 0), mail(6, "", 250), mail(2, "abc", 7)};
    ack.ValidateVitality();
    ASSERT_EQ(ack.mails.size(), 3u);
    EXPECT_EQ(ack.mails[0].quantity_string, "1.500B");
    EXPECT_EQ(ack.mails[1].quantity, 250);
    EXPECT_EQ(ack.mails[2].reward_type, 2);

    EXPECT_EQ(ack.mails[0].GetQuantityString(), "1.500B");
    EXPECT_EQ(ack.mails[1].GetQuantityString(), "250");
    EXPECT_EQ(mail(2, "", 1234567).GetQuantityString(), "1,234,567");
    EXPECT_EQ(ack.mails[1].GetRewardVitality(), ExpansionMap::BigInteger(static_cast<int64_t>(250)));
}

TEST(MessageRulesTests, ForceUpdateRules)
{
    auto ack = [](std::vector<RefClientVersion> rows)
    {
        VersionCheckAck a;
        a.versionList = std::move(rows);
        return a;
    };
    const RefClientVersion newest{1, "GLOBAL", "", "", 1, 10};
    // An older client is not forced while its own build type and code are still listed: 5 passes
    // although 10 exists. In the next check the row for 5 belongs to another build type, so it
    // does not help.
    EXPECT_FALSE(ack({newest, {2, "GLOBAL", "", "", 1, 5}}).isNeedToForceUpdate("GLOBAL", 5));
    EXPECT_TRUE(ack({newest, {2, "KOREA", "", "", 1, 5}}).isNeedToForceUpdate("GLOBAL", 5));
    // A client newer than the latest row, 12 against 10, is left alone.
    EXPECT_FALSE(ack({newest}).isNeedToForceUpdate("GLOBAL", 12));
    EXPECT_FALSE(ack({newest}).isNeedToForceUpdate("GLOBAL", 10));
    EXPECT_FALSE(ack({}).isNeedToForceUpdate("GLOBAL", 1));

    // The higher code 11 belongs to another build type and must be ignored. That row shares idx 1
    // with the expected one, so the check on version_code 10 is what tells them apart.
    const VersionCheckAck rows = ack({{1, "KOREA", "", "", 1, 11}, newest, {3, "GLOBAL", "", "", 1, 9}});
    ASSERT_NE(rows.GetLatestVersion("GLOBAL"), nullptr);
    EXPECT_EQ(rows.GetLatestVersion("GLOBAL")->idx, 1);
    EXPECT_EQ(rows.GetLatestVersion("GLOBAL")->version_code, 10);
    EXPECT_EQ(rows.GetLatestVersion("NONE"), nullptr);

    VersionCheckAck status;
    EXPECT_TRUE(status.IsServerRunning());
    EXPECT_FALSE(status.IsNotOpened());
    status.serverStatus = ServerStatus::READY_TO_GLOBAL_OPEN;
    EXPECT_FALSE(status.IsServerRunning());
    EXPECT_TRUE(status.IsNotOpened());
}

TEST(MessageRulesTests, SmallMessageRules)
{
    LinkAccountAck link;
    EXPECT_TRUE(link.IsEmptyUserData());
    // Even a row left at its defaults counts as user data.
    link.userData.push_back({});
    EXPECT_FALSE(link.IsEmptyUserData());

    EXPECT_EQ(UserPlayData{}.GetSavedTime().ToSortableText(), "1970-01-01T00:00:00Z");
    // The timestamp is in milliseconds since 1970 in UTC: 24 * 60 * 60 * 1000 = 86,400,000 is
    // exactly one day.
    EXPECT_EQ((UserPlayData{0, "", 86'400'000}).GetSavedTime().ToSortableText(), "1970-01-02T00:00:00Z");

    // Cash comes before the secret and level comes last in the arguments; version is set by the
    // constructor.
    const CashPaymentReq pay(CashPaymentContent::PURCHASE_CHARACTER, 7, 300, "sec", 2);
    EXPECT_EQ(pay.version, 2);
    EXPECT_EQ(pay.contents_type, 3);
    EXPECT_EQ(pay.contents_idx, 7);
    EXPECT_EQ(pay.cash_unsafe, 300);
    EXPECT_EQ(pay.secret, "sec");
    EXPECT_EQ(pay.level, 2);

    const ClientLogReq log(ServerLogLevel::WARN, "m");
    EXPECT_EQ(log.platform_type, 0);
    EXPECT_EQ(log.version_code, 0);
    EXPECT_EQ(log.version_name, "");
    EXPECT_EQ(log.log_level, 2);
    EXPECT_EQ(log.dbid, "rhfsrnzu");
}
