// The mailbox: the throttled list request, list replacement by ids, claims granted once from the
// server's answer, and hostile mails (unknown rows, huge counts and amounts) granting nothing or capped.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Settings.h"
#include "engine/ui/Localization.h"
#include "game/base/Service.h"
#include "game/progression/CMailboxManager.h"
#include "game/progression/IMailboxServices.h"
#include "game/tables/RefBooster.h"
#include "game/tables/RefFish.h"
#include "tests/game/progression/ProgressionFixture.h"

namespace ExpansionMap
{
namespace
{
using Protocol::UserMailBox;

// Stands in for the server and the screens. Requests are stored with their callbacks and nothing
// is answered by itself, so a test decides when an answer comes, whether it fails and whether it
// comes twice.
struct FakeMailboxServices final : IMailboxServices
{
    struct Claim
    {
        Protocol::GetRewardMailReq req;
        std::function<void(const Protocol::GetRewardMailAck&)> onAnswer;
        std::function<void()> onFailed;
    };
    std::vector<std::function<void(const Protocol::GetListMailAck&)>> lists;
    std::vector<Claim> claims;
    int viewRefreshes = 0;
    int pearlRefreshes = 0;
    std::vector<std::string> notices;
    int sounds = 0;
    int pearlEvents = 0;

    void RequestMailList(std::function<void(const Protocol::GetListMailAck&)> onAnswer) override
    {
        lists.push_back(std::move(onAnswer));
    }
    void RequestMailReward(const Protocol::GetRewardMailReq& req,
                           std::function<void(const Protocol::GetRewardMailAck&)> onAnswer,
                           std::function<void()> onFailed) override
    {
        claims.push_back({req, std::move(onAnswer), std::move(onFailed)});
    }
    void RefreshMailViews() override { ++viewRefreshes; }
    void RefreshPearls() override { ++pearlRefreshes; }
    void ShowNotification(const std::string& icon, const std::string& text, float, float) override
    {
        // Icon and text share one string, split by a bar, so a test can check the icon as a prefix
        // and search the rest for the amount.
        notices.push_back(icon + "|" + text);
    }
    void PlayNotificationSound() override { ++sounds; }
    void SendPearlMailEvent() override { ++pearlEvents; }
};

// Builds a mail with the fields the grants depend on. The type is stored as a byte, so a value
// outside the enum, such as 77, can be sent too. An empty quantityText leaves quantity as the only
// source of the amount.
UserMailBox Mail(int64_t idx, REWARD_TYPE type, int rewardIdx, int quantity, std::string quantityText = {})
{
    UserMailBox mail;
    mail.idx = idx;
    mail.reward_type = static_cast<uint8_t>(type);
    mail.reward_idx = rewardIdx;
    mail.quantity = quantity;
    mail.quantity_string = std::move(quantityText);
    mail.text_en = "hello";
    return mail;
}

class CMailboxManagerTests : public ProgressionTest::ProgressionFixture
{
protected:
    void SetUp() override
    {
        ProgressionFixture::SetUp();
        ASSERT_TRUE(lumar::ui::Localization::Shared().LoadDefault());
        lumar::ui::Localization::Shared().SetLanguage("en");
        // The list is static and outlives the manager, so it is emptied both before and after each
        // test; a mail left over would change the next test's counts.
        CMailboxManager::mails.clear();
        manager = &Attach<CMailboxManager>();
        Watch({GAME_MESSAGE::ADD_FISH, GAME_MESSAGE::BOOSTER_GET, GAME_MESSAGE::TAKE_INSTANT_PRODUCT});
    }
    void TearDown() override
    {
        CMailboxManager::mails.clear();
        // Undoes the caps that a test may have set; settings are shared by the whole process.
        lumar::Settings::Reset();
        ProgressionFixture::TearDown();
    }

