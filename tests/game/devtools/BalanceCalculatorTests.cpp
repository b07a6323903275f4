/*
 * Runs BalanceCalculator over temporary folders and checks the sheets and caches it writes, field
 * by field against the game's own growth code or byte by byte against the files of another run. A
 * test builds a calculator from a sheet folder, a content folder and table text in which single
 * tables can be overridden, starts a run, then reads back files, counters and states. Coral runs
 * started in the background need WaitCorals or ForceStop before their results are looked at. The
 * stone, initial-coral and fish-cost routines return when they are done and call back at pauses,
 * which is where the tests ask for a stop.
 */
#include <sched.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "game/base/NumberUtil.h"
#include "game/devtools/BalanceCalculator.h"
#include "game/economy/CCoralBalanceManager.h"
#include "game/economy/CStoneBalanceManager.h"
#include "game/economy/Coral.h"
#include "game/economy/GameFormula.h"
#include "game/economy/Stone.h"
#include "game/tables/RefBalanceCache.h"
#include "game/tables/RefCoral.h"
#include "game/tables/RefCoralUnlockCondition.h"
#include "tests/game/devtools/BalanceFixture.h"
#include "tests/support/TempDir.h"

namespace ExpansionMap::DevtoolsTest
{
namespace
{
using namespace std::chrono_literals;

// Needs a coral table with at least one row, since front() on an empty one is undefined. The tests
// here call it after building their calculator.
const RefCoral& FirstCoral()
{
    return RefCoral::FindAll().front();
}

TEST(BalanceCalculatorTest, ARunOfNStepsWritesNSheetLinesAndACacheLineEveryThousandSteps)
{
    struct Case
    {
        // Level steps to take from level 1, so 250 steps end at level 251.
        int steps;
        // The start levels that get a cache line: 1, 1001, 2001 and so on, as far as the run has a
        // step from them. 1000 steps end with 1000 -> 1001 and give one line; the 1001st step
        // starts at 1001 and adds the second.
        std::vector<int> cacheLevels;
    };
    // Around the thousands of the cache and the blocks of 250 levels in which the sheets' text is made.
    const Case cases[] = {{1, {1}},   {249, {1}},  {250, {1}},        {251, {1}},
                          {999, {1}}, {1000, {1}}, {1001, {1, 1001}}, {2500, {1, 1001, 2001}}};
    for (const Case& c : cases)
    {
        lumar::testing::TempDir dir;
        BalanceCalculator calculator(dir.path(), dir.path(), ContentWith({}));
        const RefCoral& coral = FirstCoral();
        // The files are read right after this call, so it has to return only when the run is over
        // and its files are in place.
        calculator.CalculateCoralUpgradeByMultiThread({&coral, c.steps});

        const auto tab = ReadLines(calculator.CoralTabPath(coral.idx));
        const auto comma = ReadLines(calculator.CoralCommaPath(coral.idx));
        // An assertion that ends the test, because the loop below indexes both vectors up to
        // c.steps.
        ASSERT_EQ(tab.size(), static_cast<size_t>(c.steps)) << c.steps;
        ASSERT_EQ(comma.size(), static_cast<size_t>(c.steps)) << c.steps;
        // Every step once, in order.
        for (int i = 0; i < c.steps; ++i)
        {
            // The two sheets split the same label differently: the first line begins "Lv 1 -> 2"
            // and a tab in the tab sheet, but "Lv 1 -> ,2," in the comma sheet, where the target
            // level is a field of its own.
            const std::string from = "Lv " + std::to_string(i + 1) + " -> ";
            ASSERT_TRUE(tab[static_cast<size_t>(i)].starts_with(from + std::to_string(i + 2) + "\t"))
                << c.steps << ": " << tab[static_cast<size_t>(i)];
            ASSERT_TRUE(comma[static_cast<size_t>(i)].starts_with(from + "," + std::to_string(i + 2) + ","))
                << c.steps << ": " << comma[static_cast<size_t>(i)];
        }
        // Collected in file order and compared as a whole, so a missing, doubled or misplaced
        // cache line shows up.
        std::vector<int> levels;
        for (const std::string& line : ReadLines(calculator.CoralCachePath(coral.idx)))
            levels.push_back(RefBalanceCache::FromLine(line)->level);
        EXPECT_EQ(levels, c.cacheLevels) << c.steps;
        EXPECT_EQ(calculator.CoralLevelReached(coral.idx), 1 + c.steps);
        EXPECT_EQ(calculator.CoralState(coral.idx), BalanceCalculator::PROGRESS_STATE::FINISHED);
        EXPECT_EQ(calculator.CoralFinishedCount(), 1);
        EXPECT_EQ(calculator.FailureCount(), 0);
    }
}

TEST(BalanceCalculatorTest, AStoneRunStopsAtTheHighestLevel)
{
    // The override leaves the stone a single vitality balance row, keyed to level 1, so the climb
    // to the top level has no further row to change to.
    const std::string steadyRows =
        R"([{"tier": 0, "level": 1, "increase_rate": 1.02, "bonus_term": 10, "log_base": 10.0, "frequency": 0.0,)"
        R"( "min_c": 0.05, "upgrade_ratio": 1.07}])";
    lumar::testing::TempDir dir;
    BalanceCalculator calculator(dir.path(), dir.path(),
                                 ContentWith({{"Table/main/main_stone_vitality_balance", steadyRows}}));
    // The limit handed in lies beyond the top level, so the maximum level has to end the run. That
    // still counts as success, unlike a stop. The nullptr means no pause callback.
    ASSERT_TRUE(calculator.CalculateStone(100'000, nullptr));
    const int maxLevel = GameFormula::stone_maxLevel();
    const auto lines = ReadLines(calculator.StoneCommaPath());
    // Going from level 1 to level N takes N - 1 steps: with a top level of 500 there would be 499
    // lines, the last one beginning "Lv 499 -> ,500,".
    ASSERT_EQ(lines.size(), static_cast<size_t>(maxLevel - 1));
    EXPECT_TRUE(lines.back().starts_with("Lv " + std::to_string(maxLevel - 1) + " -> ," +
                                         std::to_string(maxLevel) + ","))
        << lines.back();
    EXPECT_EQ(ReadLines(calculator.StoneTabPath()).size(), static_cast<size_t>(maxLevel - 1));
    // The log shown for the stone is left holding the last line of the comma sheet.
    EXPECT_EQ(calculator.stoneLog, lines.back());
}

// Replays the same steps on a Coral of its own through CCoralBalanceManager and compares every
// field of both sheets with the values that the replay gives.
TEST(BalanceCalculatorTest, SheetLinesCarryEachStepsValuesAndMarkTheBonusSteps)
{
    lumar::testing::TempDir dir;
    BalanceCalculator calculator(dir.path(), dir.path(), ContentWith({}));
    const RefCoral& row = FirstCoral();
    constexpr int kSteps = 25;
    calculator.CalculateCoralUpgradeByMultiThread({&row, kSteps});
    const auto tab = ReadLines(calculator.CoralTabPath(row.idx));
    const auto comma = ReadLines(calculator.CoralCommaPath(row.idx));
    ASSERT_EQ(tab.size(), static_cast<size_t>(kSteps));
    ASSERT_EQ(comma.size(), static_cast<size_t>(kSteps));

    // Starts at level 1 like the calculator's run and moves up once per loop pass, so pass i
    // stands at level i + 1 and belongs to line i of the sheets.
    Coral live(row.idx, 1, 0);
    int bonusLines = 0;
    for (int i = 0; i < kSteps; ++i)
    {
        const int level = live.level;
        const bool isBonus = level + 1 == live.growth->nextBonusLevel;
        const auto step = CCoralBalanceManager::CalculateByLevelup(live, row, level, 1);
        ASSERT_TRUE(step);
        // Taken after the level-up: a line shows the vitality and cost at the level it leads to,
        // not at the one it starts from.
        const Growth& g = *live.growth;
        const std::string head = "Lv " + std::to_string(level) + " -> ";
        const std::string marker = isBonus ? "Bonus" : "";
        const std::string bonusText = isBonus ? NumberUtil::StringTrans(step->bonus, 3) : "";
        bonusLines += isBonus ? 1 : 0;

        // Six fields, with the last two present but empty on an ordinary step. Split has to keep
        // trailing empty fields for this comparison to hold.
        EXPECT_EQ(
            Split(comma[static_cast<size_t>(i)], ','),
            (std::vector<std::string>{head, std::to_string(level + 1), NumberUtil::StringTrans(g.vitality, 3),
                                      NumberUtil::StringTrans(g.upgradeCost, 3), marker, bonusText}));

        // Nine fields: the label, then vitality as value, length and readable text, then the
        // upgrade cost in the same three forms, then the bonus marker and the bonus text.
        const auto fields = Split(tab[static_cast<size_t>(i)], '\t');
        ASSERT_EQ(fields.size(), 9u) << tab[static_cast<size_t>(i)];
        EXPECT_EQ(fields[0], head + std::to_string(level + 1));
        // Compared exactly, without a tolerance, so the sheet must print the value with enough
        // digits to give the same double when it is read back.
        EXPECT_EQ(std::stod(fields[1]), g.vitality.m_Value);
        EXPECT_EQ(fields[2], std::to_string(g.vitality.m_Length));
        EXPECT_EQ(fields[3], NumberUtil::StringTrans(g.vitality, 3));
        EXPECT_EQ(std::stod(fields[4]), g.upgradeCost.m_Value);
        EXPECT_EQ(fields[5], std::to_string(g.upgradeCost.m_Length));
        EXPECT_EQ(fields[6], NumberUtil::StringTrans(g.upgradeCost, 3));
        EXPECT_EQ(fields[7], marker);
        EXPECT_EQ(fields[8], bonusText);
    }
    EXPECT_EQ(bonusLines, 2); // the steps into 10 and 20
    // The step 1 -> 2 is no bonus step, so the marker and the bonus text are empty and only their
    // two separators are left at the end.
    EXPECT_TRUE(comma[0].ends_with(",,"));
}

// Sheet names pad the idx with zeros to three digits, while cache names take it as it is: 7 gives
// "007" in the sheets and "7" in the cache. A longer idx such as 1234 is not cut.
TEST(BalanceCalculatorTest, OutputNamesCarryTheCoralIdx)
{
    struct Case
    {
        int idx;
        const char* tab;
        const char* comma;
        const char* cache;
    };
    const Case cases[] = {
        {7, "qx_balance_coral_007_tab.txt", "qx_balance_coral_007_comma.csv", "main_coral_level_cache_7.txt"},
        {101, "qx_balance_coral_101_tab.txt", "qx_balance_coral_101_comma.csv",
         "main_coral_level_cache_101.txt"},
        {1234, "qx_balance_coral_1234_tab.txt", "qx_balance_coral_1234_comma.csv",
         "main_coral_level_cache_1234.txt"},
    };
    // Two different folders, so that a path built on the wrong one is noticed. No run is started
    // here; the paths are only compared.
    const std::filesystem::path sheets = "/data/sheets";
    const std::filesystem::path content = "/src/content";
    BalanceCalculator calculator(sheets, content, ContentWith({}));
    for (const Case& c : cases)
    {
        EXPECT_EQ(calculator.CoralTabPath(c.idx), sheets / c.tab);
        EXPECT_EQ(calculator.CoralCommaPath(c.idx), sheets / c.comma);
        // Caches go below the content folder in Table/main, beside the tables, while the sheets
        // lie directly in the sheet folder.
        EXPECT_EQ(calculator.CoralCachePath(c.idx), content / "Table/main" / c.cache);
    }
    EXPECT_EQ(calculator.StoneCachePath(), content / "Table/main/main_stone_level_cache.txt");
    EXPECT_EQ(calculator.StoneTabPath(), sheets / "qx_balance_stone_tab.txt");
    EXPECT_EQ(calculator.StoneCommaPath(), sheets / "qx_balance_stone_comma.csv");
    EXPECT_EQ(calculator.CoralInitPath(), sheets / "qx_balance_coral_init.csv");
    EXPECT_EQ(calculator.FishCostPath(), sheets / "qx_balance_fish_cost_comma.csv");
}

// Walks NextBatch from index 0 until it returns an empty batch and compares the whole sequence,
// including a short last batch and a table without corals.
TEST(BalanceCalculatorTest, BatchesTakeTheCoralsInTableOrder)
{
    struct Case
    {
        int coralCount;
        int batchSize;
        // First and last index of each batch, both included, so {18, 19} holds two corals.
        std::vector<std::pair<int, int>> batches;
    };
    const Case cases[] = {
        {20, 6, {{0, 5}, {6, 11}, {12, 17}, {18, 19}}},
        {15, 8, {{0, 7}, {8, 14}}},
        {3, 1, {{0, 0}, {1, 1}, {2, 2}}},
        {0, 6, {}},
    };
    for (const Case& c : cases)
    {
        std::vector<std::pair<int, int>> batches;
        // For 20 corals by 6, next takes the values 0, 6, 12 and 18; the batch from 18 is cut to
        // {18, 19}, and next = 20 then gives an empty batch that ends the loop.
        for (int next = 0;;)
        {
            const auto batch = BalanceCalculator::NextBatch(next, c.batchSize, c.coralCount);
            // An empty batch is told by last lying below first. A batch of one coral has both
            // equal, as in {0, 0}, and must not end the loop.
            if (batch.last < batch.first)
                break;
            batches.emplace_back(batch.first, batch.last);
            // last belongs to the batch just taken, so the next one starts one past it.
            next = batch.last + 1;
        }
        EXPECT_EQ(batches, c.batches) << c.coralCount << " corals by " << c.batchSize;
    }
}

// With no coral to finish, a wait that relied on some coral ending would hang; both the start and
// the wait have to cope with a count of zero.
TEST(BalanceCalculatorTest, AMultiCoralRunOverNoCoralsEndsAtOnce)
{
    lumar::testing::TempDir dir;
    BalanceCalculator calculator(dir.path(), dir.path(), ContentWith({{"Table/main/main_coral", "[]"}}));
    ASSERT_EQ(calculator.CoralCount(), 0);
    calculator.StartCoralsMultithread(6);
    calculator.WaitCorals(nullptr, 1ms);
    EXPECT_FALSE(calculator.IsCoralsRunning());
    EXPECT_EQ(calculator.CoralFinishedCount(), 0);
}

// Grows a Stone to each coral's unlock level and expects the coral's first vitality and cost to be
// the stone's values there times the two coral rates.
TEST(BalanceCalculatorTest, TheInitialCoralsTakeTheStoneAtEachUnlockLevel)
{
    lumar::testing::TempDir dir;
    BalanceCalculator calculator(dir.path(), dir.path(), ContentWith({}));
    ASSERT_TRUE(calculator.CalculateCoralInit(nullptr));
    const auto lines = ReadLines(calculator.CoralInitPath());
    ASSERT_EQ(lines.size(), RefCoral::FindAll().size());

    // One stone serves all rows and only goes up. The replay therefore relies on unlock levels
    // that do not fall in table order; a lower one after a higher one would be compared with the
    // stone of the higher level.
    Stone stone;
    size_t i = 0;
    for (const RefCoral& row : RefCoral::FindAll())
    {
        // The result is dereferenced at once, so every coral of the table needs a stone level
        // condition.
        const int want = RefCoralUnlockCondition::FindStoneLevelCondition(row.idx)->amount;
        while (stone.level < want)
            ASSERT_TRUE(CStoneBalanceManager::MakeStoneUpgrade(stone, stone.level + 1));
        const BigInteger v = stone.growth.vitality * GameFormula::coral_vitalityRate();
        const BigInteger p = stone.growth.upgradeCost * GameFormula::coral_costRate();
        // Seven fields: the level label, then vitality as value, length and readable text, then
        // the cost in the same three forms.
        const auto fields = Split(lines[i++], ',');
        ASSERT_EQ(fields.size(), 7u);
        EXPECT_EQ(fields[0], "Lv " + std::to_string(want));
        // The number is rebuilt from its value and length fields and compared as a BigInteger,
        // which checks both fields together.
        EXPECT_EQ(BigInteger(std::stod(fields[1]), std::stoi(fields[2])), v) << row.idx;
        EXPECT_EQ(fields[3], NumberUtil::StringTrans(v, 3));
        EXPECT_EQ(BigInteger(std::stod(fields[4]), std::stoi(fields[5])), p) << row.idx;
        EXPECT_EQ(fields[6], NumberUtil::StringTrans(p, 3));
    }
    EXPECT_EQ(calculator.coralInitLog, lines.back());
}

// The lines run from 0 to 100'000 with both ends included, hence 100'001 of them, and the line at
// index n belongs to n fish.
TEST(BalanceCalculatorTest, TheFishCostSheetHasOneLinePerFishCountFromZeroToOneHundredThousand)
{
    lumar::testing::TempDir dir;
    BalanceCalculator calculator(dir.path(), dir.path(), ContentWith({}));
    int pauses = 0;
    ASSERT_TRUE(calculator.CalculateFishCost([&] { ++pauses; }));
    const auto lines = ReadLines(calculator.FishCostPath());
    ASSERT_EQ(lines.size(), 100'001u);
    // The count fits one pause per thousand fish from 0 through 100'000, both ends included: 100 +
    // 1.
    EXPECT_EQ(pauses, 101);
    EXPECT_EQ(calculator.fishCostLog, "cost 100,000/100,000");
    // Samples both ends and some counts between them. Since the sheet starts at zero fish, n
    // serves directly as the line index.
    for (const int n : {0, 1, 5, 150, 99'999, 100'000})
    {
        const auto fields = Split(lines[static_cast<size_t>(n)], ',');
        ASSERT_EQ(fields.size(), 4u);
        const BigInteger cost = GameFormula::FishPurchaseCost(n);
        EXPECT_EQ(fields[0], std::to_string(n));
        EXPECT_EQ(std::stod(fields[1]), cost.m_Value) << n;
        EXPECT_EQ(fields[2], std::to_string(cost.m_Length)) << n;
        EXPECT_EQ(fields[3], NumberUtil::StringTrans(cost, 3)) << n;
    }
}

// Every file under folder (relative path -> contents).
std::map<std::string, std::string> FilesUnder(const std::filesystem::path& folder)
{
    // Keyed by the path relative to the folder, so the results for two different temporary folders
    // can be compared with each other.
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
    {
        // Folders are skipped, so an empty directory makes no difference between two runs.
        if (entry.is_regular_file())
            files[std::filesystem::relative(entry.path(), folder).string()] = ReadFile(entry.path());
    }
    return files;
}

// Binds the calling thread to the core it runs on while it lives.
class BoundToOneCore
{
public:
    // The old mask is saved before it is narrowed, so the destructor can put it back. The 0 stands
    // for the calling thread, and on Linux the threads it starts afterwards inherit the narrowed
    // mask, which is how the binding reaches a pool started under it.
    BoundToOneCore()
    {
        sched_getaffinity(0, sizeof before, &before);
        cpu_set_t one;
        CPU_ZERO(&one);
        // sched_getcpu() returns -1 on failure; core 0 is taken then, as a negative index must not
        // reach CPU_SET.
        CPU_SET(std::max(sched_getcpu(), 0), &one);
        sched_setaffinity(0, sizeof one, &one);
    }
    // Acts on the thread that runs the destructor, so the object has to be destroyed on the thread
    // that made it.
    ~BoundToOneCore() { sched_setaffinity(0, sizeof before, &before); }
    // A copy would restore the mask a second time, possibly after the thread had been bound anew.
    BoundToOneCore(const BoundToOneCore&) = delete;
    BoundToOneCore& operator=(const BoundToOneCore&) = delete;

private:
    cpu_set_t before{};
};

// Makes reference files by running each part through its own method, then expects RunAll to write
// the same set of files with the same bytes for several worker counts.
TEST(BalanceCalculatorTest, TheWholeRunWritesTheSameFilesAsTheSeparateRuns)
{
    lumar::testing::TempDir separate;
    size_t coralCount = 0;
    {
        BalanceCalculator calculator(separate.path(), separate.path(), ContentWith({}));
        // The corals run in the background while the three routines below work on this thread.
        // WaitCorals has to come before the failure count and the files are read.
        calculator.StartCoralsMultithread(BalanceCalculator::kDefaultThreadCount);
        ASSERT_TRUE(calculator.CalculateStone(nullptr));
        ASSERT_TRUE(calculator.CalculateCoralInit(nullptr));
        ASSERT_TRUE(calculator.CalculateFishCost(nullptr));
        calculator.WaitCorals(nullptr, 1ms);
        ASSERT_EQ(calculator.FailureCount(), 0);
        coralCount = static_cast<size_t>(calculator.CoralCount());
    }
    const auto expected = FilesUnder(separate.path());
    // The sheets of every coral and the stone, their caches, the initial corals and the fish costs.
    ASSERT_GT(coralCount, 0u);
    // Three files per coral, three for the stone and two single sheets: 20 corals would make 65
    // files.
    ASSERT_EQ(expected.size(), coralCount * 3 + 3 + 2);

    for (const int workers : {1, 3, 8})
    {
        lumar::testing::TempDir dir;
        BalanceCalculator calculator(dir.path(), dir.path(), ContentWith({}));
        int pauses = 0;
        EXPECT_TRUE(calculator.RunAll(workers, [&] { ++pauses; })) << workers;
        EXPECT_FALSE(calculator.IsCoralsRunning());
        EXPECT_EQ(calculator.CoralFinishedCount(), calculator.CoralCount());
        // The pair holds the steps taken and the steps planned; they meet when the run is
        // complete.
        EXPECT_EQ(calculator.StepsDone().first, calculator.StepsDone().second);
        EXPECT_EQ(calculator.fishCostLog, "cost 100,000/100,000");
        // The fish costs alone pause 101 times. The other parts may add pauses of their own, so
        // only a lower bound holds for the whole run.
        EXPECT_GE(pauses, 101) << workers;
        const auto files = FilesUnder(dir.path());
        // Equal counts, together with every expected name being found below, mean that the two
        // sets of names are the same.
        EXPECT_EQ(files.size(), expected.size()) << workers;
        for (const auto& [name, text] : expected)
        {
            const auto it = files.find(name);
            ASSERT_NE(it, files.end()) << name << " on " << workers;
            // Compares inside EXPECT_TRUE so that a difference prints the file's name rather than
            // two whole sheets.
            EXPECT_TRUE(it->second == text) << name << " differs on " << workers << " workers";
        }
    }
}

// Compares the pooled way of running with the plain one: whatever the number of threads, and even
// on a single core, the files must come out byte for byte the same.
TEST(BalanceCalculatorTest, PooledRunsWriteTheStoneAndCoralFilesOfTheSeparateRuns)
{
    lumar::testing::TempDir separate;
    {
        BalanceCalculator calculator(separate.path(), separate.path(), ContentWith({}));
        calculator.StartCoralsMultithread(BalanceCalculator::kDefaultThreadCount);
        ASSERT_TRUE(calculator.CalculateStone(nullptr));
        calculator.WaitCorals(nullptr, 1ms);
        ASSERT_EQ(calculator.FailureCount(), 0);
    }
    // Neither the initial corals nor the fish costs were run here, so comparing the file counts
    // later also shows that the pooled runs write neither of those sheets.
    const auto expected = FilesUnder(separate.path());

    // RunCaches on that many threads in all, or (0) the stone on the calling thread beside four pooled
    // workers, which make blocks of the stone's text too; once with the process bound to a single core,
    // where the pool has no other core to start its threads on.
    struct Case
    {
        int threads;
        bool oneCore;
    };
    const Case cases[] = {{1, false}, {2, false}, {8, false}, {0, false}, {8, true}};
    for (const auto [threads, oneCore] : cases)
    {
        lumar::testing::TempDir dir;
        BalanceCalculator calculator(dir.path(), dir.path(), ContentWith({}));
        // An optional, so that the binding exists for one case only and can be ended before the
        // checks. It has to be in place before the run, because threads take over the mask of the
        // thread that starts them.
        std::optional<BoundToOneCore> bound;
        if (oneCore)
            bound.emplace();
        if (threads > 0)
        {
            EXPECT_TRUE(calculator.RunCaches(threads, nullptr)) << threads;
        }
        else
        {
            // The pool is started before the stone so that its workers are there to share the
            // stone's text, and waited for afterwards because corals may still be running when the
            // stone is done.
            calculator.StartCoralsPooled(4);
            EXPECT_TRUE(calculator.CalculateStone(nullptr));
            calculator.WaitCorals(nullptr, 1ms);
        }
        bound.reset();
        EXPECT_FALSE(calculator.IsCoralsRunning()) << threads;
        EXPECT_EQ(calculator.CoralFinishedCount(), calculator.CoralCount()) << threads;
        EXPECT_EQ(calculator.FailureCount(), 0) << threads;
        EXPECT_EQ(calculator.stoneLog, ReadLines(calculator.StoneCommaPath()).back()) << threads;
        const auto files = FilesUnder(dir.path());
        EXPECT_EQ(files.size(), expected.size()) << threads;
        for (const auto& [name, text] : expected)
        {
            const auto it = files.find(name);
            ASSERT_NE(it, files.end()) << name << " on " << threads;
            EXPECT_TRUE(it->second == text) << name << " differs on " << threads << " threads";
        }
    }
}

TEST(BalanceCalculatorTest, ARunReplacesOldFilesWholeAndLeavesNoPartFilesBehind)
{
    lumar::testing::TempDir dir;
    BalanceCalculator calculator(dir.path(), dir.path(), ContentWith({}));
    const std::filesystem::path sheet = calculator.StoneCommaPath();
    const std::filesystem::path cache = calculator.StoneCachePath();
    // TempDir's Write takes a path relative to its folder, hence the conversion of the
    // calculator's full path.
    dir.Write(std::filesystem::relative(sheet, dir.path()).string(), "old sheet, longer than nothing\n");
    dir.Write(std::filesystem::relative(cache, dir.path()).string(), "old cache\n");
    ASSERT_TRUE(calculator.CalculateStone(nullptr));
    const std::string fresh = ReadFile(sheet);
    ASSERT_TRUE(calculator.CalculateStone(nullptr)); // over its own files

    EXPECT_EQ(ReadFile(sheet), fresh);
    EXPECT_EQ(ReadLines(sheet).size(), static_cast<size_t>(GameFormula::stone_maxLevel() - 1));
    // The first cache line is that of level 1, so a file that begins with "1," no longer holds the
    // old text.
    EXPECT_TRUE(ReadFile(cache).starts_with("1,")) << ReadFile(cache);
    // Unfinished text lies in files whose name has ".part" added at the end, so extension() finds
    // such a leftover for any sheet or cache.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(dir.path()))
        EXPECT_NE(entry.path().extension(), ".part") << entry.path();
}

// Gives the sheet a second name by hard link, runs the stone again and then looks whether the
// sheet's name still leads to the same file.
TEST(BalanceCalculatorTest, AFileThatHoldsTheTextIsLeftAsItIsAndOneThatDiffersAnywhereIsReplaced)
{
    lumar::testing::TempDir dir;
    BalanceCalculator calculator(dir.path(), dir.path(), ContentWith({}));
    const std::filesystem::path sheet = calculator.StoneCommaPath();
    ASSERT_TRUE(calculator.CalculateStone(nullptr));
    const std::string fresh = ReadFile(sheet);
    ASSERT_GT(fresh.size(), 2u);

    struct Case
    {
        const char* name;
        std::string old;
        // True when the run must leave the existing file alone, because it already holds exactly
        // the text to write.
        bool kept;
    };
    // Same length as the right text and different only at the very end, so a comparison of sizes
    // or of the beginning alone would take it for equal.
    std::string lastByte = fresh;
    lastByte.back() = 'x';
    const std::vector<Case> cases = {
        {"the same text", fresh, true},
        {"the last byte differs", lastByte, false},
        {"a line short", fresh.substr(0, fresh.size() - 1), false},
        {"a byte more", fresh + "\n", false},
        {"empty", "", false},
    };
    for (const Case& c : cases)
    {
        // After a case the sheet may still share its file with the old witness. Removing the name
        // first lets each case start from a file of its own.
        std::filesystem::remove(sheet);
        dir.Write(std::filesystem::relative(sheet, dir.path()).string(), c.old);
        // A hard link shows whether the file itself was kept or a new one took its name.
        const std::filesystem::path witness = dir.path() / "witness";
        // Creating a hard link fails when the name is taken, so the witness of the previous case
        // has to go first.
        std::filesystem::remove(witness);
        std::filesystem::create_hard_link(sheet, witness);

        ASSERT_TRUE(calculator.CalculateStone(nullptr)) << c.name;
        EXPECT_EQ(ReadFile(sheet), fresh) << c.name;
        // A kept sheet is still the file behind the witness and has two names. A replaced one is a
        // new file with a single name, while the old file lives on as the witness.
        EXPECT_EQ(std::filesystem::equivalent(sheet, witness), c.kept) << c.name;
        EXPECT_EQ(std::filesystem::hard_link_count(sheet), c.kept ? 2u : 1u) << c.name;
    }
}

TEST(BalanceCalculatorTest, ASecondWholeRunReplacesOnlyTheFilesThatDifferFromItsText)
{
    lumar::testing::TempDir dir;
    // Held in an optional so that the first calculator can be destroyed and a second one built
    // over the same folder.
    std::optional<BalanceCalculator> calculator(std::in_place, dir.path(), dir.path(), ContentWith({}));
    ASSERT_TRUE(calculator->RunAll(3, nullptr));
    const auto first = FilesUnder(dir.path());

    // The fish costs are written block by block as they come: one byte changed deep inside makes the run
    // write the file anew from the matching beginning on.
    const std::filesystem::path fish = calculator->FishCostPath();
    const std::filesystem::path cache = calculator->CoralCachePath(FirstCoral().idx);
    const std::filesystem::path stone = calculator->StoneTabPath();
    std::string changedFish = ReadFile(fish);
    // Makes sure that the changed byte, at half the size plus 7, lies more than 100'000 bytes into
    // the file.
    ASSERT_GT(changedFish.size(), 200'000u);
    // Flipping one bit is certain to change the byte and leaves the length as it was.
    changedFish[changedFish.size() / 2 + 7] ^= 1;
    const std::string cacheText = ReadFile(cache);
    std::filesystem::remove(fish);
    std::filesystem::remove(cache);
    dir.Write(std::filesystem::relative(fish, dir.path()).string(), changedFish);
    // One byte short: what is there matches from the start, so only the missing end tells it from
    // the right text.
    dir.Write(std::filesystem::relative(cache, dir.path()).string(),
              cacheText.substr(0, cacheText.size() - 1));
    std::map<std::filesystem::path, std::filesystem::path> witnesses;
    // The stone's tab sheet is left unchanged and serves as the counterpart: its file must survive
    // the second run, while the other two must be replaced.
    for (const auto& file : {fish, cache, stone})
    {
        witnesses[file] = file;
        // += appends to the file name itself, where / would have made a path below the file.
        witnesses[file] += ".witness";
        std::filesystem::create_hard_link(file, witnesses[file]);
    }

    // Corals that have finished are not run again by the same calculator, so the second run needs
    // a new one.
    calculator.reset();
    calculator.emplace(dir.path(), dir.path(), ContentWith({}));
    ASSERT_TRUE(calculator->RunAll(3, nullptr));
    EXPECT_FALSE(std::filesystem::equivalent(fish, witnesses[fish]));
    EXPECT_FALSE(std::filesystem::equivalent(cache, witnesses[cache]));
    EXPECT_TRUE(std::filesystem::equivalent(stone, witnesses[stone]));
    // The witnesses lie in the same folder and have to go before the comparison, or their names
    // would count as extra files.
    for (const auto& [file, witness] : witnesses)
        std::filesystem::remove(witness);
    EXPECT_TRUE(FilesUnder(dir.path()) == first);
}

// The stop is asked for from inside each routine's pause callback. The routine must then return
// false and leave neither its sheet nor, for the stone, its cache.
TEST(BalanceCalculatorTest, StoppedRoutinesWriteNothing)
{
    lumar::testing::TempDir dir;
    BalanceCalculator calculator(dir.path(), dir.path(), ContentWith({}));
    EXPECT_FALSE(calculator.CalculateStone([&] { calculator.StopRoutines(); }));
    EXPECT_FALSE(calculator.CalculateCoralInit([&] { calculator.StopRoutines(); }));
    EXPECT_FALSE(calculator.CalculateFishCost([&] { calculator.StopRoutines(); }));
    EXPECT_FALSE(std::filesystem::exists(calculator.StoneCommaPath()));
    EXPECT_FALSE(std::filesystem::exists(calculator.StoneCachePath()));
    EXPECT_FALSE(std::filesystem::exists(calculator.CoralInitPath()));
    EXPECT_FALSE(std::filesystem::exists(calculator.FishCostPath()));
}

// Three corals: 901 loses its vitality at its first bonus step (min_c 0) and fails at the next one; 902 and
// 903 grow up to a far maximum level.
Overrides ThreeCorals()
{
    // The tier ties a coral to its balance row: 901 has tier 1 and so gets min_c 0, while 902 and
    // 903 share tier 2 with min_c 0.05.
    auto coral = [](int idx, int tier)
    {
        return "{\"idx\": " + std::to_string(idx) + ", \"tier\": " + std::to_string(tier) +
               R"(, "icon": "IC_Coral_01", "resource": "coral_01", "textcode_name": "coral_name_sea_fan",)"
               R"( "textcode_explain": "coral_explain_sea_fan", "unlock_stone_level": 1, "max_fish_count": 0,)"
               R"( "add_fish_count": 5, "visible": 1, "init_cost_value": 50.0, "init_cost_length": 2,)"
               R"( "init_vitality_value": 3.0, "init_vitality_length": 1})";
    };
    auto balance = [](int tier, double minC)
    {
        // std::to_string writes a double with six decimals, so 0.05 becomes 0.050000, which is
        // still a valid JSON number.
        return "{\"tier\": " + std::to_string(tier) +
               R"(, "level": 1, "increase_rate": 1.02, "bonus_term": 10, "log_base": 10.0, "frequency": 0.0,)"
               R"( "min_c": )" +
               std::to_string(minC) + R"(, "upgrade_ratio": 1.07})";
    };
    // Starts from the default formula table and changes one value in it, so all other formulas
    // stay as the game has them.
    std::string formula = *CTableManager::DefaultTextLoader()("Table/main/main_formula");
    const std::string cap = R"("key": "coral_maxLevel", "diff": 0, "value": 3000.0)";
    // The search needs the entry's exact text, spacing included. A changed layout or value in the
    // formula table makes it fail, and cap must then be adapted.
    const size_t at = formula.find(cap);
    // EXPECT rather than ASSERT, because ASSERT returns without a value and cannot be used in a
    // function that returns one. The if below keeps replace() from throwing on npos.
    EXPECT_NE(at, std::string::npos);
    if (at != std::string::npos)
        formula.replace(at, cap.size(), R"("key": "coral_maxLevel", "diff": 0, "value": 1000000.0)");
#ifndef __clang__
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wrestrict" // GCC 12: a false -Wrestrict inside std::string (its bug 105329)
#endif
    return {
        {"Table/main/main_coral", "[" + coral(901, 1) + "," + coral(902, 2) + "," + coral(903, 2) + "]"},
        {"Table/main/main_coral_vitality_balance", "[" + balance(1, 0.0) + "," + balance(2, 0.05) + "]"},
        {"Table/main/main_coral_unlock_condition", "[]"},
        {"Table/main/main_formula", formula},
    };
#ifndef __clang__
#pragma GCC diagnostic pop
#endif
}

TEST(BalanceCalculatorTest, AStepTheGameCannotTakeEndsTheRunThereAndCountsAFailure)
{
    lumar::testing::TempDir dir;
    BalanceCalculator calculator(dir.path(), dir.path(), ContentWith(ThreeCorals()));
    // 100 steps are asked for, far more than 901 can take, so the failed step and not the limit
    // ends the run.
    calculator.CalculateCoralUpgradeByMultiThread({RefCoral::Find(901), 100});
    // Steps 1 -> 2 up to 18 -> 19 are taken; 19 -> 20 is a bonus step on a vitality of zero.
    EXPECT_EQ(ReadLines(calculator.CoralCommaPath(901)).size(), 18u);
    // Levels 1 to 19 all lie in the first thousand, so there is just the line of level 1.
    EXPECT_EQ(ReadLines(calculator.CoralCachePath(901)).size(), 1u);
    EXPECT_EQ(calculator.CoralLevelReached(901), 19);
    EXPECT_EQ(calculator.FailureCount(), 1);
    // A run cut short by a failed step also ends as FINISHED; the failure count is what tells the
    // two apart.
    EXPECT_EQ(calculator.CoralState(901), BalanceCalculator::PROGRESS_STATE::FINISHED);
}

TEST(BalanceCalculatorTest, AForceStopKeepsTheFinishedCoralsAndWritesNoneOfTheInterruptedOnes)
{
    lumar::testing::TempDir dir;
    BalanceCalculator calculator(dir.path(), dir.path(), ContentWith(ThreeCorals()));
    ASSERT_EQ(calculator.CoralCount(), 3);
    // With one thread the corals go in table order, so 903 cannot start while 902 is running. The
    // states expected below rest on that.
    calculator.StartCoralsMultithread(1);
    // 901 ends within 20 levels; 902 then has about a million levels to go.
    const auto deadline = std::chrono::steady_clock::now() + 60s;
    // Waits until 902 has taken its first step, which means that 901 is done. The deadline keeps a
    // run that makes no progress from hanging the test.
    while (calculator.CoralLevelReached(902) < 2 && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(1ms);
    ASSERT_EQ(calculator.CoralState(901), BalanceCalculator::PROGRESS_STATE::FINISHED);
    // Everything below is read without a further wait, so ForceStop has to return only after the
    // threads have ended.
    calculator.ForceStop();

    EXPECT_FALSE(calculator.IsCoralsRunning());
    EXPECT_TRUE(std::filesystem::exists(calculator.CoralCachePath(901)));
    EXPECT_TRUE(std::filesystem::exists(calculator.CoralTabPath(901)));
    // An interrupted coral counts as FINISHED too. That it was cut off shows in the level below
    // the maximum and in its missing files.
    EXPECT_EQ(calculator.CoralState(902), BalanceCalculator::PROGRESS_STATE::FINISHED);
    EXPECT_LT(calculator.CoralLevelReached(902), 1'000'000);
    EXPECT_EQ(calculator.CoralState(903), BalanceCalculator::PROGRESS_STATE::READY);
    for (const int idx : {902, 903})
    {
        EXPECT_FALSE(std::filesystem::exists(calculator.CoralTabPath(idx))) << idx;
        EXPECT_FALSE(std::filesystem::exists(calculator.CoralCommaPath(idx))) << idx;
        EXPECT_FALSE(std::filesystem::exists(calculator.CoralCachePath(idx))) << idx;
    }
    // 901 and the interrupted 902 count; 903 was not begun.
    EXPECT_EQ(calculator.CoralFinishedCount(), 2);
}

TEST(BalanceCalculatorTest, AForceStopDuringTheWholeRunEndsItAndWritesNothingUnfinished)
{
    // Where the stop comes: at the first pause of the stone run, or at the first of the fish-cost run.
    struct Case
    {
        const char* name;
        // Also the value expected for the stone and initial-coral files: both are complete by the
        // time the fish costs run, and not yet written when the stone is stopped.
        bool atFishCost;
    };
    for (const Case c : {Case{"stone", false}, Case{"fish cost", true}})
    {
        lumar::testing::TempDir dir;
        BalanceCalculator calculator(dir.path(), dir.path(), ContentWith(ThreeCorals()));
        bool stopped = false;
        const bool ok =
            calculator.RunAll(2,
                              [&]
                              {
                                  // A fishCostLog that is no longer empty shows that the fish-cost
                                  // run has begun. The stopped flag keeps later pauses from
                                  // stopping a second time.
                                  if (!stopped && (!c.atFishCost || !calculator.fishCostLog.empty()))
                                  {
                                      stopped = true;
                                      calculator.ForceStop();
                                  }
                              });
        EXPECT_FALSE(ok) << c.name;
        EXPECT_TRUE(stopped) << c.name;
        EXPECT_FALSE(calculator.IsCoralsRunning()) << c.name;
        EXPECT_FALSE(std::filesystem::exists(calculator.FishCostPath())) << c.name;
        EXPECT_EQ(std::filesystem::exists(calculator.StoneCachePath()), c.atFishCost) << c.name;
        EXPECT_EQ(std::filesystem::exists(calculator.CoralInitPath()), c.atFishCost) << c.name;
        // 902 and 903 have about a million levels each: neither ends before the stop.
        for (const int idx : {902, 903})
        {
            // READY or FINISHED are both possible, depending on how far the two workers had come.
            // PROGRESS would mean a coral left behind by a worker that has ended.
            EXPECT_NE(calculator.CoralState(idx), BalanceCalculator::PROGRESS_STATE::PROGRESS) << idx;
            EXPECT_FALSE(std::filesystem::exists(calculator.CoralTabPath(idx))) << c.name << " " << idx;
            EXPECT_FALSE(std::filesystem::exists(calculator.CoralCachePath(idx))) << c.name << " " << idx;
        }
    }
}

TEST(BalanceCalculatorTest, AForceStopEndsAPooledCoralWhoseTextIsStillToMakeWithoutItsFiles)
{
    lumar::testing::TempDir dir;
    BalanceCalculator calculator(dir.path(), dir.path(), ContentWith(ThreeCorals()));
    bool stopped = false;
    // One worker: it ends 901's level steps and goes on to 902's before anyone makes 901's text; the stop
    // comes at a pause of the stone on the calling thread.
    const bool ok = calculator.RunCaches(2,
                                         [&]
                                         {
                                             // The callback may be called again after the stop;
                                             // only its first call waits and stops.
                                             if (stopped)
                                                 return;
                                             const auto deadline = std::chrono::steady_clock::now() + 60s;
                                             // Waiting inside the callback also holds up the
                                             // calling thread, so it cannot turn to 901's text
                                             // while the single worker moves on to 902.
                                             while (calculator.CoralLevelReached(902) < 2 &&
                                                    std::chrono::steady_clock::now() < deadline)
                                                 std::this_thread::sleep_for(1ms);
                                             stopped = true;
                                             calculator.ForceStop();
                                         });

    EXPECT_FALSE(ok);
    EXPECT_TRUE(stopped);
    EXPECT_FALSE(calculator.IsCoralsRunning());
    // All the steps 901 can take were taken, so its missing files below come from the text that
    // was not made and not from missing levels.
    EXPECT_EQ(calculator.CoralLevelReached(901), 19);
    EXPECT_EQ(calculator.CoralState(901), BalanceCalculator::PROGRESS_STATE::FINISHED);
    EXPECT_EQ(calculator.CoralState(902), BalanceCalculator::PROGRESS_STATE::FINISHED);
    EXPECT_EQ(calculator.CoralState(903), BalanceCalculator::PROGRESS_STATE::READY);
    EXPECT_EQ(calculator.CoralFinishedCount(), 2);
    // 901 is in the list as well: reaching its last level is not enough for a pooled coral to have
    // files.
    for (const int idx : {901, 902, 903})
    {
        EXPECT_FALSE(std::filesystem::exists(calculator.CoralTabPath(idx))) << idx;
        EXPECT_FALSE(std::filesystem::exists(calculator.CoralCommaPath(idx))) << idx;
        EXPECT_FALSE(std::filesystem::exists(calculator.CoralCachePath(idx))) << idx;
    }
    EXPECT_FALSE(std::filesystem::exists(calculator.StoneCachePath()));
}

TEST(BalanceCalculatorTest, AStopWhileAPooledCoralsSheetsAreHalfWrittenLeavesNeitherThemNorTheirPartFiles)
{
    lumar::testing::TempDir dir;
    BalanceCalculator calculator(dir.path(), dir.path(), ContentWith(ThreeCorals()));
    // The name under which the tab sheet grows, with ".part" after the full name; its existence
    // shows that writing has begun.
    std::filesystem::path part = calculator.CoralTabPath(902);
    part += ".part";
    bool stopped = false;
    bool halfWritten = false;
    // For 901 and 903, whether they had finished just before the stop; filled in by the callback
    // and used for the file checks after the run.
    std::map<int, bool> endedBefore;
    const auto deadline = std::chrono::steady_clock::now() + 60s;
    // Two workers level 902 and 903 (about a million levels each) while 902's text goes into its files as
    // it is made: the stop comes once 902's sheet is partly written. Which of the others ended by then
    // depends on the machine (on a loaded one the thread making 901's one block may lag behind both).
    const bool ok = calculator.RunCaches(
        3,
        [&]
        {
            if (stopped)
                return;
            // Looked at afresh at each pause. The part file must exist while 902 is still below
            // its last level, so that its text cannot be complete yet.
            halfWritten = std::filesystem::exists(part) && calculator.CoralLevelReached(902) < 1000000;
            // Past the deadline the stop is made anyway, so the run still ends and the check of
            // halfWritten reports what went wrong.
            if (!halfWritten && std::chrono::steady_clock::now() < deadline)
                return;
            // Read before ForceStop, because an interrupted coral is FINISHED afterwards as well
            // and could not be told from one that ended by itself.
            for (const int idx : {901, 903})
                endedBefore[idx] = calculator.CoralState(idx) == BalanceCalculator::PROGRESS_STATE::FINISHED;
            stopped = true;
            calculator.ForceStop();
        });

    EXPECT_FALSE(ok);
    EXPECT_TRUE(stopped);
    EXPECT_TRUE(halfWritten);
    EXPECT_FALSE(calculator.IsCoralsRunning());
    EXPECT_FALSE(std::filesystem::exists(calculator.CoralTabPath(902)));
    EXPECT_FALSE(std::filesystem::exists(calculator.CoralCommaPath(902)));
    EXPECT_FALSE(std::filesystem::exists(calculator.CoralCachePath(902)));
    for (const auto& entry : std::filesystem::recursive_directory_iterator(dir.path()))
        EXPECT_NE(entry.path().extension(), ".part") << entry.path();
    // A coral that ended before the stop keeps its files whole; one that had not has none (a coral
    // ending in the moment between the look and the stop may have either, never a part).
    for (const int idx : {901, 903})
    {
        // The tab sheet's presence decides for the other two: a coral's three files appear
        // together or not at all.
        const bool tab = std::filesystem::exists(calculator.CoralTabPath(idx));
        EXPECT_EQ(std::filesystem::exists(calculator.CoralCommaPath(idx)), tab) << idx;
        EXPECT_EQ(std::filesystem::exists(calculator.CoralCachePath(idx)), tab) << idx;
        if (endedBefore[idx])
        {
            EXPECT_TRUE(tab) << idx;
        }
    }
    if (std::filesystem::exists(calculator.CoralTabPath(901)))
    {
        EXPECT_EQ(ReadLines(calculator.CoralTabPath(901)).size(), 18u); // levels 1 to 19
    }
}

TEST(BalanceCalculatorTest, AStopAsThePoolStartsJoinsEveryWorkerAndLeavesOnlyWholeFiles)
{
    // The complete cache text of each coral from an undisturbed run, against which any file left
    // by a stopped run is measured.
    std::map<int, std::string> whole;
    {
        lumar::testing::TempDir dir;
        BalanceCalculator calculator(dir.path(), dir.path(), ContentWith(ThreeCorals()));
        calculator.StartCoralsPooled(2);
        calculator.WaitCorals(nullptr, 1ms);
        for (const int idx : {901, 902, 903})
            whole[idx] = ReadFile(calculator.CoralCachePath(idx));
    }
    // The first worker starts the others: the stop (or the end of the calculator) may come before, while
    // or after it has.
    for (const int workers : {1, 2, 7})
    {
        for (const bool stopFirst : {true, false})
        {
            lumar::testing::TempDir dir;
            // Declared outside the calculator's scope, since the files are looked at after the
            // calculator is gone.
            std::map<int, std::filesystem::path> caches;
            {
                BalanceCalculator calculator(dir.path(), dir.path(), ContentWith(ThreeCorals()));
                for (const int idx : {901, 902, 903})
                    caches[idx] = calculator.CoralCachePath(idx);
                calculator.StartCoralsPooled(workers);
                // Without the explicit stop the calculator is destroyed right after the start, so
                // its destructor has to end the workers by itself.
                if (stopFirst)
                {
                    calculator.ForceStop();
                    EXPECT_FALSE(calculator.IsCoralsRunning()) << workers;
                }
            }
            for (const auto& [idx, path] : caches)
            {
                // A missing file is fine, since the stop may come before the coral was done; one
                // that exists must be whole.
                if (std::filesystem::exists(path))
                {
                    EXPECT_EQ(ReadFile(path), whole[idx]) << workers << " " << stopFirst << " " << idx;
                }
            }
        }
    }
}

// Runs the pool with no other routine beside it, so the workers have to make all the corals' text
// themselves and still come to an end.
TEST(BalanceCalculatorTest, PooledWorkersTakeEveryCoralOnceAndEndWithoutAFishCostRun)
{
    for (const int workers : {1, 2, 5})
    {
        lumar::testing::TempDir dir;
        BalanceCalculator calculator(dir.path(), dir.path(), ContentWith({}));
        calculator.StartCoralsPooled(workers);
        calculator.WaitCorals(nullptr, 1ms);
        EXPECT_FALSE(calculator.IsCoralsRunning()) << workers;
        EXPECT_EQ(calculator.CoralFinishedCount(), calculator.CoralCount()) << workers;
        // The run's stopwatch stopped when the last coral ended.
        const double seconds = calculator.GlobalSeconds();
        // Gives a stopwatch that was still running time to move on, which the exact comparison
        // below would notice.
        std::this_thread::sleep_for(5ms);
        EXPECT_EQ(calculator.GlobalSeconds(), seconds) << workers;
        for (const RefCoral& row : RefCoral::FindAll())
        {
            EXPECT_EQ(calculator.CoralState(row.idx), BalanceCalculator::PROGRESS_STATE::FINISHED) << row.idx;
            EXPECT_EQ(calculator.CoralLevelReached(row.idx), GameFormula::coral_maxLevel()) << row.idx;
            EXPECT_TRUE(std::filesystem::exists(calculator.CoralCachePath(row.idx))) << row.idx;
        }
        // The corals' run is over: a second start in the same tool has nothing left to do.
        calculator.StartCoralsPooled(workers);
        // Has to return although the second start found no coral to take. The finished count must
        // stay the same and not count the corals twice.
        calculator.WaitCorals(nullptr, 1ms);
        EXPECT_EQ(calculator.CoralFinishedCount(), calculator.CoralCount()) << workers;
    }
}

} // namespace
} // namespace ExpansionMap::DevtoolsTest
