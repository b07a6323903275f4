// The coral manager: buying under the unlock conditions, levelling with the price of the levels, the
// income tick and the start-up rebuild.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/ui/Localization.h"
#include "game/economy/CCoralBalanceManager.h"
#include "game/economy/GameFormula.h"
#include "game/progression/CActionManager.h"
#include "game/progression/CCoral.h"
#include "game/progression/CCoralManager.h"
#include "game/tables/RefBalanceCache.h"
#include "game/tables/RefCoral.h"
#include "game/tables/RefCoralUnlockCondition.h"
#include "game/tables/SharedEnums.h"
#include "tests/game/progression/ProgressionFixture.h"
#include "tests/support/LogCapture.h"

namespace ExpansionMap
{
namespace
{

constexpr int kMax = 200; // the coral level cap of these tests

// 101: no condition; 102: stone level 10; 103: a fish count of 1 (no progress here); 104: a fish
// count of 0.
const char* kConditions = R"([
    {"unlock_coral_id": 102, "condition_type": "STONE_LEVEL", "target_id": 0, "amount": 10},
    {"unlock_coral_id": 103, "condition_type": "TOTAL_FISH_COUNT", "target_id": 0, "amount": 1},
    {"unlock_coral_id": 104, "condition_type": "TOTAL_FISH_COUNT", "target_id": 0, "amount": 0}
])";

// Drives the coral manager through user messages and checks user data, sent messages and the calls
// to the view hooks. Most results are compared with a second coral computed by
// CCoralBalanceManager, so the tests hold when the table numbers change. Nothing here clears the
// recorded lists between the cases of one test, so a test either clears them itself or expects the
// running total.
class CCoralManagerTests : public ProgressionTest::ProgressionFixture
{
protected:
    void SetUp() override
    {
        ProgressionFixture::SetUp();
        UseTables({{"Table/main/main_formula", ProgressionTest::FormulaWith({{"coral_maxLevel", kMax}})},
                   {"Table/main/main_coral_unlock_condition", kConditions}});
        // The manager treats the cell as an opaque value and hands it back to the view. The tests
        // put an int in it, so a returned number shows which request it belongs to. Any other type
        // would make any_cast throw.
        progressionServices.coralViews.refreshCell = [this](const std::any& cell)
        { refreshedCells.push_back(std::any_cast<int>(cell)); };
        progressionServices.coralViews.showCellBonus = [this](const std::any&, const BonusCellParam& p)
        { cellBonuses.push_back(p.bonus); };
        progressionServices.coralViews.onCoralBonusUpResult =
            [this](const BigInteger& bonus, const std::string& icon)
        {
            toasts.push_back(bonus);
            toastIcon = icon;
        };
        progressionServices.effectSounds.playEffectSound = [this](std::string_view sound)
        { sounds.emplace_back(sound); };
        progressionServices.coralViews.onCoralLifeCoralResult = [this](const BigInteger& income)
        { payments.push_back(income); };
        progressionServices.coralViews.onRefreshCoralLifeTimeProgress = [this](int, float progress)
        { progress_ = progress; };
    }

