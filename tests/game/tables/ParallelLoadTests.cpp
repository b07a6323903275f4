/*
 * Loads the game tables with one thread and with several and requires the same rows and the same
 * log lines in the same order. LoadWithThreads does one complete load and returns a text of the
 * rows together with the captured log, so two loads compare as plain values. The same comparison
 * runs over the default content and over a temporary folder of broken files. Other tests cover the
 * task pool alone, a caller's own text loader, and the lookup of vitality balance rows, which must
 * agree with a plain scan. Lookups take no manager argument, so a manager has to be made current
 * before tables load or rows are looked up.
 */
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <limits>
#include <set>
#include <sstream>
#include <thread>

#include <gtest/gtest.h>

#include "engine/resources/Resources.h"
#include "game/tables/TableLoadPool.h"
#include "tests/game/tables/TableFixture.h"

namespace ExpansionMap::TablesTest
{
namespace
{

// A text of the loaded rows: enough fields of every list that a row lost, added, reordered or
// read wrongly changes it.
std::string Fingerprint(const CTableManager& tm)
{
    std::ostringstream out;
    // Seventeen significant digits tell any two different doubles apart; the stream's default of
    // six would let small reading differences pass as equal.
    out.precision(17);
    // Tables listed this way add only their row count, so a wrong cell in them goes unnoticed
    // here; the loops further down print the fields themselves.
    const auto sizes = [&](const char* name, size_t n) { out << name << '=' << n << '\n'; };
    sizes("mapDefines", tm.mapDefines.size());
    sizes("items", tm.items.size());
    sizes("stones", tm.stones.size());
    sizes("stoneUpgradeCosts", tm.stoneUpgradeCosts.size());
    sizes("midasTaps", tm.midasTaps.size());
    sizes("skills", tm.skills.size());
    sizes("skillLevels", tm.skillLevels.size());
    sizes("artifacts", tm.artifacts.size());
    sizes("artifactLevels", tm.artifactLevels.size());
    sizes("coralUnlockList", tm.coralUnlockList.size());
    sizes("shops", tm.shops.size());
    sizes("shop_package_rewards", tm.shop_package_rewards.size());
    sizes("fishUnlockList", tm.fishUnlockList.size());
    sizes("achievements", tm.achievements.size());
    sizes("boosters", tm.boosters.size());
    sizes("booster_levels", tm.booster_levels.size());
    sizes("giftboxs", tm.giftboxs.size());
    sizes("christmasGiftbox", tm.christmasGiftbox.size());
    sizes("christmasGiftboxRewards", tm.christmasGiftboxRewards.size());
    sizes("quests", tm.quests.size());
    sizes("questTasks", tm.questTasks.size());
    sizes("buildings", tm.buildings.size());
    sizes("instantProducts", tm.instantProducts.size());
    sizes("tutorials", tm.tutorials.size());
    sizes("languageList", tm.languageList.size());
    sizes("fishClassTypeList", tm.fishClassTypeList.size());
    sizes("fishGradeTypes", tm.fishGradeTypes.size());
    sizes("seqByEndScene", tm.seqByEndScene.size());
    out << "hermitcrab=" << tm.hermitcrab.has_value() << '\n';
    for (const RefFish& f : tm.fishes)
        out << "fish " << f.idx << '\n';
    for (const RefCoral& c : tm.corals)
        out << "coral " << c.idx << '\n';
    for (const auto& [type, rows] : tm.vitalityBalanceByObject)
    {
        for (const RefVitalityBalance& r : rows)
            out << "vb " << static_cast<int>(type) << ' ' << r.tier << ' ' << r.level << ' '
                << r.increase_rate << ' ' << r.upgrade_ratio << '\n';
    }
    // The line "1,100,3,100.000,10,2,10.000,10,0" of the stone cache comes out as "stone 1 100 3
    // 10 2 10 0": the two display texts are left out. The broken files test searches for exactly
    // this form, so a change here must be made there too.
    const auto caches = [&](const std::string& name, const std::vector<RefBalanceCache>& rows)
    {
        for (const RefBalanceCache& r : rows)
            out << name << ' ' << r.level << ' ' << r.vitality_value << ' ' << r.vitality_length << ' '
                << r.upgrade_cost_value << ' ' << r.upgrade_cost_length << ' ' << r.nextBonusLevel << ' '
                << r.takenBonusLevel << '\n';
    };
    caches("stone", tm.stoneBalanceCache);
    for (const auto& [idx, rows] : tm.coralBalanceCache)
        caches("coral " + std::to_string(idx), rows);
    return out.str();
}

// What one load leaves behind, held by value so that it outlives the manager and the log capture
// it came from.
struct Loaded
{
    std::string fingerprint;
    std::vector<std::string> log;
};

// A load from the content folder with the default text loader; mapAhead starts reading the map's
// tables before the common ones load, as the balance tool does.
Loaded LoadWithThreads(int threads, bool mapAhead = false)
{
    // Capturing starts before any loading call, so lines logged by the early reading of map tables
    // are kept as well.
    LogCapture log;
    CTableManager tm;
    tm.SetLoadThreads(threads);
    if (mapAhead)
        tm.PrefetchMapTables(MAP_CODE::main);
    tm.MakeCurrent();
    tm.LoadCommon();
    tm.Initialize(MAP_CODE::main);
    // Both members are filled while the manager and the capture still exist; the locals are
    // destroyed only after the result is built.
    return {Fingerprint(tm), log.Lines()};
}

// Points the engine's resources at a folder for the test's life.
class ContentRootScope
{
public:
    // The old root is copied in the initializer, before the body replaces it, so the destructor
    // can put it back even when a test leaves early.
    explicit ContentRootScope(const std::filesystem::path& root) : saved(lumar::Resources::ContentRoot())
    {
        lumar::Resources::SetContentRoot(root);
    }
    ~ContentRootScope() { lumar::Resources::SetContentRoot(saved); }

private:
    std::filesystem::path saved;
};

// The single-thread load is the reference for four others: 2 and 8 threads, each with and without
// reading the map tables ahead.
TEST(ParallelTableLoadTest, ShippedTablesLoadTheSameOnOneAndOnEightThreads)
{
    const Loaded serial = LoadWithThreads(1);
    // Keeps the comparison from passing on two empty loads. The count lines contain "corals=" but
    // never "coral " with a blank, so a match means that a coral row or coral cache row was
    // printed.
    ASSERT_NE(serial.fingerprint.find("coral "), std::string::npos);
    for (int threads : {2, 8})
    {
        for (bool mapAhead : {false, true})
        {
            const Loaded parallel = LoadWithThreads(threads, mapAhead);
            EXPECT_EQ(parallel.fingerprint, serial.fingerprint) << threads << " " << mapAhead;
            EXPECT_EQ(parallel.log, serial.log) << threads << " " << mapAhead;
        }
    }
}

TEST(ParallelTableLoadTest, BrokenFilesLogTheSameLinesInTheSameOrderOnAnyThreadCount)
{
    // The process id keeps test processes running at the same time out of each other's folder; the
    // removal below clears what an earlier process with the same id may have left.
    const std::filesystem::path root =
        std::filesystem::temp_directory_path() / ("lumar-parallel-tables-" + std::to_string(getpid()));
    std::filesystem::remove_all(root);
    Files files = BaseFixture();
    files["Table/common/shop"] = "not json";                           // common, unparsable
    files["Table/main/main_item"] = R"([{"idx": 1}, )";                // first map table, cut short
    files["Table/main/main_fish"] = R"([{"idx": 1}, {"idx": "one"}])"; // a cell that does not fit
    files["Table/main/main_giftbox"] = R"({"idx": 1})";                // read twice, logged twice
    files["Table/main/main_stone_level_cache"] = "1,100,3,100.000,10,2,10.000,10,0\nbroken\n\n2001,x\n";
    files["Table/main/main_coral_level_cache_1"] = "oops\n1,5,1,5.000,150,3,150.000,25,0";
    files["Table/main/main_instant_product"] = "["; // read after the caches
    for (const auto& [path, text] : files)
    {
        // The fixture's keys carry no extension. Level caches are written as .txt and the other
        // tables as .json.
        const std::filesystem::path file =
            root / (path + (path.find("level_cache") != std::string::npos ? ".txt" : ".json"));
        std::filesystem::create_directories(file.parent_path());
        // The unnamed stream is closed at the end of this statement, so the text is on disk before
        // a load opens the file. Binary mode keeps the line feeds as written.
        std::ofstream(file, std::ios::binary) << text;
    }

    Loaded serial, parallel, mapAhead;
    {
        ContentRootScope scope(root);
        serial = LoadWithThreads(1);
        parallel = LoadWithThreads(8);
        mapAhead = LoadWithThreads(8, true);
    }
    // Removed after the old root is back and before the first ASSERT, which would leave the test
    // early and the folder behind.
    std::filesystem::remove_all(root);

    std::string all;
    for (const std::string& line : serial.log)
        all += line + "\n--\n";
    // Has to be an ASSERT: the checks below index the log up to entry 8.
    ASSERT_EQ(serial.log.size(), 11u) << all; // the last two are the fixture's own, from linking
    // Searching backwards from position 0 can match only at the start, so this is a prefix test.
    EXPECT_EQ(serial.log[0].rfind("Exception on load table. LoadList() common\nshop\n", 0), 0u);
    EXPECT_EQ(serial.log[1].rfind("Exception on load table. LoadList() main\nitem\n", 0), 0u);
    // Rows are counted from 0 here, so row 1 is the second one, whose idx is the text "one"; the
    // cache lines below are counted from 1.
    EXPECT_NE(serial.log[2].find("row 1: column idx"), std::string::npos);
    EXPECT_NE(serial.log[3].find("giftbox\n"), std::string::npos);
    EXPECT_NE(serial.log[4].find("giftbox\n"), std::string::npos);
    EXPECT_EQ(serial.log[5], "Skipped malformed level cache line. main stone_level_cache line 2: broken");
    EXPECT_EQ(serial.log[6], "Skipped malformed level cache line. main stone_level_cache line 4: 2001,x");
    EXPECT_EQ(serial.log[7], "Skipped malformed level cache line. main coral_level_cache_1 line 1: oops");
    EXPECT_NE(serial.log[8].find("main\ninstant_product\n"), std::string::npos);
    EXPECT_NE(serial.fingerprint.find("stone 1 100 3 10 2 10 0\n"), std::string::npos);
    // The first 1 is the coral's number from the table name, the second is the row's level.
    EXPECT_NE(serial.fingerprint.find("coral 1 1 5 1 150 3 25 0\n"), std::string::npos);

    EXPECT_EQ(parallel.log, serial.log);
    EXPECT_EQ(parallel.fingerprint, serial.fingerprint);
    EXPECT_EQ(mapAhead.log, serial.log);
    EXPECT_EQ(mapAhead.fingerprint, serial.fingerprint);
}

TEST(ParallelTableLoadTest, APoolRunsEveryTaskPostedWhileItsThreadsStart)
{
    // The first thread starts the others: tasks come in before, while and after they start, and a pool
    // may end before they all have.
    for (const int workers : {0, 1, 2, 7})
    {
        for (const int tasks : {0, 1, 100})
        {
            // Declared outside the pool's block because tasks refer to it. The block's end
            // destroys the pool, and by then every posted task must have run, with 0 workers too.
            std::atomic<int> ran{0};
            {
                TableLoadPool pool(workers);
                for (int i = 0; i < tasks; ++i)
                    pool.Post([&ran] { ++ran; });
            }
            EXPECT_EQ(ran.load(), tasks) << workers << " workers";
        }
    }
}

TEST(ParallelTableLoadTest, ALoaderOfItsOwnIsAskedOnTheCallingThreadInLoadOrder)
{
    std::vector<std::string> serial;
    // Collects the paths this load asks for, in order, as the expected sequence.
    Load(BaseFixture(), &serial);

    std::vector<std::string> asked;
    const Files files = BaseFixture();
    auto tm = std::make_unique<CTableManager>();
    tm->SetLoadThreads(8);
    const auto caller = std::this_thread::get_id();
    bool otherThread = false;
    tm->SetTextLoader(
        [&](const std::string& path) -> std::optional<std::string>
        {
            // Once a call has come from another thread the flag stays set, whatever calls follow.
            otherThread = otherThread || std::this_thread::get_id() != caller;
            asked.push_back(path);
            auto it = files.find(path);
            return it == files.end() ? std::nullopt : std::optional<std::string>(it->second);
        });
    tm->MakeCurrent();
    tm->LoadCommon();
    tm->Initialize(MAP_CODE::main);
    EXPECT_FALSE(otherThread);
    EXPECT_EQ(asked, serial);
}

// Rows in table order with levels out of order, repeated levels and two tiers.
const char* const kUnsortedBalance = R"([
    {"tier": 1, "level": 10, "upgrade_ratio": 1.0}, {"tier": 2, "level": 5, "upgrade_ratio": 2.0},
    {"tier": 1, "level": 5, "upgrade_ratio": 3.0},  {"tier": 1, "level": 5, "upgrade_ratio": 4.0},
    {"tier": 2, "level": 20, "upgrade_ratio": 5.0}, {"tier": 1, "level": 3, "upgrade_ratio": 6.0},
    {"tier": 0, "level": 7, "upgrade_ratio": 7.0},  {"tier": 2, "level": 0, "upgrade_ratio": 8.0}
])";

