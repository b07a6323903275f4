// The stone manager: taps, level-ups with their reports, the evolutions that expand the map, the
// start-up rebuild, the visibility check and the random faces.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/economy/CStoneBalanceManager.h"
#include "game/economy/GameFormula.h"
#include "game/economy/IncomeEffect.h"
#include "game/progression/CActionManager.h"
#include "game/progression/CStoneManager.h"
#include "game/tables/RefStone.h"
#include "game/tables/SharedEnums.h"
#include "tests/game/progression/ProgressionFixture.h"
#include "tests/support/LogCapture.h"

namespace ExpansionMap
{
namespace
{

// The fixture turns what the stone manager does into lists a test can compare: the service
// callbacks add to events, levelsReported and bonuses, while messages to the user are checked
// through the base fixture's watch list. A test usually puts a stone in the user data, attaches
// the manager through Manager(), sends game messages and then reads the stone, the vitality and
// the lists. The stone has to be in place before the manager is attached, because its start-up
// already reads it.
class CStoneManagerTests : public ProgressionTest::ProgressionFixture
{
protected:
    void SetUp() override
    {
        ProgressionFixture::SetUp();
        auto& h = progressionServices.stoneViews;
        // Reported levels get a list of their own, so the exact comparisons of events need not
        // name them.
        progressionServices.attributionMilestones.sendStoneLevelUp = [this](int level)
        { levelsReported.push_back(level); };
        progressionServices.stoneCamera.beginEvolutionScene = [this] { events.push_back("begin"); };
        progressionServices.stoneCamera.endEvolutionScene = [this] { events.push_back("end"); };
        progressionServices.fishWorld.enableExpansionStep = [this](int step)
        { events.push_back("expansion " + std::to_string(step)); };
        h.onStoneEvolutionResult = [this](bool) { events.push_back("evolved"); };
        progressionServices.fishUnlockPopups.enableFishPopup = [this] { events.push_back("fish popups on"); };
        progressionServices.stoneObjects.playAnimationTap = [this] { events.push_back("tap animation"); };
        progressionServices.effectSounds.playEffectSound = [this](std::string_view sound)
        { events.push_back(std::string(sound)); };
        // Only the bonus amount is kept; the cell it is shown on is ignored.
        h.showCellBonus = [this](const std::any&, const BonusCellParam& p) { bonuses.push_back(p.bonus); };
    }
    void TearDown() override
    {
        // The factors are set through static calls and would otherwise carry over into the next
        // test.
        IncomeEffect::ClearAll();
        ProgressionFixture::TearDown();
    }

    // Attaches the managers on the first call and returns the same one afterwards. Tests rely on
    // this delay to prepare the stone, the tables and the callbacks first.
    CStoneManager& Manager()
    {
        if (manager == nullptr)
        {
            Attach<CActionManager>();
            manager = &Attach<CStoneManager>();
        }
        return *manager;
    }
    Stone& StoneRecord() { return user->userData().stone; }
    // The stone at a level by the game's own step, marked as computed with the current balance.
    void StoneAt(int level)
    {
        Stone stone;
        CStoneBalanceManager::MakeStoneUpgrade(stone, level);
        // Without the current version the start-up would take this stone for one of another
        // balance and replay its levels.
        stone.growth.UpdateBalanceVersion(GameFormula::balance_version());
        user->userData().UpdateStone(stone);
    }
    void LevelUp(int levels)
    {
        user->HandleMessage(GAME_MESSAGE::STONE_LEVELUP, MakeGameMessageArgs(levels, std::any(1)));
    }
    // The test panel's variant carries only the level count. Unlike LevelUp, it still reports when
    // the step fails.
    void LevelUpTest(int levels)
    {
        user->HandleMessage(GAME_MESSAGE::STONE_LEVELUP_TEST, MakeGameMessageArgs(levels));
    }
    int Stored(FISH_UNLOCK_CONDITION_TYPE type)
    {
        // Gives the progress of the first entry of this type, or -1 if there is none, so a missing
        // entry differs from a stored 0.
        for (const UnlockAction& a : user->userData().unlockManagement.unlockProgress.actions)
            if (a.condition_type == type)
                return a.progress;
        return -1;
    }
    int Count(const std::string& event) const
    {
        return static_cast<int>(std::count(events.begin(), events.end(), event));
    }