    // Attaching the manager is what runs the start-up rebuild. Tests of the rebuild therefore fill
    // the user data first and call this afterwards, while other tests may add corals later because
    // the manager looks them up in the user data.
    CCoralManager& Manager()
    {
        if (manager == nullptr)
        {
            Attach<CActionManager>();
            manager = &Attach<CCoralManager>();
        }
        return *manager;
    }
    // An owned coral at a level, computed by the game's own step from level 1.
    Coral& Own(int idx, int level)
    {
        Coral coral(idx, 1, 0);
        CCoralBalanceManager::MakeCoralUpgrade(coral, level);
        // Stamps the coral as current. Without this it would count as saved under another balance
        // version and be rebuilt when the manager is attached.
        coral.growth->UpdateBalanceVersion(GameFormula::balance_version());
        user->userData().corals.push_back(coral);
        // The reference points into the vector, so it holds only until the next coral is added or
        // the list is cleared.
        return user->userData().corals.back();
    }
    const RefCoral* Row(int idx) { return RefCoral::Find(idx); }
    void Buy(int idx, int cell = 7)
    {
        user->HandleMessage(GAME_MESSAGE::BUY_CORAL, MakeGameMessageArgs(Row(idx), std::any(cell)));
    }
    void LevelUp(int idx, int levels, int cell = 7)
    {
        user->HandleMessage(GAME_MESSAGE::LEVELUP_CORAL,
                            MakeGameMessageArgs(Row(idx), levels, std::any(cell)));
    }
    // Returns the progress of the first action that matches both kind and coral, or -1 when there
    // is none, so an action never stored differs from one stored as 0.
    int StoredProgress(FISH_UNLOCK_CONDITION_TYPE type, int coral)
    {
        for (const UnlockAction& a : user->userData().unlockManagement.unlockProgress.actions)
            if (a.condition_type == type && a.coral_id == coral)
                return a.progress;
        return -1;
    }

    CCoralManager* manager = nullptr;
    std::vector<int> refreshedCells;
    std::vector<BigInteger> cellBonuses;
    std::vector<BigInteger> toasts;
    std::string toastIcon;
    std::vector<std::string> sounds;
    std::vector<BigInteger> payments;
    // Starts below zero, so a reported 0 can be told from no report at all.
    float progress_ = -1.0f;
};

TEST_F(CCoralManagerTests, BuyingFollowsTheUnlockConditions)
{
    struct Case
    {
        int coral;
        int stoneLevel;
        CCoralManager::STATE state;
    };
    // Covers both sides of the limit for 102: stone level 9 is too low and 10 is enough. For 103
    // even level 500 does not help, because its condition counts fish. An amount of 0, as for 104,
    // is met with no progress.
    const Case cases[] = {
        {101, 1, CCoralManager::STATE::UNLOCK}, // no condition rows
        {102, 9, CCoralManager::STATE::LOCK},   {102, 10, CCoralManager::STATE::UNLOCK},
        {103, 500, CCoralManager::STATE::LOCK}, // a fish count has no progress here
        {104, 1, CCoralManager::STATE::UNLOCK},
    };
    Manager();
    Watch({GAME_MESSAGE::BUY_AFTER_CORAL, GAME_MESSAGE::INCREASE_ACHIEVEMENT_ACTION});
    for (const Case& c : cases)
    {
        const std::string where = std::to_string(c.coral) + " at stone level " + std::to_string(c.stoneLevel);
        user->userData().corals.clear();
        user->userData().stone.level = c.stoneLevel;
        sent.clear();
        // Five more than the price, so a purchase must leave exactly 5 and a refused one the whole
        // sum.
        Vitality() = Row(c.coral)->initialCost + BigInteger(5);
        EXPECT_EQ(CCoralManager::GetState(c.coral), c.state) << where;
        Buy(c.coral);
        const bool bought = c.state == CCoralManager::STATE::UNLOCK;
        EXPECT_EQ(CCoralManager::IsHave(c.coral), bought) << where;
        EXPECT_EQ(Vitality(), bought ? BigInteger(5) : Row(c.coral)->initialCost + BigInteger(5)) << where;
        EXPECT_EQ(CountSent(GAME_MESSAGE::BUY_AFTER_CORAL), bought ? 1 : 0) << where;
        if (bought)
        {
            EXPECT_EQ(CCoralManager::GetState(c.coral), CCoralManager::STATE::HAVE) << where;
            EXPECT_EQ(CCoralManager::GetCoralLevel(c.coral), 1) << where;
            EXPECT_EQ(GetGameMessageArg<int>(ArgsOf(GAME_MESSAGE::BUY_AFTER_CORAL)[0], 0), c.coral) << where;
            const GameMessageArgs achievement = ArgsOf(GAME_MESSAGE::INCREASE_ACHIEVEMENT_ACTION).at(0);
            EXPECT_EQ(GetGameMessageArg<MISSION_TYPE>(achievement, 0), MISSION_TYPE::SUM_CORAL_LEVEL)
                << where;
            // A new coral starts at level 1, so the purchase adds 1 to the sum of coral levels.
            EXPECT_EQ(GetGameMessageArg<int>(achievement, 1), 1) << where;
            EXPECT_EQ(StoredProgress(FISH_UNLOCK_CONDITION_TYPE::UNLOCK_CORAL, c.coral), 1) << where;
        }
    }
    // Too little vitality buys nothing.
    user->userData().corals.clear();
    // One below the price of a coral without conditions, so only the missing vitality can stop
    // this purchase.
    Vitality() = Row(101)->initialCost - BigInteger(1);
    Buy(101);
    EXPECT_FALSE(CCoralManager::IsHave(101));
    // The list was not cleared between the cases, so it holds one sound for each of the three
    // purchases that went through and none for the refused ones.
    EXPECT_EQ(sounds, (std::vector<std::string>{"appear", "appear", "appear"}));
}

