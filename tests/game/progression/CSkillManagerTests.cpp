// The skill manager: unlocks, runs and cool-downs on the test clock, the automatic taps, the whale's
// payout, the income factor, the recharge, the paid level-ups and the repair of saved skills on entry.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/ui/Localization.h"
#include "game/base/Service.h"
#include "game/economy/IncomeEffect.h"
#include "game/progression/CSkillManager.h"
#include "game/progression/CStoneManager.h"
#include "game/progression/ISkillServices.h"
#include "game/progression/ISkillView.h"
#include "game/tables/RefSkill.h"
#include "game/tables/RefSkillLevel.h"
#include "game/tables/RefSkillRecharge.h"
#include "game/tables/SharedEnums.h"
#include "game/userdata/Skill.h"
#include "game/userdata/SkillRecharge.h"
#include "tests/game/progression/ProgressionFixture.h"
#include "tests/support/LogCapture.h"

namespace ExpansionMap
{
namespace
{

using UserDataTest::kSecond;
using STATE = ISkillView::STATE;

// Records what the manager asks of its view.
class FakeView : public ISkillView
{
public:
    void OnSkillUnlock(int idx) override { unlocked.push_back(idx); }
    void OnChangeState(const RefSkill& refData, STATE state) override
    {
        // Kept in call order, so states.back() is the state the view was told last.
        states.push_back({refData.idx, state});
    }
    void OnEffect_Active(int idx) override { active.push_back(idx); }
    void OnEffect_Finish(int idx) override { finished.push_back(idx); }
    void OnEffect_Reset(int idx) override { reset.push_back(idx); }
    void OnEffect_GetReward(int idx, const std::string& amount) override { rewards.push_back({idx, amount}); }
    // The flag tells a run presented again on entry (true) from one that has just started.
    void OnRefresh_Notification(const Skill&, const RefSkill& refData, bool is_init) override
    {
        notices.push_back({refData.idx, is_init});
    }
    void OnRemove_Notification(const Skill& data, const RefSkill&) override { removed.push_back(data.idx); }
    void OnRefresh_Notification_Recharge(const RefSkillRecharge*) override { ++rechargeNotices; }
    void OnChangeState_Recharge() override {}
    void OnSkillLevelup(const RefSkill& refData, SHOP_PURCHASE_CURRENCY) override
    {
        levelups.push_back(refData.idx);
    }
    // The time updates are ignored; the tests read the times from the user's records.
    void Update_Duration(const Skill&) override {}
    void Update_Cooldown(const Skill&) override {}
    void Update_Recharge_Cooldown(const SkillRecharge&) override {}

    std::vector<int> unlocked, active, finished, reset, removed, levelups;
    std::vector<std::pair<int, STATE>> states;
    std::vector<std::pair<int, std::string>> rewards;
    std::vector<std::pair<int, bool>> notices;
    int rechargeNotices = 0;
};

class FakeServices : public ISkillServices
{
public:
    // Hands out the same view each time and counts the calls, which shows whether entering the
    // game again asks for another view.
    ISkillView& CreateSkillView(CUser&) override
    {
        ++viewsCreated;
        return view;
    }
    void ShowStoneTapResult(const BigInteger&, float scaleX, float) override
    {
        ++tapsShown;
        lastScale = scaleX;
    }
    void ShowUnlockPopup(const RefSkill& row, const std::string&, const std::string& desc,
                         std::function<void()> onClosed) override
    {
        popups.push_back({row.idx, desc});
        // Only the latest callback is held, here and for videos and payments. A test that needs an
        // earlier one must copy it before the next request replaces it.
        closePopup = std::move(onClosed);
    }
    void ShowRewardedVideo(std::function<void(bool)> onResult) override
    {
        ++videos;
        pendingVideo = std::move(onResult);
    }
    void PopupPearlGuide() override { ++guides; }
    void PayPearls(const Protocol::CashPaymentReq& request, int cost,
                   std::function<void(const Protocol::CashPaymentAck&)> onSuccess) override
    {
        payments.push_back({request, cost});
        pendingPayment = std::move(onSuccess);
    }
    void PlaySound(std::string_view name) override { sounds.emplace_back(name); }
    // Read each time the manager asks, so a test can change the field in the middle of a run.
    float CooltimeDecrease() override { return cooltimeDecrease; }

