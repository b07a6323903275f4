/*
 * Checks how CTableManager turns table texts into cleaned, sorted and linked lists, and how it
 * reacts to broken, out-of-range, missing or repeated input. The bad-input tests copy the base
 * file set, replace a table's text under its resource path, load, and read the result through the
 * manager's lists or the static lookups. Tests that count messages create their LogCapture before
 * calling Load, because the messages are written while loading. The last test leaves the in-memory
 * files behind and runs the scene singleton on real files in a temporary folder.
 */
#include <algorithm>
#include <filesystem>
#include <fstream>

#include <unistd.h>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/TestDriver.h"
#include "engine/resources/Resources.h"
#include "tests/game/tables/TableFixture.h"

namespace ExpansionMap::TablesTest
{
namespace
{

// Keeps the list's order, so a comparison with the result checks sorting as well as membership.
std::vector<int> FishIdx(const std::vector<RefFish>& list)
{
    std::vector<int> out;
    for (const auto& f : list)
        out.push_back(f.idx);
    return out;
}

TEST(CTableManagerTest, ResourcePathsFollowMapCodeAndCommonFolder)
{
    // The map code serves as the folder and as the prefix of the file name; common tables have no
    // prefix.
    EXPECT_EQ(CTableManager::MapPath(MAP_CODE::main, "fish"), "Table/main/main_fish");
    EXPECT_EQ(CTableManager::MapPath(MAP_CODE::main, "coral_level_cache_3"),
              "Table/main/main_coral_level_cache_3");
    EXPECT_EQ(CTableManager::CommonPath("tutorial"), "Table/common/tutorial");

    std::vector<std::string> requested;
    // The second argument collects the requested paths in the order they were asked for, which the
    // index checks below depend on.
    auto tm = Load(BaseFixture(), &requested);
    auto asked = [&](const std::string& p)
    { return std::find(requested.begin(), requested.end(), p) != requested.end(); };
    EXPECT_TRUE(asked("Table/main/main_fish"));
    EXPECT_TRUE(asked("Table/common/tutorial"));
    // The coral level cache is split into one table per coral idx; the base rows hold corals 1 and
    // 2.
    EXPECT_TRUE(asked("Table/main/main_coral_level_cache_1"));
    EXPECT_TRUE(asked("Table/main/main_coral_level_cache_2"));
    // the common tables come first, in their order, then the map tables
    EXPECT_EQ(requested.front(), "Table/common/map_define");
    // Common tables take positions 0 to 13 and map tables start at 14, so adding or moving a
    // common table shifts both of these checks.
    EXPECT_EQ(requested[13], "Table/common/midas_tap");
    EXPECT_EQ(requested[14], "Table/main/main_item");
    EXPECT_EQ(requested.back(), "Table/main/main_instant_product");
}

TEST(CTableManagerTest, GhostFishAreDroppedAndTheRestSortedStablyByListOrder)
{
    auto tm = Load(BaseFixture());
    // list_order: 15->5, 12->10, 13->20, 14->20 (13 first in the table), 11->30
    EXPECT_EQ(FishIdx(tm->fishes), (std::vector<int>{15, 12, 13, 14, 11}));
    // Both lists point to rows and follow the sorted order of the full list: the first leaves out
    // 12, the second keeps 13 and 11.
    std::vector<int> normal, managed;
    for (const RefFish* f : tm->normalFishes)
        normal.push_back(f->idx);
    for (const RefFish* f : tm->fishes_management)
        managed.push_back(f->idx);
    EXPECT_EQ(normal, (std::vector<int>{15, 13, 14, 11}));
    EXPECT_EQ(managed, (std::vector<int>{13, 11}));
}

TEST(CTableManagerTest, CleaningRemovesEveryMarkedRowAndKeepsOrder)
{
    auto tm = Load(BaseFixture());
    struct Case
    {
        const char* list;
        size_t expected;
        size_t actual;
    };
    // The sizes are read while this array is built, so the load has to come first. Each case pairs
    // a list with the number of rows left after cleaning.
    const Case cases[] = {
        {"stones", 1, tm->stones.size()},
        {"corals", 2, tm->corals.size()},
        {"achievements", 3, tm->achievements.size()},
        {"attendanceInitial", 3, tm->attendanceInitial.size()},
        {"buildings", 1, tm->buildings.size()},
        {"quests", 1, tm->quests.size()},
        {"questTasks", 2, tm->questTasks.size()},
        {"fishUnlockList", 3, tm->fishUnlockList.size()},
        {"shops", 7, tm->shops.size()},
        {"fishClassTypeList", 2, tm->fishClassTypeList.size()},
        {"stone balance", 2, tm->vitalityBalanceByObject.at(BalanceTableUtil::OBJECT_TYPE::stone).size()},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.actual, c.expected) << c.list;
    EXPECT_EQ(tm->corals[0].idx, 1);
    EXPECT_EQ(tm->corals[1].idx, 2);
    // A dropped row cannot be reached by idx either, so the shop lookup must not hold rows that
    // cleaning removed.
    EXPECT_EQ(RefShop::Find(102), nullptr);
}

TEST(CTableManagerTest, FishAnimationChancesRunWithinConsecutiveFamilyAndState)
{
    auto tm = Load(BaseFixture());
    std::vector<int> chances;
    for (int i = 0; i < 4; ++i)
        chances.push_back(tm->fishAnimations[i].chance);
    // The second row holds 10 + 20 = 30. The third belongs to another run and starts at 7, and the
    // fourth starts afresh at 4: the sums run over neighbouring rows, so the order of the rows in
    // the table matters.
    EXPECT_EQ(chances, (std::vector<int>{10, 30, 7, 4}));
}

TEST(CTableManagerTest, TypeRelationsListNoneThenTheClassFamilies)
{
    auto tm = Load(BaseFixture());
    using F = FISH_FAMILY_TYPE;
    // None comes first in each list, ahead of the families that belong to the class.
    EXPECT_EQ(tm->fishTypeRelations.at(FISH_CLASS_TYPE::Bird),
              (std::vector<F>{F::None, F::Alcidae, F::Anatidae}));
    EXPECT_EQ(tm->fishTypeRelations.at(FISH_CLASS_TYPE::Mammal), (std::vector<F>{F::None, F::Seal}));
    const auto& all = tm->fishTypeRelations.at(FISH_CLASS_TYPE::None);
    // The 43 entries do not come from the relation table: the duplicate-key test below replaces
    // that table with two rows and still gets 43.
    ASSERT_EQ(all.size(), 43u);
    EXPECT_EQ(all.front(), F::None);
    EXPECT_EQ(all.back(), F::Individual);
}

TEST(CTableManagerTest, TutorialIndexesSkipSeqBelowOneAndKeepTheHighestScene)
{
    LogCapture log;
    auto tm = Load(BaseFixture());
    // Key 2 has several tutorial rows, and the value kept for it is the highest scene, 3.
    EXPECT_EQ(tm->seqByEndScene.at(2), 3);
    EXPECT_EQ(tm->seqByTutorials.at(2).size(), 4u);
    EXPECT_EQ(tm->seqByTutorials.count(0), 0u);
    // The skipping concerns the indexes: seq 0 has no entry there, while the list itself still
    // holds seven rows.
    EXPECT_EQ(tm->tutorials.size(), 7u);
    EXPECT_EQ(tm->idxByTutorial.count(1), 0u);
    // a repeated idx logs once and keeps the first row
    EXPECT_EQ(log.Count("is already exist idx: 12"), 1);
    EXPECT_EQ(tm->idxByTutorial.at(12)->msg_key, "keep");
}

TEST(CTableManagerTest, HermitCrabIsTheFirstRowOrUnset)
{
    auto tm = Load(BaseFixture());
    // Stops the test here if the optional is unset, because the next line reads through it.
    ASSERT_TRUE(tm->hermitcrab.has_value());
    EXPECT_EQ(tm->hermitcrab->idx, 1);
    EXPECT_EQ(RefHermitCrabLevel::GetMaxPoint(), 30);

    Files files = BaseFixture();
    // An empty array is a well-formed table with no rows.
    files["Table/main/main_hermitcrab"] = "[]";
    auto empty = Load(files);
    EXPECT_FALSE(empty->hermitcrab.has_value());
    EXPECT_EQ(RefHermitCrab::Find(), nullptr);
    // The level table is the same as in the first load, yet the maximum drops from 30 to 0, so the
    // maximum depends on the crab row being there.
    EXPECT_EQ(RefHermitCrabLevel::GetMaxPoint(), 0);
}

TEST(CTableManagerTest, RandomRewardProbabilitiesBecomeRunningSums)
{
    auto tm = Load(BaseFixture());
    std::vector<float> sums;
    for (const auto& r : tm->christmasGiftboxRandomRewards)
        sums.push_back(r.probability_sum);
    // Shares of 50, 25 and 25 per cent add up to these sums. Quarters have exact float values, so
    // comparing with == is sound here.
    EXPECT_EQ(sums, (std::vector<float>{0.5f, 0.75f, 1.0f}));
}

TEST(CTableManagerTest, BrokenTablesLogTheirErrorLineAndLoadingGoesOn)
{
    struct Case
    {
        const char* path;
        const char* text;
        const char* logged;
    };
    // The texts fail at different stages: an object where a list is due, an array cut short, a
    // text in a number column, an element that is no object, and no JSON at all. Each is expected
    // to give one message with the folder and table name or the column.
    const Case cases[] = {
        {"Table/main/main_fish", R"({"idx": 1})", "main\nfish\n"},
        {"Table/main/main_fish", R"([{"idx": 1}, )", "main\nfish\n"},
        {"Table/main/main_fish", R"([{"idx": "one"}])", "column idx"},
        {"Table/main/main_fish", R"([3])", "main\nfish\n"},
        {"Table/common/shop", "not json", "common\nshop\n"},
    };
    for (const auto& c : cases)
    {
        Files files = BaseFixture();
        files[c.path] = c.text;
        // A new capture per case starts the counts at zero.
        LogCapture log;
        auto tm = Load(files);
        EXPECT_EQ(log.Count("Exception on load table. LoadList() "), 1) << c.path << " " << c.text;
        EXPECT_EQ(log.Count(c.logged), 1) << c.text;
        // the next tables are loaded all the same
        EXPECT_EQ(tm->fishUnlockList.size(), 3u);
        // fishUnlockList is a map table and midasTaps a common one, so both loading stages are
        // seen to go on after the error.
        EXPECT_EQ(tm->midasTaps.size(), 3u);
    }
    Files files = BaseFixture();
    // An object without members is treated as no rows, and the list of normal fish derived from it
    // is empty too.
    files["Table/main/main_fish"] = "{}";
    auto tm = Load(files);
    EXPECT_TRUE(tm->fishes.empty());
    EXPECT_TRUE(tm->normalFishes.empty());
}

TEST(CTableManagerTest, OutOfRangeCellsAreTableErrorsNamingFileRowAndColumn)
{
    struct Case
    {
        const char* path;
        const char* text;
        const char* logged;
    };
    // The values lie just past a limit or far beyond it: 2147483648.0 is one above the int
    // maximum, 9223372036854775808.0 is 2^63, 256 and -1 miss the range 0 to 255, and 1e39 exceeds
    // float. Row numbers in messages count from 0, so "row 1" is the second row. For formulas the
    // key decides the check: the maxLevel keys must fit an int.
    const Case cases[] = {
        {"Table/common/map_define",
         R"([{"server_idx": 1, "map_code": 0}, {"server_idx": 1e30, "map_code": 2}])",
         "common\nmap_define\nrow 1: column server_idx"},
        {"Table/common/map_define", R"([{"server_idx": -1e30}])", "row 0: column server_idx"},
        {"Table/common/map_define", R"([{"server_idx": 2147483648.0}])", "row 0: column server_idx"},
        {"Table/common/map_define", R"([{"server_idx": -2147483649.0}])", "row 0: column server_idx"},
        {"Table/main/main_giftbox", R"([{"idx": 1, "wait_time": 9223372036854775808.0}])",
         "main\ngiftbox\nrow 0: column wait_time"},
        {"Table/main/main_giftbox", R"([{"idx": 1, "wait_time": -1e19}])", "row 0: column wait_time"},
        {"Table/common/shop", R"([{"service": 1, "idx": 1, "order": 256.0}])",
         "common\nshop\nrow 0: column order"},
        {"Table/common/shop", R"([{"service": 1, "idx": 1, "order": -1.0}])", "row 0: column order"},
        {"Table/main/main_fish", R"([{"idx": 1}, {"idx": 2, "family_type": 1e30}])",
         "main\nfish\nrow 1: column family_type"},
        {"Table/main/main_fish_animation", R"([{"speed": 1e39}])",
         "main\nfish_animation\nrow 0: column speed"},
        {"Table/main/main_fish_animation", R"([{"speed": -1e39}])", "row 0: column speed"},
        {"Table/main/main_formula",
         R"([{"key": "balance_version", "value": 3}, {"key": "stone_maxLevel", "value": 1e10}])",
         "main\nformula\nrow 1: column value"},
        {"Table/main/main_formula", R"([{"key": "coral_maxLevel", "value": -3e9}])", "row 0: column value"},
        // 2^31 - 1 becomes the float 2^31
        {"Table/main/main_formula", R"([{"key": "startCost", "value": 2147483647}])", "row 0: column value"},
    };
    for (const auto& c : cases)
    {
        Files files = BaseFixture();
        files[c.path] = c.text;
        LogCapture log;
        auto tm = Load(files);
        EXPECT_EQ(log.Count("Exception on load table. LoadList() "), 1) << c.text;
        // On failure the first captured line is printed; the check for an empty capture keeps
        // index 0 from being read when nothing was logged.
        EXPECT_EQ(log.Count(c.logged), 1)
            << c.text << "\n got: " << (log.Lines().empty() ? "" : log.Lines()[0]);
    }
}

TEST(CTableManagerTest, CellsAtTheEdgeOfTheirRangeLoadExactly)
{
    struct Case
    {
        const char* path;
        const char* text;
        // Reading through double lets int, 64-bit, byte and float columns share one table of
        // cases. Some readers ignore the manager and go through RefFormula, which works because
        // Load has made the new manager current.
        double (*read)(const CTableManager&);
        double expected;
    };
    // These are the last accepted values on the near side of the limits refused above.
    // 9223372036854774784.0 is 2^63 - 1024 and 2147483520 is 2^31 - 128, each the nearest lower
    // neighbour in its type. 1000.7 shows that FindTruncated cuts the fraction and does not round
    // up to 1001.
    const Case cases[] = {
        {"Table/common/map_define", R"([{"server_idx": 2147483647.0}])",
         [](const CTableManager& t) -> double { return t.mapDefines.at(0).server_idx; }, 2147483647.0},
        {"Table/common/map_define", R"([{"server_idx": -2147483648.0}])",
         [](const CTableManager& t) -> double { return t.mapDefines.at(0).server_idx; }, -2147483648.0},
        // the largest double below 2^63
        {"Table/main/main_giftbox", R"([{"idx": 1, "wait_time": 9223372036854774784.0}])",
         [](const CTableManager& t) -> double { return static_cast<double>(t.giftboxs.at(0).wait_time); },
         9223372036854774784.0},
        {"Table/common/shop", R"([{"service": 1, "idx": 1, "order": 255.0}])",
         [](const CTableManager& t) -> double { return t.shops.at(0).order; }, 255.0},
        {"Table/main/main_fish_animation", R"([{"speed": 3.4e38}])",
         [](const CTableManager& t) -> double { return t.fishAnimations.at(0).speed; },
         static_cast<double>(3.4e38f)},
        // the largest float below 2^31
        {"Table/main/main_formula", R"([{"key": "stone_maxLevel", "value": 2147483520}])",
         [](const CTableManager&) -> double { return RefFormula::FindTruncated("stone_maxLevel"); },
         2147483520.0},
        {"Table/main/main_formula", R"([{"key": "stone_maxLevel", "value": 1000.7}])",
         [](const CTableManager&) -> double { return RefFormula::FindTruncated("stone_maxLevel"); }, 1000.0},
        // a key read as a number keeps a value beyond int
        {"Table/main/main_formula", R"([{"key": "stone_startCost", "value": 1e10}])",
         [](const CTableManager&) -> double { return RefFormula::Find("stone_startCost"); }, 1e10},
    };
    for (const auto& c : cases)
    {
        Files files = BaseFixture();
        files[c.path] = c.text;
        LogCapture log;
        auto tm = Load(files);
        EXPECT_EQ(log.Count("Exception on load table. LoadList() "), 0) << c.text;
        // Exact equality is intended: a value changed by a detour through a narrower type would
        // fail here.
        EXPECT_EQ(c.read(*tm), c.expected) << c.text;
    }
}

TEST(CTableManagerTest, MissingTablesGiveEmptyListsWithoutAMessage)
{
    LogCapture log;
    auto tm = Load(Files{});
    EXPECT_TRUE(tm->fishes.empty());
    EXPECT_TRUE(tm->shops.empty());
    EXPECT_TRUE(tm->stoneBalanceCache.empty());
    EXPECT_FALSE(tm->hermitcrab.has_value());
    // A missing table is an accepted state and logs no exception, unlike a table that is present
    // but unreadable.
    EXPECT_EQ(log.Count("Exception"), 0);
    // every lookup copes with the empty tables
    EXPECT_EQ(RefAttendanceInitial::FindLast(), nullptr);
    EXPECT_EQ(RefAttendanceContinuity::FindLast(), nullptr);
    EXPECT_EQ(RefChristmasGiftboxReward::FindDefault(), nullptr);
    EXPECT_EQ(RefChristmasGiftboxRandomReward::FindDefault(), nullptr);
    // A draw from an empty list has to give null before any row is picked.
    EXPECT_EQ(RefChristmasGiftboxRandomReward::GetRandom(), nullptr);
    // An unknown profile falls back to the first row, but here there is no first row, so callers
    // can still receive null.
    EXPECT_EQ(RefFishAIProperty::Find(3), nullptr);
    EXPECT_EQ(RefVitalityBalance::Find(BalanceTableUtil::OBJECT_TYPE::coral, 1, 10), nullptr);
    EXPECT_EQ(RefBuilding::First(), nullptr);
    EXPECT_EQ(RefHermitCrabLevel::GetMaxLevel(), 0);
    EXPECT_EQ(RefStoneBonus::GetLastStoneLevel(), 0);
}

TEST(CTableManagerTest, ASecondInitializeRebuildsEveryIndexFromScratch)
{
    auto tm = Load(BaseFixture());
    // A copy, not a reference: it must keep the state from before the second Initialize to have
    // something to compare with.
    const auto relations = tm->fishTypeRelations;
    tm->Initialize(MAP_CODE::main);
    EXPECT_EQ(tm->fishTypeRelations, relations);
    // An index filled again without being emptied first would hold its entries twice, 8 here
    // instead of 4. The counts below guard other indexes in the same way.
    EXPECT_EQ(tm->normalFishes.size(), 4u);
    EXPECT_EQ(tm->achievementsByType.at(MISSION_TYPE::TAP_COUNT).size(), 3u);
    EXPECT_EQ(tm->seqByTutorials.at(2).size(), 4u);
    EXPECT_EQ(tm->buildingBonusByBuilding.at(4).size(), 2u);
    EXPECT_EQ(tm->schoolControllersByName.at("flock").size(), 2u);
    EXPECT_EQ(tm->statistics[0].lists.size(), 2u);
    // 30 is again 10 + 20, so the running sums start from freshly read chances and not from the
    // sums of the first load.
    EXPECT_EQ(tm->fishAnimations[1].chance, 30);
    EXPECT_EQ(RefShop::Find(201)->refPackageRewards->size(), 2u);
    EXPECT_EQ(RefSkill::MaxLevel(1), 5);
}

TEST(CTableManagerTest, DuplicateTypeKeysKeepTheFirstRowAndLog)
{
    Files files = BaseFixture();
    files["Table/common/fish_family_type"] =
        R"([{"family_type": "Seal", "textcode_name": "first"}, {"family_type": "Seal", "textcode_name": "second"}])";
    // Class 0 is None, whose family list does not come from this table. Its row is expected to be
    // logged and to leave the 43 entries as they are.
    files["Table/common/fish_type_relation"] =
        R"([{"class_type": 0, "family_type": 6}, {"class_type": 1, "family_type": 6}])";
    files["Table/main/main_coral"] = R"([{"idx": 1, "tier": 1}, {"idx": 1, "tier": 2}])";
    LogCapture log;
    auto tm = Load(files);
    EXPECT_EQ(RefFishFamilyType::FindTextcode(FISH_FAMILY_TYPE::Seal), "first");
    EXPECT_EQ(log.Count("Duplicate key Seal in table fish_family_type"), 1);
    EXPECT_EQ(tm->fishTypeRelations.at(FISH_CLASS_TYPE::None).size(), 43u);
    EXPECT_EQ(log.Count("class None"), 1);
    EXPECT_EQ(tm->coralBalanceCache.size(), 1u);
    // The second row with idx 1 must not add its levels to those already cached for the first.
    EXPECT_EQ(tm->coralBalanceCache.at(1).size(), 1u);
    EXPECT_EQ(log.Count("Duplicate coral idx 1"), 1);
}

TEST(CTableManagerTest, DailyMissionConfigKeepsTheFirstRowOfAKeySilently)
{
    LogCapture log;
    auto tm = Load(BaseFixture());
    EXPECT_EQ(RefDailyMissionConfig::Find("reset")->value, 1);
    EXPECT_EQ(RefDailyMissionConfig::Find("absent"), nullptr);
    // Unlike the type tables above, this one drops a repeated key without a message.
    EXPECT_EQ(log.Count("reset"), 0);
}

TEST(CTableManagerTest, ShopPackagesAreLinkedOnlyForCharacterAndPackageRows)
{
    auto tm = Load(BaseFixture());
    // For other categories the optional stays unset, so readers have to test it before use instead
    // of expecting an empty list.
    EXPECT_FALSE(RefShop::Find(100)->refPackageRewards.has_value());
    ASSERT_TRUE(RefShop::Find(200)->refPackageRewards.has_value());
    EXPECT_EQ(RefShop::Find(200)->refPackageRewards->size(), 1u);
    EXPECT_EQ(RefShop::Find(300)->refPackageRewards->size(), 2u);
    EXPECT_EQ(RefShop::Find(300)->refPackageRewards->at(1)->reward_idx, 13);
}

TEST(CTableManagerTest, RowReadersReadTextColumnsLikeTheTableParser)
{
    // A row maps column names to their text, which the typed readers below convert on demand.
    const CTableManager::Row row = {{"n", "42"}, {"f", "2.5"}, {"e", ""}, {"bad", "4x"}, {"grade", "RARE"}};
    // An absent column reads as empty text and does not throw.
    EXPECT_EQ(CTableManager::GetData(row, "absent"), "");
    EXPECT_TRUE(CTableManager::IsInvalid(row, "e"));
    EXPECT_FALSE(CTableManager::IsInvalid(row, "n"));
    EXPECT_EQ(CTableManager::GetInt(row, "n"), 42);
    EXPECT_THROW(CTableManager::GetInt(row, "e"), std::invalid_argument);
    // The whole text must be a number. std::stoi alone would accept "4x" as 4.
    EXPECT_THROW(CTableManager::GetInt(row, "bad"), std::invalid_argument);
    EXPECT_FLOAT_EQ(CTableManager::GetFloat(row, "f"), 2.5f);
    // Empty text is 0 for a float but throws for an int, so the two readers are not
    // interchangeable on optional columns.
    EXPECT_FLOAT_EQ(CTableManager::GetFloat(row, "e"), 0.0f);
    EXPECT_EQ(CTableManager::FindMatchedType(row, "grade", HIDDEN_FISH_GRADE::COMMON),
              HIDDEN_FISH_GRADE::RARE);
    // The third argument is the fallback returned when the text names no enum value.
    EXPECT_EQ(CTableManager::FindMatchedType(row, "e", HIDDEN_FISH_GRADE::UNIQUE), HIDDEN_FISH_GRADE::UNIQUE);
    // Names match by exact case: "rare" is not RARE, so the fallback UNIQUE comes back.
    EXPECT_EQ(CTableManager::FindInEnum(HIDDEN_FISH_GRADE::UNIQUE, "rare"), HIDDEN_FISH_GRADE::UNIQUE);
}

TEST(CTableManagerTest, LookupsReadTheCurrentManagerOnly)
{
    auto first = Load(BaseFixture());
    Files files = BaseFixture();
    files["Table/main/main_fish"] = R"([{"idx": 99}])";
    auto second = Load(files);
    // Load has already made the second manager current, so the lookup sees its fish 99 without a
    // further call.
    EXPECT_NE(RefFish::Find(99), nullptr);
    // Switches the lookups back to the first manager while the second stays loaded.
    first->MakeCurrent();
    EXPECT_EQ(RefFish::Exists(99), false);
    // The current manager is the one destroyed here, so its end must not leave the lookups with a
    // dangling pointer.
    first.reset();
    // no manager: lookups see empty tables
    second.reset();
    EXPECT_TRUE(RefFish::FindAll().empty());
}

TEST(CTableManagerSceneTest, CreateMakesOneSceneSingletonThatLoadsTheCommonTablesOnce)
{
    // The process id in the folder name keeps test runs going on at the same time from sharing
    // files.
    const auto root =
        std::filesystem::temp_directory_path() / ("lumar_tables_scene_test_" + std::to_string(::getpid()));
    std::filesystem::create_directories(root / "Table" / "common");
    // The stream is a temporary that closes at the end of its statement, so the file is complete
    // before the next load reads it.
    auto writeMapDefine = [&](int serverIdx)
    {
        std::ofstream(root / "Table" / "common" / "map_define.json")
            << R"([{"server_idx": )" << serverIdx << R"(, "map_code": "main"}])";
    };
    writeMapDefine(5);
    lumar::Resources::SetContentRoot(root);
    {
        // The inner scope ends the driver before the content root is reset and the folder removed.
        lumar::TestDriver driver;
        CTableManager::Create();
        ASSERT_NE(lumar::GameObject::Find("CTableManager"), nullptr);
        EXPECT_EQ(RefMapDefine::FindByMapCode(MAP_CODE::main)->server_idx, 5);
        // Changing the file to 6 makes an unwanted reload visible: the value must still be 5 after
        // the second Create.
        writeMapDefine(6);
        CTableManager::Create(); // the scene has one: nothing is loaded again
        EXPECT_EQ(RefMapDefine::FindByMapCode(MAP_CODE::main)->server_idx, 5);
        CTableManager::Instance()->Initialize(MAP_CODE::main); // no map tables: empty lists
        EXPECT_TRUE(RefFish::FindAll().empty());
        // Still 5: Initialize reads the map tables and leaves the common ones as they were loaded.
        EXPECT_EQ(RefMapDefine::FindByMapCode(MAP_CODE::main)->server_idx, 5);
    }
    // The content root is shared by the whole process, so it is reset for the tests that run
    // later.
    lumar::Resources::SetContentRoot({});
    std::filesystem::remove_all(root);
}

} // namespace
} // namespace ExpansionMap::TablesTest