TEST_F(CCoralManagerTests, LevelUpsChargeThePriceOfTheLevelsAndClampAtTheMaximum)
{
    struct Case
    {
        int start;
        int requested;
        int gained;
    };
    // The last two cases run into the cap of 200: from 160 a request for 100 gives 40 levels, and
    // from 199 a request for 10 gives 1.
    const Case cases[] = {
        {1, 1, 1}, {1, 10, 10}, {1, 100, 100}, {kMax - 40, 100, 40}, {kMax - 1, 10, 1},
    };
    Manager();
    Watch({GAME_MESSAGE::INCREASE_ACHIEVEMENT_ACTION, GAME_MESSAGE::CORAL_LEVELUP_EFFECT});
    for (const Case& c : cases)
    {
#ifndef __clang__
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wrestrict" // GCC 12: a false -Wrestrict inside std::string (its bug 105329)
#endif
        const std::string where = "x" + std::to_string(c.requested) + " from " + std::to_string(c.start);
#ifndef __clang__
#pragma GCC diagnostic pop
#endif
        user->userData().corals.clear();
        sent.clear();
        Coral& coral = Own(101, c.start);
        // A copy taken before the message and raised directly to the target level. The message
        // must arrive at the same income and next price.
        Coral expected = coral;
        CCoralBalanceManager::MakeCoralUpgrade(expected, c.start + c.gained);
        // Asked before the level-up, because the price depends on the current level. It covers the
        // levels gained, not those requested, so a clamped request pays for 40 levels and not for
        // 100.
        const BigInteger price = CCoralManager::GetUpgradeCost(101, c.gained);
        const BigInteger start = BigInteger(1.0, 300);
        Vitality() = start;
        LevelUp(101, c.requested);
        const Coral& after = *CCoralManager::Find(101);
        EXPECT_EQ(after.level, c.start + c.gained) << where;
        EXPECT_EQ(after.GetCurrentVitality(), expected.GetCurrentVitality()) << where;
        EXPECT_EQ(after.GetUpgradeCost(), expected.GetUpgradeCost()) << where;
        EXPECT_EQ(Vitality(), start - price) << where;
        ASSERT_EQ(CountSent(GAME_MESSAGE::INCREASE_ACHIEVEMENT_ACTION), 1) << where;
        // The achievement receives the increase, while the stored unlock progress below is the
        // level reached: from 160 the values are 40 and 200.
        EXPECT_EQ(GetGameMessageArg<int>(ArgsOf(GAME_MESSAGE::INCREASE_ACHIEVEMENT_ACTION)[0], 1), c.gained)
            << where;
        EXPECT_EQ(CountSent(GAME_MESSAGE::CORAL_LEVELUP_EFFECT), 1) << where;
        EXPECT_EQ(StoredProgress(FISH_UNLOCK_CONDITION_TYPE::CORAL_LEVEL, 101), c.start + c.gained) << where;
    }
    // At the maximum: the error line and nothing else.
    sent.clear();
    // The last case ended at 199 + 1 = 200, so the coral is at the cap and one more level must be
    // turned away without a charge or a message.
    const BigInteger before = Vitality();
    lumar::testing::LogCapture log;
    LevelUp(101, 1);
    EXPECT_EQ(log.Count(lumar::LogLevel::Error, CCoralManager::kMaxLevelError), 1);
    EXPECT_EQ(CCoralManager::GetCoralLevel(101), kMax);
    EXPECT_EQ(Vitality(), before);
    EXPECT_TRUE(sent.empty());
}