    FakeView view;
    int viewsCreated = 0;
    int tapsShown = 0;
    float lastScale = 0.0f;
    std::vector<std::pair<int, std::string>> popups;
    std::function<void()> closePopup;
    int videos = 0;
    std::function<void(bool)> pendingVideo;
    int guides = 0;
    struct Payment
    {
        Protocol::CashPaymentReq request;
        int cost;
    };
    std::vector<Payment> payments;
    std::function<void(const Protocol::CashPaymentAck&)> pendingPayment;
    std::vector<std::string> sounds;
    float cooltimeDecrease = 0.0f;
};

// Skill 1 auto-taps, 2 raises income, 3 is the whale (shipped tables); the stone at level 60.
class CSkillManagerTests : public ProgressionTest::ProgressionFixture
{
protected:
    static constexpr int kAutoTap = 1;
    static constexpr int kIncrease = 2;
    static constexpr int kWhale = 3;

    void SetUp() override
    {
        ProgressionFixture::SetUp();
        // Registered after the base set-up and, in TearDown, removed before the base tears down,
        // so the fake is in place for as long as the managers can call it.
        guard.emplace(services);
    }
    void TearDown() override
    {
        guard.reset();
        // Income effects live outside the user, and one left active would multiply the incomes of
        // later tests.
        IncomeEffect::ClearAll();
        ProgressionFixture::TearDown();
    }

    // Attaches the managers on first use and not in SetUp, so a test can prepare saved skills and
    // tables before the manager sees them. The stone manager goes first; later calls return the
    // same skill manager.
    CSkillManager& Manager()
    {
        if (manager == nullptr)
        {
            Attach<CStoneManager>();
            manager = &Attach<CSkillManager>();
        }
        return *manager;
    }
    // Plays the entry into the game, where saved skills are repaired and runs are presented again.
    // It may be called more than once in a test, as a restart would.
    void Enter()
    {
        Manager();
        user->HandleMessage(GAME_MESSAGE::ON_ENTER_GAME);
    }
    // Adds the record directly, past the unlock rules, popups and messages. The idx must be in the
    // skill table, because the row is dereferenced unchecked.
    void Own(int idx, int level = 1)
    {
        const RefSkill* row = RefSkill::Find(idx);
        user->userData().skills.emplace_back(idx, row->type, level);
    }
    // Refers to the user's live record. Don't keep the reference across Own or a clear of the
    // skills, which can move or destroy the records.
    Skill& Record(int idx) { return *Skill::Find(idx); }
    const RefSkillLevel& Level(int idx, int level) { return *RefSkill::FindLevel(idx, level); }
    void Activate(int idx) { user->HandleMessage(GAME_MESSAGE::ACTIVATE_SKILL, MakeGameMessageArgs(idx)); }
    // The clock moves by `seconds` and the frames follow at `fps`.
    void Pass(float seconds, float fps = 60.0f)
    {
        // Adding 0.5 rounds to the nearest frame, so 0.4 s at 60 frames a second gives 24 frames
        // even if the product falls slightly short.
        const int frames = static_cast<int>(seconds * fps + 0.5f);
        for (int i = 0; i < frames; ++i)
        {
            // The clock moves before the frame, so each Update already sees the time at the end of
            // its own step.
            PinNow(pinned.AddTicks(static_cast<int64_t>(kSecond / fps)));
            driver.Step(1, 1.0f / fps);
        }
    }
    // Only the clock moves (a game closed meanwhile).
    void Jump(float seconds) { PinNow(pinned.AddTicks(static_cast<int64_t>(seconds * kSecond))); }
    BigInteger TapValue() { return CStoneManager::GetStoneValue(); }