    void OpenMailbox() { user->HandleMessage(GAME_MESSAGE::MAILBOX_GETLIST); }
    void Answer(std::vector<UserMailBox> list)
    {
        Protocol::GetListMailAck ack;
        ack.mails = std::move(list);
        // Answers the newest request, so OpenMailbox must have sent one before. The stored
        // callback stays in the list and can be called again, which lets a test deliver several
        // answers without waiting out the throttle.
        fake.lists.back()(ack);
    }
    // Puts mails straight into the list, past the filter that a list answer goes through. Mails
    // with unknown rows reach the claim code only this way.
    void Receive(std::vector<UserMailBox> list) { CMailboxManager::mails = std::move(list); }
    // Claims the mail and answers the latest claim at once. The answer's cash becomes the
    // account's balance, so the default of 0 also sets the pearls to 0. The mail must already be
    // in the list.
    void ClaimAndAnswer(const UserMailBox& mail, int64_t cash = 0)
    {
        user->HandleMessage(GAME_MESSAGE::MAILBOX_GETREWARD,
                            MakeGameMessageArgs(mail.idx, mail.mailbox_type));
        // A failed ASSERT leaves this helper only, not the test that called it; it is here so that
        // back() is not called on an empty list.
        ASSERT_FALSE(fake.claims.empty());
        Protocol::GetRewardMailAck ack;
        ack.idx = mail.idx;
        ack.cash = cash;
        fake.claims.back().onAnswer(ack);
    }