TEST_F(CCoralManagerTests, ALevelUpThePlayerCannotPayOrOfACoralNotOwnedDoesNothing)
{
    Manager();
    Own(101, 5);
    Watch({GAME_MESSAGE::INCREASE_ACHIEVEMENT_ACTION, GAME_MESSAGE::CORAL_LEVELUP_EFFECT});
    // One short of the price for ten levels. The request must fail as a whole: the coral stays at
    // 5 instead of taking the levels that could be paid.
    Vitality() = CCoralManager::GetUpgradeCost(101, 10) - BigInteger(1);
    const BigInteger before = Vitality();
    LevelUp(101, 10);
    // 102 has no record in the user data, so this request has nothing to level.
    LevelUp(102, 1);
    EXPECT_EQ(CCoralManager::GetCoralLevel(101), 5);
    EXPECT_EQ(Vitality(), before);
    EXPECT_TRUE(sent.empty());
    EXPECT_TRUE(sounds.empty());
}

TEST_F(CCoralManagerTests, BonusStepsShowTheirSumOnceAndOtherLevelUpsRefreshTheCell)
{
    Manager();
    Own(101, 1);
    Watch({GAME_MESSAGE::CORAL_BUNUSUP_EFFECT, GAME_MESSAGE::CORAL_LEVELUP_EFFECT});
    Vitality() = BigInteger(1.0, 300);
    // The same upgrade on a copy gives the expected sum of both bonuses without touching the owned
    // coral.
    Coral copy = *CCoralManager::Find(101);
    const BigInteger bonus = CCoralBalanceManager::MakeCoralUpgrade(copy, 25)->bonus; // steps at 10 and 20
    ASSERT_GT(bonus, BigInteger());
    // Goes from 1 to 25 and so passes two bonus steps in one request, which must still give one
    // effect, one cell bonus and one toast. Cell 3 shows the bonus in place of a refresh.
    LevelUp(101, 24, 3);
    EXPECT_EQ(CountSent(GAME_MESSAGE::CORAL_BUNUSUP_EFFECT), 1);
    EXPECT_EQ(cellBonuses, std::vector<BigInteger>{bonus});
    EXPECT_EQ(toasts, std::vector<BigInteger>{bonus});
    EXPECT_EQ(toastIcon, Row(101)->icon);
    EXPECT_TRUE(refreshedCells.empty());
    EXPECT_EQ(CCoralManager::Find(101)->bonusCount, 2);
    LevelUp(101, 1, 4); // 26: no bonus
    EXPECT_EQ(CountSent(GAME_MESSAGE::CORAL_BUNUSUP_EFFECT), 1);
    EXPECT_EQ(refreshedCells, std::vector<int>{4});
    // A level-up plays one sound: the bonus sound replaces the ordinary one when a step was
    // passed. The level-up effect is sent in both cases, hence the count of 2 below.
    EXPECT_EQ(sounds, (std::vector<std::string>{"bonusup", "levelup"}));
    EXPECT_EQ(CountSent(GAME_MESSAGE::CORAL_LEVELUP_EFFECT), 2);
}