    FakeServices services;
    std::optional<ScopedServices<ISkillServices>> guard;
    CSkillManager* manager = nullptr;
};

TEST_F(CSkillManagerTests, OneStoneLevelUnlocksEverySkillItReachesOnce)
{
    struct Case
    {
        int stoneLevel;
        std::vector<int> owned;
    };
    // The cases build on one another, as the skills are not cleared: level 24 reaches nothing new,
    // and level 60 adds two skills to the one that level 10 gave.
    const Case cases[] = {{9, {}}, {10, {kAutoTap}}, {24, {kAutoTap}}, {60, {kAutoTap, kIncrease, kWhale}}};
    Enter();
    for (const Case& c : cases)
    {
        user->HandleMessage(GAME_MESSAGE::SKILL_UNLOCK_ACTION, MakeGameMessageArgs(c.stoneLevel, true));
        std::vector<int> owned;
        for (const Skill& s : user->userData().skills)
        {
            owned.push_back(s.idx);
            EXPECT_EQ(s.level, RefSkill::Find(s.idx)->start_level);
        }
        EXPECT_EQ(owned, c.owned) << "stone level " << c.stoneLevel;
    }
    // Three levels in turn reached the first skill, yet it was announced once.
    EXPECT_EQ(services.view.unlocked, (std::vector<int>{kAutoTap, kIncrease, kWhale}));
    // The popups of one message come one after the other, as the player closes them.
    ASSERT_EQ(services.popups.size(), 2u);
    EXPECT_EQ(services.popups[1].first, kIncrease);
    services.closePopup();
    ASSERT_EQ(services.popups.size(), 3u);
    EXPECT_EQ(services.popups[2].first, kWhale);
}

TEST_F(CSkillManagerTests, AnIncomeRunMultipliesIncomeThenCoolsDownAndActivationMeanwhileOnlyRedraws)
{
    Own(kIncrease);
    Enter();
    Watch({GAME_MESSAGE::PLAY_ENV_EFFECT, GAME_MESSAGE::RESTORE_ENV_EFFECT,
           GAME_MESSAGE::INCREASE_ACHIEVEMENT_ACTION});
    const RefSkillLevel& level = Level(kIncrease, 1);
    // 1 is the neutral factor while no skill of this type runs.
    EXPECT_EQ(CSkillManager::GetBonusValue(SKILL_TYPE::PRODUCT_INCREASE), 1.0f);
    Activate(kIncrease);
    Pass(1.0f);
    EXPECT_EQ(CSkillManager::GetBonusValue(SKILL_TYPE::PRODUCT_INCREASE), level.multiplier);
    // A running skill is already something to recharge; it need not be cooling down yet.
    EXPECT_TRUE(CSkillManager::IsActiveRecharge());
    Activate(kIncrease);
    Pass(1.0f);
    EXPECT_EQ(CountSent(GAME_MESSAGE::PLAY_ENV_EFFECT), 1);
    EXPECT_EQ(CountSent(GAME_MESSAGE::INCREASE_ACHIEVEMENT_ACTION), 1);
    EXPECT_EQ(services.view.active.size(), 1u) << "a second activation starts no second run";
    EXPECT_EQ(GetGameMessageArg<std::string>(ArgsOf(GAME_MESSAGE::PLAY_ENV_EFFECT)[0], 0), "bloom");

    // Two seconds of the run have passed, so this plays the rest and half a second more, which
    // puts the skill into its cool-down. Ten frames a second keep the number of steps low.
    Pass(level.duration - 2.0f + 0.5f, 10.0f);
    EXPECT_EQ(CSkillManager::GetBonusValue(SKILL_TYPE::PRODUCT_INCREASE), 1.0f);
    EXPECT_EQ(CountSent(GAME_MESSAGE::RESTORE_ENV_EFFECT), 1);
    EXPECT_EQ(services.view.finished, std::vector<int>{kIncrease});
    EXPECT_TRUE(Record(kIncrease).IsCooldown());
    Activate(kIncrease);
    EXPECT_EQ(CountSent(GAME_MESSAGE::INCREASE_ACHIEVEMENT_ACTION), 1) << "no activation while cooling";

    // The cool-down began a little before this point, so a jump by its full length surely ends it.
    // The frames after it let the manager report the change.
    Jump(level.cooltime);
    driver.Step(2);
    EXPECT_EQ(services.view.states.back(), std::make_pair(kIncrease, STATE::IDLE));
    EXPECT_EQ(services.view.reset, std::vector<int>{kIncrease});
    EXPECT_FALSE(CSkillManager::IsActiveRecharge());
}

TEST_F(CSkillManagerTests, NothingStartsBeforeTheServerClockIsSynchronised)
{
    Own(kIncrease);
    Enter();
    // Same time, but marked as not synchronised. Skill times are stored as clock times, so neither
    // a run nor a recharge may start from such a clock.
    PinNow(pinned, false);
    Activate(kIncrease);
    // Zero is the value of a record that has not been started.
    EXPECT_EQ(Record(kIncrease).endCooldownTime, 0);
    EXPECT_TRUE(services.view.active.empty());
    user->HandleMessage(GAME_MESSAGE::RECHARGE_SKILL);
    EXPECT_EQ(services.videos, 0);
}

TEST_F(CSkillManagerTests, AutoTapsPayAtTheirRateWhateverTheFrameRate)
{
    struct Case
    {
        float fps;
        float seconds;
    };
    // Level 1 taps 5 times a second: 2 s give 10 payouts at 60, 7 and 2 frames a second.
    const Case cases[] = {{60.0f, 2.0f}, {7.0f, 2.0f}, {2.0f, 2.0f}};
    const RefSkillLevel& level = Level(kAutoTap, 1);
    ASSERT_EQ(level.tapping, 5.0f);
    for (const Case& c : cases)
    {
        // Each case starts with a new record, so the run and cool-down of the case before cannot
        // block the activation.
        user->userData().skills.clear();
        Own(kAutoTap);
        Enter();
        Activate(kAutoTap);
        Vitality() = BigInteger();
        services.tapsShown = 0;
        Pass(c.seconds, c.fps);
        // One payout is the stone's tap value times the level's multiplier; dividing the balance
        // by it gives the number of payouts.
        const BigInteger one = TapValue() * level.multiplier;
        ASSERT_LE(Vitality().m_Length, 10) << "small numbers hold their value";
        const double paid = Vitality().m_Value / one.m_Value;
        EXPECT_NEAR(paid, c.seconds * level.tapping, 1.0) << c.fps << " fps";
        if (c.fps == 60.0f)
        {
            // About 5 of the 10 payouts are shown. The lower rates are left out because there
            // several payouts share a frame.
            EXPECT_NEAR(services.tapsShown, paid / 2.0, 1.0) << "every other payout shows";
        }
        EXPECT_EQ(services.lastScale, CSkillManager::kAutoTapEffectScale);
        user->HandleMessage(GAME_MESSAGE::RECHARGE_SKILL_TEST);
        // A fresh recharge record keeps any cool-down of the recharge from reaching the next case.
        user->userData().skillRecharge = SkillRecharge{};
    }
}

TEST_F(CSkillManagerTests, TheWhalePaysOnceAtItsRewardTime)
{
    Own(kWhale);
    Enter();
    const RefSkillLevel& level = Level(kWhale, 1);
    // The steps below and the restart test subtract up to a second from the reward time, so it
    // must be longer than that.
    ASSERT_GT(level.time_getreward, 1.0f);
    Vitality() = BigInteger();
    const BigInteger amount = TapValue() * level.multiplier;
    Activate(kWhale);
    EXPECT_EQ(Vitality(), BigInteger()) << "nothing at activation";
    // Unlike the timed skills, the whale is shown as cooling down from the moment it is activated,
    // while its animation still plays.
    EXPECT_EQ(services.view.states.back(), std::make_pair(kWhale, STATE::COOLDOWN));
    Pass(level.time_getreward - 0.2f);
    EXPECT_EQ(Vitality(), BigInteger());
    // From 0.2 s before the reward time to 0.2 s after it, so the payout must fall inside this
    // step.
    Pass(0.4f);
    EXPECT_EQ(Vitality(), amount);
    ASSERT_EQ(services.view.rewards.size(), 1u);
    // The animation runs to its end, and the reward must not be paid a second time.
    Pass(level.time_animation);
    EXPECT_EQ(Vitality(), amount);
    EXPECT_EQ(services.view.finished, std::vector<int>{kWhale});
}

TEST_F(CSkillManagerTests, AWhaleRunPresentedAgainAfterARestartPaysOnlyIfItsRewardTimeIsAhead)
{
    struct Case
    {
        float secondsAgo;
        bool pays;
    };
    const RefSkillLevel& level = Level(kWhale, 1);
    // The first run passed its reward time half a second before the return, so it counts as paid.
    // The second has a second to go and must still pay.
    const Case cases[] = {{level.time_getreward + 0.5f, false}, {level.time_getreward - 1.0f, true}};
    for (const Case& c : cases)
    {
        user->userData().skills.clear();
        Own(kWhale);
        // Writes the run into the record without the manager, as a save from an earlier session
        // would hold it.
        Record(kWhale).ActivateSkill(*RefSkill::Find(kWhale), level, 1.0f);
        Jump(c.secondsAgo);
        Vitality() = BigInteger();
        services.view.rewards.clear();
        services.view.notices.clear();
        Enter();
        Pass(level.time_animation);
        EXPECT_EQ(Vitality() > BigInteger(), c.pays) << c.secondsAgo << " s after activation";
        EXPECT_EQ(services.view.rewards.size(), c.pays ? 1u : 0u);
        ASSERT_EQ(services.view.notices.size(), 1u);
        EXPECT_TRUE(services.view.notices[0].second) << "presented again, no start toast";
    }
    // Two entries into the game, yet one view: it is created once for the manager and used again.
    EXPECT_EQ(services.viewsCreated, 1);
}

TEST_F(CSkillManagerTests, ARechargeEndsRunsAndCoolDownsRestoresTheirEffectsAndTakesOneVideoAtATime)
{
    Own(kIncrease);
    Own(kAutoTap);
    Enter();
    Watch({GAME_MESSAGE::RESTORE_ENV_EFFECT});
    Activate(kAutoTap);
    // Plays the whole run and one second more, so the auto-tap is cooling down when the second
    // skill starts. The recharge then meets one skill in each state.
    Pass(Level(kAutoTap, 1).duration + 1.0f, 10.0f);
    Activate(kIncrease);
    Pass(1.0f);
    ASSERT_TRUE(Record(kAutoTap).IsCooldown());
    ASSERT_TRUE(Record(kIncrease).IsDuration());
    EXPECT_EQ(CountSent(GAME_MESSAGE::RESTORE_ENV_EFFECT), 1) << "the auto-tap run ended";

    user->HandleMessage(GAME_MESSAGE::RECHARGE_SKILL);
    user->HandleMessage(GAME_MESSAGE::RECHARGE_SKILL);
    EXPECT_EQ(services.videos, 1) << "a second request while the video is on screen is refused";
    services.pendingVideo(true);
    EXPECT_FALSE(Record(kAutoTap).IsCooldown());
    EXPECT_FALSE(Record(kIncrease).IsDuration());
    // Only the skill cut off in mid-run needs its effect restored; the cooling one had that when
    // its run ended, so the count goes from 1 to 2 and not to 3.
    EXPECT_EQ(CountSent(GAME_MESSAGE::RESTORE_ENV_EFFECT), 2) << "the cut run's effect is restored";
    EXPECT_EQ(GetGameMessageArg<std::string>(ArgsOf(GAME_MESSAGE::RESTORE_ENV_EFFECT)[1], 0), "bloom");
    EXPECT_EQ(services.view.removed.size(), 2u);
    EXPECT_EQ(services.view.rechargeNotices, 1);
    EXPECT_TRUE(user->userData().skillRecharge.IsCooldown());
    Pass(1.0f);
    // The cut run must not finish a second time when frames go on.
    EXPECT_EQ(CountSent(GAME_MESSAGE::RESTORE_ENV_EFFECT), 2);

    // While the recharge cools down the skills run again, but no second recharge is offered.
    Activate(kIncrease);
    EXPECT_TRUE(Record(kIncrease).IsDuration());
    user->HandleMessage(GAME_MESSAGE::RECHARGE_SKILL);
    EXPECT_EQ(services.videos, 1);
    // A video not watched to the end changes nothing.
    Jump(RefSkillRecharge::Find()->cooltime + 1.0f);
    user->HandleMessage(GAME_MESSAGE::RECHARGE_SKILL);
    ASSERT_EQ(services.videos, 2);
    services.pendingVideo(false);
    // The recharge's cool-down starts only with a video watched to the end, so the player can try
    // again.
    EXPECT_FALSE(user->userData().skillRecharge.IsCooldown());
}

TEST_F(CSkillManagerTests, ALevelUpPaysTheNextLevelsPriceAndItsAnswerSetsThatLevelOnce)
{
    Own(kAutoTap, 1);
    Enter();
    user->account().UpdateCash(1000);
    user->HandleMessage(GAME_MESSAGE::LEVELUP_SKILL, MakeGameMessageArgs(kAutoTap));
    ASSERT_EQ(services.payments.size(), 1u);
    const Protocol::CashPaymentReq& req = services.payments[0].request;
    EXPECT_EQ(req.contents_type, Protocol::CashPaymentContent::LEVELUP_SKILL);
    EXPECT_EQ(req.contents_idx, kAutoTap);
    // The request names the level to be reached, and price and secret come from that level's row,
    // not from the current one.
    EXPECT_EQ(req.level, 2);
    EXPECT_EQ(req.cash_unsafe, Level(kAutoTap, 2).cost);
    EXPECT_EQ(req.secret, Level(kAutoTap, 2)._secret);
    EXPECT_EQ(services.payments[0].cost, Level(kAutoTap, 2).cost);
    EXPECT_EQ(Record(kAutoTap).level, 1) << "nothing changes before the server's answer";

    // Two confirmations of the same level: the second answer applies nothing.
    auto first = services.pendingPayment;
    user->HandleMessage(GAME_MESSAGE::LEVELUP_SKILL, MakeGameMessageArgs(kAutoTap));
    first(Protocol::CashPaymentAck{});
    // This answer is also for level 2, which the skill already has. Adding one level for each
    // answer would wrongly give 3.
    services.pendingPayment(Protocol::CashPaymentAck{});
    EXPECT_EQ(Record(kAutoTap).level, 2);
    EXPECT_EQ(services.view.levelups.size(), 1u);

    // Too few pearls: the guide, no payment.
    user->account().UpdateCash(0);
    user->HandleMessage(GAME_MESSAGE::LEVELUP_SKILL, MakeGameMessageArgs(kAutoTap));
    EXPECT_EQ(services.guides, 1);
    EXPECT_EQ(services.payments.size(), 2u);

    // At the highest level nothing is asked.
    user->account().UpdateCash(100000);
    Record(kAutoTap).level = RefSkill::MaxLevel(kAutoTap);
    lumar::testing::LogCapture log;
    user->HandleMessage(GAME_MESSAGE::LEVELUP_SKILL, MakeGameMessageArgs(kAutoTap));
    EXPECT_EQ(services.payments.size(), 2u);
    EXPECT_TRUE(log.Contains(CSkillManager::kMaxLevelError));
}

TEST_F(CSkillManagerTests, SavedSkillsAreBroughtInsideTheTableAndTheClockOnEntry)
{
    const int64_t now = NowTicks();
    const RefSkillLevel& last = Level(kIncrease, RefSkill::MaxLevel(kIncrease));
    // No row has idx 99, but the type is that of an income skill with 100 s left to run, so it
    // would raise the income if it were counted.
    Skill orphan(99, SKILL_TYPE::PRODUCT_INCREASE, 1);
    orphan.endDurationTime = now + 100 * kSecond;
    user->userData().skills.push_back(orphan);
    // Wrong in every field the repair looks at: no type, a level above the table's highest, a run
    // of a day and a cool-down of ten days.
    Skill far(kIncrease, SKILL_TYPE::NONE, 50);
    far.startDurationTime = now;
    far.endDurationTime = now + 86400 * kSecond;
    far.startCooldownTime = far.endDurationTime;
    far.endCooldownTime = now + 10 * 86400 * kSecond;
    user->userData().skills.push_back(far);
    Skill future(kAutoTap, SKILL_TYPE::AUTO_TAP, 1);
    // The start lies 10 s after the end, an order that an activation cannot produce.
    future.startCooldownTime = now + 20 * kSecond;
    future.endCooldownTime = now + 10 * kSecond;
    user->userData().skills.push_back(future);
    user->userData().skillRecharge.endCooldownTime = now + 10 * 86400 * kSecond;

    lumar::testing::LogCapture log;
    Enter();
    EXPECT_TRUE(log.Contains("skill 99"));
    const Skill& repaired = Record(kIncrease);
    EXPECT_EQ(repaired.level, RefSkill::MaxLevel(kIncrease));
    EXPECT_EQ(repaired.type, SKILL_TYPE::PRODUCT_INCREASE);
    // The run keeps its start at now and is cut to the highest level's length, 180 s. The
    // cool-down is then measured from the corrected end of the run, not from the saved one.
    EXPECT_EQ(repaired.endDurationTime, now + 180 * kSecond);
    EXPECT_EQ(repaired.endCooldownTime,
              repaired.endDurationTime + static_cast<int64_t>(last.cooltime) * kSecond);
    EXPECT_LE(Record(kAutoTap).startCooldownTime, Record(kAutoTap).endCooldownTime);
    EXPECT_EQ(user->userData().skillRecharge.endCooldownTime,
              now + static_cast<int64_t>(RefSkillRecharge::Find()->cooltime) * kSecond);
    EXPECT_EQ(CSkillManager::GetBonusValue(SKILL_TYPE::PRODUCT_INCREASE), last.multiplier)
        << "the orphan counts for nothing";
    // Four broken entries were saved above: three skills and the recharge.
    EXPECT_GE(log.Count(lumar::LogLevel::Warning), 4);
}

TEST_F(CSkillManagerTests, IncomeSkillsMultiplyAndCoolTimeFollowsTheArtifacts)
{
    nlohmann::json skills = nlohmann::json::parse(R"([
      {"idx": 7, "type": "PRODUCT_INCREASE", "unlock_level": 1, "start_level": 1, "textcode_desc": "skill_bloom_desc"},
      {"idx": 8, "type": "PRODUCT_INCREASE", "unlock_level": 1, "start_level": 1}])");
    nlohmann::json levels = nlohmann::json::parse(R"([
      {"idx": 7, "level": 1, "multiplier": 2.0, "duration": 30, "cooltime": 100, "currency_type": "PEARL"},
      {"idx": 8, "level": 1, "multiplier": 1.5, "duration": 60, "cooltime": 100, "currency_type": "PEARL"}])");
    // The tables must be replaced before Own, which looks up the rows. Skill 7 doubles income for
    // 30 s and skill 8 multiplies it by 1.5 for 60 s, both with a cool-down of 100 s.
    UseTables({{"Table/main/main_skill", skills.dump()}, {"Table/main/main_skill_level", levels.dump()}});
    EXPECT_EQ(CSkillManager::GetDesc(*RefSkill::Find(7), RefSkill::FindLevel(7, 1)),
              lumar::ui::Localization::Shared().GetFormat("skill_bloom_desc", {"2", "30"}));
    Own(7);
    Own(8);
    Enter();
    services.cooltimeDecrease = 0.2f;
    Activate(7);
    Activate(8);
    // The factors are multiplied, 2 * 1.5 = 3; adding their bonuses would give 2.5.
    EXPECT_EQ(CSkillManager::GetBonusValue(SKILL_TYPE::PRODUCT_INCREASE), 3.0f);
    // A decrease of 0.2 leaves 100 * 0.8 = 80 s of cool-down, counted from the end of the 30 s
    // run.
    EXPECT_EQ(Record(7).endCooldownTime, NowTicks() + (30 + 80) * kSecond);
    // A cool-time artifact's level-up during the run moves the end of the cool-down that follows.
    services.cooltimeDecrease = 0.5f;
    user->HandleMessage(GAME_MESSAGE::CHANGE_COOLTIME);
    // With a decrease of 0.5 the cool-down becomes 50 s. No time has passed since the activation,
    // so the run still counts with its full 30 s.
    EXPECT_EQ(Record(7).endCooldownTime, NowTicks() + (30 + 50) * kSecond);
    Pass(31.0f, 10.0f);
    // After 31 s the 30 s run is over and only skill 8 is left.
    EXPECT_EQ(CSkillManager::GetBonusValue(SKILL_TYPE::PRODUCT_INCREASE), 1.5f);
    // A decrease of the whole cool-down or more still leaves one.
    services.cooltimeDecrease = 1.5f;
    // The method returns the factor left for the cool-down, not the decrease. 1 - 1.5 would be
    // negative and put the end before the start, so the factor stops at its minimum.
    EXPECT_EQ(Manager().GetCoolTimeDecrease(), CSkillManager::kMinCoolTimeFactor);
}

} // namespace
} // namespace ExpansionMap
