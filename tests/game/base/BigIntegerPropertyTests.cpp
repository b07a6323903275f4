// Random operands of up to 14 significant digits against exact 128-bit integer arithmetic.
#include "game/base/BigInteger.h"

#include <random>
#include <string>

#include <gtest/gtest.h>

namespace ExpansionMap
{
namespace
{
using Int128 = __int128;

// Relative precision the arithmetic keeps: 14 significant digits survive the decimal text, plus a
// unit for the smallest contribution of addition and subtraction.
constexpr Int128 kRelative = 3'000'000'000'000; // 1 / 3e12, about 3e-13

// Peels digits off the low end and puts them in front, because the standard streams and
// std::to_string take no __int128. v must be zero or more: for a negative one the loop never runs
// and the text stays empty.
std::string ToText(Int128 v)
{
    if (v == 0)
        return "0";
    std::string text;
    while (v > 0)
    {
        text.insert(text.begin(), static_cast<char>('0' + static_cast<int>(v % 10)));
        v /= 10;
    }
    return text;
}

// Expects plain digits and checks neither signs nor overflow. Any 38 digits still fit, since the
// largest Int128 is about 1.7e38.
Int128 FromText(const std::string& text)
{
    Int128 v = 0;
    for (const char c : text)
        v = v * 10 + (c - '0');
    return v;
}

Int128 Abs(Int128 v)
{
    return v < 0 ? -v : v;
}

// A whole number with 1 to 14 significant digits followed by zeros, up to maxDigits digits in all.
Int128 RandomOperand(std::mt19937_64& rng, int maxDigits)
{
    // Drawing the length first makes short and long numbers equally likely. With digits 18 and
    // kept 3 the result may be 507 followed by 15 zeros. NumberToBigInteger keeps 14 digits, so an
    // operand with no more than that converts without loss.
    std::uniform_int_distribution<int> digitCount(1, maxDigits);
    const int digits = digitCount(rng);
    const int significant = digits < 14 ? digits : 14;
    std::uniform_int_distribution<int> significantCount(1, significant);
    const int kept = significantCount(rng);
    Int128 v = 0;
    for (int i = 0; i < digits; ++i)
    {
        // A first digit of at least 1 makes the number exactly as long as drawn and never zero, so
        // the tests can divide by it.
        const int low = i == 0 ? 1 : 0;
        std::uniform_int_distribution<int> digit(low, 9);
        v = v * 10 + (i < kept ? digit(rng) : 0);
    }
    return v;
}

::testing::AssertionResult Agrees(const char* op, Int128 a, Int128 b, const BigInteger& result, Int128 exact,
                                  Int128 scale)
{
    // The allowed error is scale / kRelative plus 1: scale 6e12 allows 3, scale 1000 allows 1.
    // Subtraction passes the larger operand as scale, since its error follows the operands and not
    // their possibly tiny difference.
    const std::string text = result.ToString();
    const Int128 shown = text[0] == '-' ? 0 : FromText(text);
    const Int128 error = Abs(shown - exact);
    if (error > scale / kRelative + 1)
        return ::testing::AssertionFailure()
               << ToText(a) << " " << op << " " << ToText(b) << " = " << ToText(exact) << ", got " << text;
    return ::testing::AssertionSuccess();
}

TEST(BigIntegerPropertyTest, ArithmeticAgreesWithExactIntegersToFourteenDigits)
{
    std::mt19937_64 rng(0x1A2B3C4D);
    for (int i = 0; i < 20000; ++i)
    {
        const Int128 a = RandomOperand(rng, 18);
        const Int128 b = RandomOperand(rng, 18);
        const BigInteger x = BigInteger::NumberToBigInteger(ToText(a));
        const BigInteger y = BigInteger::NumberToBigInteger(ToText(b));
        const Int128 larger = a > b ? a : b;

        ASSERT_TRUE(Agrees("+", a, b, x + y, a + b, larger));
        ASSERT_TRUE(Agrees("-", a, b, x - y, a > b ? a - b : 0, larger));
        ASSERT_TRUE(Agrees("*", a, b, x * y, a * b, a * b));
        const Int128 quotient = a / b;
        ASSERT_TRUE(Agrees("/", a, b, x / y, quotient, quotient));
        // A remainder adds one: 100 / 7 is 14 with 2 left over, so the ceiling is 15.
        const Int128 ceiling = quotient + (a % b != 0 ? 1 : 0);
        ASSERT_TRUE(Agrees("ceil/", a, b, BigInteger::DivideCeil(x, y), ceiling, ceiling));
    }
}

TEST(BigIntegerPropertyTest, ComparisonsAgreeWithExactIntegersBeyondFifteenDigitTies)
{
    std::mt19937_64 rng(0x5EED);
    for (int i = 0; i < 20000; ++i)
    {
        const Int128 a = RandomOperand(rng, 36);
        // Two random numbers are seldom equal, so every third pair repeats a to reach the equality
        // cases.
        const Int128 b = i % 3 == 0 ? a : RandomOperand(rng, 36);
        const BigInteger x = BigInteger::NumberToBigInteger(ToText(a));
        const BigInteger y = BigInteger::NumberToBigInteger(ToText(b));
        ASSERT_EQ(x > y, a > b) << ToText(a) << " > " << ToText(b);
        ASSERT_EQ(x < y, a < b) << ToText(a) << " < " << ToText(b);
        ASSERT_EQ(x >= y, a >= b) << ToText(a) << " >= " << ToText(b);
        ASSERT_EQ(x == y, a == b) << ToText(a) << " == " << ToText(b);
    }
}

TEST(BigIntegerPropertyTest, LargeSumsAndProductsKeepFourteenDigits)
{
    std::mt19937_64 rng(77);
    for (int i = 0; i < 20000; ++i)
    {
        const Int128 a = RandomOperand(rng, 37);
        const Int128 b = RandomOperand(rng, 37);
        const BigInteger x = BigInteger::NumberToBigInteger(ToText(a));
        const BigInteger y = BigInteger::NumberToBigInteger(ToText(b));
        const Int128 larger = a > b ? a : b;
        ASSERT_TRUE(Agrees("+", a, b, x + y, a + b, larger));
        ASSERT_TRUE(Agrees("-", a, b, x - y, a > b ? a - b : 0, larger));
        // A product has at most as many digits as both factors together, so this bound keeps a * b
        // from overflowing Int128.
        if (ToText(a).size() + ToText(b).size() <= 37)
        {
            ASSERT_TRUE(Agrees("*", a, b, x * y, a * b, a * b));
        }
    }
}

TEST(BigIntegerPropertyTest, IntegersAndDoublesConvertToFourteenDigits)
{
    std::mt19937_64 rng(4242);
    std::uniform_int_distribution<int64_t> any(1, INT64_MAX);
    for (int i = 0; i < 20000; ++i)
    {
        // The shift spreads the numbers over many magnitudes; at 61 only 0 to 3 are left, and a
        // zero is skipped.
        const int64_t n = any(rng) >> (i % 62);
        if (n < 1)
            continue;
        ASSERT_TRUE(Agrees("int", n, 0, BigInteger(n), n, n));
        const double d = static_cast<double>(n);
        // Above 2^53 the conversion to double may round n, so the result is held against d and not
        // against n.
        ASSERT_TRUE(Agrees("double", n, 0, BigInteger(d), static_cast<Int128>(d), static_cast<Int128>(d)));
    }
}
} // namespace
} // namespace ExpansionMap
