// Achievements: progress from the bus, the completed-tier count for the fish unlocks, the new-reward
// mark, and claims paid by the server (one at a time, marked received only by the answer).
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/ui/Localization.h"
#include "game/base/Service.h"
#include "game/progression/CAchievementEventView.h"
#include "game/progression/CAchievementManager.h"
#include "game/progression/IAchievementServices.h"
#include "game/userdata/AchievementInventory.h"
#include "game/userdata/UnlockAction.h"
#include "tests/game/progression/ProgressionFixture.h"

namespace ExpansionMap
{
namespace
{

// Records what the achievement manager asks of its surroundings and lets a test play the payment
// server. Progress arrives as messages and is kept in the user's achievement record; a claim on
// that record becomes a payment request, which waits here with its two callbacks. Nothing is
// answered until the test calls one of them, so the state between request and answer can be
// inspected, and an answer can fail or come twice. The tests then compare the record, the messages
// sent and the lists kept here.
struct FakeAchievementServices final : IAchievementServices
{
    struct Payment
    {
        Protocol::CashPaymentReq req;
        std::function<void(const Protocol::CashPaymentAck&)> onPaid;
        std::function<void(Protocol::ErrorCode)> onFailed;
    };
    std::vector<Payment> payments;
    int iconRefreshes = 0;
    std::vector<MISSION_TYPE> received;
    std::vector<std::string> itemGetTexts;
    std::vector<std::string> sounds;

    void SendRewardPayment(const Protocol::CashPaymentReq& req,
                           std::function<void(const Protocol::CashPaymentAck&)> onPaid,
                           std::function<void(Protocol::ErrorCode)> onFailed) override
    {
        // The request is copied and the callbacks are moved into the list, so they stay callable
        // after the manager's call has returned.
        payments.push_back({req, std::move(onPaid), std::move(onFailed)});
    }
    void RefreshNewIcon() override { ++iconRefreshes; }
    void OnRewardReceived(MISSION_TYPE missionType) override { received.push_back(missionType); }
    void ShowItemGet(const std::string& icon, const std::string&, const std::string& text) override
    {
        // Icon and text are joined with a bar so that one string holds both; the middle argument
        // is dropped.
        itemGetTexts.push_back(icon + "|" + text);
    }
    void PlayEffectSound(std::string_view name) override { sounds.emplace_back(name); }
};

// TAP_COUNT tiers of 10 and 100 taps (pearls), a STONE_LEVEL tier that rewards a booster, and an
// OWN_VITALITY tier.
const char* kRows = R"([
 {"idx": 11, "mission_type": "TAP_COUNT", "step": 1, "goal_bigint": "10", "reward_type": "PEARL",
  "reward_value": 5, "icon": "IC_A", "textcode_name": "n", "textcode_explain": "e", "_secret": "s_tap1"},
 {"idx": 12, "mission_type": "TAP_COUNT", "step": 2, "goal_bigint": "100", "reward_type": "PEARL",
  "reward_value": 7, "icon": "IC_A", "textcode_name": "n", "textcode_explain": "e", "_secret": "s_tap2"},
 {"idx": 21, "mission_type": "STONE_LEVEL", "step": 1, "goal_bigint": "2", "reward_type": "BOOSTER",
  "reward_value": 1, "icon": "IC_A", "textcode_name": "n", "textcode_explain": "e", "_secret": "s_st"},
 {"idx": 31, "mission_type": "OWN_VITALITY", "step": 1, "goal_bigint": "1000000", "reward_type": "PEARL",
  "reward_value": 3, "icon": "IC_A", "textcode_name": "n", "textcode_explain": "e", "_secret": "s_v"}
])";

class CAchievementManagerTests : public ProgressionTest::ProgressionFixture
{
protected:
    void SetUp() override
    {
        ProgressionFixture::SetUp();
        ASSERT_TRUE(lumar::ui::Localization::Shared().LoadDefault());
        lumar::ui::Localization::Shared().SetLanguage("en");
        // The rows are set before the inventory defaults and the manager are made, so whatever
        // reads the table on the way finds these four rows.
        UseTables({{"Table/main/main_achievement", kRows}});
        user->userData().achievementInventory = AchievementInventory{};
        user->userData().achievementInventory.SetDefaultData();
        manager = &Attach<CAchievementManager>();
        Watch({GAME_MESSAGE::FISH_UNLOCK_ACTION_OVERWRITE});
    }

    // The amount travels as an int here, while the overwrite message carries a BigInteger for
    // vitality and an int for the stone level.
    void Increase(MISSION_TYPE type, int value)
    {
        user->HandleMessage(GAME_MESSAGE::INCREASE_ACHIEVEMENT_ACTION, MakeGameMessageArgs(type, value));
    }
    // Gives the live record, so a test sees each change at once. The mission must have a record,
    // because the result of Find is dereferenced.
    TierAchievement& Record(MISSION_TYPE type) { return *user->userData().achievementInventory.Find(type); }
    void Claim(MISSION_TYPE type)
    {
        // The message carries a pointer to the saved record itself, not a copy, so a paid claim
        // shows up in what Record() returns.
        TierAchievement* record = &Record(type);
        user->HandleMessage(GAME_MESSAGE::RECEIVE_ACHIEVEMENT_MISSION_REWARD, MakeGameMessageArgs(record));
    }
    int LastCompletedCount() const
    {
        auto list = ArgsOf(GAME_MESSAGE::FISH_UNLOCK_ACTION_OVERWRITE);
        // The newest message is the last one. -1 means that none was sent, which keeps it apart
        // from a reported count of 0.
        return list.empty() ? -1 : std::any_cast<UnlockAction>(list.back()[0]).progress;
    }

