/*
 * Checks how large numbers turn into short text: the letter names of the units, the digits in
 * front of them, and the fill fractions, Roman numerals and int parsing of the same utility. Apart
 * from the file test, the tests walk tables of inputs and expected results and print the input
 * when a row fails. The unit names pinned first reappear at the end of the StringTrans texts, so a
 * change in the naming breaks both groups.
 */
#include "game/base/NumberUtil.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "game/base/AlphabetUnit.h"
#include "game/base/BigInteger.h"

namespace ExpansionMap
{
namespace
{
// Builds values too long for int64_t, such as a 1 followed by 81 zeros, from their decimal text.
BigInteger Digits(const std::string& text)
{
    return BigInteger::NumberToBigInteger(text);
}

TEST(AlphabetUnitTest, NamesAreBijectiveBaseTwentySix)
{
    // There is no zero letter, so names grow longer at 26, at 26 + 676 = 702 and at 702 + 17576 =
    // 18278. Five-letter names start at 18278 + 456976 = 475254; index 499999 lies 24745 past
    // that, which is 0, 1, 10, 15, 19 in base 26 and reads ABKPT. A negative index has an empty
    // name.
    const std::pair<int, const char*> cases[] = {
        {0, "A"},     {25, "Z"},      {26, "AA"},      {51, "AZ"},        {52, "BA"}, {701, "ZZ"},
        {702, "AAA"}, {18277, "ZZZ"}, {18278, "AAAA"}, {499999, "ABKPT"}, {-1, ""},
    };
    for (const auto& [index, name] : cases)
        EXPECT_EQ(AlphabetUnit::GetUnitName(index), name) << index;
    EXPECT_EQ(AlphabetUnit::GetMaxAlphabet(), "ABKPT");
    // The largest int still has a name: seven-letter names start at index 321272406.
    EXPECT_EQ(AlphabetUnit::GetUnitName(2147483647).size(), 7u);
}

TEST(AlphabetUnitTest, WriteAllWritesEveryNameOnItsOwnLine)
{
    const std::filesystem::path root = std::filesystem::temp_directory_path() / "lumar_alphabet_test";
    // Clears what an interrupted run may have left, so the file read below comes from this call.
    std::filesystem::remove_all(root);
    std::filesystem::create_directories(root / "data");
    // The file lands beside the folder passed in, not inside it: root / "data" yields root /
    // "alphabetunit.txt".
    ASSERT_TRUE(AlphabetUnit::WriteAll(root / "data"));
    std::ifstream file(root / "alphabetunit.txt");
    std::string line;
    std::string last;
    int lines = 0;
    while (std::getline(file, line))
    {
        if (lines == 0)
        {
            EXPECT_EQ(line, "A");
        }
        // The count starts at zero and so equals the unit index; 26 is the first two-letter name.
        if (lines == 26)
        {
            EXPECT_EQ(line, "AA");
        }
        last = line;
        ++lines;
    }
    EXPECT_EQ(lines, AlphabetUnit::UNIT_COUNT);
    EXPECT_EQ(last, "ABKPT");
    // The last index is 499999, so there are 500000 lines of at most five letters and a line end:
    // about 3,000,000 bytes against a limit of 4,194,304.
    EXPECT_LT(std::filesystem::file_size(root / "alphabetunit.txt"), 4u * 1024 * 1024);
    std::filesystem::remove_all(root);
    // The root was just removed, so the parent folder that would take the file does not exist and
    // the call has to report failure.
    EXPECT_FALSE(AlphabetUnit::WriteAll(root / "missing" / "folder"));
}

TEST(NumberUtilTest, AlphabetUnitText)
{
    // For n digits, (n - 1) / 3 picks the unit and the remainder plus one is the count of digits
    // before the point. The 20 digits of 98765432109876543210 give 19 / 3 = 6, the sixth unit F,
    // remainder 1, so 98.765F. Below 1000 there is neither unit nor point.
    const std::pair<BigInteger, const char*> cases[] = {
        {BigInteger(999), "999"},
        {BigInteger(1000), "1.000A"},
        {BigInteger(12345), "12.345A"},
        {BigInteger(123456), "123.456A"},
        {BigInteger(1234567), "1.234B"},
        {BigInteger(int64_t{10000000000}), "10.000C"},
        {BigInteger(), "0"},
        {Digits("1" + std::string(27, '0')), "1.000I"},
        {Digits("1" + std::string(78, '0')), "1.000Z"},
        {Digits("1" + std::string(81, '0')), "1.000AA"},
        {Digits("98765432109876543210"), "98.765F"},
        {BigInteger::GetMaxValue(), "1.000ABKPT"},
        // Rounding the mantissa would add a digit: the truncated digits keep the right unit.
        {BigInteger(9999999999.6, 11), "99.999C"},
        {BigInteger(9999.6, 4), "9.999A"},
        {BigInteger(999999.5, 6), "999.999A"},
    };
    for (const auto& [number, text] : cases)
        EXPECT_EQ(NumberUtil::StringTrans(number, 3), text) << number.m_Value << " at " << number.m_Length;
    EXPECT_EQ(NumberUtil::StringTrans(BigInteger(1234567), 1), "1.2B");
    // With no digits asked for, the point still stays in front of the unit.
    EXPECT_EQ(NumberUtil::StringTrans(BigInteger(1234567), 0), "1.B");
}

// The shown digits come from the value rounded at 15 significant digits and then to a whole number,
// halves up: fractions at and next to one half, other digit counts, values outside the stored form.
TEST(NumberUtilTest, AlphabetUnitTextOfFractionsAndOddValues)
{
    const struct
    {
        // The digits to show. A sign is dropped, NaN and infinity show as 0, and 1e300 shows the
        // leading digits of the largest int64_t, 9223372036854775807. Rounding may not push the
        // number past its length: 9999.5 at length 4 stays 9.999A.
        double value;
        // Alone decides the unit and the place of the point, even when value has fewer digits: at
        // 300, 299 / 3 = 99 is CU with three digits before the point.
        int length;
        // An upper limit, not a width: 123.5 rounds to 124 and shows as 1.24A without padding. A
        // negative count acts like 0.
        int floatDigitCount;
        const char* text;
    } cases[] = {
        {1234.4999, 4, 3, "1.234A"},
        {1234.5, 4, 3, "1.235A"},
        {1234.50001, 4, 3, "1.235A"},
        {1234.4999999900001, 4, 3, "1.234A"},
        {9999.5, 4, 3, "9.999A"},
        {1234567.4999951001, 7, 3, "1.234B"},
        {1234567.499996, 7, 6, "1.234567B"},
        {1234567.5, 7, 6, "1.234568B"},
        {9999999999.5, 10, 3, "9.999C"},
        {9999999999.4999008, 11, 3, "99.999C"},
        {999999999.5, 10, 3, "1.000C"},
        {123.5, 4, 3, "1.24A"},
        {0.5, 4, 3, "1.A"},
        {5000000000000, 20, 3, "50.000F"},
        {-5, 5, 3, "5.A"},
        {1234567890.1229999, 300, 9, "123.4567890CU"},
        {1234567890.1229999, 300, -2, "123.CU"},
        {1234567890.5, 12, 20, "123.4567891C"},
        {1234.5678, 4, 0, "1.A"},
        {std::nextafter(1234.5, 0.0), 4, 3, "1.235A"},
        {std::nextafter(1234567.5, 0.0), 7, 6, "1.234568B"},
        {std::nextafter(1234.5, 0.0) - 1e-12, 4, 3, "1.235A"},
        {std::nan(""), 12, 3, "0.C"},
        {INFINITY, 12, 3, "0.C"},
        {1.0000000000000001e+300, 8, 3, "92.233B"},
    };
    // The double just below 1234.5 differs from it only beyond the 15th significant digit, so it
    // still becomes 1235; 1234.4999999900001 differs earlier and stays 1234.
    for (const auto& c : cases)
        EXPECT_EQ(NumberUtil::StringTrans(BigInteger(c.value, c.length), c.floatDigitCount), c.text)
            << c.value << " at " << c.length << ", " << c.floatDigitCount << " digits";
}

TEST(NumberUtilTest, StringValueOfDigitText)
{
    // Empty text comes back empty, not as 0.
    const std::pair<const char*, const char*> cases[] = {
        {"123", "123"}, {"1234567", "1.234B"}, {"1000", "1.000A"}, {"123456", "123.456A"}, {"", ""},
    };
    for (const auto& [text, shown] : cases)
        EXPECT_EQ(NumberUtil::GetStringValue(text, 3), shown) << text;
}

TEST(NumberUtilTest, StringValueOfDouble)
{
    // Below 1000 the value is rounded to two decimals first, and the result decides on a unit:
    // 999.996 becomes 1000.00 and so 1.000A. From 1000 on the fraction is dropped, so 1234.56
    // gives 1.234A, not 1.235A.
    const std::pair<double, const char*> cases[] = {
        {1234567.0, "1.234B"}, {999.0, "999"},      {12.5, "12.5"},
        {999.994, "999.99"},   {999.996, "1.000A"}, {1234.56, "1.234A"},
    };
    for (const auto& [value, shown] : cases)
        EXPECT_EQ(NumberUtil::GetStringValue_Double(value), shown) << value;
}

TEST(NumberUtilTest, FillAmountStaysWithinZeroAndOne)
{
    struct Case
    {
        BigInteger val;
        BigInteger goal;
        float fill;
    };
    // The expected fractions fit 1000 / (goal * 1000 / val) with a whole quotient capped at the
    // largest int: 1 of 3 gives 1000 / 3000. An empty goal counts as full only when there is some
    // value.
    const Case cases[] = {
        {BigInteger(50), BigInteger(100), 0.5f},
        {BigInteger(), BigInteger(100), 0.0f},
        {BigInteger(), BigInteger(), 0.0f},
        {BigInteger(100), BigInteger(), 1.0f},
        {BigInteger(100), BigInteger(100), 1.0f},
        {BigInteger(5000), BigInteger(1), 1.0f}, // the quotient is 0
        {BigInteger(1), BigInteger(3), 1000.0f / 3000.0f},
        {BigInteger(1), Digits("100000000000000000000"), 1000.0f / 2147483647.0f},
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(NumberUtil::GetFillAmount(c.val, c.goal), c.fill)
            << c.val.ToString() << "/" << c.goal.ToString();

    const std::tuple<int, int, float> ints[] = {
        {1, 4, 0.25f}, {0, 0, 0.0f}, {5, 0, 1.0f}, {150, 100, 1.0f}, {-3, 10, 0.0f}};
    for (const auto& [val, goal, fill] : ints)
        EXPECT_FLOAT_EQ(NumberUtil::GetFillAmount(val, goal), fill) << val << "/" << goal;
}

TEST(NumberUtilTest, RomanNumerals)
{
    // Numbers above ten are put together from the single characters for one to ten, so 11 is ten
    // followed by one, not the one character Unicode has for eleven.
    const std::pair<int, const char*> cases[] = {
        {1, "\u2160"},
        {4, "\u2163"},
        {10, "\u2169"},
        {11, "\u2169\u2160"},
        {19, "\u2169\u2168"},
        {20, "\u2169\u2169"},
        {21, "\u2169\u2169\u2160"},
    };
    for (const auto& [value, text] : cases)
    {
        const std::optional<std::string> roman = NumberUtil::GetRomanString(value);
        ASSERT_TRUE(roman) << value;
        EXPECT_EQ(*roman, text) << value;
    }
    // The range is 1 to 21; both neighbours give no text.
    for (const int value : {0, 22, -1})
        EXPECT_FALSE(NumberUtil::GetRomanString(value)) << value;
}
} // namespace
TEST(NumberUtilTest, ParseIntTakesOnlyAWholeDecimalInt)
{
    // The whole text has to be the number: a leading space, a trailing letter, a fraction or a
    // value beyond int gives no result, never a partly read one.
    const struct
    {
        const char* text;
        std::optional<int> value;
    } cases[] = {
        {"12", 12},
        {"-3", -3},
        {"0", 0},
        {"", std::nullopt},
        {"12a", std::nullopt},
        {" 1", std::nullopt},
        {"1.5", std::nullopt},
        {"99999999999", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(NumberUtil::ParseInt(c.text), c.value) << '"' << c.text << '"';
}

} // namespace ExpansionMap
