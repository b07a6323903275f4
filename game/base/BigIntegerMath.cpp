// Arithmetic, comparison, digit count and powers of BigInteger.
#include "game/base/BigInteger.h"

#include <bit>
#include <cmath>
#include <limits>
#include <stdexcept>

#include "engine/compat/NetDecimal.h"
#include "engine/compat/NetNumber.h"
#include "engine/compat/Pow10.h"

namespace ExpansionMap
{
namespace
{
constexpr int kMaxDigitCount = 309; // digits of the largest double

// threshold[n]: the smallest double whose digit count is at least n. The digit count is monotonic in
// x (each step rounds a monotonic product), so it is the number of thresholds at or below x. As
// digits(x) = 1 + digits(x * 0.1) for x >= 1, threshold[n] is the smallest x with
// x * 0.1 >= threshold[n - 1]: a search of a few units in the last place around 10 threshold[n - 1].
struct DigitThresholds
{
    double threshold[kMaxDigitCount + 2] = {};

    constexpr DigitThresholds()
    {
        threshold[0] = 0.0;
        threshold[1] = 1.0;
        for (int n = 2; n <= kMaxDigitCount; ++n)
        {
            const double previous = threshold[n - 1];
            const uint64_t centre = std::bit_cast<uint64_t>(previous * 10.0);
            uint64_t lo = centre - 64;
            uint64_t hi = centre + 64;
            if (std::bit_cast<double>(lo) * 0.1 >= previous || std::bit_cast<double>(hi) * 0.1 < previous)
                throw "digit threshold outside its search window";
            while (hi - lo > 1)
            {
                const uint64_t mid = lo + (hi - lo) / 2;
                if (std::bit_cast<double>(mid) * 0.1 >= previous)
                    hi = mid;
                else
                    lo = mid;
            }
            threshold[n] = std::bit_cast<double>(hi);
        }
        threshold[kMaxDigitCount + 1] = std::numeric_limits<double>::infinity();
    }
};

constexpr DigitThresholds kDigits;
static_assert(kDigits.threshold[11] <= 1e10 && kDigits.threshold[12] > 1e10,
              "only 11-digit values lie on either side of 1e10");

// Per binade [2^e, 2^(e+1)) of doubles >= 1 (e = 0..1023; 1024 is infinity): the digit count of 2^e
// and the one threshold that may lie inside the binade (powers of ten are over three binades apart).
struct BinadeDigits
{
    int16_t base[1025] = {};
    double next[1025] = {};

