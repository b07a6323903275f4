// The fish manager: live fish kept in line with the activated tank, the live-fish cap, the static
// queries and the start-up set-up.
#include <gtest/gtest.h>

#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/Transform.h"
#include "game/fish/ai/CFishAIStateManager.h"
#include "game/tables/WorldEnums.h"
#include "tests/game/fish/FishManagerFixture.h"
#include "tests/support/LogCapture.h"

namespace ExpansionMap
{
namespace
{

// The tests pass these to Row(), so each index needs a row in the fish table. The stray index
// 99999 used further down must have none.
constexpr int kA = 1001;
constexpr int kB = 1002;
constexpr int kC = 1003;

// Shared base of the plain and the parameterised suites. The tests compare two views of the same
// fish: the counts in the tank record, and the CFish objects in manager->liveFishes.
class CFishManagerTests : public FishTest::FishManagerFixture
{
protected:
    // The saved tank holds exactly these counts, and the manager is made over it.
    void StartWith(const std::vector<std::pair<int, int>>& tank)
    {
        // Own() raises both the fish inventory and the activated tank, so a count over the cap is
        // stored as it is until the manager trims it.
        for (const auto& [idx, count] : tank)
            Own(Original(), idx, count);
        // Must come after the loop: the manager trims the tank and creates its live fish while it
        // is being set up, and would find an empty tank otherwise.
        Manager();
    }
    // Looks the activated tank up on each call, so it shows changes made after the start. Pair it
    // with LiveCount() to check that record and scene agree.
    int TankCount(int idx) { return ActiveTank(Original()).GetFishCount(idx); }
};

TEST_F(CFishManagerTests, InitializeMakesThePoolsTheInstanceRootAndTheLiveFishOfTheTank)
{
    // Watching has to begin before StartWith(), because the pool messages are sent while the
    // manager initialises.
    Watch({GAME_MESSAGE::MAKE_EFFECT_POOL});
    StartWith({{kA, 2}, {kB, 1}});
    lumar::Transform* pools = user->transform().Find("FishResourceManager");
    ASSERT_NE(pools, nullptr);
    ASSERT_NE(pools->Find("FishInstance"), nullptr);
    EXPECT_EQ(&pools->Find("FishInstance")->gameObject(), manager->fishInstanceRoot);
    EXPECT_EQ(manager->fishView, view);
    // Live fish follow the slot order of the tank, with the units of one kind side by side: {kA,
    // 2}, {kB, 1} gives kA, kA, kB.
    EXPECT_EQ(LiveIdx(), (std::vector<int>{kA, kA, kB}));
    for (const CFish* fish : manager->liveFishes)
    {
        EXPECT_EQ(fish->transform().parent(), &manager->fishInstanceRoot->transform());
        EXPECT_TRUE(fish->gameObject().activeInHierarchy());
        EXPECT_NE(fish->aiManager(), nullptr) << "every live fish has its behaviour machine";
    }
    const auto pools103 = ArgsOf(GAME_MESSAGE::MAKE_EFFECT_POOL);
    ASSERT_FALSE(pools103.empty());
    // any_cast throws unless the stored type is exactly EFFECT_TYPE, so this also fixes the type
    // of the first argument. Only the first pool message is checked.
    EXPECT_EQ(std::any_cast<EFFECT_TYPE>(pools103.front()[0]), EFFECT_TYPE::WHALE_BREACHING_LARGE);
}

// Exactly one handler is expected per message: with none the message would go unanswered, with two
// a single BUY_FISH or ADD_FISH would be handled twice.
TEST_F(CFishManagerTests, InitializeRegistersEveryFishMessageOnce)
{
    Manager();
    for (GAME_MESSAGE message :
         {GAME_MESSAGE::POST_CREATE_USER, GAME_MESSAGE::BUY_FISH, GAME_MESSAGE::ADD_FISH,
          GAME_MESSAGE::ADD_FISH_TO_USERDATA, GAME_MESSAGE::PLAY_FISH_CREATION_SCENE,
          GAME_MESSAGE::TEST_BUY_FISH, GAME_MESSAGE::REQUEST_FISH_TO_TANK, GAME_MESSAGE::CONFIRM_FISH_TO_TANK,
          GAME_MESSAGE::REQUEST_FISH_TO_INVENTORY, GAME_MESSAGE::CONFIRM_FISH_TO_INVENTORY,
          GAME_MESSAGE::BUY_FISH_TANK, GAME_MESSAGE::REFRESH_LIVE_FISHES, GAME_MESSAGE::TUTORIAL_FISH_FOCUS,
          GAME_MESSAGE::CHECK_DUO_FISH, GAME_MESSAGE::MAP_EXPANDED})
        EXPECT_EQ(user->registry().HandlerCount(message), 1u) << static_cast<int>(message);
}

TEST_F(CFishManagerTests, InitializeTrimsASavedTankOverTheCap)
{
    StartWith({{kA, 4}, {kB, 4}});
    // 4 + 4 = 8 units meet a cap of 5, so three leave the tank while the inventory keeps all
    // eight.
    EXPECT_EQ(ActiveTank(Original()).GetTotalFishCount(), CFishManager::GetMaxLiveCount());
    EXPECT_EQ(Original().fishInventory.GetTotalFishCount(), 8) << "units sent back stay owned";
    driver.Step(1);
    manager->RefreshLiveFishes();
    // Which kind loses units is drawn at random, so the counts are compared with each other and
    // not with fixed numbers.
    EXPECT_EQ(TankCount(kA), LiveCount(kA));
    EXPECT_EQ(TankCount(kB), LiveCount(kB));
}

// Each saved tank must hold at least 5 units, since the test expects exactly 5 to remain. The
// cases here all hold 8.
struct TrimCase
{
    const char* name;
    std::vector<std::pair<int, int>> saved; // the saved tank, over the cap of 5
};
// GoogleTest finds this overload through the namespace of TrimCase and prints the case name in
// failures, so it has to stay in the same namespace as the struct.
void PrintTo(const TrimCase& c, std::ostream* os)
{
    *os << c.name;
}

// WithParamInterface adds only the parameter. TestWithParam would bring in a second
// ::testing::Test base next to the one the fixture already has.
class CFishManagerTrim : public CFishManagerTests, public ::testing::WithParamInterface<TrimCase>
{
};

// No refresh is called here: the live fish must already match the trimmed tank when initialisation
// ends, not after a later correction.
TEST_P(CFishManagerTrim, InitializeLeavesTheLiveFishOfTheTrimmedTank)
{
    StartWith(GetParam().saved);
    // The literal 5 in the checks below and in the cases depends on this. Stopping here gives a
    // clear failure if the starting user data ever changes the cap.
    ASSERT_EQ(CFishManager::GetMaxLiveCount(), 5);
    EXPECT_EQ(ActiveTank(Original()).GetTotalFishCount(), 5);
    EXPECT_EQ(static_cast<int>(manager->liveFishes.size()), 5);
    for (const auto& [idx, count] : GetParam().saved)
    {
        // Holds for a kind trimmed away completely too, as both counts are then 0. With {kA, 4},
        // {kB, 4} the result may be 4 and 1, or 2 and 3, and so on.
        EXPECT_EQ(LiveCount(idx), TankCount(idx)) << idx;
        EXPECT_LE(TankCount(idx), count) << idx;
    }
}

// The last two cases hold the same fish in opposite slot order, so a trim that works for only one
// order is caught. GoogleTest needs the generated names to be unique and made of letters, digits
// or underscores.
INSTANTIATE_TEST_SUITE_P(Tanks, CFishManagerTrim,
                         ::testing::Values(TrimCase{"OneKind", {{kA, 8}}},
                                           TrimCase{"TwoKinds", {{kA, 4}, {kB, 4}}},
                                           TrimCase{"OneKindAndASingle", {{kA, 7}, {kB, 1}}},
                                           TrimCase{"SingleFirst", {{kB, 1}, {kA, 7}}}),
                         [](const auto& p) { return std::string(p.param.name); });

// One kB shares the tank, so neither count may exceed 4. With 5 the cap would cut in and the
// expected numbers would no longer hold.
struct RefreshCase
{
    const char* name;
    int live;   // live fish of kA before the refresh
    int inTank; // kA in the tank then
};
void PrintTo(const RefreshCase& c, std::ostream* os)
{
    *os << c.name;
}

class CFishManagerRefresh : public CFishManagerTests, public ::testing::WithParamInterface<RefreshCase>
{
};

TEST_P(CFishManagerRefresh, RemovesTheFirstLiveFishOrCreatesTheMissingOnesWithoutTheCreationScene)
{
    const RefreshCase& c = GetParam();
    // kB is a bystander placed first in the list: a refresh that removed the first live fish of
    // any kind would take it and fail the kB check below.
    StartWith({{kB, 1}, {kA, c.live}});
    int creationScenes = 0;
    // Installed after the start, so it counts only scenes played by the refresh.
    fakes.creationScenes.playCreationScene = [&](CFish&) { ++creationScenes; };
    std::vector<CFish*> before;
    for (CFish* fish : manager->liveFishes)
        if (fish->refFish()->idx == kA)
            before.push_back(fish);
    ASSERT_EQ(static_cast<int>(before.size()), c.live);
    // Emptying the kA slot and filling it again sets its count outright: from 4 live, 4 - 4 + 2
    // leaves 2. Only the record changes, and the live fish stay as they were until the message.
    ASSERT_TRUE(ActiveTank(Original()).Remove(Row(kA), c.live).ok());
    ASSERT_TRUE(ActiveTank(Original()).Add(Row(kA), c.inTank).ok());

    // Sent as a message, not called directly, so the registered handler is tested along with the
    // refresh.
    user->HandleMessage(GAME_MESSAGE::REFRESH_LIVE_FISHES);

    EXPECT_EQ(LiveCount(kA), c.inTank);
    EXPECT_EQ(LiveCount(kB), 1);
    EXPECT_EQ(creationScenes, 0);
    std::vector<CFish*> after;
    for (CFish* fish : manager->liveFishes)
        if (fish->refFish()->idx == kA)
            after.push_back(fish);
    if (c.inTank < c.live)
    {
        // The first ones in list order went back to their pool, inactive.
        const std::vector<CFish*> kept(before.end() - c.inTank, before.end());
        // With 4 live and 2 in the tank, kept holds the last two of before. Comparing pointers
        // shows that the survivors are the same objects and were not made anew.
        EXPECT_EQ(after, kept);
        for (auto it = before.begin(); it != before.end() - c.inTank; ++it)
            EXPECT_FALSE((*it)->gameObject().activeSelf());
    }
    else
    {
        // New fish are appended: going from 2 to 4, the first two entries of after are the two old
        // ones. When the counts already agree, the same check shows that nothing was replaced.
        EXPECT_TRUE(std::equal(before.begin(), before.end(), after.begin())) << "the live ones stay first";
    }
}

INSTANTIATE_TEST_SUITE_P(Counts, CFishManagerRefresh,
                         ::testing::Values(RefreshCase{"MoreLiveThanInTank", 4, 2},
                                           RefreshCase{"FewerLiveThanInTank", 2, 4},
                                           RefreshCase{"AllGone", 3, 0}, RefreshCase{"InLine", 2, 2}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(CFishManagerTests, RefreshWithFiveLiveAndThreeInTankRemovesTheFirstTwo)
{
    StartWith({{kA, 5}});
    // Has to be a copy, because the refresh edits manager->liveFishes itself.
    const std::vector<CFish*> before = manager->liveFishes;
    ASSERT_TRUE(ActiveTank(Original()).Remove(Row(kA), 2).ok());
    manager->RefreshLiveFishes();
    EXPECT_EQ(manager->liveFishes, (std::vector<CFish*>{before[2], before[3], before[4]}));
}

TEST_F(CFishManagerTests, RemovingMoreThanAreAliveLogsTheOverflowAndRemovesNothing)
{
    StartWith({{kA, 2}});
    lumar::testing::LogCapture log;
    // Removal is all or nothing: asking for 3 with 2 alive returns false and does not take the two
    // that exist.
    EXPECT_FALSE(manager->RemoveFishInstances(Row(kA), 3));
    // The text must match the logged line to the letter, including the two spaces after the comma.
    EXPECT_EQ(log.Count(lumar::LogLevel::Error,
                        "[CFishManager] Overflow fish count. will remove 3,  current live 2"),
              1);
    EXPECT_EQ(LiveCount(kA), 2);
    // A negative count is refused in the same way, with no fish lost.
    EXPECT_FALSE(manager->RemoveFishInstances(Row(kA), -1));
    EXPECT_EQ(LiveCount(kA), 2);
}

TEST_F(CFishManagerTests, ATankSlotWithoutATableRowIsSkippedWithALogLine)
{
    Own(Original(), kA, 1);
    // A row that belongs to no table. The tank accepts it without a lookup, so the gap shows only
    // when the manager searches for index 99999.
    RefFish stray;
    stray.idx = 99999;
    ASSERT_TRUE(ActiveTank(Original()).Add(stray, 1).ok());
    // Capturing starts before Manager(), as the line is logged during initialisation.
    lumar::testing::LogCapture log;
    Manager();
    EXPECT_EQ(LiveIdx(), (std::vector<int>{kA}));
    EXPECT_GE(log.Count(lumar::LogLevel::Error, "99999"), 1);
}

// The draw is made per slot, not per unit. Drawing per unit would pick the single kA in about 400
// / 6, or 67, trials, where a draw per slot picks it in about 200.
TEST_F(CFishManagerTests, CapWithoutProtectedFishDrawsEachSlotEquallyLikelyWhateverItsCount)
{
    // One unit over the cap: the single-unit slot and the five-unit slot are drawn half the time each.
    Manager();
    int singleDrawn = 0;
    constexpr int kTrials = 400;
    for (int trial = 0; trial < kTrials; ++trial)
    {
        // A fresh tank for each trial, because the cap call removes units from the tank it is
        // given.
        FishTank tank;
        ASSERT_TRUE(tank.Add(Row(kA), 1).ok());
        ASSERT_TRUE(tank.Add(Row(kB), 5).ok());
        // The null last argument means that no fish is protected, so both slots take part in the
        // draw.
        const auto back = manager->RefreshMaxLiveCount(USERDATA_TYPE::ORIGINAL, tank, nullptr);
        ASSERT_EQ(back.size(), 1u);
        EXPECT_EQ(tank.GetTotalFishCount(), 5);
        if (back[0]->idx == kA)
        {
            ++singleDrawn;
            EXPECT_EQ(tank.fishes.size(), 1u) << "a slot emptied leaves the tank";
        }
    }
    // The bounds are 140 and 260 of 400 trials. An even draw averages 200 with a standard
    // deviation of 10, so a chance failure is six deviations away, while a draw per unit falls
    // well below 140.
    EXPECT_GT(singleDrawn, kTrials * 35 / 100);
    EXPECT_LT(singleDrawn, kTrials * 65 / 100);
}

TEST_F(CFishManagerTests, CapSendsBackAUnitWithoutATableRowWithALogLine)
{
    Manager();
    RefFish stray;
    stray.idx = 99999;
    FishTank tank;
    // One unit over the cap, whatever the cap is, so exactly one has to leave.
    ASSERT_TRUE(tank.Add(stray, CFishManager::GetMaxLiveCount() + 1).ok());
    lumar::testing::LogCapture log;
    const auto back = manager->RefreshMaxLiveCount(USERDATA_TYPE::ORIGINAL, tank, nullptr);
    // The returned list holds only fish with a table row, so it can be shorter than the number of
    // units removed. Callers can't use its size as that number.
    EXPECT_TRUE(back.empty()) << "nothing with a row went back";
    EXPECT_EQ(tank.GetTotalFishCount(), CFishManager::GetMaxLiveCount());
    EXPECT_GE(log.Count(lumar::LogLevel::Warning, "99999"), 1);
}

struct CapCase
{
    const char* name;
    std::vector<std::pair<int, int>> tank;
    int protectedIdx;            // 0: none
    // Kinds left out of this map are not checked one by one. That suits cases where a random draw
    // decides which of them stays.
    std::map<int, int> expected; // tank counts after the cap
};
void PrintTo(const CapCase& c, std::ostream* os)
{
    *os << c.name;
}

class CFishManagerCap : public CFishManagerTests, public ::testing::WithParamInterface<CapCase>
{
};

TEST_P(CFishManagerCap, SendsTheExcessBack)
{
    const CapCase& c = GetParam();
    Manager();
    FishTank tank;
    for (const auto& [idx, count] : c.tank)
        ASSERT_TRUE(tank.Add(Row(idx), count).ok());
    // Protection is passed as a pointer to the table row, and null stands for none.
    const RefFish* protectedFish = c.protectedIdx != 0 ? &Row(c.protectedIdx) : nullptr;
    const int before = tank.GetTotalFishCount();
    const auto back = manager->RefreshMaxLiveCount(USERDATA_TYPE::ORIGINAL, tank, protectedFish);
    // One entry comes back per unit removed, and none at or below the cap. This holds because
    // every fish in these cases has a row.
    EXPECT_EQ(static_cast<int>(back.size()), std::max(0, before - 5));
    for (const auto& [idx, count] : c.expected)
        EXPECT_EQ(tank.GetFishCount(idx), count) << "fish " << idx;
    EXPECT_EQ(tank.GetTotalFishCount(), std::min(before, 5));
}

// Other kinds pay first and the protected one only when they run out. For {kA, 6}, {kB, 1} the
// excess is 2: kB gives its single unit, then kA drops to 5. For {kA, 4}, {kB, 1}, {kC, 1} either
// kB or kC goes, so only kA is listed.
INSTANTIATE_TEST_SUITE_P(
    Tanks, CFishManagerCap,
    ::testing::Values(CapCase{"AtTheCapNothingMoves", {{kA, 3}, {kB, 2}}, 0, {{kA, 3}, {kB, 2}}},
                      CapCase{"ProtectedFishStays", {{kA, 4}, {kB, 3}}, kA, {{kA, 4}, {kB, 1}}},
                      CapCase{
                          "ProtectedFishStaysWhileOthersEmpty", {{kA, 4}, {kB, 1}, {kC, 1}}, kA, {{kA, 4}}},
                      CapCase{"OnlySpeciesSendsItselfBack", {{kA, 7}}, kA, {{kA, 5}}},
                      CapCase{"OthersGoneThenItself", {{kA, 6}, {kB, 1}}, kA, {{kA, 5}, {kB, 0}}}),
    [](const auto& p) { return std::string(p.param.name); });

struct SpawnCase
{
    const char* name;
    std::vector<std::pair<int, int>> tank; // saved and live before
    GAME_MESSAGE message;                  // with the fish and, for ADD_FISH, the creation flag
    int fish;
    // Passed on as an argument only for ADD_FISH. For PLAY_FISH_CREATION_SCENE it just tells the
    // test to expect a scene.
    bool creationScene;
    std::map<int, int> tankAfter;
    std::map<int, int> liveAfter;
    int leftTheScene; // fish live before that went back to their pool
};
void PrintTo(const SpawnCase& c, std::ostream* os)
{
    *os << c.name;
}

class CFishManagerSpawnCap : public CFishManagerTests, public ::testing::WithParamInterface<SpawnCase>
{
};

// A new fish keeps its place in a full tank, the unit sent back leaves the scene at once with its oldest
// live fish, and the live fish stay those of the tank.
TEST_P(CFishManagerSpawnCap, TheNewFishStaysAndTheUnitSentBackLeavesTheScene)
{
    const SpawnCase& c = GetParam();
    StartWith(c.tank);
    // Copied before the message, so that fish which leave the list can still be looked at
    // afterwards. They go back to a pool and are not destroyed.
    const std::vector<CFish*> before = manager->liveFishes;
    std::vector<CFish*> scenes;
    fakes.creationScenes.playCreationScene = [&](CFish& fish) { scenes.push_back(&fish); };
    // The argument list differs by message: ADD_FISH takes the fish and the creation flag, the
    // other message the fish alone.
    if (c.message == GAME_MESSAGE::ADD_FISH)
        user->HandleMessage(c.message, MakeGameMessageArgs(&Row(c.fish), c.creationScene));
    else
        user->HandleMessage(c.message, MakeGameMessageArgs(&Row(c.fish)));

    for (const auto& [idx, count] : c.tankAfter)
        EXPECT_EQ(TankCount(idx), count) << "tank, fish " << idx;
    for (const auto& [idx, count] : c.liveAfter)
        EXPECT_EQ(LiveCount(idx), count) << "live, fish " << idx;
    ASSERT_FALSE(manager->liveFishes.empty());
    // Spawning appends, so the new fish is the last entry even when an older one has just left.
    CFish* newest = manager->liveFishes.back();
    EXPECT_EQ(newest->refFish()->idx, c.fish);
    EXPECT_TRUE(newest->gameObject().activeInHierarchy());
    if (c.creationScene)
    {
        // Comparing whole lists checks two things at once: one scene was played, and it was for
        // the fish that remains.
        EXPECT_EQ(scenes, (std::vector<CFish*>{newest})) << "the creation scene plays the fish that stays";
    }
    // The fish that left are the oldest of their kind: no active fish comes before a gone one.
    int left = 0;
    // Kept per kind, because age matters only among fish of the same index. A missing key reads as
    // false, which means that no active fish of that kind has been met yet.
    std::map<int, bool> activeSeen;
    for (CFish* fish : before)
    {
        const int idx = fish->refFish()->idx;
        const bool active = fish->gameObject().activeSelf();
        left += active ? 0 : 1;
        if (!active)
        {
            // The before list runs from oldest to newest. Gone, active, active passes, while
            // active, gone, active fails at the second fish.
            EXPECT_FALSE(activeSeen[idx]) << "a younger fish " << idx << " left before an older one";
        }
        activeSeen[idx] = activeSeen[idx] || active;
    }
    // Also catches a departed fish being handed out again as the new one: it would be active once
    // more and the count would be 0 where 1 is expected.
    EXPECT_EQ(left, c.leftTheScene);
}

// In a full tank the new fish acts as the protected one: {kA, 2}, {kB, 3} plus a kA makes 6, so kB
// gives one up. In the last case the tank record stays at 5 while 6 fish are live, as that message
// neither adds to the tank nor applies the cap.
INSTANTIATE_TEST_SUITE_P(
    Spawns, CFishManagerSpawnCap,
    ::testing::Values(
        SpawnCase{"UnderTheCapNothingLeaves",
                  {{kA, 3}},
                  GAME_MESSAGE::ADD_FISH,
                  kB,
                  false,
                  {{kA, 3}, {kB, 1}},
                  {{kA, 3}, {kB, 1}},
                  0},
        SpawnCase{"AnotherKindIntoAFullTank",
                  {{kA, 5}},
                  GAME_MESSAGE::ADD_FISH,
                  kB,
                  false,
                  {{kA, 4}, {kB, 1}},
                  {{kA, 4}, {kB, 1}},
                  1},
        SpawnCase{
            "TheOnlyKindIntoAFullTank", {{kA, 5}}, GAME_MESSAGE::ADD_FISH, kA, true, {{kA, 5}}, {{kA, 5}}, 1},
        SpawnCase{"AFullTankOfTwoKindsGivesUpTheOther",
                  {{kA, 2}, {kB, 3}},
                  GAME_MESSAGE::ADD_FISH,
                  kA,
                  true,
                  {{kA, 3}, {kB, 2}},
                  {{kA, 3}, {kB, 2}},
                  1},
        SpawnCase{"TheArrivalSceneAloneChangesNoRecord",
                  {{kA, 5}},
                  GAME_MESSAGE::PLAY_FISH_CREATION_SCENE,
                  kB,
                  true,
                  {{kA, 5}, {kB, 0}},
                  {{kA, 5}, {kB, 1}},
                  0}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(CFishManagerTests, MaxLiveCountGrowsWithOwnedCorals)
{
    // No manager is made here: the static query works out the cap from the user data on each call,
    // so corals added below count at once.
    EXPECT_EQ(CFishManager::GetMaxLiveCount(), 5);
    user->userData().corals.emplace_back(101, 1, 0);
    user->userData().corals.emplace_back(102, 0, 0);
    EXPECT_EQ(CFishManager::GetMaxLiveCount(), 5 + 5)
        << "coral 101 (level 1) adds 5; 102 at level 0 adds none";
}

TEST_F(CFishManagerTests, CurrentLiveCountIsTheActivatedTanksTotalAndZeroWithoutATank)
{
    Own(Original(), kA, 2);
    Own(Original(), kB, 1);
    // The number comes from the tank record, not from liveFishes. No manager exists in this test,
    // so no live fish do either.
    EXPECT_EQ(CFishManager::GetCurrentLiveCount(), 3);
    // Activating an id with no tank behind it leaves no activated tank, and the query answers 0
    // instead of failing.
    Original().tankInventory.ActivateTank(999);
    EXPECT_EQ(CFishManager::GetCurrentLiveCount(), 0);
}

TEST_F(CFishManagerTests, MainCellListHoldsNormalFishAndHiddenOnesOnceUnlocked)
{
    const std::vector<const RefFish*> normal = tables->normalFishes;
    const RefFish* hidden = nullptr;
    for (const RefFish* fish : normal)
        if (fish->is_hidden && hidden == nullptr)
            hidden = fish;
    ASSERT_NE(hidden, nullptr) << "the shipped table has hidden fish";
    std::vector<const RefFish*> list = CFishManager::FindFishListForMainCell();
    EXPECT_EQ(std::count(list.begin(), list.end(), hidden), 0);
    for (const RefFish* fish : list)
        EXPECT_FALSE(fish->is_hidden);

    // Unlocking goes by fish index, while the list holds pointers to the table rows. The hidden
    // row must then appear once, not twice.
    user->userData().unlockManagement.unlockedFishInventory.Add(hidden->idx);
    list = CFishManager::FindFishListForMainCell();
    EXPECT_EQ(std::count(list.begin(), list.end(), hidden), 1);
    // Table order is kept.
    EXPECT_TRUE(std::is_sorted(list.begin(), list.end(),
                               [&](const RefFish* a, const RefFish* b) {
                                   // Orders two fish by their position in the normal-fish table,
                                   // so is_sorted fails if the unlocked fish is added at the end
                                   // and not at its own place.
                                   return std::find(normal.begin(), normal.end(), a) <
                                          std::find(normal.begin(), normal.end(), b);
                               }));
}

TEST_F(CFishManagerTests, MainCellPastTheEndIsNullWithALogLine)
{
    const int size = static_cast<int>(CFishManager::FindFishListForMainCell().size());
    EXPECT_EQ(CFishManager::FindFishForMainCell(0), CFishManager::FindFishListForMainCell().front());
    EXPECT_EQ(CFishManager::FindFishForMainCell(size - 1), CFishManager::FindFishListForMainCell().back());
    lumar::testing::LogCapture log;
    // Valid positions run from 0 to size - 1. Each of the two calls outside that range logs one
    // error, hence the count of 2.
    EXPECT_EQ(CFishManager::FindFishForMainCell(size), nullptr);
    EXPECT_EQ(CFishManager::FindFishForMainCell(-1), nullptr);
    EXPECT_EQ(log.Count(lumar::LogLevel::Error), 2);
}

TEST_F(CFishManagerTests, TutorialFocusTakesTheFirstLiveFishOrLogs)
{
    Manager();
    lumar::Transform* focused = nullptr;
    fakes.photo.showWithFocus = [&](lumar::Transform& t, bool isFirst)
    {
        focused = &t;
        EXPECT_FALSE(isFirst);
    };
    lumar::testing::LogCapture log;
    // The tank is still empty, so there is no live fish to focus: the photo view must not be
    // called and one error is logged.
    user->HandleMessage(GAME_MESSAGE::TUTORIAL_FISH_FOCUS);
    EXPECT_EQ(focused, nullptr);
    EXPECT_EQ(log.Count(lumar::LogLevel::Error, "[TUTORIAL] GetRandomTutorialFish failed."), 1);

    Own(Original(), kB, 1);
    Own(Original(), kA, 1);
    // Own() after the start changes only the record. Without this refresh there would still be no
    // live fish to focus.
    manager->RefreshLiveFishes();
    user->HandleMessage(GAME_MESSAGE::TUTORIAL_FISH_FOCUS);
    EXPECT_EQ(focused, &manager->liveFishes.front()->transform());
}

TEST_F(CFishManagerTests, SpawnReportsTheOwnedCountsAsUnlockActions)
{
    Own(Original(), kA, 2);
    Own(Original(), kB, 1);
    Own(Original(), 1043, 1); // an in-app character fish: not counted
    Manager();
    // Watching starts after Manager(), so reports sent during the start are not recorded and
    // front() belongs to the spawn below.
    Watch({GAME_MESSAGE::FISH_UNLOCK_ACTION_OVERWRITE});
    ASSERT_NE(manager->CreateFishInstance(Row(kA), false), nullptr);
    std::vector<UnlockAction> actions;
    for (const auto& args : ArgsOf(GAME_MESSAGE::FISH_UNLOCK_ACTION_OVERWRITE))
        actions.push_back(std::any_cast<UnlockAction>(args[0]));
    ASSERT_FALSE(actions.empty());
    // The test reads only the first report, so the total count has to be sent ahead of the others.
    EXPECT_EQ(actions.front().condition_type, FISH_UNLOCK_CONDITION_TYPE::TOTAL_FISH_COUNT);
    // 2 + 1 = 3. The character fish is left out, and the spawned kA adds nothing because
    // CreateFishInstance() does not change what is owned. The value is a full total, not an
    // increase.
    EXPECT_EQ(actions.front().progress, 3);
}

TEST_F(CFishManagerTests, PostCreateUserReportsAndShowsTheNextFishSlot)
{
    Own(Original(), kA, 1);
    Manager();
    int slots = 0;
    fakes.hud.showNextFishNotice = [&] { ++slots; };
    Watch({GAME_MESSAGE::FISH_UNLOCK_ACTION_OVERWRITE});
    user->HandleMessage(GAME_MESSAGE::POST_CREATE_USER);
    EXPECT_EQ(slots, 1);
    // A lower bound, so further kinds of report can be added without breaking the test, whereas
    // the notice above must be shown exactly once.
    EXPECT_GE(ArgsOf(GAME_MESSAGE::FISH_UNLOCK_ACTION_OVERWRITE).size(), 3u);
}

} // namespace
} // namespace ExpansionMap