    FakeAchievementServices fake;
    ScopedServices<IAchievementServices> services{fake};
    CAchievementManager* manager = nullptr;
};

// A hundred taps meet the goals of 10 and 100, so the last count reported is 2. The count and the
// icon refresh go out on each tap, also on those that complete no tier.
TEST_F(CAchievementManagerTests, AHundredSingleTapsMakeExactlyAHundredAndEachReportsTheCompletedCount)
{
    for (int i = 0; i < 100; ++i)
        Increase(MISSION_TYPE::TAP_COUNT, 1);
    EXPECT_EQ(Record(MISSION_TYPE::TAP_COUNT).progressBigInt, BigInteger(100));
    EXPECT_EQ(CountSent(GAME_MESSAGE::FISH_UNLOCK_ACTION_OVERWRITE), 100);
    EXPECT_EQ(LastCompletedCount(), 2);
    EXPECT_EQ(fake.iconRefreshes, 100);
}

TEST_F(CAchievementManagerTests, EachProgressRaisesTheAchievementEventsWithItsMission)
{
    int actions = 0;
    std::vector<MISSION_TYPE> slots;
    const int a = CAchievementEventView::AddOnAchievementAction([&] { ++actions; });
    const int b = CAchievementEventView::AddRefreshSlot([&](MISSION_TYPE type) { slots.push_back(type); });
    Increase(MISSION_TYPE::TAP_COUNT, 3);
    // The listeners hold references to locals of this test and are registered through static
    // functions, so they are removed before the locals go out of scope.
    CAchievementEventView::Remove(a);
    CAchievementEventView::Remove(b);
    Increase(MISSION_TYPE::TAP_COUNT, 3);
    EXPECT_EQ(actions, 1);
    EXPECT_EQ(slots, std::vector<MISSION_TYPE>{MISSION_TYPE::TAP_COUNT})
        << "a removed listener hears nothing";
}

// An overwrite keeps the larger value: 5,000,000 stays when 20 arrives, and a stone level of 3
// stays when 1 arrives. Vitality can fall when it is spent, but the progress does not follow it
// down.
TEST_F(CAchievementManagerTests, OverwriteOnlyRaisesProgressForVitalityAndIntegerMissions)
{
    user->HandleMessage(GAME_MESSAGE::OVERWRITE_ACHIEVEMENT_ACTION,
                        MakeGameMessageArgs(MISSION_TYPE::OWN_VITALITY, BigInteger(5'000'000)));
    user->HandleMessage(GAME_MESSAGE::OVERWRITE_ACHIEVEMENT_ACTION,
                        MakeGameMessageArgs(MISSION_TYPE::OWN_VITALITY, BigInteger(20)));
    user->HandleMessage(GAME_MESSAGE::OVERWRITE_ACHIEVEMENT_ACTION,
                        MakeGameMessageArgs(MISSION_TYPE::STONE_LEVEL, 3));
    user->HandleMessage(GAME_MESSAGE::OVERWRITE_ACHIEVEMENT_ACTION,
                        MakeGameMessageArgs(MISSION_TYPE::STONE_LEVEL, 1));
    EXPECT_EQ(Record(MISSION_TYPE::OWN_VITALITY).progressBigInt, BigInteger(5'000'000));
    EXPECT_EQ(Record(MISSION_TYPE::STONE_LEVEL).progressBigInt, BigInteger(3));
}