    constexpr BinadeDigits()
    {
        int n = 0;
        for (int e = 0; e < 1024; ++e)
        {
            const double low = std::bit_cast<double>(static_cast<uint64_t>(e + 1023) << 52);
            while (n < kMaxDigitCount && kDigits.threshold[n + 1] <= low)
                ++n;
            base[e] = static_cast<int16_t>(n);
            next[e] = kDigits.threshold[n + 1];
        }
        base[1024] = 0;
        next[1024] = std::numeric_limits<double>::quiet_NaN(); // never reached: infinity counts 0
    }
};

constexpr BinadeDigits kBinades;

// The table of 0.1^n: the compiler folds the same correctly rounded powers as the C library up to
// 0.1^307; the sixteen results below the normal range follow, and from 0.1^324 on the power is 0.
constexpr int kPow01Folded = 308;
constexpr double kPow01Subnormal[] = {
    0x0.730d67819e8f5p-1022, 0x0.0b8157268fdb2p-1022, 0x0.012688b70e62bp-1022, 0x0.001d74124e3d1p-1022,
    0x0.0002f201d49fbp-1022, 0x0.00004b6695433p-1022, 0x0.0000078a42205p-1022, 0x0.000000c1069cdp-1022,
    0x0.000000134d761p-1022, 0x0.00000001ee257p-1022, 0x0.00000000316a2p-1022, 0x0.0000000004f1p-1022,
    0x0.00000000007e8p-1022, 0x0.00000000000cap-1022, 0x0.0000000000014p-1022, 0x0.0000000000002p-1022};

constexpr BigIntegerRules::TenthPowers MakeTenths()
{
    BigIntegerRules::TenthPowers t{};
    for (int n = 0; n < kPow01Folded; ++n)
        t.value[n] = std::pow(0.1, n);
    for (int n = 0; n < 16; ++n)
        t.value[kPow01Folded + n] = kPow01Subnormal[n];
    return t;
}
} // namespace

constexpr BigIntegerRules::TenthPowers BigIntegerRules::kTenths = MakeTenths();

namespace
{
inline double Pow01(int64_t n)
{
    if (n >= 0 && n < BigIntegerRules::kTenthPowers) [[likely]]
        return BigIntegerRules::kTenths.value[n];
    return n >= BigIntegerRules::kTenthPowers ? 0.0 : std::pow(0.1, static_cast<double>(n));
}

// A result of the arithmetic: the length clamped to 32 bits (only unchecked operands go so far) and,
// beyond the stored-length cap, the largest stored number, so that every result can be saved and read
// back.
inline BigInteger Finish(int64_t length, double value)
{
    if (length > BigInteger::MAX_STORED_LENGTH) [[unlikely]]
        return BigInteger(9999999999.0, BigInteger::MAX_STORED_LENGTH);
    if (length < std::numeric_limits<int32_t>::min()) [[unlikely]]
        length = std::numeric_limits<int32_t>::min();
    return BigInteger(value, static_cast<int32_t>(length));
}

// The same without the cap, for the product inside a scaled multiplication.
inline BigInteger Make(int64_t length, double value)
{
    if (length > std::numeric_limits<int32_t>::max()) [[unlikely]]
        length = std::numeric_limits<int32_t>::max();
    if (length < std::numeric_limits<int32_t>::min()) [[unlikely]]
        length = std::numeric_limits<int32_t>::min();
    return BigInteger(value, static_cast<int32_t>(length));
}

constexpr double kPow10Double[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10};

// The difference va - vb = d > 0 of two numbers of `length` (11 or more) digits whose leading digits
// cancel. Digits below the last kept one (the fourth after the mantissa's point from 14 digits on) are
// rounding noise, so d is rounded to that digit: the true difference is a whole number of such units.
[[gnu::noinline]] BigInteger CancelledDifference(double d, int64_t length)
{
    const int fraction = static_cast<int>((length < 14 ? length : 14) - 10);
    const double units = std::rint(d * kPow10Double[fraction]);
    if (!(units >= 1))
        return BigInteger();
    const auto n = static_cast<uint64_t>(units);
    int unitDigits = 1;
    while (unitDigits < 19 && n >= lumar::compat::kPow10[unitDigits])
        ++unitDigits;
    const int64_t scale = length > 14 ? length - 14 : 0; // the value is n * 10^scale
    const int64_t total = unitDigits + scale;
    if (total <= 10)
        return Make(total, units * kPow10Double[scale]);
    if (unitDigits <= 10)
        return Make(total, units * kPow10Double[10 - unitDigits]);
    return Make(total, units / kPow10Double[unitDigits - 10]);
}

// The smallest contribution of the smaller operand at length L (>= 11): one unit of the last kept digit.
inline double ScaleSmaller(double value, int64_t bigLength, int64_t smallLength)
{
    if (smallLength < 11)
        smallLength = 10;
    value *= Pow01(bigLength - smallLength);
    const double smallest = bigLength < 15 ? Pow01(bigLength - 10) : 0.0001;
    return value < smallest ? smallest : value;
}

// DoubleToBigInteger(1e12 f) and the digit count of its value: callers repeat the same factor (a growth
// rate over many levels), so the last conversion is kept per thread.
struct ScaledValue
{
    BigInteger number;
    int digits = 0;
};

const ScaledValue& ScaledFactor(double f)
{
    thread_local double lastFactor = 0.0;
    thread_local ScaledValue lastScaled;
    if (std::bit_cast<uint64_t>(f) != std::bit_cast<uint64_t>(lastFactor)) [[unlikely]]
    {
        lastScaled.number = BigInteger::DoubleToBigInteger(BigInteger::MAX_DIGIT_DOUBLE * f);
        lastScaled.digits = BigInteger::rtnDigits(lastScaled.number.m_Value);
        lastFactor = f;
    }
    return lastScaled;
}

// The big number of 10^12 (the integer rule gives length 13 and exactly 1e9) and its value's digit count.
constexpr int32_t kScaleLength = 13;
constexpr double kScaleValue = 1e9;
constexpr int kScaleDigits = 10;

// The digit count, inlined into the arithmetic.
inline int Digits(double x)
{
    if (!(x >= 1.0))
        return 0;
    const auto e = static_cast<size_t>((std::bit_cast<uint64_t>(x) >> 52) - 1023);
    return kBinades.base[e] + (x >= kBinades.next[e] ? 1 : 0);
}

constexpr double kTenDigits = kDigits.threshold[10];
constexpr double kElevenDigits = kDigits.threshold[11];
static_assert(BigIntegerRules::kTenDigits == kTenDigits && BigIntegerRules::kElevenDigits == kElevenDigits &&
                  BigIntegerRules::kTwentyDigits == kDigits.threshold[20],
              "the inline thresholds are the table's");
static_assert(kTenDigits * kTenDigits >= kDigits.threshold[19] &&
                  std::bit_cast<double>(std::bit_cast<uint64_t>(kElevenDigits) - 1) *
                          std::bit_cast<double>(std::bit_cast<uint64_t>(kElevenDigits) - 1) <
                      kDigits.threshold[21],
              "products of two ten-digit mantissas have 19 or 20 digits");

// Whether Digits(x) > n (0 <= n <= kMaxDigitCount): x reaches the threshold above n and is finite.
inline bool MoreDigitsThan(double x, int n)
{
    return x >= kDigits.threshold[n + 1] && x <= std::numeric_limits<double>::max();
}

constexpr double kOneOrTenth[2] = {1.0, 0.1};

// A length and value before Finish or Make.
struct Raw
{
    int64_t length;
    double value;
};

// The product of two positive values with their lengths and digit counts.
inline Raw MultiplyPositive(double av, int32_t al, int ad, double bv, int32_t bl, int bd)
{
    double p = av * bv;
    int64_t length = static_cast<int64_t>(al) + bl;
    const int productDigits = Digits(p);
    length -= productDigits < ad + bd ? 1 : 0;
    // Ten leading digits (a product of exactly 10^10 is scaled as well). Each step by 0.1 takes exactly
    // one digit, values of 12 or more digits are above 1e10 and values of 10 or fewer below it, so all
    // steps but the one from 11 digits are known before the first: the chain of products has no
    // comparison in it but the last, and a factor of 1 is exact.
    // The factors of 1 and 0.1 are picked by index: which one applies follows no pattern.
    if (productDigits >= 11)
    {
        int steps = productDigits - 11;
        if (steps >= 8)
        {
            for (int i = 0; i < 8; ++i)
                p *= 0.1;
            steps -= 8;
            p *= kOneOrTenth[steps > 0 ? 1 : 0];
            steps = steps > 0 ? steps - 1 : 0;
        }
        for (; steps > 0; --steps)
            p *= 0.1;
        p *= kOneOrTenth[p >= 1e10 ? 1 : 0];
    }
    if (length <= 10)
        p = lumar::compat::DecimalFloor(p);
    else if (length <= 13)
    {
        p = lumar::compat::RoundHalfEven(p, static_cast<int>(length - 10));
        if (p >= 1e10)
        {
            p *= 0.1; // the rounding carried into an eleventh digit
            ++length;
        }
    }
    return {length, p};
}

enum class Rounding
{
    Down,
    Up
};

// a / b for a and b above zero with a not below b, given both values' digit counts.
inline Raw DividePositive(double av, int32_t al, int ad, double bv, int32_t bl, int bd, Rounding rounding)
{
    double q = av / bv;
    int64_t length = static_cast<int64_t>(al) - bl;
    const int quotientDigits = Digits(q);
    if (quotientDigits > ad - bd)
        ++length;
    // Scale up until ten digits: digits(q) >= 10 exactly when q reaches the tenth threshold.
    const int64_t steps = length - quotientDigits;
    const double tenDigits = kDigits.threshold[10];
    for (int64_t i = 0; i < steps && q < tenDigits; ++i)
        q *= 10;
    if (length <= 10)
    {
        if (rounding == Rounding::Down)
            q = lumar::compat::DecimalFloor(q);
        else
        {
            q = lumar::compat::DecimalCeiling(q);
            length = Digits(q);
            if (length >= 11)
                q *= 0.1; // rounded up to 10^10: keep the stored form
        }
    }
    else if (length <= 13)
    {
        q = lumar::compat::RoundHalfEven(q, static_cast<int>(length - 10));
        if (q >= 1e10)
        {
            q *= 0.1; // the rounding carried into an eleventh digit
            ++length;
        }
    }
    return {length, q};
}

BigInteger Divide(const BigInteger& a, const BigInteger& b, Rounding rounding)
{
    if (!(b.m_Value > 0) || !(a.m_Value > 0))
        return BigInteger();
    if (a.m_Length < b.m_Length || (a.m_Length == b.m_Length && b.m_Value > a.m_Value))
        return BigInteger();
    const Raw q = DividePositive(a.m_Value, a.m_Length, Digits(a.m_Value), b.m_Value, b.m_Length,
                                 Digits(b.m_Value), rounding);
    return Finish(q.length, q.value);
}

// (a * DoubleToBigInteger(1e12 f)) / 10^12 with the given rounding of the quotient.
BigInteger MultiplyScaled(const BigInteger& a, double f, Rounding rounding)
{
    const ScaledValue& scaled = ScaledFactor(f);
    if (!(a.m_Value > 0) || !(scaled.number.m_Value > 0))
        return BigInteger();
    const Raw raw = MultiplyPositive(a.m_Value, a.m_Length, Digits(a.m_Value), scaled.number.m_Value,
                                     scaled.number.m_Length, scaled.digits);
    const BigInteger product = Make(raw.length, raw.value);
    if (!(product.m_Value > 0))
        return BigInteger();
    if (product.m_Length < kScaleLength ||
        (product.m_Length == kScaleLength && kScaleValue > product.m_Value))
        return BigInteger();
    const Raw q = DividePositive(product.m_Value, product.m_Length, Digits(product.m_Value), kScaleValue,
                                 kScaleLength, kScaleDigits, rounding);
    return Finish(q.length, q.value);
}
} // namespace

int BigInteger::rtnDigits(double x)
{
    return Digits(x);
}

BigInteger BigIntegerRules::Add(const BigInteger& leftSide, const BigInteger& rightSide)
{
    // The operand of more digits by index, not by a branch: which one it is follows no pattern.
    const BigInteger* const operands[2] = {&leftSide, &rightSide};
    const int bigIndex = leftSide.m_Length >= rightSide.m_Length ? 0 : 1;
    const BigInteger& big = *operands[bigIndex];
    const BigInteger& small = *operands[1 - bigIndex];
    int64_t length = big.m_Length;
    const int32_t smallLength = small.m_Length;
    const double vb = big.m_Value;
    double vs = small.m_Value;
    if (length >= 11)
        vs = ScaleSmaller(vs, length, smallLength);
    double sum = vb + vs;
    // Ten-digit mantissas are the common case: their threshold needs no table.
    const int bigDigits = vb >= kDigits.threshold[10] && vb < kDigits.threshold[11] ? 10 : Digits(vb);
    if (MoreDigitsThan(sum, bigDigits)) [[unlikely]]
    {
        ++length;
        if (length >= 11)
            sum *= 0.1;
    }
    return Finish(length, sum);
}

BigInteger BigIntegerRules::Subtract(const BigInteger& leftSide, const BigInteger& rightSide)
{
    if (leftSide.m_Length < rightSide.m_Length)
        return BigInteger();
    int64_t length = leftSide.m_Length;
    const double va = leftSide.m_Value;
    double vb = rightSide.m_Value;
    if (length >= 11)
        vb = ScaleSmaller(vb, length, rightSide.m_Length);
    double d = va - vb;
    if (!(d > 0))
        return BigInteger();
    // Most differences keep the digit count of a ten-digit mantissa.
    if (va < kDigits.threshold[11] && d >= kDigits.threshold[10]) [[likely]]
        return Finish(length, d);
    const int drop = Digits(va) - Digits(d);
    if (length >= 11 && (d < 1 || length - drop <= 10))
    {
        const BigInteger difference = CancelledDifference(d, length);
        return Finish(difference.m_Length, difference.m_Value);
    }
    for (int i = 0; i < drop; ++i)
    {
        if (length >= 11)
            d *= 10;
        --length;
    }
    return Finish(length, d);
}

BigInteger BigIntegerRules::Multiply(const BigInteger& leftSide, const BigInteger& rightSide)
{
    const double av = leftSide.m_Value;
    const double bv = rightSide.m_Value;
    if (!(av > 0) || !(bv > 0))
        return BigInteger();
    const Raw p = MultiplyPositive(leftSide.m_Value, leftSide.m_Length, Digits(leftSide.m_Value),
                                   rightSide.m_Value, rightSide.m_Length, Digits(rightSide.m_Value));
    return Finish(p.length, p.value);
}

BigInteger operator*(const BigInteger& leftSide, double rightSide)
{
    return MultiplyScaled(leftSide, rightSide, Rounding::Down);
}

BigInteger operator*(const BigInteger& leftSide, float rightSide)
{
    return leftSide * static_cast<double>(rightSide);
}

BigInteger BigIntegerRules::Quotient(const BigInteger& leftSide, const BigInteger& rightSide)
{
    return Divide(leftSide, rightSide, Rounding::Down);
}

BigInteger BigInteger::MultiplyCeil(const BigInteger& a, double f)
{
    return MultiplyScaled(a, f, Rounding::Up);
}

BigInteger BigInteger::DivideCeil(const BigInteger& a, const BigInteger& b)
{
    return Divide(a, b, Rounding::Up);
}

BigInteger& BigInteger::operator++()
{
    *this = *this + BigInteger(1);
    return *this;
}

BigInteger& BigInteger::operator--()
{
    *this = *this - BigInteger(1);
    return *this;
}

BigInteger BigInteger::operator++(int)
{
    const BigInteger before = *this;
    ++*this;
    return before;
}

BigInteger BigInteger::operator--(int)
{
    const BigInteger before = *this;
    --*this;
    return before;
}

float BigInteger::GetProgress(const BigInteger& a, const BigInteger& b)
{
    if (a >= b)
        return 1.0f;
    if (!(b.m_Value > 0) || !(a.m_Value > 0))
        return 0.0f;
    const int64_t sa = a.m_Length > 10 ? a.m_Length - 10 : 0;
    const int64_t sb = b.m_Length > 10 ? b.m_Length - 10 : 0;
    const double ratio = (a.m_Value / b.m_Value) * std::pow(10.0, static_cast<double>(sa - sb));
    const float progress = static_cast<float>(ratio);
    return progress > 1.0f ? 1.0f : (progress > 0.0f ? progress : 0.0f);
}

BigInteger BigInteger::Pow(BigInteger b, int power)
{
    if (power < 0)
        throw std::out_of_range("power: Currently negative exponents are not supported");
    BigInteger result(1);
    while (power != 0)
    {
        if ((power & 1) != 0)
            result = result * b;
        power >>= 1;
        if (power != 0)
            b = b * b;
    }
    return result;
}

BigInteger BigInteger::PowFloatBase(float b, int power)
{
    const float scaled = b * 10000.0f;
    const BigInteger numerator = Pow(BigInteger(lumar::compat::TruncateToInt64(scaled)), power);
    const BigInteger divisor = Pow(BigInteger(10000), power);
    if (divisor > BigInteger())
        return numerator / divisor;
    return numerator;
}
} // namespace ExpansionMap