TEST_F(CCoralManagerTests, AFailingStepChargesNothingChangesNothingAndReportsNothing)
{
    Manager();
    Coral& coral = Own(101, 5);
    coral.UpdateLifeValue(BigInteger()); // broken data: the bonus step at 10 cannot be taken
    // A copy, since the owned record is what the failed level-up might change.
    const Coral before = coral;
    Watch({GAME_MESSAGE::INCREASE_ACHIEVEMENT_ACTION, GAME_MESSAGE::CORAL_LEVELUP_EFFECT,
           GAME_MESSAGE::CORAL_BUNUSUP_EFFECT, GAME_MESSAGE::FISH_UNLOCK_ACTION_OVERWRITE});
    Vitality() = BigInteger(1.0, 300);
    lumar::testing::LogCapture log;
    // Asks for levels 6 to 15. The steps before 10 could be taken on their own, yet the failure at
    // 10 must undo or withhold them too, so the coral is still at 5 with its old price and next
    // bonus level.
    LevelUp(101, 10);
    const Coral& after = *CCoralManager::Find(101);
    EXPECT_EQ(after.level, before.level);
    EXPECT_EQ(after.bonusCount, before.bonusCount);
    EXPECT_EQ(after.GetUpgradeCost(), before.GetUpgradeCost());
    EXPECT_EQ(after.growth->nextBonusLevel, before.growth->nextBonusLevel);
    EXPECT_EQ(Vitality(), BigInteger(1.0, 300));
    EXPECT_TRUE(sent.empty());
    EXPECT_TRUE(sounds.empty());
    EXPECT_EQ(log.Count(lumar::LogLevel::Error, "[Fatal] bonus ratio == 0!!!"), 1);
}

TEST_F(CCoralManagerTests, ALongFramePaysOnceAndTheTimerStartsAgain)
{
    // With no corals owned and no manager attached yet, the static queries must answer zero.
    EXPECT_EQ(CCoralManager::GetCoralValueAll(), BigInteger());
    EXPECT_EQ(CCoralManager::GetMaxFishLiveCount(), 0);
    Own(101, 30);
    Own(102, 1);
    CCoralManager& m = Manager();
    // Creates one CCoral object per owned record, in the order of the records and named after the
    // idx.
    m.CreateCorals(user->userData().corals);
    ASSERT_EQ(m.corals.size(), 2u);
    EXPECT_EQ(m.corals[0]->name(), "coral_101");
    const BigInteger income = CCoralManager::GetCoralValueAll();
    EXPECT_EQ(income, CCoralManager::Find(101)->GetCurrentVitality() +
                          CCoralManager::Find(102)->GetCurrentVitality());
    EXPECT_EQ(CCoralManager::GetMaxFishLiveCount(), Row(101)->add_fish_count + Row(102)->add_fish_count);
    // Starting from zero makes the balance after the frame equal to what the tick paid.
    Vitality() = BigInteger();
    lumar::Time::SetTimeScale(0.0f); // the tick runs on unscaled time
    // One frame of 3.5 s spans several one-second periods but pays a single income. The remainder
    // is dropped, so the progress is 0 and not 0.5.
    driver.Step(1, 3.5f);
    EXPECT_EQ(payments, std::vector<BigInteger>{income});
    EXPECT_EQ(Vitality(), income);
    EXPECT_EQ(progress_, 0.0f);
    // Half a second gives a progress of 0.5 and no payment. The next half completes the second and
    // brings the second payment.
    driver.Step(1, 0.5f);
    EXPECT_FLOAT_EQ(progress_, 0.5f);
    EXPECT_EQ(payments.size(), 1u);
    driver.Step(1, 0.5f);
    EXPECT_EQ(payments.size(), 2u);
    // The time scale is global state and would stay at zero for tests that run later in the same
    // process.
    lumar::Time::SetTimeScale(1.0f);
}