// Compares the returned pointers, not the row contents, so among rows with equal levels both
// lookups must choose the very same one. The manager passed in must be the current one, as the
// lookups are static. A failed ASSERT leaves only this helper, and the calling test goes on.
void ExpectIndexAgreesWithScan(const CTableManager& tm, int extraTier)
{
    for (const auto& [type, rows] : tm.vitalityBalanceByObject)
    {
        // the answer changes only at a row's level, so around every one of them and at the ends
        std::set<int> tiers{-1, 0, extraTier};
        std::set<int> levels{std::numeric_limits<int>::min(), -1, 0, std::numeric_limits<int>::max()};
        for (const RefVitalityBalance& r : rows)
        {
            tiers.insert(r.tier);
            for (int d : {-1, 0, 1})
                levels.insert(r.level + d);
        }
        for (int tier : tiers)
        {
            for (int level : levels)
            {
                ASSERT_EQ(RefVitalityBalance::Find(type, tier, level),
                          RefVitalityBalance::FindByScan(type, tier, level))
                    << "type " << static_cast<int>(type) << " tier " << tier << " level " << level;
            }
        }
    }
}

TEST(VitalityBalanceIndexTest, FindGivesTheScansRowOverTheShippedTables)
{
    CTableManager tm;
    tm.MakeCurrent();
    tm.LoadCommon();
    tm.Initialize(MAP_CODE::main);
    // With no coral rows the comparison below would have nothing to probe for that type.
    ASSERT_FALSE(tm.vitalityBalanceByObject.at(BalanceTableUtil::OBJECT_TYPE::coral).empty());
    ExpectIndexAgreesWithScan(tm, 99);
}

