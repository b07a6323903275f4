/*
 * Tests rounding, formatting and parsing of numbers against fixed values, and compares ToDigits15
 * with the C library over many generated doubles. Two rounding rules stand side by side and must
 * not be mixed up: RoundHalfEven takes halves to the even neighbour, while FormatZero and
 * FormatCustom first round to 15 significant digits and then take halves away from zero. So 2.5
 * rounds to 2 but prints as 3.
 */
#include "engine/compat/NetNumber.h"

#include <bit>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <random>
#include <string>

#include <gtest/gtest.h>

namespace lumar::compat
{
namespace
{
TEST(NetNumberTest, MathRoundTakesHalvesToEven)
{
    const std::pair<double, double> cases[] = {
        {0.5, 0}, {1.5, 2},         {2.5, 2},         {-1.5, -2},         {-2.5, -2},
        {2.4, 2}, {12345.5, 12346}, {12344.5, 12344}, {10000.499, 10000}, {1e17, 1e17}};
    for (const auto& [input, expected] : cases)
        EXPECT_EQ(RoundHalfEven(input), expected) << input;
}

TEST(NetNumberTest, MathRoundToPlacesScalesInDoubleArithmetic)
{
    struct Case
    {
        double input;
        int digits;
        double expected;
    };
    // 0.125 and 0.375 scale exactly to 12.5 and 37.5, which go to the even 12 and 38.
    // 9999999999.96 scales to about 99999999999.6 and rounds up, carrying into an eleventh digit.
    const Case cases[] = {
        {2.675, 2, 2.68}, // scaling gives exactly 267.5, whose even neighbour is 268
        {1.005, 2, 1.0},  // scaling gives 100.49999999999999
        {0.125, 2, 0.12},
        {0.375, 2, 0.38},
        {1428571428.5714285, 2, 1428571428.57},
        {9999999999.96, 1, 10000000000.0},
        {3.14159, 0, 3.0},
        {1e16, 2, 1e16}, // left as it is
    };
    for (const Case& c : cases)
        EXPECT_EQ(RoundHalfEven(c.input, c.digits), c.expected) << c.input << " to " << c.digits;
}

TEST(NetNumberTest, TruncationToInt64NeverOverflows)
{
    EXPECT_EQ(TruncateToInt64(-2.7), -2);
    EXPECT_EQ(TruncateToInt64(9999999999.99), 9999999999);
    // Casting a NaN or an out-of-range double to int64 is undefined in C++, so such inputs must be
    // caught before a cast: NaN gives 0, and large values stop at the limits.
    EXPECT_EQ(TruncateToInt64(std::nan("")), 0);
    EXPECT_EQ(TruncateToInt64(1e30), std::numeric_limits<int64_t>::max());
    EXPECT_EQ(TruncateToInt64(-1e30), std::numeric_limits<int64_t>::min());
}

TEST(NetNumberTest, ZeroFormatRoundsFifteenDigitsThenHalvesAwayFromZero)
{
    // Rounding happens twice: 2.4999999999999996 becomes 2.50000000000000 at 15 digits and then 3.
    // A result of zero carries no minus sign, and whole digits past the 15th print as zeros.
    const std::pair<double, const char*> cases[] = {
        {2.5, "3"},
        {1.5, "2"},
        {0.5, "1"},
        {0.4, "0"},
        {-0.4, "0"},
        {-2.5, "-3"},
        {2.4999999999999996, "3"},  // 2.50000000000000 at 15 digits
        {0.49999999999999994, "1"}, // likewise 0.500000000000000
        {123456789012.5, "123456789013"},
        {9999999999.6, "10000000000"},
        {1234567890.1234, "1234567890"},
        {12345678901234567890.0, "12345678901234600000"},
        {1e20, "100000000000000000000"},
        {0.0, "0"},
        {std::numeric_limits<double>::infinity(), "Infinity"},
        {std::nan(""), "NaN"},
    };
    for (const auto& [input, expected] : cases)
        EXPECT_EQ(FormatZero(input), expected) << input;
    EXPECT_EQ(FormatZero(1e300), "1" + std::string(300, '0'));
}

TEST(NetNumberTest, CustomFormatsWithOptionalAndPaddedDigits)
{
    // minInteger pads the whole part with zeros; optionalFraction is the largest number of
    // decimals, and zeros at their end are left out. 999.996 carries to 1000.00 and prints as
    // 1000.
    struct Case
    {
        double input;
        int minInteger;
        int optionalFraction;
        const char* expected;
    };
    const Case cases[] = {
        {1234.5678, 1, 2, "1234.57"},
        {2.0, 1, 2, "2"},
        {2.5, 1, 2, "2.5"},
        {0.005, 1, 2, "0.01"},
        {1.005, 1, 2, "1.01"}, // 1.00500000000000 at 15 digits
        {0.1 + 0.2, 1, 2, "0.3"},
        {-0.001, 1, 2, "0"},
        {-1.234, 1, 2, "-1.23"},
        {999.996, 1, 2, "1000"},
        {1e20, 1, 2, "100000000000000000000"},
        {1.5, 2, 0, "02"},
        {0.4, 2, 0, "00"},
        {27.0, 2, 0, "27"},
        {123.0, 2, 0, "123"},
        {0.75, 1, 0, "1"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FormatCustom(c.input, c.minInteger, c.optionalFraction), c.expected) << c.input;
}

TEST(NetNumberTest, IntegerFormats)
{
    // The smallest int64 has no positive counterpart in that type, so a plain negation can't
    // supply its digits. The -100 row makes sure that the sign isn't counted as a digit when
    // commas are placed.
    const std::pair<int64_t, const char*> n0[] = {
        {0, "0"},
        {999, "999"},
        {1000, "1,000"},
        {1234567, "1,234,567"},
        {-1234567, "-1,234,567"},
        {-100, "-100"},
        {std::numeric_limits<int64_t>::min(), "-9,223,372,036,854,775,808"},
    };
    for (const auto& [input, expected] : n0)
        EXPECT_EQ(FormatN0(input), expected) << input;
    EXPECT_EQ(FormatPadded(5, 2), "05");
    EXPECT_EQ(FormatPadded(-5, 2), "-05");
    EXPECT_EQ(FormatPadded(123, 2), "123");
    EXPECT_EQ(FormatD(-42), "-42");
}

TEST(NetNumberTest, ParseAcceptsInvariantNumbersOnly)
{
    // Overflow and underflow still parse: 1e400 reads as infinity and 1e-400 as 0, though the word
    // Infinity is refused below.
    const std::pair<const char*, double> good[] = {
        {"1.5E+20", 1.5e20}, {" 42 ", 42},
        {"+3", 3},           {"-2.5", -2.5},
        {".5", 0.5},         {"5.", 5},
        {"1e-3", 0.001},     {"1e400", std::numeric_limits<double>::infinity()},
        {"1e-400", 0},
    };
    for (const auto& [text, expected] : good)
    {
        const std::optional<double> parsed = ParseDouble(text);
        ASSERT_TRUE(parsed.has_value()) << text;
        EXPECT_EQ(*parsed, expected) << text;
    }
    // C's strtod would accept 0x10, Infinity and NaN, and would stop quietly at the comma in
    // 1,000; here the whole text must be a plain number.
    for (const char* text :
         {"", " ", "abc", "1,000", "1.2.3", "0x10", "Infinity", "NaN", "1e", "--1", "1 2", "."})
        EXPECT_FALSE(ParseDouble(text).has_value()) << text;
}

// The fast digit path must agree with the C library's exactly rounded printf everywhere.
TEST(NetNumberTest, FifteenDigitsAgreeWithExactPrintfOverRandomDoubles)
{
    std::mt19937_64 rng(20261230);
    std::uniform_int_distribution<int> exponent(-20, 40);
    std::uniform_real_distribution<double> unit(1.0, 10.0);
    for (int i = 0; i < 200000; ++i)
    {
        double v = unit(rng) * std::pow(10.0, exponent(rng));
        // Values under 0.5 round to 0 and stay there, which is why zero is skipped below.
        if (i % 4 == 0)
            v = std::nextafter(std::round(v), 0.0); // just below whole numbers
        if (i % 4 == 1)
            v = std::floor(v) + 0.5; // exact halves
        if (v == 0)
            continue;
        char buf[40];
        // Fourteen decimals give 15 digits: buf[0], then buf[2] to buf[15] after the point, with
        // the e at buf[16] and the exponent from buf[17]. v is positive here, so no sign shifts
        // these places.
        std::snprintf(buf, sizeof buf, "%.14e", v);
        uint64_t mant = static_cast<uint64_t>(buf[0] - '0');
        for (int k = 2; k < 16; ++k)
            mant = mant * 10 + static_cast<uint64_t>(buf[k] - '0');
        // Reading the digits as one whole number moves the point 14 places: 2.5 is 250000000000000
        // with exponent -14.
        const int exp10 = std::atoi(buf + 17) - 14;
        const Digits15 d = ToDigits15(v);
        ASSERT_EQ(d.mantissa, mant) << buf;
        ASSERT_EQ(d.exponent, exp10) << buf;
    }
}
} // namespace
} // namespace lumar::compat