    // Not owned here. It must be set back to null when the user is destroyed, or Manager() would
    // return the old object.
    CStoneManager* manager = nullptr;
    std::vector<int> levelsReported;
    std::vector<std::string> events;
    std::vector<BigInteger> bonuses;
};

TEST_F(CStoneManagerTests, ATapEarnsTheStoneValueAndCountsOnceUnlessTapsAreIgnored)
{
    StoneAt(20);
    Manager();
    // The factor doubles both the tap's income and GetStoneValue, so the two checks below share
    // one expected value.
    IncomeEffect::Set(IncomeEffect::Factor::BoosterBonus, [] { return 2.0f; });
    Watch({GAME_MESSAGE::INCREASE_ACHIEVEMENT_ACTION, GAME_MESSAGE::STONE_ANIMATION});
    // Starting from zero makes the balance after the tap equal to the income of that tap.
    Vitality() = BigInteger();
    user->HandleMessage(GAME_MESSAGE::SCREEN_TAP);
    EXPECT_EQ(Vitality(), StoneRecord().GetCurrentVitality() * 2.0f);
    EXPECT_EQ(CStoneManager::GetStoneValue(), StoneRecord().GetCurrentVitality() * 2.0f);
    EXPECT_EQ(Stored(FISH_UNLOCK_CONDITION_TYPE::TOTAL_TAP_COUNT), 1);
    ASSERT_EQ(CountSent(GAME_MESSAGE::INCREASE_ACHIEVEMENT_ACTION), 1);
    EXPECT_EQ(GetGameMessageArg<MISSION_TYPE>(ArgsOf(GAME_MESSAGE::INCREASE_ACHIEVEMENT_ACTION)[0], 0),
              MISSION_TYPE::TAP_COUNT);
    EXPECT_EQ(Count("tap animation"), 1);

    user->HandleMessage(GAME_MESSAGE::IGNORE_TAP_INPUT);
    const BigInteger before = Vitality();
    user->HandleMessage(GAME_MESSAGE::SCREEN_TAP);
    EXPECT_EQ(Vitality(), before);
    EXPECT_EQ(Stored(FISH_UNLOCK_CONDITION_TYPE::TOTAL_TAP_COUNT), 1);
    // The artifact's tap is not a tap: not blocked, not counted, no animation.
    user->HandleMessage(GAME_MESSAGE::ARTIFACT_TAP, MakeGameMessageArgs(3.0f));
    // The artifact multiplies the boosted value: with a stone vitality of v the tap gave 2v, and
    // this adds 3 x 2v, for 8v in all.
    EXPECT_EQ(Vitality(), before + CStoneManager::GetStoneValue() * 3.0f);
    user->HandleMessage(GAME_MESSAGE::RESTORE_TAP_INPUT);
    // During the tutorial's tap scenes a tap gives the tutorial value and plays no animation.
    progressionServices.tutorialState.isTutorialTapScene = [] { return true; };
    Vitality() = BigInteger();
    user->HandleMessage(GAME_MESSAGE::SCREEN_TAP);
    EXPECT_EQ(Vitality(), BigInteger(30));
    // The count of animations stays at 1 while the tap count goes from 1 to 2, so a tutorial tap
    // is still counted as a tap.
    EXPECT_EQ(Count("tap animation"), 1);
    EXPECT_EQ(Stored(FISH_UNLOCK_CONDITION_TYPE::TOTAL_TAP_COUNT), 2);
}

TEST_F(CStoneManagerTests, LevelUpsChargeThePriceClampAtTheMaximumAndReportTheNewLevel)
{
    constexpr int kMax = 150;
    // The lowered maximum must be in the tables before the level-ups run, as the last case depends
    // on it.
    UseTables({{"Table/main/main_formula", ProgressionTest::FormulaWith({{"stone_maxLevel", kMax}})}});
    struct Case
    {
        int start;
        // The level count sent in the message; gained is what is really added and paid for after
        // the clamp.
        int requested;
        int gained;
    };
    // The last case starts at 110 and asks for 100; 210 is above the maximum of 150, so 40 levels
    // are gained.
    const Case cases[] = {{1, 1, 1}, {1, 10, 10}, {1, 100, 100}, {kMax - 40, 100, 40}};
    Manager();
    Watch({GAME_MESSAGE::OVERWRITE_ACHIEVEMENT_ACTION, GAME_MESSAGE::SKILL_UNLOCK_ACTION});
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
        StoneAt(c.start);
        // One manager serves all the cases, so messages of the previous case must go before they
        // are counted.
        sent.clear();
        // The expected stone is a copy raised by the balance manager's own step, so the record
        // itself stays at the starting level.
        Stone expected = StoneRecord();
        CStoneBalanceManager::MakeStoneUpgrade(expected, c.start + c.gained);
        // Priced for the levels gained, not those requested, and read before the level-up because
        // the cost depends on the current stone.
        const BigInteger price = CStoneManager::GetUpgradeCost(c.gained);
        Vitality() = BigInteger(1.0, 300);
        LevelUp(c.requested);
        EXPECT_EQ(StoneRecord().level, c.start + c.gained) << where;
        EXPECT_EQ(StoneRecord().GetCurrentVitality(), expected.GetCurrentVitality()) << where;
        EXPECT_EQ(Vitality(), BigInteger(1.0, 300) - price) << where;
        EXPECT_EQ(Stored(FISH_UNLOCK_CONDITION_TYPE::ICEBERG_LEVEL), c.start + c.gained) << where;
        ASSERT_EQ(CountSent(GAME_MESSAGE::OVERWRITE_ACHIEVEMENT_ACTION), 1) << where;
        const GameMessageArgs achievement = ArgsOf(GAME_MESSAGE::OVERWRITE_ACHIEVEMENT_ACTION)[0];
        EXPECT_EQ(GetGameMessageArg<MISSION_TYPE>(achievement, 0), MISSION_TYPE::STONE_LEVEL) << where;
        EXPECT_EQ(GetGameMessageArg<int>(achievement, 1), c.start + c.gained) << where;
        // Using at(0) makes a missing message fail with an exception instead of reading past the
        // end.
        const GameMessageArgs skill = ArgsOf(GAME_MESSAGE::SKILL_UNLOCK_ACTION).at(0);
        EXPECT_EQ(GetGameMessageArg<int>(skill, 0), c.start + c.gained) << where;
        EXPECT_TRUE(GetGameMessageArg<bool>(skill, 1)) << where;
    }
    sent.clear();
    lumar::testing::LogCapture log;
    const BigInteger before = Vitality();
    // The last case left the stone at 150, so no level remains: one error is logged, and nothing
    // is charged or sent.
    LevelUp(1);
    EXPECT_EQ(log.Count(lumar::LogLevel::Error, CStoneManager::kMaxLevelError), 1);
    EXPECT_EQ(StoneRecord().level, kMax);
    EXPECT_EQ(Vitality(), before);
    EXPECT_TRUE(sent.empty());
    // Too little vitality: nothing at all.
    StoneAt(10);
    // One short of the price of ten levels. The request is refused whole, not cut down to what the
    // balance can pay, unlike the clamp at the maximum.
    Vitality() = CStoneManager::GetUpgradeCost(10) - BigInteger(1);
    LevelUp(10);
    EXPECT_EQ(StoneRecord().level, 10);
    EXPECT_TRUE(sent.empty());
}

TEST_F(CStoneManagerTests,
       CrossingAnEvolutionLevelEvolvesOnceExpandsTheMapAndRestoresTheScreensAfterSevenSeconds)
{
    const RefStone& row = *RefStone::FindDefault();
    // Five below the evolution level, so the ten levels end five above it and the evolution level
    // is passed inside the step.
    StoneAt(row.evolution_level_1 - 5);
    Manager();
    Watch({GAME_MESSAGE::MAP_EXPANDED});
    Vitality() = BigInteger(1.0, 600);
    LevelUp(10);
    EXPECT_EQ(StoneRecord().evolutionLevel, 1);
    EXPECT_EQ(CountSent(GAME_MESSAGE::MAP_EXPANDED), 1);
    // The evolution level is also a bonus level.
    EXPECT_EQ(events, (std::vector<std::string>{"begin", "evolved", "expansion 1", "bonusup"}));
    EXPECT_TRUE(user->dirtyflagToSave());
    // The checks at 6.9 and about 7.1 to 7.2 seconds enclose the seven seconds, leaving room for
    // the 0.1 second frames.
    driver.AdvanceTime(6.9f, 0.1f);
    EXPECT_EQ(Count("end"), 0);
    driver.AdvanceTime(0.3f, 0.1f);
    EXPECT_EQ(Count("end"), 1);

    // No second evolution until the second level; a level-up passing it evolves once.
    LevelUp(100);
    EXPECT_EQ(StoneRecord().evolutionLevel, 1);
    // The current level cancels out, so the stone lands three above the second evolution level
    // whatever it was before.
    LevelUpTest(row.evolution_level_2 - StoneRecord().level + 3);
    EXPECT_EQ(StoneRecord().evolutionLevel, 2);
    EXPECT_EQ(Count("expansion 2"), 1);
    EXPECT_EQ(CountSent(GAME_MESSAGE::MAP_EXPANDED), 2);
    // With both evolutions done, the fish pop-ups are released at once and nothing evolves.
    events.clear();
    LevelUp(1);
    EXPECT_EQ(StoneRecord().evolutionLevel, 2);
    EXPECT_EQ(Count("fish popups on"), 1);
    EXPECT_EQ(CountSent(GAME_MESSAGE::MAP_EXPANDED), 2);
}

TEST_F(CStoneManagerTests, ALevelUpPassingBothEvolutionLevelsEvolvesOnceAndTheNextLevelUpEvolvesAgain)
{
    const RefStone& row = *RefStone::FindDefault();
    StoneAt(row.evolution_level_1 - 1);
    Manager();
    Vitality() = BigInteger(1.0, 600);
    // From one below the first level this ends nine above the second, yet only the first evolution
    // is taken.
    LevelUpTest(row.evolution_level_2 - row.evolution_level_1 + 10);
    EXPECT_EQ(StoneRecord().evolutionLevel, 1);
    // This single level crosses no evolution level itself; the second evolution is due because the
    // stone is already past its level.
    LevelUp(1);
    EXPECT_EQ(StoneRecord().evolutionLevel, 2);
    EXPECT_EQ(Count("expansion 1"), 1);
    EXPECT_EQ(Count("expansion 2"), 1);
}

TEST_F(CStoneManagerTests, LevelsAreReportedOnceByLiveLevelUpsAndNeverByTheStartUpReplay)
{
    StoneAt(95);
    Manager();
    Vitality() = BigInteger(1.0, 300);
    LevelUp(10);
    LevelUp(1);
    std::vector<int> expected;
    for (int level = 96; level <= 106; ++level)
        expected.push_back(level);
    EXPECT_EQ(levelsReported, expected);
    // Level 100 lies inside the first step, which ends at 105, so levels passed on the way are
    // reported and not just the last one.
    EXPECT_EQ(std::count(levelsReported.begin(), levelsReported.end(), 100), 1);

    // The next start finds the stone of another balance version and replays it: no report of any kind.
    const Stone live = StoneRecord();
    Stone saved = live;
    saved.growth.UpdateBalanceVersion(0);
    lumar::GameObject::Destroy(&user->gameObject());
    // Destruction takes effect at the end of a frame, so one frame runs, with no time passing,
    // before the new user is made.
    driver.Step(1, 0.0f);
    levelsReported.clear();
    MakeUser();
    // The saved stone must be in the new user before Manager() attaches, or the start-up would
    // have nothing to replay.
    user->userData().UpdateStone(saved);
    manager = nullptr;
    Watch({GAME_MESSAGE::FISH_UNLOCK_ACTION_OVERWRITE, GAME_MESSAGE::OVERWRITE_ACHIEVEMENT_ACTION,
           GAME_MESSAGE::SKILL_UNLOCK_ACTION, GAME_MESSAGE::STONE_EVOLUTION_ACTION});
    // From here on the list holds only what the start-up sends.
    sent.clear();
    Manager();
    EXPECT_TRUE(levelsReported.empty());
    EXPECT_TRUE(sent.empty());
    EXPECT_EQ(StoneRecord().level, 106);
    // Replaying to 106 gives the same stone as the live steps of ten and one, so growth does not
    // depend on how the levels were grouped.
    EXPECT_EQ(StoneRecord().GetCurrentVitality(), live.GetCurrentVitality());
    EXPECT_EQ(StoneRecord().GetUpgradeCost(), live.GetUpgradeCost());
    EXPECT_EQ(StoneRecord().growth.nextBonusLevel, live.growth.nextBonusLevel);
    EXPECT_EQ(StoneRecord().growth.currentBalanceVersion, GameFormula::balance_version());
}

TEST_F(CStoneManagerTests, AFailingStepChargesNothingAndTheTestPanelStillReports)
{
    StoneAt(5);
    StoneRecord().UpdateLifeValue(BigInteger()); // broken data: the bonus step at 10 cannot be taken
    Manager();
    Watch({GAME_MESSAGE::OVERWRITE_ACHIEVEMENT_ACTION, GAME_MESSAGE::SKILL_UNLOCK_ACTION});
    Vitality() = BigInteger(1.0, 300);
    lumar::testing::LogCapture log;
    LevelUp(10);
    // Levels 6 to 9 are not kept either: a failure on the way to 15 leaves the whole step undone.
    EXPECT_EQ(StoneRecord().level, 5);
    EXPECT_EQ(Vitality(), BigInteger(1.0, 300));
    EXPECT_TRUE(sent.empty());
    EXPECT_TRUE(levelsReported.empty());
    EXPECT_EQ(log.Count(lumar::LogLevel::Error, CStoneBalanceManager::kPrevVitalityError), 1);
    LevelUpTest(10);
    EXPECT_EQ(StoneRecord().level, 5);
    EXPECT_EQ(Vitality(), BigInteger(1.0, 300));
    // The one report comes from the test panel, although the level did not change.
    EXPECT_EQ(CountSent(GAME_MESSAGE::OVERWRITE_ACHIEVEMENT_ACTION), 1);
    // The log still holds the error of the first attempt, so the total is two.
    EXPECT_EQ(log.Count(lumar::LogLevel::Error, CStoneBalanceManager::kPrevVitalityError), 2);
}

TEST_F(CStoneManagerTests, TheBonusOfALevelUpIsShownOnTheCell)
{
    StoneAt(8);
    Manager();
    Vitality() = BigInteger(1.0, 300);
    Stone copy = StoneRecord();
    // Worked out on a copy, so the real stone is still at 8 when the level-up runs. Going from 8
    // to 12 passes the bonus level 10.
    const BigInteger bonus = CStoneBalanceManager::MakeStoneUpgrade(copy, 12)->bonus;
    LevelUp(4);
    EXPECT_EQ(bonuses, std::vector<BigInteger>{bonus});
    EXPECT_EQ(Count("bonusup"), 1);
}

TEST_F(CStoneManagerTests, VisibilityChangesAreSentOnceEachWayAndTheFaceTimerKeepsItsIntervals)
{
    std::vector<bool> answers;
    bool visible = true;
    // The callback reads the local flag on every call, so the test changes what the camera sees by
    // assigning it.
    progressionServices.stoneCamera.castTowardStone = [&](const lumar::Transform&) -> std::optional<bool>
    { return visible; };
    std::vector<float> faces;
    std::vector<int> faceNumbers;
    progressionServices.stoneObjects.playAnimationRandomFace = [&](int n)
    {
        faces.push_back(lumar::Time::time());
        faceNumbers.push_back(n);
    };
    Manager();
    user->RegisterMessageHandler(GAME_MESSAGE::CHANGE_STONE_LOOKING, [&](const GameMessageArgs& args)
                                 { answers.push_back(GetGameMessageArg<bool>(args, 0)); });
    EXPECT_FALSE(CStoneManager::IsStoneLooking());
    driver.AdvanceTime(3.0f, 0.5f);
    EXPECT_TRUE(answers.empty()); // no stone transform known yet
    lumar::GameObject* stone = lumar::GameObject::Create("stone");
    user->HandleMessage(GAME_MESSAGE::STONE_CREATE, MakeGameMessageArgs(&stone->transform()));
    driver.AdvanceTime(2.0f, 0.5f);
    visible = false;
    driver.AdvanceTime(3.0f, 0.5f);
    visible = true;
    driver.AdvanceTime(3.0f, 0.5f);
    // One answer for each change, though several checks run in each phase. The looking state
    // starts false, so the first visible result already counts as a change.
    EXPECT_EQ(answers, (std::vector<bool>{true, false, true}));
    EXPECT_TRUE(CStoneManager::IsStoneLooking());
    // A stone object that is gone keeps the last result.
    lumar::GameObject::Destroy(stone);
    driver.Step(1, 0.0f); // freed at the end of the frame
    // If the freed stone were still checked, this would send a fourth answer.
    visible = false;
    driver.AdvanceTime(3.0f, 0.5f);
    EXPECT_EQ(answers.size(), 3u);
    EXPECT_TRUE(CStoneManager::IsStoneLooking());

    driver.AdvanceTime(60.0f, 0.5f);
    // 14 seconds have passed before this last stretch, 74 in all. Even the slowest timer shows
    // four faces by then: 20.5 + 3 x 12.5 = 58.
    ASSERT_GE(faces.size(), 4u);
    EXPECT_GE(faces[0], 10.0f);
    EXPECT_LE(faces[0], 20.5f);
    for (std::size_t i = 1; i < faces.size(); ++i)
    {
        // The half second on either side is one frame: the timer can act only on a frame, so a
        // measured gap may differ from the drawn interval by that much.
        EXPECT_GE(faces[i] - faces[i - 1], 2.0f - 0.5f);
        EXPECT_LE(faces[i] - faces[i - 1], 12.0f + 0.5f);
    }
    for (int n : faceNumbers)
    {
        EXPECT_GE(n, 1);
        EXPECT_LE(n, 3);
    }
}

TEST_F(CStoneManagerTests, TheSpeechBubbleIsMadeAfterThePlayerAndFollowsTheScreens)
{
    progressionServices.stoneObjects.createStoneTalk = [this] { events.push_back("talk made"); };
    progressionServices.stoneObjects.showStoneTalk = [this] { events.push_back("talk shown"); };
    progressionServices.stoneObjects.hideStoneTalk = [this] { events.push_back("talk hidden"); };
    Manager();
    user->HandleMessage(GAME_MESSAGE::POST_CREATE_USER);
    user->HandleMessage(GAME_MESSAGE::DISABLE_UI);
    user->HandleMessage(GAME_MESSAGE::ENABLE_UI);
    // Making the bubble does not call the show callback; that follows only when the screens are
    // enabled again.
    EXPECT_EQ(events, (std::vector<std::string>{"talk made", "talk hidden", "talk shown"}));
}

} // namespace
} // namespace ExpansionMap