TEST_F(CAchievementManagerTests, AClaimSendsOnePaymentAndOnlyTheAnswerMarksTheTierReceived)
{
    // 150 taps meet both goals, yet a claim takes one tier at a time, beginning with the lowest:
    // row 11, step 1, 5 pearls.
    Increase(MISSION_TYPE::TAP_COUNT, 150);
    Claim(MISSION_TYPE::TAP_COUNT);
    ASSERT_EQ(fake.payments.size(), 1u);
    const Protocol::CashPaymentReq& req = fake.payments[0].req;
    EXPECT_EQ(req.contents_type, 102);
    EXPECT_EQ(req.contents_idx, 11);
    EXPECT_EQ(req.cash_unsafe, 5);
    EXPECT_EQ(req.secret, "s_tap1");
    EXPECT_EQ(req.level, 1);
    // The tier is still open while the answer is awaited; marking it here would lose the reward if
    // the payment failed.
    EXPECT_EQ(Record(MISSION_TYPE::TAP_COUNT).rewardedTier, 0);
    EXPECT_TRUE(manager->isClaimPending());

    // A second tap on the button while the answer is awaited sends nothing.
    Claim(MISSION_TYPE::TAP_COUNT);
    Claim(MISSION_TYPE::OWN_VITALITY);
    EXPECT_EQ(fake.payments.size(), 1u);
    EXPECT_TRUE(fake.itemGetTexts.empty());

    fake.payments[0].onPaid({});
    EXPECT_EQ(Record(MISSION_TYPE::TAP_COUNT).rewardedTier, 1);
    EXPECT_FALSE(manager->isClaimPending());
    EXPECT_EQ(fake.received, std::vector<MISSION_TYPE>{MISSION_TYPE::TAP_COUNT});
    ASSERT_EQ(fake.itemGetTexts.size(), 1u);
    // rfind with position 0 can match only at the start, so a result of 0 means that the text
    // begins with this icon.
    EXPECT_EQ(fake.itemGetTexts[0].rfind("IC_Pearl_1|", 0), 0u);
    // The text depends on the language table, so only the digit of the 5 pearls is looked for.
    EXPECT_NE(fake.itemGetTexts[0].find('5'), std::string::npos);
    EXPECT_EQ(fake.sounds, std::vector<std::string>{"achievementReward"});

    // The next tier is claimable at once and asks for its own row.
    Claim(MISSION_TYPE::TAP_COUNT);
    ASSERT_EQ(fake.payments.size(), 2u);
    EXPECT_EQ(fake.payments[1].req.contents_idx, 12);
    EXPECT_EQ(fake.payments[1].req.level, 2);
}

// With 150 taps the second tier is met as well, so an answer that merely raised the tier by one
// would mark it received without a payment. The repeated answer has to leave rewardedTier at 1,
// the step that was claimed.
TEST_F(CAchievementManagerTests, AnAnswerThatComesTwiceMarksOnlyTheClaimedStep)
{
    Increase(MISSION_TYPE::TAP_COUNT, 150);
    Claim(MISSION_TYPE::TAP_COUNT);
    // A copy, so the same answer can be given twice.
    auto onPaid = fake.payments[0].onPaid;
    onPaid({});
    onPaid({});
    EXPECT_EQ(Record(MISSION_TYPE::TAP_COUNT).rewardedTier, 1);
}

TEST_F(CAchievementManagerTests, AFailedClaimLeavesTheTierAndAllowsAnotherTry)
{
    // Exactly the goal: 10 taps are enough for the tier of 10.
    Increase(MISSION_TYPE::TAP_COUNT, 10);
    Claim(MISSION_TYPE::TAP_COUNT);
    // A failure frees the pending claim without marking the tier, so the next claim sends a second
    // request for it.
    fake.payments[0].onFailed(Protocol::ErrorCode::NetworkError);
    EXPECT_EQ(Record(MISSION_TYPE::TAP_COUNT).rewardedTier, 0);
    EXPECT_FALSE(manager->isClaimPending());
    EXPECT_TRUE(fake.itemGetTexts.empty());
    Claim(MISSION_TYPE::TAP_COUNT);
    EXPECT_EQ(fake.payments.size(), 2u);
}

TEST_F(CAchievementManagerTests, TiersThatCannotBeTakenSendNothingAndRaiseNoMark)
{
    struct Case
    {
        const char* name;
        MISSION_TYPE type;
        int progress;
    };
    // Nine taps are one short of the goal. A stone level of 5 is past its goal of 2, but the row
    // pays a booster, which this claim does not handle. The progress of the first case stays in
    // place during the second and must not raise the mark either.
    const Case cases[] = {
        {"goal not met", MISSION_TYPE::TAP_COUNT, 9},
        {"not paid in pearls", MISSION_TYPE::STONE_LEVEL, 5},
    };
    for (const Case& c : cases)
    {
        Increase(c.type, c.progress);
        EXPECT_FALSE(CAchievementManager::IsHasNewReceive()) << c.name;
        Claim(c.type);
        EXPECT_TRUE(fake.payments.empty()) << c.name;
        EXPECT_EQ(Record(c.type).rewardedTier, 0) << c.name;
    }
}

// A hundred taps open both tiers, so the mark has to last through the first claim and go out only
// after the second.
TEST_F(CAchievementManagerTests, TheMarkFollowsTheClaimableTiers)
{
    EXPECT_FALSE(CAchievementManager::IsHasNewReceive());
    Increase(MISSION_TYPE::TAP_COUNT, 100);
    EXPECT_TRUE(CAchievementManager::IsHasNewReceive());
    for (int i = 0; i < 2; ++i)
    {
        Claim(MISSION_TYPE::TAP_COUNT);
        // Each claim is answered before the next one, because a pending claim blocks any other.
        // back() is the request just sent.
        fake.payments.back().onPaid({});
    }
    EXPECT_TRUE(Record(MISSION_TYPE::TAP_COUNT).IsAllReceived());
    EXPECT_FALSE(CAchievementManager::IsHasNewReceive());
    // Every tier taken: a further claim is refused.
    Claim(MISSION_TYPE::TAP_COUNT);
    EXPECT_EQ(fake.payments.size(), 2u);
}

} // namespace
} // namespace ExpansionMap
