/*
 * Converts doubles to decimals of about 15 significant digits and rounds or compares them in that
 * form, so binary noise in the last digits drops out. Convert does the scaling for the rest:
 * FromDouble also strips trailing zeros, while rounding and comparing doubles mostly work on its
 * raw result. Inputs too large for a decimal, infinities and NaN are marked invalid; rounding then
 * hands the input back and comparing falls back to plain doubles.
 */
#include "engine/compat/NetDecimal.h"
#include "engine/compat/Pow10.h"

#include <bit>
#include <cmath>

namespace lumar::compat
{
namespace
{
using U128 = unsigned __int128;

constexpr int kMaxScale = 28;

constexpr double kDoublePowers10[] = {
    1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15, 1e16,
    1e17, 1e18, 1e19, 1e20, 1e21, 1e22, 1e23, 1e24, 1e25, 1e26, 1e27, 1e28, 1e29, 1e30, 1e31, 1e32, 1e33,
    1e34, 1e35, 1e36, 1e37, 1e38, 1e39, 1e40, 1e41, 1e42, 1e43, 1e44, 1e45, 1e46, 1e47, 1e48, 1e49, 1e50,
    1e51, 1e52, 1e53, 1e54, 1e55, 1e56, 1e57, 1e58, 1e59, 1e60, 1e61, 1e62, 1e63, 1e64, 1e65, 1e66, 1e67,
    1e68, 1e69, 1e70, 1e71, 1e72, 1e73, 1e74, 1e75, 1e76, 1e77, 1e78, 1e79, 1e80};

// The unstripped conversion: |value| ~ mant * 10^-power, mant below 10^15 (up to 10^15 after rounding).
struct Raw
{
    uint64_t mant = 0;
    int power = 0;
    bool negative = false;
    bool valid = true;
};

// Scales the input until its digits lie between 10^14 and 10^15 where the scale limit allows, then
// rounds to an integer. 0.1 becomes 10^14 with power 15, and 2.5 becomes 250000000000000 with
// power 14.
Raw Convert(double input)
{
    Raw raw;
    if (!std::isfinite(input))
    {
        raw.valid = false;
        return raw;
    }
    const uint64_t bits = std::bit_cast<uint64_t>(input);
    // For normal values |input| lies in [2^(exp-1), 2^exp), so anything below 2^-95 turns into
    // zero and anything from 2^96 up is invalid.
    const int exp = static_cast<int>((bits >> 52) & 0x7FF) - 1022;
    if (exp < -94)
        return raw;
    if (exp > 96)
    {
        raw.valid = false;
        return raw;
    }
    raw.negative = input < 0;
    double dbl = std::fabs(input);
    // 19728 / 65536 is close to log10(2), so the shift estimates the decimal exponent. The
    // estimate can be one too high, which the check against 1e14 corrects: 8 starts as 8e13 with
    // power 13 and ends as 8e14 with power 14.
    int power = 14 - ((exp * 19728) >> 16);
    if (power >= 0)
    {
        // The limit costs small inputs some digits: 1.23456789012345e-20 is kept as 123456789 with
        // power 28.
        if (power > kMaxScale)
            power = kMaxScale;
        dbl *= kDoublePowers10[power];
    }
    else
    {
        // A value under 1e15 already has at most 15 whole digits, so it stays undivided with power
        // 0.
        if (power != -1 || dbl >= 1e15)
            dbl /= kDoublePowers10[-power];
        else
            power = 0;
    }
    if (dbl < 1e14 && power < kMaxScale)
    {
        dbl *= 10;
        ++power;
    }
    raw.mant = static_cast<uint64_t>(std::rint(dbl));
    raw.power = power;
    if (raw.mant == 0)
        raw.negative = false;
    return raw;
}

// Magnitude comparison of m1 * 10^-p1 and m2 * 10^-p2.
int CompareMagnitude(uint64_t m1, int p1, uint64_t m2, int p2)
{
    // Zeros are settled first, because the shortcut for a large scale gap needs coarse to be at
    // least 1.
    if (m1 == 0 || m2 == 0)
        return (m1 != 0) - (m2 != 0);
    if (p1 == p2)
        return (m1 > m2) - (m1 < m2);
    // Bring the one with the smaller scale (larger exponent) to the other's scale.
    const bool firstCoarser = p1 < p2;
    const uint64_t coarse = firstCoarser ? m1 : m2;
    const uint64_t fine = firstCoarser ? m2 : m1;
    const int diff = firstCoarser ? p2 - p1 : p1 - p2;
    int coarseVsFine;
    if (diff >= 20)
        coarseVsFine = 1; // coarse >= 10^20 units of fine's scale, fine is below 2^64
    else
    {
        // Comparing 1 with 1.5 sets 1 * 10 against 15. The product can't overflow, as 2^64 * 10^19
        // is below 2^128.
        const U128 scaled = static_cast<U128>(coarse) * kPow10[diff];
        coarseVsFine = (scaled > fine) - (scaled < fine);
    }
    return firstCoarser ? coarseVsFine : -coarseVsFine;
}
} // namespace

NetDecimal NetDecimal::FromDouble(double value)
{
    const Raw raw = Convert(value);
    NetDecimal result;
    if (!raw.valid)
    {
        result.valid = false;
        return result;
    }
    uint64_t mant = raw.mant;
    int power = raw.power;
    if (mant != 0 && power > 0)
    {
        // Stripping at most power zeros keeps the scale from going below zero. For 0.1, 10^14 with
        // power 15 shrinks to 1 with scale 1.
        int lmax = power < 14 ? power : 14;
        while (lmax > 0 && mant % 10 == 0)
        {
            mant /= 10;
            --power;
            --lmax;
        }
    }
    result.mantissa = mant;
    result.scale = mant == 0 ? 0 : power;
    result.negative = raw.negative;
    return result;
}

double NetDecimal::ToDouble() const
{
    if (!valid)
        return std::nan("");
    double magnitude;
    if (scale >= 0)
        magnitude = static_cast<double>(mantissa) / kDoublePowers10[scale];
    else
    {
        // A whole number of up to 96 bits: low and high words converted separately.
        const U128 whole = static_cast<U128>(mantissa) * kPow10[-scale];
        const auto low = static_cast<uint64_t>(whole);
        const auto high = static_cast<uint64_t>(whole >> 64);
        magnitude = static_cast<double>(low) + static_cast<double>(high) * 18446744073709551616.0;
    }
    return negative ? -magnitude : magnitude;
}

NetDecimal NetDecimal::Floor() const
{
    if (!valid || scale <= 0)
        return *this;
    NetDecimal result = *this;
    const uint64_t divisor = kPow10[scale];
    uint64_t whole = mantissa / divisor;
    if (negative && mantissa % divisor != 0)
        ++whole;
    result.mantissa = whole;
    result.scale = 0;
    result.negative = negative && whole != 0;
    return result;
}

NetDecimal NetDecimal::Ceiling() const
{
    if (!valid || scale <= 0)
        return *this;
    NetDecimal result = *this;
    const uint64_t divisor = kPow10[scale];
    uint64_t whole = mantissa / divisor;
    if (!negative && mantissa % divisor != 0)
        ++whole;
    result.mantissa = whole;
    result.scale = 0;
    result.negative = negative && whole != 0;
    return result;
}

int NetDecimal::Compare(const NetDecimal& a, const NetDecimal& b)
{
    const bool aNeg = a.negative && a.mantissa != 0;
    const bool bNeg = b.negative && b.mantissa != 0;
    if (aNeg != bNeg)
        return aNeg ? -1 : 1;
    const int magnitude = CompareMagnitude(a.mantissa, a.scale, b.mantissa, b.scale);
    return aNeg ? -magnitude : magnitude;
}

namespace
{
// mant / 10^power with constant divisors (power 1..15), and whether a remainder is left.
uint64_t DivideByPower(uint64_t mant, int power, bool& inexact)
{
    uint64_t q;
    switch (power)
    {
    case 1:
        q = mant / 10ULL;
        break;
    case 2:
        q = mant / 100ULL;
        break;
    case 3:
        q = mant / 1000ULL;
        break;
    case 4:
        q = mant / 10000ULL;
        break;
    case 5:
        q = mant / 100000ULL;
        break;
    case 6:
        q = mant / 1000000ULL;
        break;
    case 7:
        q = mant / 10000000ULL;
        break;
    case 8:
        q = mant / 100000000ULL;
        break;
    case 9:
        q = mant / 1000000000ULL;
        break;
    case 10:
        q = mant / 10000000000ULL;
        break;
    case 11:
        q = mant / 100000000000ULL;
        break;
    case 12:
        q = mant / 1000000000000ULL;
        break;
    case 13:
        q = mant / 10000000000000ULL;
        break;
    case 14:
        q = mant / 100000000000000ULL;
        break;
    case 15:
        q = mant / 1000000000000000ULL;
        break;
    default:
        q = 0;
        break; // the mantissa stays below 10^16
    }
    // Past power 15 both q and the product are 0, so a nonzero mantissa counts as inexact.
    inexact = q * (power <= 15 ? kPow10[power] : 0) != mant;
    return q;
}

// Floor (up = false) or ceiling of the converted value, back to double; the trailing zeros that a
// decimal strips do not change a whole-number result.
double RoundToWhole(double value, bool up)
{
    const Raw raw = Convert(value);
    if (!raw.valid)
        return value;
    if (raw.power <= 0)
    {
        // No fraction digits are left, yet the value is still cut to 15 digits: 1234567890123456
        // gives 1234567890123460.
        NetDecimal whole = NetDecimal::FromDouble(value);
        return whole.ToDouble();
    }
    bool inexact = false;
    uint64_t whole = DivideByPower(raw.mant, raw.power, inexact);
    // The quotient is cut toward zero, so only the ceiling of a positive or the floor of a
    // negative value steps outward: -2.5 gives -3 for floor and -2 for ceiling.
    if (inexact && raw.negative != up)
        ++whole;
    const double magnitude = static_cast<double>(whole);
    return raw.negative ? -magnitude : magnitude;
}
} // namespace

// Differs from std::floor just below a whole number: 2.9999999999999996 converts to 3 and gives 3,
// not 2.
double DecimalFloor(double value)
{
    return RoundToWhole(value, false);
}

double DecimalCeiling(double value)
{
    return RoundToWhole(value, true);
}

// 0.1 + 0.2 and 0.3 compare as equal, since both convert to 300000000000000 with power 15.
int CompareAsDecimal(double a, double b)
{
    if (a == b)
        return 0;
    // Converting moves a value by under 1e-14 of itself (15 significant digits). Values further apart
    // than that keep their order, so only near ties need the conversion. Below 1e-13 a decimal keeps
    // fewer digits, so small values always go the long way.
    const double magA = std::fabs(a);
    const double magB = std::fabs(b);
    if (magA >= 1e-13 && magB >= 1e-13 && std::fabs(a - b) > 1e-13 * (magA > magB ? magA : magB))
        return a < b ? -1 : 1;
    const Raw ra = Convert(a);
    const Raw rb = Convert(b);
    // Without a decimal form on both sides the doubles decide; if either is NaN, both tests are
    // false and the result is 0.
    if (!ra.valid || !rb.valid)
        return (a > b) - (a < b);
    // Convert never marks a zero result as negative, so -1e-30 and 0 pass this test and tie below.
    if (ra.negative != rb.negative)
        return ra.negative ? -1 : 1;
    const int magnitude = CompareMagnitude(ra.mant, ra.power, rb.mant, rb.power);
    return ra.negative ? -magnitude : magnitude;
}
} // namespace lumar::compat