TEST(VitalityBalanceIndexTest, FindGivesTheScansRowForUnsortedRepeatedLevelsAndTiers)
{
    Files files = BaseFixture();
    files["Table/main/main_coral_vitality_balance"] = kUnsortedBalance;
    auto tm = Load(files);
    using OBJECT_TYPE = BalanceTableUtil::OBJECT_TYPE;
    // the last row in table order at or below the level, else the first row; by tier when asked
    struct Case
    {
        int tier, level;
        float ratio; // 0: no row
    };
    // Tier 0 accepts rows of every tier. For tier 0 and level 5 the rows with ratios 2, 3, 4 and 6
    // qualify, and the last in table order gives 6.0, though its level is only 3. The level 0 row
    // with ratio 8.0 is never expected: tier 2 at level 4 falls back to that tier's first row,
    // 2.0. A tier without rows, such as 3, gives null instead of a fallback.
    const Case cases[] = {{0, 2, 1.0f},  {0, 4, 6.0f},  {0, 5, 6.0f}, {0, 9, 7.0f}, {0, 10, 7.0f},
                          {0, 25, 7.0f}, {1, 4, 6.0f},  {1, 9, 6.0f}, {1, 2, 1.0f}, {2, 4, 2.0f},
                          {2, 19, 2.0f}, {2, 20, 5.0f}, {3, 50, 0.0f}};
    for (const Case& c : cases)
    {
        const RefVitalityBalance* row = RefVitalityBalance::Find(OBJECT_TYPE::coral, c.tier, c.level);
        if (c.ratio == 0.0f)
            EXPECT_EQ(row, nullptr) << c.tier << " " << c.level;
        else
        {
            ASSERT_NE(row, nullptr) << c.tier << " " << c.level;
            EXPECT_EQ(row->upgrade_ratio, c.ratio) << c.tier << " " << c.level;
        }
    }
    EXPECT_EQ(RefVitalityBalance::Find(OBJECT_TYPE::building, 0, 5), nullptr); // the type has no rows
    ExpectIndexAgreesWithScan(*tm, 3);

    // rows changed after the load are still found as the scan finds them
    tm->vitalityBalanceByObject.at(OBJECT_TYPE::coral)
        .push_back(
            []
            {
                RefVitalityBalance r;
                r.tier = 1;
                r.level = 4;
                r.upgrade_ratio = 9.0f;
                return r;
            }());
    // Before the append this lookup gave 6.0. The new row at level 4 is now the last match for
    // tier 1, so an answer remembered from the load would be stale.
    EXPECT_EQ(RefVitalityBalance::Find(OBJECT_TYPE::coral, 1, 4)->upgrade_ratio, 9.0f);
    ExpectIndexAgreesWithScan(*tm, 3);
}

} // namespace
} // namespace ExpansionMap::TablesTest
