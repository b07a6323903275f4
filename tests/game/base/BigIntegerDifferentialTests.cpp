// The fast multiply and divide paths against a plain, step-by-step reference of the same rules: every
// result must match bit for bit, over random and boundary operands.
#include "game/base/BigInteger.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/compat/NetDecimal.h"
#include "engine/compat/NetNumber.h"

namespace ExpansionMap
{
namespace
{
namespace compat = lumar::compat;

// Lengths are worked out in int64_t by the references below and clamped here, so two lengths near
// INT32_MAX can be added without overflow. Up to length 10 the value is the number itself; from
// length 11 it is a ten-digit mantissa, and the number is value * 10^(length - 10).
BigInteger MakeReference(int64_t length, double value)
{
    if (length > INT32_MAX)
        length = INT32_MAX;
    if (length < INT32_MIN)
        length = INT32_MIN;
    return BigInteger(value, static_cast<int>(length));
}

// Digit count by its definition: multiply by the double 0.1 until below 1.
int ReferenceDigits(double x)
{
    // The negated test also sends NaN to 0. Infinity has to be caught here, because multiplying it
    // by 0.1 never brings it below 1 and the loop would not end.
    if (!(x >= 1.0) || std::isinf(x))
        return 0;
    int n = 0;
    while (x >= 1.0)
    {
        // The rounding of each step belongs to the definition: next to a power of ten it decides
        // the count, so a logarithm is no substitute. 123.25 takes three steps (12.3, 1.23, 0.123)
        // and gives 3.
        x *= 0.1;
        ++n;
    }
    return n;
}

BigInteger ReferenceMultiply(const BigInteger& a, const BigInteger& b)
{
    // Zero, negative and NaN operands all give the default number.
    if (!(a.m_Value > 0) || !(b.m_Value > 0))
        return BigInteger();
    double p = a.m_Value * b.m_Value;
    int64_t length = static_cast<int64_t>(a.m_Length) + b.m_Length;
    // A product has as many digits as both factors together, or one fewer. 5 * 4 = 20 keeps length
    // 1 + 1 = 2, while 2 * 3 = 6 has one digit and drops to length 1.
    if (ReferenceDigits(p) < ReferenceDigits(a.m_Value) + ReferenceDigits(b.m_Value))
        --length;
    // One multiplication per digit, each with its own rounding. A single scaling by a power of ten
    // could differ in the last bits, which the comparison would report.
    while (p >= 1e10)
        p *= 0.1;
    if (length <= 10)
        p = compat::DecimalFloor(p);
    else if (length <= 13)
    {
        // At lengths 11 to 13 the mantissa's first one to three decimals are the number's last
        // whole digits, so this rounds to a whole number. Longer results keep their mantissa
        // unrounded.
        p = compat::RoundHalfEven(p, static_cast<int>(length - 10));
        // Rounding can carry into an eleventh digit: 9999999999.96 at length 11 becomes 1e10,
        // stored as 1e9 at length 12.
        if (p >= 1e10)
        {
            p *= 0.1;
            ++length;
        }
    }
    return MakeReference(length, p);
}

// The smaller operand at the larger one's length (11 or more): scaled by 0.1 per digit of difference
// (from ten digits), and at least one unit of the last kept digit; zero or less counts as zero.
double ReferenceScaleSmaller(double value, int64_t bigLength, int64_t smallLength)
{
    if (value <= 0 || std::isnan(value))
        return 0.0;
    // A number of up to ten digits holds its full value in the mantissa, so its scaling starts
    // from 10 whatever its length. 500 (length 3) against length 12 is scaled by 0.1^2 to 5.
    if (smallLength < 11)
        smallLength = 10;
    value *= std::pow(0.1, static_cast<double>(bigLength - smallLength));
    // The unit is 0.1 at length 11, 0.01 at 12 and stays at 0.0001 from 14 on. Adding 1 to a
    // number of length 20 thus still raises its mantissa by 0.0001, even though the scaled value
    // is far smaller.
    const double smallest = bigLength < 15 ? std::pow(0.1, static_cast<double>(bigLength - 10)) : 0.0001;
    return value < smallest ? smallest : value;
}

BigInteger ReferenceAdd(const BigInteger& a, const BigInteger& b)
{
    // On equal lengths the left operand counts as the big one, even if its mantissa is smaller;
    // its digit count is the one the carry is measured against.
    const BigInteger& big = a.m_Length >= b.m_Length ? a : b;
    const BigInteger& small = a.m_Length >= b.m_Length ? b : a;
    int64_t length = big.m_Length;
    double vs = small.m_Value;
    if (length >= 11)
        vs = ReferenceScaleSmaller(vs, length, small.m_Length);
    double sum = big.m_Value + vs;
    // A carry adds a digit. 7 + 5 = 12 only moves to length 2, but 9999999999 + 1 reaches length
    // 11, where the value turns into a mantissa and 1e10 is stored as 1e9.
    if (ReferenceDigits(sum) > ReferenceDigits(big.m_Value))
    {
        ++length;
        if (length >= 11)
            sum *= 0.1;
    }
    return MakeReference(length, sum);
}

// a - b, or nullopt where leading digits of 11-digit or longer operands cancel (a rule of its own).
std::optional<BigInteger> ReferenceSubtract(const BigInteger& a, const BigInteger& b)
{
    // Differences stop at zero: a shorter left operand, or a remainder that is not positive
    // further down, gives the default number and never a negative one.
    if (a.m_Length < b.m_Length)
        return BigInteger();
    int64_t length = a.m_Length;
    double vb = b.m_Value;
    if (length >= 11)
        vb = ReferenceScaleSmaller(vb, length, b.m_Length);
    double d = a.m_Value - vb;
    if (!(d > 0))
        return BigInteger();
    const int drop = ReferenceDigits(a.m_Value) - ReferenceDigits(d);
    // Here the result would leave the mantissa form. At length 12, 5000000000 - 4999900000 leaves
    // 100000, four digits fewer, so the length would fall to 8.
    if (length >= 11 && (d < 1 || length - drop <= 10))
        return std::nullopt;
    // Each lost digit shortens the number, and from length 11 the mantissa is moved back up to ten
    // digits. 1e9 at length 20 minus 5e9 at length 19 leaves 5e8, stored as 5e9 at length 19.
    // Shorter values, such as 12 - 5 = 7, only change length.
    for (int i = 0; i < drop; ++i)
    {
        if (length >= 11)
            d *= 10;
        --length;
    }
    return MakeReference(length, d);
}

BigInteger ReferenceDivide(const BigInteger& a, const BigInteger& b, bool up)
{
    // Dividing by zero gives the default number, not an error.
    if (!(b.m_Value > 0) || !(a.m_Value > 0))
        return BigInteger();
    // A dividend below the divisor gives zero in both rounding modes, so even with `up` 1 / 2 is 0
    // and not 1.
    if (a.m_Length < b.m_Length || (a.m_Length == b.m_Length && b.m_Value > a.m_Value))
        return BigInteger();
    double q = a.m_Value / b.m_Value;
    int64_t length = static_cast<int64_t>(a.m_Length) - b.m_Length;
    // 84 / 2 = 42 has more digits than 2 - 1, so its length is 2; 12 / 5 = 2.4 does not, so its
    // length stays 1.
    if (ReferenceDigits(q) > ReferenceDigits(a.m_Value) - ReferenceDigits(b.m_Value))
        ++length;
    // The quotient of two mantissas lacks the digits that the lengths stand for. 5e9 at length 20
    // over 2e9 at length 15 gives 2.5 with length 6, so five steps make it 250000. The loop stops
    // at ten whole digits, since the length carries the rest.
    const int64_t steps = length - ReferenceDigits(q);
    for (int64_t i = 0; i < steps && ReferenceDigits(q) < 10; ++i)
        q *= 10;
    if (length <= 10)
    {
        if (!up)
            q = compat::DecimalFloor(q);
        else
        {
            q = compat::DecimalCeiling(q);
            // Rounding up can add a digit, as 9.5 becomes 10, so the length is counted afresh; at
            // 11 digits the value becomes a mantissa.
            length = ReferenceDigits(q);
            if (length >= 11)
                q *= 0.1;
        }
    }
    else if (length <= 13)
    {
        // From length 11 `up` has no effect: both modes round half to even up to length 13 and
        // leave longer quotients as they are.
        q = compat::RoundHalfEven(q, static_cast<int>(length - 10));
        if (q >= 1e10)
        {
            q *= 0.1;
            ++length;
        }
    }
    return MakeReference(length, q);
}

BigInteger ReferenceScaled(const BigInteger& a, double f, bool up)
{
    // The factor is turned into a scaled big number, and the division below takes the scale out
    // again. The product goes on without the stored-length cap, so only the final quotient meets
    // it, and `up` applies to the division alone.
    const BigInteger product =
        ReferenceMultiply(a, BigInteger::DoubleToBigInteger(BigInteger::MAX_DIGIT_DOUBLE * f));
    return ReferenceDivide(product, BigInteger(BigInteger::MAX_DIGIT_LONG), up);
}

// Results beyond the stored-length cap saturate at the largest stored number.
BigInteger Saturated(const BigInteger& result)
{
    if (result.m_Length > BigInteger::MAX_STORED_LENGTH)
        return BigInteger(9999999999.0, BigInteger::MAX_STORED_LENGTH);
    return result;
}

std::string Describe(const BigInteger& x)
{
    std::ostringstream out;
    out.precision(17);
    // The length is written before std::hex and so stays decimal; the bits tell apart values that
    // print alike, such as two NaNs.
    out << "(" << x.m_Length << ", " << x.m_Value << " bits " << std::hex
        << std::bit_cast<uint64_t>(x.m_Value) << ")";
    return out.str();
}

::testing::AssertionResult Identical(const BigInteger& fast, const BigInteger& reference)
{
    // Comparing bits lets a NaN match the same NaN and keeps 0.0 and -0.0 apart, neither of which
    // == on doubles would do.
    if (fast.m_Length == reference.m_Length &&
        std::bit_cast<uint64_t>(fast.m_Value) == std::bit_cast<uint64_t>(reference.m_Value))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "got " << Describe(fast) << ", reference " << Describe(reference);
}

// Stored numbers of every length 0..30 and far beyond, with values at and next to the 10^9 and 10^10
// boundaries, at digit-count thresholds, random mantissas with and without fractions, and a few
// unchecked field pairs outside the stored form.
std::vector<BigInteger> Operands()
{
    std::vector<BigInteger> values;
    const auto addAround = [&values](double v, int length)
    {
        values.emplace_back(v, length);
        values.emplace_back(std::nextafter(v, 0.0), length);
        values.emplace_back(std::nextafter(v, INFINITY), length);
    };
    for (int length = 11; length <= 30; ++length)
    {
        addAround(1e9, length);
        addAround(1e10, length);
        addAround(9999999999.9999, length);
        // Two ten-digit mantissas keep the full summed length only if their product reaches 10^19,
        // so these neighbours fall on both sides of that choice.
        addAround(3162277660.1683795, length); // squares near 10^19
    }
    // 10^308 is the largest power of ten a double holds, so 308 to 310 straddle its range. Two
    // lengths of INT32_MAX - 5 add up to more than an int holds.
    for (const int length : {31, 99, 100, 308, 309, 310, 1000, 123457, 1'500'001, 1'500'003, INT32_MAX - 5})
    {
        addAround(1e9, length);
        addAround(9999999999.0, length);
    }
    int64_t n = 1;
    // n is 10^(length - 1). It is not multiplied after length 19, because 10^19 does not fit in
    // int64_t; the largest value made, 7 * 10^18 + 3, still does.
    for (int length = 1; length <= 19; ++length, n = length <= 19 ? n * 10 : n)
    {
        values.emplace_back(static_cast<int64_t>(n));
        values.emplace_back(static_cast<int64_t>(n - 1));
        values.emplace_back(static_cast<int64_t>(n + 1));
        values.emplace_back(static_cast<int64_t>(n * 2 - 1));
        values.emplace_back(static_cast<int64_t>(n * 7 + 3));
    }
    values.emplace_back();
    values.emplace_back(-5.0, 0);
    values.emplace_back(0.5, 0);
    values.emplace_back(0.5, 20);    // unchecked: a mantissa far below the stored range
    values.emplace_back(5e12, 20);   // unchecked: a mantissa far above it
    // Its square, 1e300, is still finite, which the scaling loop in ReferenceMultiply needs in
    // order to end.
    values.emplace_back(1e150, 400); // unchecked: products far above 10^20
    values.emplace_back(1e-300, 15); // unchecked: a quotient far below one
    values.emplace_back(123.25, 40); // unchecked
    values.emplace_back(std::nan(""), 12);

    // The fixed seed makes a failing pair come back on the next run.
    std::mt19937_64 rng(20261230);
    std::uniform_int_distribution<int> lengthOf(0, 30);
    std::uniform_int_distribution<int> hugeLength(31, 2'000'000);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    for (int i = 0; i < 3000; ++i)
    {
        const int length = i % 5 == 4 ? hugeLength(rng) : lengthOf(rng);
        if (length == 0)
        {
            values.emplace_back(unit(rng), 0);
            continue;
        }
        const int wholeDigits = length < 10 ? length : 10;
        const double low = std::pow(10.0, wholeDigits - 1);
        // Spreads v over the range that fits its digit count: length 3 gives 100 up to 1000, and
        // 10 or more gives 1e9 up to 1e10.
        double v = low + unit(rng) * (low * 9.0);
        if (length <= 10 && i % 2 == 0)
            v = std::floor(v); // whole values, as the integer rule gives them
        else if (i % 3 == 0)
            v = std::round(v * 10000.0) / 10000.0; // four decimals, as text conversion gives them
        values.emplace_back(v, length);
    }
    return values;
}

std::vector<double> Factors()
{
    // 1.07 and the widened 1.07f are different doubles, so both are listed.
    std::vector<double> factors = {1.07,
                                   static_cast<double>(1.07f),
                                   1.5,
                                   1.15,
                                   static_cast<double>(1.15f),
                                   2.0,
                                   0.5,
                                   0.1,
                                   0.001,
                                   1e-12,
                                   4e-13,
                                   1e-13,
                                   0.0,
                                   -1.0,
                                   10.0,
                                   1000.0,
                                   1.0,
                                   0.999999999999,
                                   1.000000000001,
                                   3.3333333333,
                                   123456.789,
                                   1e9};
    std::mt19937_64 rng(7);
    std::uniform_real_distribution<float> growth(0.0f, 5.0f);
    for (int i = 0; i < 12; ++i)
        factors.push_back(static_cast<double>(growth(rng)));
    return factors;
}

TEST(BigIntegerDifferentialTest, TenthPowersAreTheCLibraryPowersBitForBit)
{
    // ReferenceScaleSmaller takes its powers from std::pow, so a table entry that is off by one
    // bit would be a different scale from the reference's.
    for (int n = 0; n < BigIntegerRules::kTenthPowers; ++n)
        EXPECT_EQ(std::bit_cast<uint64_t>(BigIntegerRules::kTenths.value[n]),
                  std::bit_cast<uint64_t>(std::pow(0.1, static_cast<double>(n))))
            << "0.1^" << n;
}

TEST(BigIntegerDifferentialTest, SumsAndDifferencesMatchTheStepByStepRulesBitForBit)
{
    const std::vector<BigInteger> values = Operands();
    std::mt19937_64 rng(10);
    std::uniform_int_distribution<size_t> pick(0, values.size() - 1);
    int differences = 0;
    for (size_t i = 0; i < values.size(); ++i)
        for (int k = 0; k < 40; ++k)
        {
            // Every fourth partner is a neighbour in the list, often of the same length.
            const BigInteger& a = values[i];
            const BigInteger& b = k % 4 == 0 ? values[(i + 1) % values.size()] : values[pick(rng)];
            ASSERT_TRUE(Identical(a + b, Saturated(ReferenceAdd(a, b))))
                << Describe(a) << " + " << Describe(b);
            for (const auto& [x, y] : {std::pair{a, b}, std::pair{b, a}})
            {
                const std::optional<BigInteger> reference = ReferenceSubtract(x, y);
                if (!reference)
                    continue;
                // Counts the differences really compared, as the cancelling ones are skipped. Each
                // operand has 40 partners in both orders, 80 in all, and the check at the end
                // demands that more than half were compared.
                ++differences;
                ASSERT_TRUE(Identical(x - y, Saturated(*reference))) << Describe(x) << " - " << Describe(y);
            }
        }
    EXPECT_GT(differences, static_cast<int>(values.size()) * 40);
}

TEST(BigIntegerDifferentialTest, ProductsMatchTheStepByStepRulesBitForBit)
{
    const std::vector<BigInteger> values = Operands();
    std::mt19937_64 rng(11);
    std::uniform_int_distribution<size_t> pick(0, values.size() - 1);
    for (const BigInteger& a : values)
        for (int k = 0; k < 40; ++k)
        {
            const BigInteger& b = values[pick(rng)];
            ASSERT_TRUE(Identical(a * b, Saturated(ReferenceMultiply(a, b))))
                << Describe(a) << " * " << Describe(b);
        }
}

TEST(BigIntegerDifferentialTest, QuotientsMatchTheStepByStepRulesBitForBit)
{
    const std::vector<BigInteger> values = Operands();
    std::mt19937_64 rng(12);
    std::uniform_int_distribution<size_t> pick(0, values.size() - 1);
    for (const BigInteger& a : values)
        for (int k = 0; k < 40; ++k)
        {
            // Half the pairs with the larger first, so most quotients are not zero.
            BigInteger x = a;
            BigInteger y = values[pick(rng)];
            if (k % 2 == 0 && x < y)
                std::swap(x, y);
            ASSERT_TRUE(Identical(x / y, Saturated(ReferenceDivide(x, y, false))))
                << Describe(x) << " / " << Describe(y);
            ASSERT_TRUE(Identical(BigInteger::DivideCeil(x, y), Saturated(ReferenceDivide(x, y, true))))
                << "DivideCeil " << Describe(x) << ", " << Describe(y);
        }
}

TEST(BigIntegerDifferentialTest, FractionalFactorsMatchTheStepByStepRulesBitForBit)
{
    const std::vector<BigInteger> values = Operands();
    // With the factor in the outer loop, one factor meets all operands in a row; the last loop of
    // this test changes it on each call instead.
    for (const double f : Factors())
        for (const BigInteger& a : values)
        {
            ASSERT_TRUE(Identical(a * f, Saturated(ReferenceScaled(a, f, false))))
                << Describe(a) << " * " << f;
            ASSERT_TRUE(Identical(BigInteger::MultiplyCeil(a, f), Saturated(ReferenceScaled(a, f, true))))
                << "MultiplyCeil " << Describe(a) << ", " << f;
        }
    // The float overload widens first; alternating factors defeat the last-factor cache.
    for (const BigInteger& a : values)
        for (const float f : {1.07f, 0.3f, 1.07f, 2.5f})
            ASSERT_TRUE(Identical(a * f, Saturated(ReferenceScaled(a, static_cast<double>(f), false))))
                << Describe(a) << " * " << f;
}

TEST(BigIntegerDifferentialTest, DigitCountMatchesItsDefinition)
{
    std::vector<double> xs = {0.0, -1.0, 0.999999999, 1.0, std::nan(""), INFINITY};
    // The doubles right beside each power of ten are where the count changes, and where a shortcut
    // would most easily part from the repeated multiplication.
    for (int k = 0; k <= 308; ++k)
    {
        const double p = std::pow(10.0, k);
        xs.push_back(p);
        xs.push_back(std::nextafter(p, 0.0));
        xs.push_back(std::nextafter(p, INFINITY));
    }
    for (const BigInteger& v : Operands())
        xs.push_back(v.m_Value);
    for (const double x : xs)
        ASSERT_EQ(BigInteger::rtnDigits(x), ReferenceDigits(x)) << x;
}
} // namespace
} // namespace ExpansionMap
