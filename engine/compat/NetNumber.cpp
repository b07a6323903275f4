/*
 * Turns numbers into text and text into doubles with .NET results. Formatting a double starts in
 * ToDigits15, which tries FastDigits in 128-bit integers and falls back on SlowDigits;
 * ToZeroFormatInteger and FormatCustom then round those 15 decimal digits a second time, on digits
 * and not on the binary value. FormatPadded and FormatN0 work on an unsigned magnitude and put the
 * sign in front themselves. ParseDouble checks the grammar before it hands the number to
 * std::from_chars. No mutable state is kept, so calls may come in any order.
 */
#include "engine/compat/NetNumber.h"
#include "engine/compat/Pow10.h"

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

namespace lumar::compat
{
namespace
{
using U128 = unsigned __int128;

// One entry for each digit count that RoundHalfEven lets through after its clamp to 0..15.
constexpr double kRoundPowers10[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                     1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};

constexpr double kExactPowers10[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                     1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

// n / 10^k with a constant divisor per case, so no hardware division is needed.
uint64_t DivPow10(uint64_t n, int k, uint64_t& remainder)
{
    uint64_t q;
    switch (k)
    {
    case 0:
        q = n;
        break;
    case 1:
        q = n / 10ULL;
        break;
    case 2:
        q = n / 100ULL;
        break;
    case 3:
        q = n / 1000ULL;
        break;
    case 4:
        q = n / 10000ULL;
        break;
    case 5:
        q = n / 100000ULL;
        break;
    case 6:
        q = n / 1000000ULL;
        break;
    case 7:
        q = n / 10000000ULL;
        break;
    case 8:
        q = n / 100000000ULL;
        break;
    case 9:
        q = n / 1000000000ULL;
        break;
    case 10:
        q = n / 10000000000ULL;
        break;
    case 11:
        q = n / 100000000000ULL;
        break;
    case 12:
        q = n / 1000000000000ULL;
        break;
    case 13:
        q = n / 10000000000000ULL;
        break;
    case 14:
        q = n / 100000000000000ULL;
        break;
    // Treats anything above 15 as 15, and the remainder below clamps its index the same way, so
    // the two results stay consistent.
    default:
        q = n / 1000000000000000ULL;
        break;
    }
    remainder = n - q * kPow10[k < 15 ? k : 15];
    return q;
}

constexpr uint64_t kLow15 = 100000000000000ULL;   // 10^14
constexpr uint64_t kHigh15 = 1000000000000000ULL; // 10^15

struct Pow10WideTable
{
    // 10^38 is the last power of ten below 2^128, hence 39 entries.
    U128 value[39];
    constexpr Pow10WideTable() : value()
    {
        value[0] = 1;
        for (int i = 1; i < 39; ++i)
            value[i] = value[i - 1] * 10;
    }
};
constexpr Pow10WideTable kPow10Wide;

constexpr U128 Pow10Wide(int k)
{
    return kPow10Wide.value[k];
}

// Exact digits for 1e-5 <= a < 1e38 in 128-bit integer arithmetic; false when out of its reach.
bool FastDigits(double a, Digits15& out)
{
    const uint64_t bits = std::bit_cast<uint64_t>(a);
    const int biased = static_cast<int>((bits >> 52) & 0x7FF);
    // Puts back the implicit leading bit. That is right for normal doubles only; the caller's
    // lower limit of 1e-5 keeps zero and subnormals out.
    const uint64_t m = (bits & ((1ULL << 52) - 1)) | (1ULL << 52);
    const int e = biased - 1075; // a = m * 2^e
    const int e2 = biased - 1023;
    // The product approximates e2 * log10(2) and the shift floors it, for negative e2 too. For a =
    // 2.5, e2 is 1 and d becomes 1.
    int d = ((e2 * 78913) >> 18) + 1; // integer digits of a, or one too few
    if (d >= 0 && d <= 22 && a >= kExactPowers10[d])
        ++d; // powers of ten up to 1e22 are exact doubles
    // Scales a by 10^s so that the quotient should have exactly 15 digits. A quotient with 16
    // digits raises d, one with 14 lowers it, and the scaling is redone from m, so no error builds
    // up. For 2.5, s is 14 and q is 250000000000000.
    for (int attempt = 0; attempt < 3; ++attempt)
    {
        const int s = 15 - d;
        U128 q;
        bool remNonZero;
        int halfCompare; // remainder against one half of the unit: -1, 0, 1
        if (s >= 0)
        {
            // Keeps the product in range: m is below 2^53 and 10^22 below 2^74, so it needs at
            // most 127 bits. A negative e also makes the shift at least 1, which the computation
            // of half relies on.
            if (s > 22 || e >= 0)
                return false;
            const U128 num = static_cast<U128>(m) * Pow10Wide(s);
            const int sh = -e;
            if (sh >= 127)
                return false;
            q = num >> sh;
            const U128 rem = num & ((static_cast<U128>(1) << sh) - 1);
            const U128 half = static_cast<U128>(1) << (sh - 1);
            remNonZero = rem != 0;
            halfCompare = (rem > half) - (rem < half);
        }
        else
        {
            const int k = -s;
            if (k > 24)
                return false;
            U128 num;
            U128 den;
            if (e >= 0)
            {
                // No bits are lost: a is below 1e38, which is less than 2^127.
                num = static_cast<U128>(m) << e;
                den = Pow10Wide(k);
            }
            else
            {
                num = m;
                den = Pow10Wide(k) << (-e);
            }
            q = num / den;
            const U128 rem = num % den;
            remNonZero = rem != 0;
            // The remainder is over one half exactly when it exceeds what is missing up to den, so
            // den need not be halved.
            const U128 other = den - rem;
            halfCompare = (rem > other) - (rem < other);
        }
        if (q >= kHigh15)
        {
            ++d;
            continue;
        }
        if (q < kLow15)
        {
            --d;
            continue;
        }
        uint64_t mant = static_cast<uint64_t>(q);
        // An exact tie goes to the even mantissa; q alone cannot show a tie, which is why the
        // remainder is kept.
        if (remNonZero && (halfCompare > 0 || (halfCompare == 0 && (mant & 1) != 0)))
            ++mant;
        int exponent = -s;
        // Rounding up can carry into a 16th digit: 999999999999999.5 gives 10^15, stored as 10^14
        // with exponent 1 to keep the mantissa in its range.
        if (mant == kHigh15)
        {
            mant = kLow15;
            ++exponent;
        }
        out.mantissa = mant;
        out.exponent = exponent;
        return true;
    }
    return false;
}

// Any finite magnitude through the C library's exact printf (ties to even).
void SlowDigits(double a, Digits15& out)
{
    char buf[40];
    // Fixed layout for a non-negative a: digit, point, 14 digits, 'e', signed exponent. 1.5e-7
    // prints as 1.50000000000000e-07. A minus sign would shift every index used below, so the
    // caller passes the absolute value.
    std::snprintf(buf, sizeof buf, "%.14e", a);
    uint64_t mant = static_cast<uint64_t>(buf[0] - '0');
    for (int i = 2; i < 16; ++i)
        mant = mant * 10 + static_cast<uint64_t>(buf[i] - '0');
    const int exp10 = std::atoi(buf + 17);
    out.mantissa = mant;
    // The mantissa is read as an integer without its point, which moves the exponent by the 14
    // decimals: -7 becomes -21.
    out.exponent = exp10 - 14;
}

void AppendDigits(std::string& text, uint64_t value)
{
    char buf[24];
    const auto end = std::to_chars(buf, buf + sizeof buf, value).ptr;
    text.append(buf, end);
}

std::string NonFiniteText(double value)
{
    if (std::isnan(value))
        return "NaN";
    return value < 0 ? "-Infinity" : "Infinity";
}

bool IsBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}
} // namespace

double RoundHalfEven(double value)
{
    // std::rint follows the current floating-point rounding mode; halves go to even under the
    // default one, so 2.5 gives 2 and 3.5 gives 4.
    return std::rint(value);
}

double RoundHalfEven(double value, int digits)
{
    digits = digits < 0 ? 0 : (digits > 15 ? 15 : digits);
    // NaN and infinities fail this comparison and come back unchanged, as do values so large that
    // they have no fraction. 0.125 with 2 digits becomes 12.5, then 12, then 0.12.
    if (std::fabs(value) < 1e16)
    {
        const double power10 = kRoundPowers10[digits];
        value *= power10;
        value = std::rint(value);
        value /= power10;
    }
    return value;
}

int64_t TruncateToInt64(double value)
{
    if (std::isnan(value))
        return 0;
    // The limit is 2^63, since the largest int64_t has no exact double. Casting a value outside
    // the range would be undefined behaviour, so both ends are handled first.
    if (value >= 9223372036854775808.0)
        return std::numeric_limits<int64_t>::max();
    if (value <= -9223372036854775808.0)
        return std::numeric_limits<int64_t>::min();
    return static_cast<int64_t>(value);
}

Digits15 ToDigits15(double value)
{
    Digits15 result;
    if (!std::isfinite(value) || value == 0)
        return result;
    result.negative = value < 0;
    const double a = std::fabs(value);
    // FastDigits writes its output only on success, so SlowDigits starts from a result that holds
    // just the sign.
    if (a >= 1e-5 && a < 1e38 && FastDigits(a, result))
        return result;
    SlowDigits(a, result);
    return result;
}

ZeroFormatInteger ToZeroFormatInteger(double value)
{
    ZeroFormatInteger result;
    const Digits15 d = ToDigits15(value);
    if (d.mantissa == 0)
        return result;
    if (d.exponent >= 0)
    {
        result.head = d.mantissa;
        result.trailingZeros = d.exponent;
    }
    else if (d.exponent >= -15)
    {
        const uint64_t unit = kPow10[-d.exponent];
        uint64_t remainder;
        uint64_t whole = DivPow10(d.mantissa, -d.exponent, remainder);
        // Halves go up here, unlike in RoundHalfEven: 2.5 has remainder 5 * 10^13 against a unit
        // of 10^14 and gives 3. As the digits are already rounded, 0.4999999999999999 arrives as
        // 0.5 and gives 1.
        if (remainder * 2 >= unit)
            ++whole;
        result.head = whole;
    }
    result.negative = d.negative && result.head != 0;
    return result;
}

std::string FormatZero(double value)
{
    if (!std::isfinite(value))
        return NonFiniteText(value);
    const ZeroFormatInteger z = ToZeroFormatInteger(value);
    std::string text;
    if (z.negative)
        text.push_back('-');
    AppendDigits(text, z.head);
    if (z.head != 0)
        text.append(static_cast<size_t>(z.trailingZeros), '0');
    return text;
}

std::string FormatCustom(double value, int minIntegerDigits, int optionalFractionDigits)
{
    if (!std::isfinite(value))
        return NonFiniteText(value);
    const Digits15 d = ToDigits15(value);
    std::string digits;
    int point = 0; // digits before the decimal point: value = 0.digits * 10^point
    if (d.mantissa != 0)
    {
        AppendDigits(digits, d.mantissa);
        point = d.exponent + 15;
        // Number of leading digits that survive. A negative count means the value lies below a
        // tenth of the last decimal written, so it rounds to zero.
        const int keep = point + optionalFractionDigits;
        if (keep < 0)
            digits.clear();
        else if (keep < static_cast<int>(digits.size()))
        {
            // Looks at the first dropped digit only. 1.005 with 2 decimals has the digits 1005
            // followed by zeros, so it becomes 1.01 although the double lies slightly below 1.005.
            const bool up = digits[static_cast<size_t>(keep)] >= '5';
            digits.resize(static_cast<size_t>(keep));
            if (up)
            {
                int i = keep - 1;
                while (i >= 0 && digits[static_cast<size_t>(i)] == '9')
                    digits[static_cast<size_t>(i--)] = '0';
                // Each kept digit was a 9, or none was kept. 9.996 with 2 decimals turns 999 into
                // 1000 and moves the point to 2, giving 10; 0.006 keeps no digit and becomes 0.01.
                if (i < 0)
                {
                    digits.insert(digits.begin(), '1');
                    ++point;
                }
                else
                    ++digits[static_cast<size_t>(i)];
            }
        }
    }
    // Positions outside the digits read as zero: those before them are the zeros after the point
    // in 0.05, those behind them fill up large numbers.
    auto digitAt = [&](int pos) -> char
    {
        if (pos < 0 || pos >= static_cast<int>(digits.size()))
            return '0';
        return digits[static_cast<size_t>(pos)];
    };
    std::string integerPart;
    for (int i = 0; i < point; ++i)
        integerPart.push_back(digitAt(i));
    std::string fraction;
    for (int i = 0; i < optionalFractionDigits; ++i)
        fraction.push_back(digitAt(point + i));
    while (!fraction.empty() && fraction.back() == '0')
        fraction.pop_back();
    if (static_cast<int>(integerPart.size()) < minIntegerDigits)
        integerPart.insert(0, static_cast<size_t>(minIntegerDigits) - integerPart.size(), '0');
    // Decided on the finished digits, so -0.001 with 2 decimals gives 0 without a sign.
    const bool isZero = integerPart.find_first_not_of('0') == std::string::npos && fraction.empty();
    std::string text;
    if (d.negative && !isZero)
        text.push_back('-');
    text += integerPart;
    if (!fraction.empty())
    {
        text.push_back('.');
        text += fraction;
    }
    return text;
}

std::string FormatD(int64_t value)
{
    return std::to_string(value);
}

std::string FormatPadded(int64_t value, int minDigits)
{
    const bool negative = value < 0;
    // Negating in unsigned arithmetic also works for the smallest int64_t, whose magnitude does
    // not fit the signed type.
    const uint64_t magnitude = negative ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
    std::string digits;
    AppendDigits(digits, magnitude);
    if (static_cast<int>(digits.size()) < minDigits)
        digits.insert(0, static_cast<size_t>(minDigits) - digits.size(), '0');
    return negative ? "-" + digits : digits;
}

std::string FormatN0(int64_t value)
{
    const bool negative = value < 0;
    const uint64_t magnitude = negative ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
    std::string digits;
    AppendDigits(digits, magnitude);
    std::string text;
    if (negative)
        text.push_back('-');
    const size_t n = digits.size();
    for (size_t i = 0; i < n; ++i)
    {
        // A comma goes where the number of digits left is a multiple of three: 1234567 gets one
        // before the 2 and one before the 5.
        if (i != 0 && (n - i) % 3 == 0)
            text.push_back(',');
        text.push_back(digits[i]);
    }
    return text;
}

std::optional<double> ParseDouble(std::string_view text)
{
    size_t begin = 0;
    size_t end = text.size();
    while (begin < end && IsBlank(text[begin]))
        ++begin;
    while (end > begin && IsBlank(text[end - 1]))
        --end;
    bool negative = false;
    // The sign is taken off here because std::from_chars does not accept a leading plus. A second
    // sign, as in +-5, then fails for lack of a digit.
    if (begin < end && (text[begin] == '+' || text[begin] == '-'))
        negative = text[begin++] == '-';
    const std::string_view body = text.substr(begin, end - begin);

    // Grammar: digits [ "." digits ] [ ("e"|"E") [sign] digits ], at least one mantissa digit.
    size_t i = 0;
    int integerDigits = 0; // significant integer digits (leading zeros skipped)
    int mantissaDigits = 0;
    while (i < body.size() && IsDigit(body[i]))
    {
        if (integerDigits > 0 || body[i] != '0')
            ++integerDigits;
        ++mantissaDigits;
        ++i;
    }
    if (i < body.size() && body[i] == '.')
    {
        ++i;
        while (i < body.size() && IsDigit(body[i]))
        {
            ++mantissaDigits;
            ++i;
        }
    }
    // Also turns away "inf" and "nan", which std::from_chars would accept.
    if (mantissaDigits == 0)
        return std::nullopt;
    long exponent = 0;
    if (i < body.size() && (body[i] == 'e' || body[i] == 'E'))
    {
        ++i;
        bool expNegative = false;
        if (i < body.size() && (body[i] == '+' || body[i] == '-'))
            expNegative = body[i++] == '-';
        const size_t expStart = i;
        while (i < body.size() && IsDigit(body[i]))
        {
            // Stops growing after six digits, so a long exponent cannot overflow; the remaining
            // digits are still consumed.
            if (exponent < 100000)
                exponent = exponent * 10 + (body[i] - '0');
            ++i;
        }
        if (i == expStart)
            return std::nullopt;
        if (expNegative)
            exponent = -exponent;
    }
    if (i != body.size())
        return std::nullopt;

    double result = 0;
    const auto [ptr, ec] = std::from_chars(body.data(), body.data() + body.size(), result);
    // std::from_chars leaves result untouched when out of range, so the direction comes from the
    // size of the number: 1e400 gives 1 + 400 and infinity, 1e-400 gives 1 - 400 and zero.
    if (ec == std::errc::result_out_of_range)
        result = integerDigits + exponent > 0 ? std::numeric_limits<double>::infinity() : 0.0;
    else if (ec != std::errc() || ptr != body.data() + body.size())
        return std::nullopt;
    return negative ? -result : result;
}
} // namespace lumar::compat