    FakeMailboxServices fake;
    ScopedServices<IMailboxServices> services{fake};
    CMailboxManager* manager = nullptr;
};

TEST_F(CMailboxManagerTests, ListRequestsLeaveAtMostOnceEveryThirtySecondsOfGameTime)
{
    OpenMailbox();
    OpenMailbox();
    EXPECT_EQ(fake.lists.size(), 1u);
    driver.SetFrameDelta(1.0f);
    // 29 frames of one second stay below the limit of 30, and the two frames further down bring
    // the total to 31.
    driver.Step(29);
    OpenMailbox();
    EXPECT_EQ(fake.lists.size(), 1u);
    driver.Step(2);
    OpenMailbox();
    EXPECT_EQ(fake.lists.size(), 2u);
}

TEST_F(CMailboxManagerTests, AnAnswerWithTheSameIdsChangesNothingEvenWhenOtherFieldsDiffer)
{
    OpenMailbox();
    Answer({Mail(1, REWARD_TYPE::PEARL, 0, 10), Mail(2, REWARD_TYPE::PEARL, 0, 20)});
    EXPECT_EQ(fake.viewRefreshes, 1);
    ASSERT_TRUE(CMailboxManager::IsHasNewMail());

    UserMailBox changed = Mail(1, REWARD_TYPE::PEARL, 0, 999);
    changed.text_en = "other";
    // Ids 1 and 2 in the same order count as the same list, so the new quantity of 999 is dropped
    // and the views are not redrawn.
    Answer({changed, Mail(2, REWARD_TYPE::PEARL, 0, 20)});
    EXPECT_EQ(fake.viewRefreshes, 1);
    EXPECT_EQ(CMailboxManager::mails[0].quantity, 10);

    // The comparison includes the order: 2, 1 differs from 1, 2, so this answer replaces the list.
    Answer({Mail(2, REWARD_TYPE::PEARL, 0, 20), Mail(1, REWARD_TYPE::PEARL, 0, 10)});
    EXPECT_EQ(fake.viewRefreshes, 2);
    EXPECT_EQ(CMailboxManager::mails[0].idx, 2);
}

TEST_F(CMailboxManagerTests, CharacterMailsForFishTheTableLacksAreLeftOut)
{
    OpenMailbox();
    // Fish 1001 is in the table and 999'999 is not. The filter works on the list answer, before
    // the player can see or claim the mail.
    Answer({Mail(1, REWARD_TYPE::CHARACTER, 1001, 1), Mail(2, REWARD_TYPE::CHARACTER, 999'999, 1)});
    ASSERT_EQ(CMailboxManager::mails.size(), 1u);
    EXPECT_EQ(CMailboxManager::mails[0].idx, 1);
}

TEST_F(CMailboxManagerTests, EachRewardTypeGrantsWhatItNamesOnceTheServerAnswers)
{
    const RefFish* fish = RefFish::Find(1001);
    // Without these rows the grants would be skipped and the counts below would fail for a reason
    // that has nothing to do with mails.
    ASSERT_NE(fish, nullptr);
    ASSERT_NE(RefBooster::Find(1), nullptr);
    struct Case
    {
        UserMailBox mail;
        GAME_MESSAGE message;
        int count;
    };
    // A character mail sends one ADD_FISH for each fish, so a quantity of 3 gives three messages.
    const Case cases[] = {
        {Mail(1, REWARD_TYPE::CHARACTER, 1001, 3), GAME_MESSAGE::ADD_FISH, 3},
        {Mail(2, REWARD_TYPE::BOOSTER, 1, 1), GAME_MESSAGE::BOOSTER_GET, 1},
        {Mail(3, REWARD_TYPE::INSTANT_PRODUCT, 1, 1), GAME_MESSAGE::TAKE_INSTANT_PRODUCT, 1},
    };
    for (const Case& c : cases)
    {
        // Messages pile up over the cases, so each case counts from zero.
        sent.clear();
        Receive({c.mail});
        ClaimAndAnswer(c.mail);
        EXPECT_EQ(CountSent(c.message), c.count) << c.mail.idx;
        EXPECT_TRUE(CMailboxManager::mails.empty()) << c.mail.idx;
    }
    // The first fish comes with its creation effect, the others without.
    Receive({Mail(9, REWARD_TYPE::CHARACTER, 1001, 3)});
    sent.clear();
    ClaimAndAnswer(Mail(9, REWARD_TYPE::CHARACTER, 1001, 3));
    auto fishArgs = ArgsOf(GAME_MESSAGE::ADD_FISH);
    ASSERT_EQ(fishArgs.size(), 3u);
    // The argument must hold exactly a const RefFish pointer, or any_cast throws. It is compared
    // by address with the table's own row.
    EXPECT_EQ(std::any_cast<const RefFish*>(fishArgs[0][0]), fish);
    EXPECT_TRUE(std::any_cast<bool>(fishArgs[0][1]));
    EXPECT_FALSE(std::any_cast<bool>(fishArgs[1][1]));
    EXPECT_FALSE(std::any_cast<bool>(fishArgs[2][1]));
}

TEST_F(CMailboxManagerTests, HostileMailsGrantNothingOrAreCapped)
{
    // Low caps make the limits visible in small numbers: a million fish become 5, and 999.999ZZ
    // vitality becomes 1000. They must be set before the first claim.
    lumar::Settings::Set("mail.max_quantity", "5");
    lumar::Settings::Set("mail.max_vitality", "1000");
    struct Case
    {
        const char* name;
        UserMailBox mail;
        int fish;
        int other;
        BigInteger vitality;
    };
    // Each row gives the fish, the other grants and the vitality expected. A count of -4 is raised
    // to 1 and not refused, and vitality without a text falls back to quantity, so 250 is paid in
    // full and 0 pays nothing.
    const Case cases[] = {
        {"unknown fish", Mail(1, REWARD_TYPE::CHARACTER, 999'999, 3), 0, 0, BigInteger()},
        {"a million fish", Mail(2, REWARD_TYPE::CHARACTER, 1001, 1'000'000), 5, 0, BigInteger()},
        {"negative fish count", Mail(3, REWARD_TYPE::CHARACTER, 1001, -4), 1, 0, BigInteger()},
        {"unknown booster", Mail(4, REWARD_TYPE::BOOSTER, 999'999, 1), 0, 0, BigInteger()},
        {"unknown instant product", Mail(5, REWARD_TYPE::INSTANT_PRODUCT, 999'999, 1), 0, 0, BigInteger()},
        {"unknown reward type", Mail(6, static_cast<REWARD_TYPE>(77), 1, 1), 0, 0, BigInteger()},
        {"huge vitality", Mail(7, REWARD_TYPE::VITALITY, 0, 0, "999.999ZZ"), 0, 0, BigInteger(1000)},
        {"zero vitality", Mail(8, REWARD_TYPE::VITALITY, 0, 0), 0, 0, BigInteger()},
        {"vitality from quantity", Mail(9, REWARD_TYPE::VITALITY, 0, 250), 0, 0, BigInteger(250)},
    };
    for (const Case& c : cases)
    {
        sent.clear();
        Vitality() = BigInteger();
        fake.notices.clear();
        Receive({c.mail});
        ClaimAndAnswer(c.mail);
        EXPECT_EQ(CountSent(GAME_MESSAGE::ADD_FISH), c.fish) << c.name;
        EXPECT_EQ(CountSent(GAME_MESSAGE::BOOSTER_GET) + CountSent(GAME_MESSAGE::TAKE_INSTANT_PRODUCT),
                  c.other)
            << c.name;
        EXPECT_EQ(Vitality(), c.vitality) << c.name;
        // Only a vitality amount above zero is announced here; fish and refused mails stay silent.
        EXPECT_EQ(fake.notices.size(), c.vitality > BigInteger() ? 1u : 0u) << c.name;
        // The mail leaves the list even when it granted nothing, so it cannot be claimed again.
        EXPECT_TRUE(CMailboxManager::mails.empty()) << c.name;
    }
}

TEST_F(CMailboxManagerTests, APearlMailTakesTheServersBalanceAndNotifies)
{
    user->account().UpdateCash(10);
    const UserMailBox mail = Mail(1, REWARD_TYPE::PEARL, 0, 50);
    Receive({mail});
    // 60 is the balance after the mail, 10 + 50, as the server reports it.
    ClaimAndAnswer(mail, 60);
    EXPECT_EQ(user->account().cash(), 60);
    ASSERT_EQ(fake.notices.size(), 1u);
    // Searching backwards from position 0 can only match at the start, so this tests for a prefix.
    EXPECT_EQ(fake.notices[0].rfind("IC_Pearl_1|", 0), 0u);
    EXPECT_NE(fake.notices[0].find("50"), std::string::npos);
    EXPECT_EQ(fake.sounds, 1);
    EXPECT_EQ(fake.pearlEvents, 1);
    EXPECT_EQ(fake.pearlRefreshes, 1);
}

TEST_F(CMailboxManagerTests, AMailIsClaimedOnceAtATimeAndGrantedOnce)
{
    const UserMailBox mail = Mail(1, REWARD_TYPE::CHARACTER, 1001, 1);
    Receive({mail});
    user->HandleMessage(GAME_MESSAGE::MAILBOX_GETREWARD, MakeGameMessageArgs(mail.idx, mail.mailbox_type));
    user->HandleMessage(GAME_MESSAGE::MAILBOX_GETREWARD, MakeGameMessageArgs(mail.idx, mail.mailbox_type));
    // The second request came while the first was unanswered and was dropped.
    ASSERT_EQ(fake.claims.size(), 1u);
    Protocol::GetRewardMailAck ack;
    ack.idx = mail.idx;
    ack.cash = 7;
    fake.claims[0].onAnswer(ack);
    // A repeated answer finds the mail gone: nothing more is granted, the balance is still taken.
    ack.cash = 8;
    fake.claims[0].onAnswer(ack);
    EXPECT_EQ(CountSent(GAME_MESSAGE::ADD_FISH), 1);
    EXPECT_EQ(user->account().cash(), 8);
}

TEST_F(CMailboxManagerTests, AFailedClaimKeepsTheMailAndAllowsAnotherTry)
{
    const UserMailBox mail = Mail(1, REWARD_TYPE::PEARL, 0, 5);
    Receive({mail});
    user->HandleMessage(GAME_MESSAGE::MAILBOX_GETREWARD, MakeGameMessageArgs(mail.idx, mail.mailbox_type));
    // A failure must free the claim as well as keep the mail; if it stayed marked as pending, the
    // next request would be refused.
    fake.claims[0].onFailed();
    EXPECT_EQ(CMailboxManager::mails.size(), 1u);
    user->HandleMessage(GAME_MESSAGE::MAILBOX_GETREWARD, MakeGameMessageArgs(mail.idx, mail.mailbox_type));
    EXPECT_EQ(fake.claims.size(), 2u);
}

} // namespace
} // namespace ExpansionMap