TEST_F(CCoralManagerTests, CoralsOfAnotherBalanceVersionAreRebuiltToTheSameStateWithTheSavedBonusCount)
{
    Coral& live = Own(101, 35); // bonus steps at 10, 20 and 30
    ASSERT_EQ(live.bonusCount, 3);
    // A copy made while the state is still the one from live play. The reference live can't serve
    // later, because adding the next coral may move the records.
    const Coral expected = live;
    // Marks the record as saved under another version, which is the one thing that makes start-up
    // rebuild it.
    live.growth->UpdateBalanceVersion(0);
    // A count of 9 does not fit level 7, as the first bonus step is at 10, so it stands out if
    // start-up touches the record.
    Own(102, 7).bonusCount = 9; // current version: left exactly as saved
    Watch({GAME_MESSAGE::FISH_UNLOCK_ACTION, GAME_MESSAGE::FISH_UNLOCK_ACTION_OVERWRITE,
           GAME_MESSAGE::INCREASE_ACHIEVEMENT_ACTION, GAME_MESSAGE::CORAL_LEVELUP_EFFECT});
    // Read before Manager, since attaching it does the rebuild. The whole start-up may add one
    // write to this number.
    const int writes = user->writeCount();
    Manager();
    const Coral& rebuilt = *CCoralManager::Find(101);
    EXPECT_EQ(rebuilt.level, 35);
    EXPECT_EQ(rebuilt.bonusCount, 3);
    EXPECT_EQ(rebuilt.GetCurrentVitality(), expected.GetCurrentVitality());
    EXPECT_EQ(rebuilt.GetUpgradeCost(), expected.GetUpgradeCost());
    EXPECT_EQ(rebuilt.growth->nextBonusLevel, expected.growth->nextBonusLevel);
    EXPECT_EQ(rebuilt.growth->takenBonusLevel, expected.growth->takenBonusLevel);
    EXPECT_EQ(rebuilt.growth->currentBalanceVersion, GameFormula::balance_version());
    EXPECT_EQ(CCoralManager::Find(102)->bonusCount, 9);
    EXPECT_TRUE(sent.empty()); // the replay reports nothing
    EXPECT_EQ(user->writeCount(), writes + 1);
}

TEST_F(CCoralManagerTests, TheRebuildStartsFromTheNearestCacheLineAtOrBelowTheSavedLevel)
{
    // A cache whose line at 21 differs from live play by design: the rebuilt value shows where it began.
    Coral at21(101, 1, 0);
    CCoralBalanceManager::MakeCoralUpgrade(at21, 21);
    // Double the real income at 21. A rebuild that began at level 1 would end with the undoubled
    // value and fail the comparison below.
    const BigInteger marked = at21.GetCurrentVitality() * 2;
    const std::string cache =
        RefBalanceCache::ToLine(
            RefBalanceCache::Make(1, Row(101)->initialVitality, Row(101)->initialCost, 10, 0)) +
        "\n" +
        RefBalanceCache::ToLine(RefBalanceCache::Make(
            21, marked, at21.GetUpgradeCost(), at21.growth->nextBonusLevel, at21.growth->takenBonusLevel)) +
        "\n" + RefBalanceCache::ToLine(RefBalanceCache::Make(41, BigInteger(1), BigInteger(1), 50, 40)) +
        "\n";
    UseTables({{"Table/main/main_formula", ProgressionTest::FormulaWith({{"coral_maxLevel", kMax}})},
               {"Table/main/main_coral_level_cache_101", cache}});
    // Follows the expected path: the state at 21 with the doubled income, then the four steps from
    // 21 to 25.
    Coral expected = at21;
    expected.UpdateLifeValue(marked);
    CCoralBalanceManager::MakeCoralUpgrade(expected, 25);
    // Built directly instead of through Own, so it carries no current version stamp and start-up
    // has to rebuild it.
    Coral saved(101, 25, 2);
    user->userData().corals.push_back(saved); // version 0
    Manager();
    const Coral& rebuilt = *CCoralManager::Find(101);
    EXPECT_EQ(rebuilt.level, 25);
    EXPECT_EQ(rebuilt.GetCurrentVitality(), expected.GetCurrentVitality());
    EXPECT_EQ(rebuilt.GetUpgradeCost(), expected.GetUpgradeCost());
    // No bonus step lies between 21 and 25, so the replay takes none and the 2 has to come from
    // the saved record.
    EXPECT_EQ(rebuilt.bonusCount, 2);
}

