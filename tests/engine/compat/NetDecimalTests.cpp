/*
 * Checks the conversion of doubles to decimals of 15 significant digits, and the floor, ceiling
 * and comparison that work on the rounded value. Noise past the 15th digit has to disappear, so
 * 0.1 + 0.2 counts as 0.3. Values outside the decimal range convert to an invalid NetDecimal, and
 * the helpers that take doubles then keep to plain double behaviour.
 */
#include "engine/compat/NetDecimal.h"

#include <cmath>
#include <limits>
#include <random>

#include <gtest/gtest.h>

namespace lumar::compat
{
namespace
{
struct ConversionCase
{
    double input;
    uint64_t mantissa;
    int32_t scale;
    bool negative;
};

TEST(NetDecimalTest, ConversionFromDoubleKeepsFifteenSignificantDigits)
{
    const ConversionCase cases[] = {
        {0.1, 1, 1, false},
        {1.0 / 3.0, 333333333333333, 15, false},
        {2.0 / 3.0, 666666666666667, 15, false},
        {1.5, 15, 1, false},
        {100.0, 100, 0, false},
        {-2.5, 25, 1, true},
        {0.1 + 0.2, 3, 1, false},          // 0.30000000000000004
        {2.9999999999999996, 3, 0, false}, // rounds up at the 15th digit
        {1428571428.5714285, 142857142857143, 5, false},
        {123456789012345678.0, 123456789012346, -3, false}, // 16+ digits: a whole number with zeros
        {1e-29, 0, 0, false},                               // below the smallest decimal
        {0.0, 0, 0, false},
    };
    for (const ConversionCase& c : cases)
    {
        const NetDecimal d = NetDecimal::FromDouble(c.input);
        ASSERT_TRUE(d.IsValid()) << c.input;
        EXPECT_EQ(d.Mantissa(), c.mantissa) << c.input;
        EXPECT_EQ(d.Scale(), c.scale) << c.input;
        EXPECT_EQ(d.IsNegative(), c.negative) << c.input;
    }
}

TEST(NetDecimalTest, ValuesNoDecimalHoldsAreInvalid)
{
    for (const double v : {1e30, -1e30, std::numeric_limits<double>::infinity(), std::nan("")})
        EXPECT_FALSE(NetDecimal::FromDouble(v).IsValid()) << v;
    // The 96-bit limit is about 7.92e28, so this value lies just inside it.
    EXPECT_TRUE(NetDecimal::FromDouble(7.9e28).IsValid());
}

TEST(NetDecimalTest, BackToDoubleGivesTheRoundedValue)
{
    EXPECT_EQ(NetDecimal::FromDouble(0.1 + 0.2).ToDouble(), 0.3);
    EXPECT_EQ(NetDecimal::FromDouble(123456789012345678.0).ToDouble(), 123456789012346000.0);
    EXPECT_EQ(NetDecimal::FromDouble(-2.5).ToDouble(), -2.5);
    // A 96-bit whole number goes through its two words.
    EXPECT_EQ(NetDecimal::FromDouble(5e27).ToDouble(), 5e27);
}

struct RoundingCase
{
    double input;
    double floor;
    double ceiling;
};

TEST(NetDecimalTest, FloorAndCeilingWorkOnTheFifteenDigitValue)
{
    // 1e20 is above the int64 maximum, so whole values of that size can't be rounded by way of
    // that type.
    const RoundingCase cases[] = {
        {14.285714285714286, 14, 15},
        {2.9999999999999996, 3, 3}, // plain floor would give 2
        {1.0000000000000002, 1, 1}, // plain ceiling would give 2
        {-2.5, -3, -2},
        {-0.5, -1, 0},
        {7.0, 7, 7},
        {9999999999.4, 9999999999, 10000000000},
        {1e20, 1e20, 1e20},
    };
    for (const RoundingCase& c : cases)
    {
        EXPECT_EQ(DecimalFloor(c.input), c.floor) << c.input;
        EXPECT_EQ(DecimalCeiling(c.input), c.ceiling) << c.input;
    }
    // A value that no decimal holds comes back unchanged. NaN is unequal to itself, hence isnan
    // below.
    EXPECT_EQ(DecimalFloor(1e30), 1e30);
    EXPECT_TRUE(std::isnan(DecimalFloor(std::nan(""))));
}

TEST(NetDecimalTest, ComparisonIgnoresDigitsBeyondTheFifteenth)
{
    EXPECT_EQ(CompareAsDecimal(0.1 + 0.2, 0.3), 0);
    // Both sides round to 1234567890.12345, while the pair on the next line differs in the 15th
    // digit itself.
    EXPECT_EQ(CompareAsDecimal(1234567890.12345, 1234567890.1234502), 0);
    EXPECT_EQ(CompareAsDecimal(1234567890.12346, 1234567890.12345), 1);
    EXPECT_EQ(CompareAsDecimal(999999999.5, 9999999999.0), -1);
    EXPECT_EQ(CompareAsDecimal(-1.0, 0.5), -1);
    EXPECT_EQ(CompareAsDecimal(-3.0, -2.0), -1);
    EXPECT_EQ(CompareAsDecimal(0.0, -0.0), 0);
    EXPECT_EQ(CompareAsDecimal(1e25, 1e-20), 1);
    EXPECT_EQ(CompareAsDecimal(1e-20, 1e25), -1);
    // Outside the decimal range the double order applies.
    EXPECT_EQ(CompareAsDecimal(1e30, 1e29), 1);
}
// The shortcut for values far apart must give what comparing the two decimals gives.
TEST(NetDecimalTest, ComparisonAgreesWithConvertedDecimalsNearAndFar)
{
    std::mt19937_64 rng(15);
    std::uniform_real_distribution<double> unit(1.0, 10.0);
    // The largest product is about 1e28, inside the decimal range, so the converted values are
    // valid and the expected order is defined.
    std::uniform_int_distribution<int> exponent(-16, 27);
    std::uniform_real_distribution<double> relative(-3e-13, 3e-13);
    for (int i = 0; i < 200000; ++i)
    {
        const double a = unit(rng) * std::pow(10.0, exponent(rng));
        // Even rounds put b within 3e-13 of a, at most some 300 units of the 15th digit, where
        // rounding can decide the result. Odd rounds draw b independently, which gives pairs that
        // lie far apart.
        const double b = i % 2 == 0 ? a * (1 + relative(rng)) : unit(rng) * std::pow(10.0, exponent(rng));
        const int expected = NetDecimal::Compare(NetDecimal::FromDouble(a), NetDecimal::FromDouble(b));
        ASSERT_EQ(CompareAsDecimal(a, b), expected) << a << " vs " << b;
        ASSERT_EQ(CompareAsDecimal(-a, -b), -expected) << a << " vs " << b;
    }
}
} // namespace
} // namespace lumar::compat
