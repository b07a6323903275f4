/*
 * Checks the comma-separated text form of level cache rows in both directions. Single lines go
 * through FromLine, which gives no row for a malformed line, and rows built with Make go through
 * ToLine and back. Whole cache texts are then loaded through the table manager, which splits them
 * into lines, skips blank ones, and logs and skips malformed ones.
 */
#include <gtest/gtest.h>

#include "tests/game/tables/TableFixture.h"

namespace ExpansionMap::TablesTest
{
namespace
{

// The columns are level, vitality value and length, a display text, upgrade cost value and length,
// a second display text, then the next and the taken bonus level. The display texts may hold
// anything without a comma. A line with seven or eight fields is accepted, but both bonus levels
// stay 0, even when the eighth field holds 25.
TEST(RefBalanceCacheTest, LinesReadTheirFieldsAndTheBonusMarksOnlyWithNineFields)
{
    struct Case
    {
        const char* line;
        bool ok;
        int level;
        int vitalityLength;
        double costValue;
        int next;
        int taken;
    };
    const Case cases[] = {
        {"1001,1234567890.5,15,1.234C,2.5e9,12,2.500D,1010,1000", true, 1001, 15, 2.5e9, 1010, 1000},
        {"1001,5,8,x,7,9,y,1010,1000\r", true, 1001, 8, 7, 1010, 1000},             // CR LF line end
        {" 1 , 5 , 1 ,any text here, 150 , 3 ,*, 25 , 0 ", true, 1, 1, 150, 25, 0}, // blanks round numbers
        {"1,5,1,a,150,3,b", true, 1, 1, 150, 0, 0},                                 // seven fields
        {"1,5,1,a,150,3,b,25", true, 1, 1, 150, 0, 0},                              // eight fields
        {"1,5,1,a,150,3,b,25,0,extra", true, 1, 1, 150, 25, 0},
        {"1,5,1,a,150", false, 0, 0, 0, 0, 0}, // fewer than six fields
        {"x,5,1,a,150,3,b,25,0", false, 0, 0, 0, 0, 0},
        {"1,5,1.5,a,150,3,b,25,0", false, 0, 0, 0, 0, 0}, // a length is an integer
        {"1,nan,1,a,150,3,b,25,0", false, 0, 0, 0, 0, 0},
        {"1,5,1,a,150,3,b,next,0", false, 0, 0, 0, 0, 0},
    };
    for (const auto& c : cases)
    {
        const auto row = RefBalanceCache::FromLine(c.line);
        // Stops the test on a mismatch, since the checks below read through the optional. For
        // rejected lines the zeros in the table are fillers and are not compared.
        ASSERT_EQ(row.has_value(), c.ok) << c.line;
        if (!c.ok)
            continue;
        EXPECT_EQ(row->level, c.level) << c.line;
        EXPECT_EQ(row->vitality_length, c.vitalityLength) << c.line;
        EXPECT_EQ(row->vitality.m_Length, c.vitalityLength) << c.line;
        EXPECT_DOUBLE_EQ(row->upgrade_cost_value, c.costValue) << c.line;
        EXPECT_DOUBLE_EQ(row->upgrade_cost.m_Value, c.costValue) << c.line;
        EXPECT_EQ(row->nextBonusLevel, c.next) << c.line;
        EXPECT_EQ(row->takenBonusLevel, c.taken) << c.line;
    }
}

TEST(RefBalanceCacheTest, WrittenLinesReadBackToTheSameRow)
{
    struct Case
    {
        double value;
        int length;
    };
    // The values include 0.1 + 0.2, which is not the double nearest to 0.3 and changes if too few
    // digits are written. Lengths such as 1500001 go far beyond a double's exponent, so value and
    // length must travel as separate columns.
    const Case cases[] = {{0.0, 0},
                          {5.0, 1},
                          {1500.0, 4},
                          {1234567890.1234, 15},
                          {9999999999.9999, 123456},
                          {1000000000.0, 1500001},
                          {0.1 + 0.2, 0}};
    std::vector<RefBalanceCache> rows;
    int level = 1;
    for (const auto& c : cases)
    {
        // At level 1001 this gives the bonus levels 1010 and 1000. Dividing by 3 gives most costs
        // a fraction without an exact short decimal form.
        const RefBalanceCache row =
            RefBalanceCache::Make(level, BigInteger(c.value, c.length), BigInteger(c.value / 3, c.length + 1),
                                  level + 9, level - 1);
        rows.push_back(row);
        const std::string line = RefBalanceCache::ToLine(row);
        const auto back = RefBalanceCache::FromLine(line);
        ASSERT_TRUE(back.has_value()) << line;
        EXPECT_EQ(back->level, level);
        EXPECT_EQ(back->vitality.m_Value, c.value) << line; // bit-exact
        EXPECT_EQ(back->vitality.m_Length, c.length);
        EXPECT_EQ(back->upgrade_cost.m_Value, c.value / 3) << line;
        EXPECT_EQ(back->upgrade_cost.m_Length, c.length + 1);
        EXPECT_EQ(back->nextBonusLevel, level + 9);
        EXPECT_EQ(back->takenBonusLevel, level - 1);
        // Eight commas make nine fields, so neither the display texts nor the numbers may contain
        // a comma of their own.
        EXPECT_EQ(std::count(line.begin(), line.end(), ','), 8) << line;
        level += 1000;
    }
    // The third row has level 2001, value 1500 and length 4; its display text begins with 1.50.
    EXPECT_EQ(RefBalanceCache::ToLine(rows[2]).substr(0, 16), "2001,1500,4,1.50");

    // a whole written cache loads back line for line
    Files files;
    files["Table/main/main_stone_level_cache"] = RefBalanceCache::ToText(rows);
    auto tm = Load(files);
    ASSERT_EQ(tm->stoneBalanceCache.size(), rows.size());
    for (size_t i = 0; i < rows.size(); ++i)
    {
        EXPECT_EQ(tm->stoneBalanceCache[i].level, rows[i].level);
        EXPECT_EQ(tm->stoneBalanceCache[i].vitality, rows[i].vitality);
        EXPECT_EQ(tm->stoneBalanceCache[i].upgrade_cost.m_Value, rows[i].upgrade_cost.m_Value);
    }

    // 1 and 3001 lie one past a multiple of a thousand and are cache levels; 1000 and 0 are not.
    EXPECT_TRUE(RefBalanceCache::IsCacheLevel(1));
    EXPECT_TRUE(RefBalanceCache::IsCacheLevel(3001));
    EXPECT_FALSE(RefBalanceCache::IsCacheLevel(1000));
    EXPECT_FALSE(RefBalanceCache::IsCacheLevel(0));
}

TEST(RefBalanceCacheTest, CsvTextSplitsAtLineFeedsAndSkipsBlankLines)
{
    Files files;
    files["Table/main/main_split"] = "a\n\nb\n";
    files["Table/main/main_crlf"] = "a\r\nb\r\n";
    files["Table/main/main_stone_level_cache"] = "1,5,1,a,150,3,b,25,0\n\n\r\n1001,6,1,a,151,3,b,1010,1000\n";
    auto tm = Load(files);
    // The raw list keeps empty lines, and a final line feed yields one more empty entry. Carriage
    // returns stay on the entries too, so dropping blanks and line ends is left to the cache
    // reading.
    EXPECT_EQ(*tm->LoadListCSV(MAP_CODE::main, "split"), (std::vector<std::string>{"a", "", "b", ""}));
    EXPECT_EQ(*tm->LoadListCSV(MAP_CODE::main, "crlf"), (std::vector<std::string>{"a\r", "b\r", ""}));
    // An absent table gives no list at all, which callers can tell from an empty one.
    EXPECT_FALSE(tm->LoadListCSV(MAP_CODE::main, "absent").has_value());
    ASSERT_EQ(tm->stoneBalanceCache.size(), 2u);
    EXPECT_EQ(tm->stoneBalanceCache[1].level, 1001);
}

TEST(RefBalanceCacheTest, MalformedCacheLinesAreSkippedWithALog)
{
    Files files;
    files["Table/main/main_stone_level_cache"] =
        "1,5,1,a,150,3,b,25,0\ngarbage\n1001,6,1,a,151,3,b,1010,1000\n";
    // Must exist before the load, which is when the skipped line is logged.
    LogCapture log;
    auto tm = Load(files);
    ASSERT_EQ(tm->stoneBalanceCache.size(), 2u);
    // Lines are counted from 1, and the good rows on both sides of the bad one are kept.
    EXPECT_EQ(log.Count("Skipped malformed level cache line. main stone_level_cache line 2"), 1);
}

} // namespace
} // namespace ExpansionMap::TablesTest
