// The developer checks: the candy table file and the building cost log.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "game/economy/GameFormula.h"
#include "game/economy/GameFormulaChecks.h"
#include "game/tables/CTableManager.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"

namespace ExpansionMap
{
namespace
{
// Every fish costs 10 (all eleven rates 1, multiplier 1); the candy is 10 + 10 x 2^(count / 100).
const char* kFormula = R"([
    {"idx": 11, "key": "fish_costRate1", "value": 1.0, "diff": 0},
    {"idx": 12, "key": "fish_costRate2", "value": 1.0, "diff": 0},
    {"idx": 13, "key": "fish_costRate3", "value": 1.0, "diff": 0},
    {"idx": 14, "key": "fish_costRate4", "value": 1.0, "diff": 0},
    {"idx": 15, "key": "fish_costRate5", "value": 1.0, "diff": 0},
    {"idx": 16, "key": "fish_costRate6", "value": 1.0, "diff": 0},
    {"idx": 17, "key": "fish_costRate7", "value": 1.0, "diff": 0},
    {"idx": 18, "key": "fish_costRate8", "value": 1.0, "diff": 0},
    {"idx": 19, "key": "fish_costRate9", "value": 1.0, "diff": 0},
    {"idx": 20, "key": "fish_costRate10", "value": 1.0, "diff": 0},
    {"idx": 21, "key": "fish_costRate11", "value": 1.0, "diff": 0},
    {"idx": 2, "key": "startCost", "value": 10},
    {"idx": 3, "key": "fish_multiplier", "value": 1.0},
    {"idx": 4, "key": "candyRate1", "value": 1.0},
    {"idx": 5, "key": "candyRate2", "value": 2.0},
    {"idx": 6, "key": "gradeTerm", "value": 100}
])";
// The two rows differ in cost and rate so that a calculation on the wrong row shows: level 2 of
// the second row would give 5000 + 5000 x 2.0^2 = 25000, not the 215 expected from the first.
const char* kBuildings = R"([
    {"idx": 7, "cost": 100, "cost_rate": 1.07},
    {"idx": 8, "cost": 5000, "cost_rate": 2.0}
])";

// Owns the table manager for the length of a test; each test chooses through Load whether the
// building table exists.
class GameFormulaChecksTests : public ::testing::Test
{
protected:
    void Load(bool withBuildings)
    {
        std::map<std::string, std::string> files{{"Table/main/main_formula", kFormula}};
        // Without this entry the loader answers nullopt for the building path, which stands for an
        // absent table rather than an empty one.
        if (withBuildings)
            files["Table/main/main_building"] = kBuildings;
        tables = std::make_unique<CTableManager>();
        // The map is captured by value because it is local to Load, while the manager keeps the
        // loader after Load returns.
        tables->SetTextLoader(
            [files](const std::string& path) -> std::optional<std::string>
            {
                auto it = files.find(path);
                if (it == files.end())
                    return std::nullopt;
                return it->second;
            });
        tables->MakeCurrent();
        tables->Initialize(MAP_CODE::main);
        // Must come last: the constants come from the formula table, which is only there once the
        // manager has been given its loader and initialized.
        GameFormula::Initialize();
    }

    // Splits the file into lines without their newline. The check inside is an EXPECT because a
    // gtest ASSERT can't be used in a function that returns a value.
    static std::vector<std::string> Lines(const std::filesystem::path& path)
    {
        // Binary mode keeps the bytes as written, so a carriage return would stay at the end of a
        // line and fail the comparisons.
        std::ifstream in(path, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        const std::string all = text.str();
        // Checked on the whole text because getline yields the same last line with or without its
        // final newline.
        EXPECT_TRUE(all.empty() || all.back() == '\n') << "last line unterminated";
        std::vector<std::string> lines;
        std::string line;
        std::istringstream split(all);
        while (std::getline(split, line))
            lines.push_back(line);
        return lines;
    }

    std::unique_ptr<CTableManager> tables;
};

TEST_F(GameFormulaChecksTests, CandyFileHasOneLinePerFishCountFromZeroTo200)
{
    Load(true);
    lumar::testing::TempDir dir;
    // a stale, longer file is replaced, not appended to or partly overwritten
    const auto path = dir.Write("candy.txt", std::string(10000, 'x') + "\n");
    ASSERT_TRUE(GameFormulaChecks::TestCandyCalculation(path));

    const std::vector<std::string> lines = Lines(path);
    // Fatal on mismatch, since the loops below index lines up to 200 without a bounds check.
    ASSERT_EQ(lines.size(), 201u);
    // The counts sit on both sides of each step, because count / 100 is a whole-number division:
    // 99 gives exponent 0 and 10 + 10 = 20, 199 gives 1 and 30, 200 gives 2 and 10 + 40 = 50.
    const std::map<int, std::string> expected{
        {0, "0\t20"}, {99, "99\t20"}, {100, "100\t30"}, {199, "199\t30"}, {200, "200\t50"}};
    for (const auto& [count, line] : expected)
        EXPECT_EQ(lines[count], line) << count;
    for (int count = 0; count <= 200; ++count)
        EXPECT_EQ(lines[count].substr(0, lines[count].find('\t')), std::to_string(count));
    // Exactly one entry means that writing left no second file, such as a temporary one, beside
    // the result.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1);
}

TEST_F(GameFormulaChecksTests, CandyFileThatCannotBeWrittenFailsAndCreatesNothing)
{
    Load(true);
    lumar::testing::TempDir dir;
    lumar::testing::LogCapture log;
    // The parent directory does not exist, so the write has to fail; the next check makes sure it
    // was not created on the way.
    EXPECT_FALSE(GameFormulaChecks::TestCandyCalculation(dir.path() / "missing" / "candy.txt"));
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "missing"));
    EXPECT_EQ(log.Count(lumar::LogLevel::Error, "candy.txt"), 1);
}

TEST_F(GameFormulaChecksTests, UpgradeCostLogsLevelsTwoToTenOfTheFirstBuilding)
{
    Load(true);
    lumar::testing::LogCapture log;
    ASSERT_TRUE(GameFormulaChecks::TestUpgradeCost());

    // each level adds ceil(100 x 1.07^level) to the previous cost, starting at the row's 100
    const std::vector<std::string> expected{
        "[biginteger] 2\t215",  "[biginteger] 3\t338",  "[biginteger] 4\t470",
        "[biginteger] 5\t611",  "[biginteger] 6\t762",  "[biginteger] 7\t923",
        "[biginteger] 8\t1095", "[biginteger] 9\t1279", "[biginteger] 10\t1476"};
    std::vector<std::string> logged;
    // Other entries may be logged too, so only those with the cost prefix are collected, in the
    // order they were logged.
    for (const auto& entry : log.entries())
    {
        if (entry.text.starts_with("[biginteger]"))
        {
            EXPECT_EQ(entry.level, lumar::LogLevel::Info);
            logged.push_back(entry.text);
        }
    }
    // Comparing whole vectors also fixes the order and the count: nothing for level 1 and nothing
    // past 10.
    EXPECT_EQ(logged, expected);
}

TEST_F(GameFormulaChecksTests, UpgradeCostWithoutBuildingsLogsNoCost)
{
    Load(false);
    // Created after Load, so messages logged while loading without the building table do not count
    // towards the single warning expected below.
    lumar::testing::LogCapture log;
    EXPECT_FALSE(GameFormulaChecks::TestUpgradeCost());
    EXPECT_FALSE(log.Contains("[biginteger]"));
    EXPECT_EQ(log.Count(lumar::LogLevel::Warning, "building"), 1);
}

} // namespace
} // namespace ExpansionMap
