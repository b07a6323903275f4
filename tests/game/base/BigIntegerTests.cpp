/*
 * Pins down BigInteger by worked results: how numbers are built, calculated, compared, written as
 * text and saved. A positive whole number is a digit count, m_Length, with a leading part,
 * m_Value: up to ten digits m_Value is the number itself, and from eleven on it holds the ten
 * leading digits before its point, so 10^10 is length 11 with 1e9. Tables of Expected go through
 * ExpectStored, which checks both fields, while other tests use ==, the decimal text or
 * NumberUtil's text. The tests share no state, and the random ones have fixed seeds, so a failure
 * repeats.
 */
#include "game/base/BigInteger.h"

#include <bit>
#include <cmath>
#include <limits>
#include <random>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "game/base/NumberUtil.h"

namespace ExpansionMap
{
namespace
{
using Json = nlohmann::ordered_json;

// One row of a result table. The operation runs while the table is built, so actual already holds
// its result, and an exception there would end the test before the first row is checked.
struct Expected
{
    const char* name;
    BigInteger actual;
    int32_t length;
    double value;
};

// Both fields are needed, because 10^9 and 10^10 share the value 1e9 and differ in length alone.
// The length must match exactly, the value to within four units in the last place. A failed row
// does not stop the rows after it.
void ExpectStored(const Expected& e)
{
    EXPECT_EQ(e.actual.m_Length, e.length) << e.name;
    EXPECT_DOUBLE_EQ(e.actual.m_Value, e.value) << e.name;
}

TEST(BigIntegerTest, ConstructionRules)
{
    // A negative integer keeps its value with length 0, but a negative double becomes zero.
    // Doubles round to the nearest whole number after a first rounding to 15 digits, which lifts
    // 0.49999999999999994 to 0.5 and then to 1. In alphabet text each step of the suffix adds
    // three digits: A is 10^3, B is 10^6, and AA follows Z as step 27, so 1.000AA is 10^81 with 82
    // digits. Digit text keeps 14 digits and cuts the rest.
    const Expected cases[] = {
        {"integer 10^10", BigInteger(int64_t{10000000000}), 11, 1e9},
        {"integer 9,999,999,999", BigInteger(int64_t{9999999999}), 10, 9999999999},
        {"integer 0", BigInteger(0), 0, 0},
        {"integer -5 keeps its value", BigInteger(-5), 0, -5},
        {"unsigned and long long", BigInteger(12u) * 3ULL * static_cast<long long>(2), 2, 72},
        {"unsigned above the 64-bit range saturates", BigInteger(std::numeric_limits<uint64_t>::max()), 19,
         9223372036.854775807},
        {"double 2.5", BigInteger(2.5), 1, 3},
        {"double 0.4", BigInteger(0.4), 0, 0},
        {"double -5", BigInteger(-5.0), 0, 0},
        {"double just below 0.5 rounds at 15 digits", BigInteger(0.49999999999999994), 1, 1},
        {"double 1e20", BigInteger(1e20), 21, 1e9},
        {"double infinity", BigInteger(std::numeric_limits<double>::infinity()), 0, 0},
        {"double NaN", BigInteger(std::nan("")), 0, 0},
        {"digits 20", BigInteger::NumberToBigInteger("12345678901234567890"), 20, 1234567890.1234},
        {"digits 12", BigInteger::NumberToBigInteger("123456789012"), 12, 1234567890.12},
        {"digits leading zeros", BigInteger::NumberToBigInteger("007"), 1, 7},
        {"alphabet 1.500B", BigInteger::AlphabetToBigInteger("1.500B"), 7, 1500000},
        {"alphabet 123.456A", BigInteger::AlphabetToBigInteger("123.456A"), 6, 123456},
        {"alphabet 12.345D", BigInteger::AlphabetToBigInteger("12.345D"), 14, 1234500000},
        {"alphabet 1.000AA", BigInteger::AlphabetToBigInteger("1.000AA"), 82, 1e9},
        {"any text alphabet", BigInteger("2.500C"), 10, 2500000000},
        {"any text exponent", BigInteger("1.5E+20"), 21, 1.5e9},
        {"any text digits", BigInteger("98765"), 5, 98765},
        {"format NumberOnly", BigInteger("1.500B", BigInteger::BigIntegerFormat::NumberOnly), 0, 0},
        {"format WithAlphabet", BigInteger("1.500B", BigInteger::BigIntegerFormat::WithAlphabet), 7, 1500000},
        {"format out of range", BigInteger("123", static_cast<BigInteger::BigIntegerFormat>(7)), 0, 0},
    };
    for (const Expected& e : cases)
        ExpectStored(e);
}

TEST(BigIntegerTest, DigitTextAcceptsPlainDigitsOnly)
{
    // One bad character spoils the whole text: "12a" gives zero, not 12. The last entry is twelve
    // in Arabic-Indic digits, so only ASCII 0 to 9 count.
    for (const char* text : {"", "0", "000", "-5", "+5", " 5", "5 ", "1.5", "1e5", "12a", "١٢"})
    {
        const BigInteger b = BigInteger::NumberToBigInteger(text);
        EXPECT_EQ(b.m_Length, 0) << text;
        EXPECT_EQ(b.m_Value, 0) << text;
    }
}

TEST(BigIntegerTest, AlphabetTextThatIsNoNumberGivesZero)
{
    // The long run of Z stands for far more digits than MAX_STORED_LENGTH. Such text reads as
    // zero, whereas arithmetic beyond that length saturates.
    for (const char* text : {"", "-1.000A", "0.000A", "1.000ZZZZZZZ", "abc", "."})
        EXPECT_EQ(BigInteger::AlphabetToBigInteger(text), BigInteger()) << text;
}

TEST(BigIntegerTest, DecimalText)
{
    // Places past the 14 kept digits are filled with zeros, so 12345678901234567890 ends in
    // 000000. A quotient shows its whole part only: 10^12 / 7 is 142857142857.14 and loses the
    // .14. The number -5 has length 0 and still prints its value.
    const std::pair<BigInteger, const char*> cases[] = {
        {BigInteger(int64_t{10000000000}), "10000000000"},
        {BigInteger::NumberToBigInteger("12345678901234567890"), "12345678901234000000"},
        {BigInteger(999), "999"},
        {BigInteger(), "0"},
        {BigInteger(-5), "-5"},
        {BigInteger(int64_t{1000000000000}) / BigInteger(7), "142857142857"},
        {BigInteger::Pow(BigInteger(2), 40), "1099511627776"},
    };
    for (const auto& [number, text] : cases)
        EXPECT_EQ(number.ToString(), text);
}

TEST(BigIntegerTest, AdditionAndSubtraction)
{
    const BigInteger tenBillion(int64_t{10000000000});
    // A difference never goes below zero: 5 - 7 is 0. A carry past ten digits has to rescale:
    // 9,999,999,999 + 1 would leave 1e10 as the value, so it becomes 1e9 with length 11. Likewise
    // 0.5 + 0.7, both of length 0, reaches 1.2 and must move to length 1.
    const Expected cases[] = {
        {"9,999,999,999 + 1", BigInteger(int64_t{9999999999}) + BigInteger(1), 11, 1e9},
        {"5 - 7", BigInteger(5) - BigInteger(7), 0, 0},
        {"100 - 1,000", BigInteger(100) - BigInteger(1000), 0, 0},
        {"100 - 1", BigInteger(100) - BigInteger(1), 2, 99},
        {"7 - 7", BigInteger(7) - BigInteger(7), 0, 0},
        {"10^10 + 10^10", tenBillion + tenBillion, 11, 2e9},
        {"0.5 + 0.7 gains a digit", BigInteger(0.5, 0) + BigInteger(0.7, 0), 1, 1.2},
        {"++", ++BigInteger(41), 2, 42},
        {"--", --BigInteger(42), 2, 41},
    };
    for (const Expected& e : cases)
        ExpectStored(e);
    // An int zero has length 0 and sits 11 digits below the other operand, so both operand orders
    // are tried.
    EXPECT_EQ((tenBillion + 0).ToString(), "10000000000");
    EXPECT_EQ((BigInteger(0) + tenBillion).ToString(), "10000000000");
    EXPECT_EQ((tenBillion - 0).ToString(), "10000000000");
    EXPECT_EQ((tenBillion - 0).m_Length, 11);
}

TEST(BigIntegerTest, AddingOrSubtractingZeroLeavesEveryNumberAsItIs)
{
    // The numbers cover ten digits, where the value is the number itself, the first scaled length
    // of 11, lengths where digits are cut, and the length cap. Zero needs its own treatment at the
    // long ones, because addition counts any tiny amount as one unit of the last kept digit.
    const BigInteger numbers[] = {
        BigInteger(int64_t{9999999999}),
        BigInteger::NumberToBigInteger("10000000000"),
        BigInteger::NumberToBigInteger("12345678901234"),
        BigInteger::NumberToBigInteger("1000000000000000"),
        BigInteger(5e9, 20), // 5e19: the vitality of a late game
        BigInteger(1234567890.1234, 300),
        BigInteger(9999999999.0, BigInteger::MAX_STORED_LENGTH),
    };
    // The same zero, reached through four different constructors.
    const BigInteger zeros[] = {BigInteger(), BigInteger(0), BigInteger(0.0, 0), BigInteger(0.0)};
    for (const BigInteger& number : numbers)
    {
        for (const BigInteger& zero : zeros)
        {
            SCOPED_TRACE(number.ToString() + " and " + std::to_string(zero.m_Value));
            // Equality is exact here, so even a change in the last bit of the value would fail.
            EXPECT_EQ(number + zero, number);
            EXPECT_EQ(zero + number, number);
            EXPECT_EQ(number - zero, number);
        }
    }
    // Forty income ticks of nothing leave the vitality where it was.
    BigInteger vitality(5e9, 20);
    // For 5e19 the last kept digit is worth 10^6. If zero counted as one unit, forty ticks would
    // add 4 * 10^7.
    for (int tick = 0; tick < 40; ++tick)
        vitality = vitality + BigInteger();
    EXPECT_EQ(vitality, BigInteger(5e9, 20));
}

TEST(BigIntegerTest, AnAmountBelowTheLastKeptDigitStillCountsAsOneUnitOfIt)
{
    // From 15 digits on the last kept digit is the fourth after the mantissa's point.
    const BigInteger big = BigInteger::NumberToBigInteger("1000000000000000");
    // At length 16 the value is scaled by 10^6, so its step of 0.0001 is worth 100: adding 1 gives
    // 10^15 + 100, and subtracting 1 gives 10^15 - 100.
    const BigInteger sum = big + BigInteger(1);
    EXPECT_EQ(sum.m_Length, 16);
    EXPECT_DOUBLE_EQ(sum.m_Value, 1000000000.0001);
    // Subtracting it drops a digit: 999,999,999.9999 moves up to ten leading digits at length 15.
    const BigInteger difference = big - BigInteger(1);
    EXPECT_EQ(difference.m_Length, 15);
    EXPECT_DOUBLE_EQ(difference.m_Value, 999999999.9999 * 10);
}

TEST(BigIntegerTest, DifferencesThatCancelLeadingDigitsCarryTheirTrueDigitCount)
{
    // In the first row the values 1000000000.01 and 1000000000 differ by 0.01, at a scale of 100.
    // The result has to be brought back to 1 with length 1. In the last row 0.0001 at a scale of
    // 10^15 is 10^11, which has 12 digits.
    const auto digits = [](const char* text) { return BigInteger::NumberToBigInteger(text); };
    const struct
    {
        const char* name;
        BigInteger difference;
        int32_t length;
        double value;
        const char* decimal;
        const char* alphabet;
    } cases[] = {
        {"12 digits down to 1", digits("100000000001") - digits("100000000000"), 1, 1, "1", "1"},
        {"12 digits down to 3", digits("100000000567") - digits("100000000000"), 3, 567, "567", "567"},
        {"11 digits down to 10", digits("10000000000") - BigInteger(1), 10, 9999999999, "9999999999",
         "9.999C"},
        {"20 digits down to 7", digits("12345678901234000000") - digits("12345678901233000000"), 7, 1e6,
         "1000000", "1.000B"},
        {"25 digits down to 12", BigInteger(1234567890.1234, 25) - BigInteger(1234567890.1233, 25), 12, 1e9,
         "100000000000", "100.000C"},
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ(c.difference.m_Length, c.length) << c.name;
        // Subtracting nearly equal doubles leaves rounding noise, so the value may be off by a
        // millionth of itself. Both texts below must still come out exactly.
        EXPECT_NEAR(c.difference.m_Value, c.value, c.value * 1e-6) << c.name;
        EXPECT_EQ(c.difference.ToString(), c.decimal) << c.name;
        EXPECT_EQ(NumberUtil::StringTrans(c.difference, 3), c.alphabet) << c.name;
    }
    const BigInteger one = digits("100000000001") - digits("100000000000");
    EXPECT_EQ(one, BigInteger(1));
    // Comparison looks at the length first, so a length left at 12 would make this 1 greater than
    // 9.
    EXPECT_FALSE(one > BigInteger(9));
    EXPECT_TRUE(one < BigInteger(2));
    // A difference below the last kept digit is zero.
    EXPECT_EQ(BigInteger(1234567890.1234, 25) - BigInteger(1234567890.12339999, 25), BigInteger());
}

TEST(BigIntegerTest, DecimalTextOfWholeNumbersKeepsTheirDigits)
{
    // The stored value 1350349577.817 has no exact double, so cutting its digits off without
    // allowing for that could turn the final 7 into a 6.
    EXPECT_EQ(BigInteger::NumberToBigInteger("1350349577817").ToString(), "1350349577817");
    std::mt19937_64 random(20261230);
    for (int i = 0; i < 4000; ++i)
    {
        // Lengths run from 11 to 30, where the value is scaled and has digits after its point.
        const int length = 11 + static_cast<int>(random() % 20);
        std::string text(1, static_cast<char>('1' + random() % 9));
        while (static_cast<int>(text.size()) < length)
            text.push_back(static_cast<char>('0' + random() % 10));
        // Digits after the 14th are cut, not rounded: 15 nines give 14 nines and a zero.
        const std::string expected =
            length <= 14 ? text : text.substr(0, 14) + std::string(static_cast<size_t>(length - 14), '0');
        ASSERT_EQ(BigInteger::NumberToBigInteger(text).ToString(), expected) << text;
    }
}

TEST(BigIntegerTest, ArithmeticBeyondTheStoredLengthCapSaturatesAtTheLargestStoredNumber)
{
    // The cap is 1500003 digits. GetMaxValue() has 1500001, so a factor of 1000 would need 1500004
    // and ends at this number instead.
    const BigInteger largest(9999999999.0, BigInteger::MAX_STORED_LENGTH);
    const BigInteger results[] = {
        BigInteger::GetMaxValue() * 1000,
        BigInteger::GetMaxValue() * BigInteger::GetMaxValue(),
        largest + largest,
        BigInteger::GetMaxValue() * 2000.0,
        BigInteger::MultiplyCeil(BigInteger::GetMaxValue(), 1e6),
    };
    for (const BigInteger& result : results)
    {
        EXPECT_EQ(result, largest) << result.m_Length << " " << result.m_Value;
        // Reading a saved length above the cap gives zero, so saturating is what lets an
        // overflowing result survive saving and loading.
        const Json saved = result;
        EXPECT_EQ(Json::parse(saved.dump()).get<BigInteger>(), largest);
    }
    // Below the cap nothing changes: a factor of 100 stays exact and a product scaled back is not cut.
    EXPECT_EQ(BigInteger::GetMaxValue() * 100, BigInteger(1e9, 1500003));
    EXPECT_EQ((largest * 2.0).m_Length, BigInteger::MAX_STORED_LENGTH);
    // Half of 10^1500000 has one digit fewer, so the length drops to 1500000 and the value moves
    // up from 5e8 to 5e9.
    EXPECT_EQ(BigInteger::GetMaxValue() * 0.5, BigInteger(5e8 * 10, 1500000));
}

TEST(BigIntegerTest, MultiplicationAndDivision)
{
    // Results are whole numbers, rounded down unless the name says Ceil: 1,001 x 1.5 is 1501.5,
    // giving 1501 or 1502, and 5 / 7 gives 0. At length 12 the units digit is the second place
    // after the value's point, hence 1428571428.57. A negative factor counts as zero.
    const Expected cases[] = {
        {"99,999 x 99,999", BigInteger(99999) * BigInteger(99999), 10, 9999800001},
        {"10^12 / 7", BigInteger(int64_t{1000000000000}) / BigInteger(7), 12, 1428571428.57},
        {"5 / 7", BigInteger(5) / BigInteger(7), 0, 0},
        {"7 / 7", BigInteger(7) / BigInteger(7), 1, 1},
        {"DivideCeil(100, 7)", BigInteger::DivideCeil(BigInteger(100), BigInteger(7)), 2, 15},
        {"1,000 x 1.5f", BigInteger(1000) * 1.5f, 4, 1500},
        {"MultiplyCeil(1,001, 1.5)", BigInteger::MultiplyCeil(BigInteger(1001), 1.5), 4, 1502},
        {"1,001 x 1.5 rounds down", BigInteger(1001) * 1.5, 4, 1501},
        {"x 0", BigInteger(1001) * BigInteger(), 0, 0},
        {"x negative", BigInteger(1001) * BigInteger(-3), 0, 0},
        {"x int", BigInteger(12) * 12, 3, 144},
        {"Pow(2, 40)", BigInteger::Pow(BigInteger(2), 40), 13, 1099511627.776},
        {"Pow(x, 0)", BigInteger::Pow(BigInteger(123), 0), 1, 1},
        {"PowFloatBase(1.5, 2)", BigInteger::PowFloatBase(1.5f, 2), 1, 2},
    };
    for (const Expected& e : cases)
        ExpectStored(e);
}

TEST(BigIntegerTest, ProductsOfExactlyTenToTheTenKeepTheStoredForm)
{
    // The value has to stay below 1e10. 10^5 x 10^5 must therefore become 1e9 with length 11; kept
    // as 1e10 with another length, it would not equal the same number built from an integer. The
    // last row rounds 9,999,999,999.9 up into an eleventh digit.
    const Expected cases[] = {
        {"10^5 x 10^5", BigInteger(100000) * BigInteger(100000), 11, 1e9},
        {"10^10 x 10", BigInteger(int64_t{10000000000}) * BigInteger(10), 12, 1e9},
        {"Pow(10,000, 4)", BigInteger::Pow(BigInteger(10000), 4), 17, 1e9},
        {"Pow(10,000, 10)", BigInteger::Pow(BigInteger(10000), 10), 41, 1e9},
        // Rounding the mantissa to one place carries into an eleventh digit.
        {"99,999,999,999.6 rounded", BigInteger(9999999999.96, 11) * BigInteger(1), 12, 1e9},
        {"DivideCeil up to 10^10", BigInteger::DivideCeil(BigInteger(int64_t{99999999999}), BigInteger(10)),
         11, 1e9},
    };
    for (const Expected& e : cases)
        ExpectStored(e);
    EXPECT_EQ(BigInteger::Pow(BigInteger(10000), 4).ToString(), "10000000000000000");
}

TEST(BigIntegerTest, DivisionByZeroEndsWithZero)
{
    // Negative and NaN divisors are treated like zero. Division neither throws nor yields
    // infinity, and 0 / 0 is zero as well.
    for (const BigInteger& divisor : {BigInteger(), BigInteger(-4), BigInteger(std::nan(""), 0)})
    {
        EXPECT_EQ(BigInteger(100) / divisor, BigInteger());
        EXPECT_EQ(BigInteger::DivideCeil(BigInteger(100), divisor), BigInteger());
    }
    EXPECT_EQ(BigInteger() / BigInteger(), BigInteger());
}

TEST(BigIntegerTest, DigitCountEndsForEveryDouble)
{
    // Counts the digits before the point, so anything below 1 has none, and neither do NaN and
    // infinity. The largest double is about 1.8e308 and has 309.
    const std::pair<double, int> cases[] = {{0.0, 0},
                                            {0.99, 0},
                                            {1.0, 1},
                                            {9.0, 1},
                                            {10.0, 2},
                                            {100.0, 3},
                                            {1e15, 16},
                                            {-5.0, 0},
                                            {std::nan(""), 0},
                                            {std::numeric_limits<double>::infinity(), 0},
                                            {std::numeric_limits<double>::max(), 309}};
    for (const auto& [x, digits] : cases)
        EXPECT_EQ(BigInteger::rtnDigits(x), digits) << x;
}

TEST(BigIntegerTest, DigitCountMatchesRepeatedMultiplication)
{
    // The reference for rtnDigits. 0.1 is not exact in binary, so rounding may shift the double at
    // which this count changes away from the true power of ten, and rtnDigits has to change at the
    // same one. x must be finite, as infinity would never fall below 1.
    auto loop = [](double x)
    {
        int count = 0;
        while (x >= 1)
        {
            x *= 0.1;
            ++count;
        }
        return count;
    };
    for (int k = 0; k < 309; ++k)
    {
        const double p = std::pow(10.0, k);
        // Counts can go wrong right beside a power of ten, so its nearest neighbours on both sides
        // are tried as well as a number well inside the range.
        for (double x :
             {p, std::nextafter(p, 0.0), std::nextafter(p, std::numeric_limits<double>::infinity()), p * 3.7,
              std::nextafter(p * 10, 0.0)})
        {
            // At k = 308 the product p * 3.7 overflows to infinity, on which the loop would not
            // end.
            if (!std::isfinite(x))
                continue;
            ASSERT_EQ(BigInteger::rtnDigits(x), loop(x)) << x;
            // The threshold itself: step down until the count changes.
            double below = std::nextafter(x, 0.0);
            ASSERT_EQ(BigInteger::rtnDigits(below), loop(below)) << below;
        }
    }
    std::mt19937_64 rng(309);
    // These are the bit patterns of 1.0 and of the largest finite double. Drawing bits rather than
    // values gives every power of two the same share, where uniform values would nearly all be
    // huge.
    std::uniform_int_distribution<uint64_t> bits(0x3FF0000000000000ULL, 0x7FEFFFFFFFFFFFFFULL);
    for (int i = 0; i < 100000; ++i)
    {
        const double x = std::bit_cast<double>(bits(rng));
        ASSERT_EQ(BigInteger::rtnDigits(x), loop(x)) << x;
    }
}

TEST(BigIntegerTest, ComparisonsOrderByLengthThenFifteenDigits)
{
    // Both numbers store the value 1e9, so only the length tells them apart.
    const BigInteger tenBillion(int64_t{10000000000});
    const BigInteger billion(1000000000);
    EXPECT_TRUE(tenBillion > BigInteger(int64_t{9999999999}));
    EXPECT_FALSE(billion == tenBillion);
    EXPECT_EQ(billion.m_Value, tenBillion.m_Value);
    EXPECT_TRUE(billion < tenBillion);
    EXPECT_TRUE(billion != tenBillion);

    // Equal to 15 digits but not bit for bit: == is exact, < and > are not.
    const BigInteger a(1234567890.12345, 12);
    const BigInteger b(1234567890.1234502, 12);
    EXPECT_FALSE(a == b);
    EXPECT_FALSE(a < b);
    EXPECT_FALSE(a > b);
    // Two numbers can be both <= and >= each other without being ==, so that pair of checks is no
    // substitute for equality.
    EXPECT_TRUE(a <= b);
    EXPECT_TRUE(a >= b);
    EXPECT_TRUE(BigInteger(1234567890.12346, 12) > a);
}

TEST(BigIntegerTest, Progress)
{
    // The ratio is capped at 1, as 5000 of 10 shows. Operands of very different length still give
    // a fraction: 25 / 10^11 is 2.5e-10. With nothing reached and a zero goal the progress is 0,
    // not NaN.
    EXPECT_FLOAT_EQ(
        BigInteger::GetProgress(BigInteger(int64_t{500000000000}), BigInteger(int64_t{1000000000000})), 0.5f);
    EXPECT_FLOAT_EQ(BigInteger::GetProgress(BigInteger(777), BigInteger(777)), 1.0f);
    EXPECT_FLOAT_EQ(BigInteger::GetProgress(BigInteger(5000), BigInteger(10)), 1.0f);
    EXPECT_FLOAT_EQ(BigInteger::GetProgress(BigInteger(25), BigInteger(int64_t{100000000000})), 2.5e-10f);
    EXPECT_FLOAT_EQ(BigInteger::GetProgress(BigInteger(), BigInteger(100)), 0.0f);
    EXPECT_FLOAT_EQ(BigInteger::GetProgress(BigInteger(-5), BigInteger()), 0.0f);
}

TEST(BigIntegerTest, NegativePowerIsRefused)
{
    // Exponent 0 gives 1, but a negative one throws instead of rounding the fraction down to zero.
    EXPECT_THROW(BigInteger::Pow(BigInteger(2), -1), std::out_of_range);
}

TEST(BigIntegerTest, AlphabetFormatValidation)
{
    // Spaces are ignored anywhere. A text needs one to three digits, three decimals and a letter,
    // without a sign. Empty text passes too, although AlphabetToBigInteger reads it as zero.
    for (const char* text : {"", "1.000A", " 1 .000 A ", "1.00 0A", "123.455AB"})
        EXPECT_TRUE(BigInteger::ValidateAlphabetFormat(text)) << text;
    for (const char* text : {"-1.A", "+123.000AB", "1.A", "1000.A", "1.1A", "1.1", "123.456", "1234.456A"})
        EXPECT_FALSE(BigInteger::ValidateAlphabetFormat(text)) << text;
}

TEST(BigIntegerTest, MaximumValue)
{
    // This is 10^1500000. It is not the largest number that can be stored: arithmetic may go on up
    // to MAX_STORED_LENGTH, two digits longer.
    const BigInteger max = BigInteger::GetMaxValue();
    EXPECT_EQ(max.m_Length, 1500001);
    EXPECT_EQ(max.m_Value, 1e9);
    EXPECT_TRUE(max > BigInteger::Pow(BigInteger(int64_t{9999999999}), 1000));
}

TEST(BigIntegerTest, SavedFormRoundTrips)
{
    const BigInteger value = BigInteger::NumberToBigInteger("12345678901234567890");
    const Json json = value;
    // ordered_json writes fields in the order they were added, so this also fixes m_Length as the
    // first field.
    EXPECT_EQ(json.dump(), R"({"m_Length":20,"m_Value":1234567890.1234})");
    EXPECT_EQ(Json::parse(json.dump()).get<BigInteger>(), value);
    // Fields are read by name in either order. A negative value is accepted with length 0, the
    // form BigInteger(-3) itself has. Unknown fields are ignored and missing ones give zero.
    EXPECT_EQ(Json::parse(R"({"m_Value":-3.0,"m_Length":0})").get<BigInteger>(), BigInteger(-3));
    EXPECT_EQ(Json::parse(R"({"m_Length":4,"m_Value":1234,"extra":1})").get<BigInteger>(), BigInteger(1234));
    EXPECT_EQ(Json::parse(R"({})").get<BigInteger>(), BigInteger());
}

TEST(BigIntegerTest, InvalidSavedNumbersReadAsZero)
{
    // Built by hand, because JSON text cannot express NaN.
    Json nan = Json::object();
    nan["m_Length"] = 3;
    nan["m_Value"] = std::nan("");
    // One bad field discards the whole number, and nothing is thrown even for a wrong type, an
    // array or a bare string. 1500004 is one above the cap, and 99999999999 does not fit the
    // 32-bit length.
    const Json cases[] = {
        Json::parse(R"({"m_Length":-1,"m_Value":5})"),
        Json::parse(R"({"m_Length":1500004,"m_Value":1e9})"),
        Json::parse(R"({"m_Length":99999999999,"m_Value":1e9})"),
        Json::parse(R"({"m_Length":3,"m_Value":-5})"),
        Json::parse(R"({"m_Length":1.5,"m_Value":5})"),
        Json::parse(R"({"m_Length":"12","m_Value":5})"),
        Json::parse(R"({"m_Length":2,"m_Value":"12"})"),
        Json::parse(R"({"m_Length":2,"m_Value":null})"),
        Json::parse(R"([2, 12])"),
        Json::parse(R"("12")"),
        nan,
    };
    for (const Json& json : cases)
        EXPECT_EQ(json.get<BigInteger>(), BigInteger()) << json.dump();
    // The cap itself is still a valid length.
    EXPECT_EQ(Json::parse(R"({"m_Length":1500003,"m_Value":1e9})").get<BigInteger>(),
              BigInteger(1e9, 1500003));
    EXPECT_EQ(BigInteger::FromStored(std::numeric_limits<double>::infinity(), 12, "a table"), BigInteger());
    EXPECT_EQ(BigInteger::FromStored(1.5e9, 12, "a table"), BigInteger(1.5e9, 12));
}
} // namespace
} // namespace ExpansionMap
