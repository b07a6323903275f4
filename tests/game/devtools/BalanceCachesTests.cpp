/*
 * Checks the level caches that BalanceCalculator writes against the growth rules they shorten.
 * Caches go to a temporary folder as text, come back through CTableManager, and are compared with
 * records levelled one step at a time from 1. Other tests check that the shipped tables lead to
 * the top level, that a record rebuilt from a cache line continues like a live one, and that the
 * committed cache files match fresh ones. RefCoral and GameFormula are used without naming a table
 * manager, so each test loads its tables first and holds them to the end.
 */
#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/resources/Resources.h"
#include "game/base/BigInteger.h"
#include "game/devtools/BalanceCalculator.h"
#include "game/economy/CCoralBalanceManager.h"
#include "game/economy/CStoneBalanceManager.h"
#include "game/economy/Coral.h"
#include "game/economy/GameFormula.h"
#include "game/economy/Stone.h"
#include "game/tables/RefBalanceCache.h"
#include "game/tables/RefCoral.h"
#include "tests/game/devtools/BalanceFixture.h"
#include "tests/support/TempDir.h"

namespace ExpansionMap::DevtoolsTest
{
namespace
{
using namespace std::chrono_literals;

// Every cache of the calculator: the corals on worker threads beside the stone.
void WriteAllCaches(const std::filesystem::path& folder, CTableManager::TextLoader loader)
{
    // The second folder receives the caches, under Table/main.
    BalanceCalculator calculator(folder / "sheets", folder, std::move(loader));
    calculator.StartCoralsMultithread(8);
    calculator.CalculateStone(nullptr);
    // The stone is calculated on this thread while the corals run on workers; the folder may be
    // read only after this wait.
    calculator.WaitCorals(nullptr, 2ms);
}

std::unique_ptr<CTableManager> LoadTables(CTableManager::TextLoader loader)
{
    auto tables = std::make_unique<CTableManager>();
    tables->SetTextLoader(std::move(loader));
    // The loader has to be set before the first load, and the common tables come before those of
    // the map. GameFormula follows last, since the level limits the tests ask it for belong to the
    // loaded tables.
    tables->MakeCurrent();
    tables->LoadCommon();
    tables->Initialize(MAP_CODE::main);
    GameFormula::Initialize();
    return tables;
}

// The state of a record at a level, as a cache line holds it.
RefBalanceCache StateAt(int level, const Growth& growth)
{
    return RefBalanceCache::Make(level, growth.vitality, growth.upgradeCost, growth.nextBonusLevel,
                                 growth.takenBonusLevel);
}

// Levels a record from 1 one step at a time up to the highest level (or to a step that cannot be taken)
// and keeps its state at 1, 1001, 2001, ...; step(record) levels it once.
template <class Record, class Step, class GrowthOf>
std::vector<RefBalanceCache> LiveStates(Record record, int maxLevel, Step step, GrowthOf growthOf)
{
    std::vector<RefBalanceCache> states;
    // The record is a copy, so the caller's stays at its start. A state is kept before the step
    // out of its level, and the loop ends on reaching maxLevel, so the top level itself is never
    // kept: with a limit of 2001 the last state is the one at 1001.
    while (record.level < maxLevel)
    {
        if (RefBalanceCache::IsCacheLevel(record.level))
            states.push_back(StateAt(record.level, growthOf(record)));
        // A refused step ends the list, but the state it started from is already in it.
        if (!step(record))
            break;
    }
    return states;
}

void ExpectSameLines(const std::vector<RefBalanceCache>& cache, const std::vector<RefBalanceCache>& live,
                     const std::string& what)
{
    // Guards the indexing below. A failed ASSERT leaves only this helper, so the caller goes on
    // with its next record.
    ASSERT_EQ(cache.size(), live.size()) << what;
    // Two empty lists would otherwise count as equal.
    ASSERT_FALSE(cache.empty()) << what;
    for (size_t i = 0; i < cache.size(); ++i)
    {
        const RefBalanceCache& c = cache[i];
        const RefBalanceCache& l = live[i];
        const std::string where = what + " line " + std::to_string(i + 1);
        EXPECT_EQ(c.level, l.level) << where;
        EXPECT_EQ(c.vitality_value, l.vitality.m_Value) << where; // exact: the text reads back to the double
        EXPECT_EQ(c.vitality_length, l.vitality.m_Length) << where;
        // Compared besides its two stored parts, because the cache line holds the combined number
        // as a field of its own.
        EXPECT_EQ(c.vitality, l.vitality) << where;
        EXPECT_EQ(c.upgrade_cost_value, l.upgrade_cost.m_Value) << where;
        EXPECT_EQ(c.upgrade_cost_length, l.upgrade_cost.m_Length) << where;
        EXPECT_EQ(c.upgrade_cost, l.upgrade_cost) << where;
        EXPECT_EQ(c.nextBonusLevel, l.nextBonusLevel) << where;
        EXPECT_EQ(c.takenBonusLevel, l.takenBonusLevel) << where;
    }
}

TEST(BalanceCachesTest, EveryCacheLineEqualsTheStateReachedByLevellingFromOne)
{
    lumar::testing::TempDir dir;
    WriteAllCaches(dir.path(), ContentWith({}));
    // Read back through the table manager's own cache loading.
    auto tables = LoadTables(ContentWithCachesFrom(dir.path()));

    // The two step functions take different arguments: the stone gets the level to reach, the
    // coral its current level and the number of levels to add. Both change the record in place,
    // and an empty result means the step was not possible.
    ExpectSameLines(tables->stoneBalanceCache,
                    LiveStates(
                        Stone(), GameFormula::stone_maxLevel(),
                        [](Stone& s)
                        { return CStoneBalanceManager::MakeStoneUpgrade(s, s.level + 1).has_value(); },
                        [](const Stone& s) { return s.growth; }),
                    "stone");
    // Without rows the loop would check nothing and pass.
    ASSERT_FALSE(RefCoral::FindAll().empty());
    for (const RefCoral& row : RefCoral::FindAll())
    {
        ExpectSameLines(
            tables->coralBalanceCache.at(row.idx),
            LiveStates(
                Coral(row.idx, 1, 0), GameFormula::coral_maxLevel(),
                [&row](Coral& c)
                { return CCoralBalanceManager::CalculateByLevelup(c, row, c.level, 1).has_value(); },
                [](const Coral& c) { return *c.growth; }),
            "coral " + std::to_string(row.idx));
    }
}

// Levels a record one step at a time to maxLevel; every step must succeed and raise the vitality.
template <class Record, class Step, class GrowthOf>
void ExpectGrowthToTheTop(Record record, int maxLevel, Step step, GrowthOf growthOf, const std::string& what)
{
    while (record.level < maxLevel)
    {
        const int level = record.level;
        // A copy, because the step changes the record in place.
        const BigInteger before = growthOf(record).vitality;
        ASSERT_TRUE(step(record)) << what << ": no step out of level " << level;
        // Also keeps the loop finite: a step that reports success without raising the level would
        // otherwise repeat for ever.
        ASSERT_EQ(record.level, level + 1) << what;
        ASSERT_GT(growthOf(record).vitality, before)
            << what << ": vitality did not grow at level " << record.level;
    }
    // Reached only when every step succeeded; it still fails for a record that starts above
    // maxLevel, for which the loop never runs.
    EXPECT_EQ(record.level, maxLevel) << what;
}

TEST(BalanceCachesTest, TheShippedTablesTakeTheStoneAndEveryCoralToItsHighestLevelWithGrowingVitality)
{
    // Held to the end although not read again, because LoadTables made this manager the current
    // one.
    auto tables = LoadTables(ContentWith({}));
    ExpectGrowthToTheTop(
        Stone(), GameFormula::stone_maxLevel(),
        [](Stone& s) { return CStoneBalanceManager::MakeStoneUpgrade(s, s.level + 1).has_value(); },
        [](const Stone& s) { return s.growth; }, "stone");
    ASSERT_FALSE(RefCoral::FindAll().empty());
    for (const RefCoral& row : RefCoral::FindAll())
    {
        ExpectGrowthToTheTop(
            Coral(row.idx, 1, 0), GameFormula::coral_maxLevel(),
            [&row](Coral& c)
            { return CCoralBalanceManager::CalculateByLevelup(c, row, c.level, 1).has_value(); },
            [](const Coral& c) { return *c.growth; }, "coral " + std::to_string(row.idx));
    }
}

TEST(BalanceCachesTest, ARecordRebuiltFromALineBeforeABonusStepTakesThatBonusStep)
{
    // Bonus steps at 2, 1002 and 2002: the step out of the cached level 1001 is a bonus step.
    const std::string rows =
        R"([{"tier": 0, "level": 1, "increase_rate": 1.02, "bonus_term": 2, "log_base": 10.0, "frequency": 0.0,)"
        R"( "min_c": 0.5, "upgrade_ratio": 1.07},)"
        R"( {"tier": 0, "level": 2, "increase_rate": 1.02, "bonus_term": 1000, "log_base": 10.0, "frequency": 0.0,)"
        R"( "min_c": 0.5, "upgrade_ratio": 1.07}])";
    // Row 2 has a term of 1000, which leads from the bonus at 2 to 1002 and then 2002.
    const Overrides overrides{{"Table/main/main_stone_vitality_balance", rows}};
    lumar::testing::TempDir dir;
    {
        BalanceCalculator calculator(dir.path(), dir.path(), ContentWith(overrides));
        ASSERT_TRUE(calculator.CalculateStone(nullptr));
    }
    // Keeps the changed balance rows next to the new cache; with the shipped rows the steps below
    // would follow other bonus levels than the cache does.
    Overrides withCache = overrides;
    withCache["Table/main/main_stone_level_cache"] =
        ReadFile(dir.path() / "Table/main/main_stone_level_cache.txt");
    auto tables = LoadTables(ContentWith(withCache));

    // A level between two cache lines yields the line below it: 1500 gives 1001, not 2001.
    const RefBalanceCache* line = RefBalanceCache::Find(BalanceTableUtil::OBJECT_TYPE::stone, 0, 1500);
    ASSERT_NE(line, nullptr);
    ASSERT_EQ(line->level, 1001);
    EXPECT_EQ(line->nextBonusLevel, 1002);
    EXPECT_EQ(line->takenBonusLevel, 2);

    Stone live;
    // Goes through the bonus steps at 2 and 1002, so the live stone ends just after the step the
    // rebuilt one takes once.
    while (live.level < 1002)
        ASSERT_TRUE(CStoneBalanceManager::MakeStoneUpgrade(live, live.level + 1));
    Stone rebuilt;
    rebuilt.ForceUpdateLevel(line->level);
    rebuilt.growth.UpdateVitality(line->vitality);
    rebuilt.growth.UpdateCost(line->upgrade_cost);
    // The bonus levels are part of the state: they mark the coming step to 1002 as a bonus step,
    // which vitality and cost alone do not show.
    rebuilt.growth.ForceUpdateBonusLevel(line->nextBonusLevel, line->takenBonusLevel);
    const auto step = CStoneBalanceManager::MakeStoneUpgrade(rebuilt, rebuilt.level + 1);
    ASSERT_TRUE(step);
    // Shows that the bonus was really paid; equal levels alone would not.
    EXPECT_GT(step->bonus, BigInteger());
    EXPECT_EQ(rebuilt.level, live.level);
    EXPECT_EQ(rebuilt.growth.vitality, live.growth.vitality);
    EXPECT_EQ(rebuilt.growth.upgradeCost, live.growth.upgradeCost);
    EXPECT_EQ(rebuilt.growth.nextBonusLevel, 2002);
    EXPECT_EQ(rebuilt.growth.takenBonusLevel, 1002);
}

bool IsLevelCache(const std::filesystem::path& file)
{
    // Matches the stone's file and those of the corals, which carry their idx after this part of
    // the name.
    return file.filename().string().find("_level_cache") != std::string::npos;
}

TEST(BalanceCachesTest, CommittedCachesAreCurrent)
{
    const std::filesystem::path committed = lumar::Resources::ContentRoot() / "Table" / "main";
    lumar::testing::TempDir dir;
    WriteAllCaches(dir.path(), ContentWith({}));
    const std::filesystem::path fresh = dir.path() / "Table" / "main";

    std::vector<std::string> stale;
    // First direction: every freshly written file has to exist among the committed ones with the
    // same text. The existence test comes first, so a missing file is never read.
    for (const auto& entry : std::filesystem::directory_iterator(fresh))
    {
        const std::filesystem::path name = entry.path().filename();
        if (!std::filesystem::exists(committed / name) ||
            ReadFile(committed / name) != ReadFile(entry.path()))
            stale.push_back(name.string());
    }
    // Second direction: finds caches left behind by a coral that is no longer in the table. Other
    // tables in the folder are passed over by the name check.
    for (const auto& entry : std::filesystem::directory_iterator(committed))
    {
        if (IsLevelCache(entry.path()) && !std::filesystem::exists(fresh / entry.path().filename()))
            stale.push_back(entry.path().filename().string() + " (no such coral)");
    }
    // Directory order is unspecified; sorting keeps the message the same between runs.
    std::sort(stale.begin(), stale.end());
    std::string names;
    for (const std::string& name : stale)
        names += " " + name;
    EXPECT_TRUE(stale.empty()) << "stale level caches in " << committed.string() << ":" << names
                               << "\nregenerate them with scripts/regenerate-caches.sh";

    // The game's own loading (the content folder's files) reads every committed line.
    auto tables = LoadTables(CTableManager::DefaultTextLoader());
    // One entry per line, so a line the loader skipped shows up as a difference in count.
    EXPECT_EQ(tables->stoneBalanceCache.size(), ReadLines(committed / "main_stone_level_cache.txt").size());
    for (const RefCoral& row : RefCoral::FindAll())
    {
        const auto file = committed / ("main_coral_level_cache_" + std::to_string(row.idx) + ".txt");
        EXPECT_EQ(tables->coralBalanceCache.at(row.idx).size(), ReadLines(file).size()) << file.string();
        // An empty file would pass the count check with zero on both sides.
        EXPECT_FALSE(tables->coralBalanceCache.at(row.idx).empty()) << file.string();
    }
}

} // namespace
} // namespace ExpansionMap::DevtoolsTest