TEST_F(CCoralManagerTests, ThePlayerCreationReportsEveryOwnedCoralAndTheTestPanelLevelsForFree)
{
    Own(101, 12);
    Own(102, 3);
    Manager();
    // The corals were placed in the user data without any message, so their unlock progress exists
    // only once this message makes the manager report them.
    user->HandleMessage(GAME_MESSAGE::POST_CREATE_USER);
    EXPECT_EQ(StoredProgress(FISH_UNLOCK_CONDITION_TYPE::UNLOCK_CORAL, 101), 1);
    EXPECT_EQ(StoredProgress(FISH_UNLOCK_CONDITION_TYPE::CORAL_LEVEL, 101), 12);
    EXPECT_EQ(StoredProgress(FISH_UNLOCK_CONDITION_TYPE::CORAL_LEVEL, 102), 3);

    Vitality() = BigInteger(3);
    // Coral 105 is not owned before. The message has to add it at level 1 and raise it by 9 to
    // level 10, with the balance of 3 left as it was.
    user->HandleMessage(GAME_MESSAGE::LEVELUP_CORAL_TEST, MakeGameMessageArgs(Row(105), 9, true));
    EXPECT_EQ(CCoralManager::GetCoralLevel(105), 10);
    EXPECT_EQ(Vitality(), BigInteger(3));
    EXPECT_EQ(StoredProgress(FISH_UNLOCK_CONDITION_TYPE::CORAL_LEVEL, 105), 10);
    EXPECT_EQ(sounds, std::vector<std::string>{"levelup"});
}

TEST_F(CCoralManagerTests, ConditionTextsNameTheAmountAndTheProgressOfTheirKind)
{
    // Placeholder {0} takes the amount and {1} the progress. The table goes into the shared
    // Localization object, so the end of the test loads one with a header row alone to remove
    // these texts again.
    lumar::ui::Localization::Shared().LoadCsv("Key,English\n"
                                              "coral_unlock_criteria1,Stone level {0} ({1})\n"
                                              "coral_unlock_criteria2,{0} fish ({1})\n");
    // Filled by hand instead of read from the table, so the text depends on just the kind, the
    // amount and the progress passed in.
    RefCoralUnlockCondition condition;
    condition.amount = 10;
    condition.condition_type = CORAL_UNLOCK_CONDITION_TYPE::STONE_LEVEL;
    EXPECT_EQ(CCoralManager::GetConditionTextWithProgress(condition, 4), "Stone level 10 (4)");
    condition.condition_type = CORAL_UNLOCK_CONDITION_TYPE::TOTAL_FISH_COUNT;
    EXPECT_EQ(CCoralManager::GetConditionTextWithProgress(condition, 2), "10 fish (2)");
    // A condition without a kind has no text key, so the text is empty and the progress 0,
    // whatever amount it still carries.
    condition.condition_type = CORAL_UNLOCK_CONDITION_TYPE::NONE;
    EXPECT_EQ(CCoralManager::GetConditionTextWithProgress(condition, 2), "");
    EXPECT_EQ(CCoralManager::GetProgress(condition), 0);
    lumar::ui::Localization::Shared().LoadCsv("Key,English\n");
}

} // namespace
} // namespace ExpansionMap
