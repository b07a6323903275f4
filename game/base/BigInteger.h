#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

#include <nlohmann/json_fwd.hpp>

#include "engine/compat/NetDecimal.h"

namespace ExpansionMap
{
// The economy's number: a digit count and a double. Up to 10 digits m_Value is the value itself (it may
// carry a fraction); from 11 digits on it is the value divided by 10^(m_Length - 10), a number from
// 1,000,000,000 up to below 10,000,000,000. Zero is (0, 0). Arithmetic saturates at zero and, beyond
// MAX_STORED_LENGTH digits, at the largest stored number (9,999,999,999 at that length); it treats
// non-positive operands of * and / as zero, and keeps about 14 significant digits.
// A plain value type: operators return new numbers, only Overwrite changes one in place.
class BigInteger
{
public:
    enum class BigIntegerFormat
    {
        WithAlphabet = 0,
        NumberOnly = 1
    };

    static constexpr double MAX_DIGIT_DOUBLE = 1e12;
    static constexpr int64_t MAX_DIGIT_LONG = 1'000'000'000'000;
    // Largest digit count a stored number may have (one unit beyond the maximum value's text).
    static constexpr int32_t MAX_STORED_LENGTH = 1'500'003;

    int32_t m_Length = 0; // decimal digits of the integer part; 0 for zero and values below 1
    double m_Value = 0.0; // the value, or its ten leading digits from 11 digits on

    // Zero.
    BigInteger() = default;
    // Takes both fields as they come, unchecked (mantissa and length columns); see FromStored.
    BigInteger(double val, int len) : m_Length(len), m_Value(val) {}
    // The integer rule: below 1 the value itself at length 0 (negatives stay negative).
    BigInteger(int64_t number);
    // Any other integer type by the same rule (unsigned values above the 64-bit range saturate).
    template <class T>
    requires std::is_integral_v<T> &&
        (!std::is_same_v<T, bool>)&&(!std::is_same_v<T, int64_t>)BigInteger(T number)
        : BigInteger(std::is_unsigned_v<T> && static_cast<uint64_t>(number) > static_cast<uint64_t>(INT64_MAX)
                         ? INT64_MAX
                         : static_cast<int64_t>(number))
    {
    }
    // The double rule: the double's "0" format read as digit text; below 0.5, negative or not finite: zero.
    BigInteger(double input);
    // The any-text rule: alphabet text ("1.500B"), exponent text ("1.5E+20"), or plain digits.
    explicit BigInteger(std::string_view inputAnything);
    // WithAlphabet: alphabet text; NumberOnly: plain digits; any other format: zero.
    BigInteger(std::string_view input, BigIntegerFormat format);

    // Sets both fields of this number, unchecked.
    void Overwrite(double val, int length)
    {
        m_Value = val;
        m_Length = length;
    }

    // A number read from a save, a server answer or a table: 0 <= length <= MAX_STORED_LENGTH and a
    // finite, non-negative value (negative only at length 0). Anything else gives zero and a warning
    // naming source.
    static BigInteger FromStored(double val, int64_t len, std::string_view source);
    static bool IsValidStored(double val, int64_t len);

    // The decimal digits (further digits beyond the 14th written as zeros); a value that is the double
    // nearest to a number of its kept digits shows those digits.
    std::string ToString() const;

    static BigInteger DoubleToBigInteger(double number);
    // The digit-text rule: plain decimal digits only (leading zeros ignored); anything else gives zero.
    static BigInteger NumberToBigInteger(std::string_view number);
    // The alphabet-text rule: digits, ".", three digits and unit letters ("123.456AB").
    static BigInteger AlphabetToBigInteger(std::string_view text);

    // Digit count: how often the double 0.1 multiplies x until the product is below 1; 0 below 1,
    // for NaN and for infinities.
    static int rtnDigits(double x);

    // (a * (1e12 f)) / 10^12 with the quotient rounded up.
    static BigInteger MultiplyCeil(const BigInteger& a, double f);
    // a / b rounded up; zero for a divisor that is not above zero.
    static BigInteger DivideCeil(const BigInteger& a, const BigInteger& b);
    // a / b as a float in [0, 1]: 1 when a >= b.
    static float GetProgress(const BigInteger& a, const BigInteger& b);
    // b^power by squaring and multiplying with the big-number product; throws std::out_of_range for
    // a negative power.
    static BigInteger Pow(BigInteger b, int power);
    // Pow(integer part of b * 10000, power) / Pow(10000, power).
    static BigInteger PowFloatBase(float b, int power);
    // Whether text is empty or alphabet text with 1 to 3 leading digits (blanks ignored).
    static bool ValidateAlphabetFormat(std::string_view text);
    // "1.000" followed by the last unit name: length 1,500,001, value 1,000,000,000 (unlimited).
    static BigInteger GetMaxValue();

    BigInteger& operator++();
    BigInteger& operator--();
    BigInteger operator++(int);
    BigInteger operator--(int);
};

// The arithmetic's common cases are inline below; these give every case (BigIntegerMath.cpp).
namespace BigIntegerRules
{
// The smallest doubles of 10, 11 and 20 digits by the digit-count rule (checked against its table).
inline constexpr double kTenDigits = 0x1.dcd64fffffffcp+29;    // 999,999,999.99999952
inline constexpr double kElevenDigits = 0x1.2a05f1ffffffdp+33; // 9,999,999,999.9999943
inline constexpr double kTwentyDigits = 0x1.158e460913cfcp+63; // 9.9999999999999918e18

BigInteger Add(const BigInteger& leftSide, const BigInteger& rightSide);
BigInteger Subtract(const BigInteger& leftSide, const BigInteger& rightSide);
BigInteger Multiply(const BigInteger& leftSide, const BigInteger& rightSide);
BigInteger Quotient(const BigInteger& leftSide, const BigInteger& rightSide);

// 0.1^n as the C library's power function gives it, for n below kTenthPowers (BigIntegerMath.cpp).
inline constexpr int kTenthPowers = 400;
struct TenthPowers
{
    double value[kTenthPowers];
};
extern const TenthPowers kTenths;

// The digits by which the smaller operand is scaled at the larger one's length: from ten digits.
inline int64_t DigitsApart(int32_t bigLength, int32_t smallLength)
{
    return static_cast<int64_t>(bigLength) - (smallLength < 11 ? 10 : smallLength);
}

// A number of 15 digits up to the cap, with a smaller operand the table scales: that one counts as
// scaled by 0.1 per digit apart, and as at least one unit of the last kept digit, 0.0001, unless it is
// zero (or less), which counts as zero.
inline bool ScalesByTable(int32_t bigLength, int64_t digitsApart)
{
    return bigLength >= 15 && bigLength <= BigInteger::MAX_STORED_LENGTH && digitsApart >= 0 &&
           digitsApart < kTenthPowers;
}

inline double AtLength(double smallValue, int64_t digitsApart)
{
    const double scaled = smallValue * kTenths.value[digitsApart];
    if (scaled >= 0.0001)
        return scaled;
    return smallValue > 0 ? 0.0001 : 0.0;
}
} // namespace BigIntegerRules

// a + b. Inline: a ten-digit mantissa of 15 or more digits that stays below 11 digits; every other
// case out of line.
inline BigInteger operator+(const BigInteger& leftSide, const BigInteger& rightSide)
{
    using namespace BigIntegerRules;
    const bool leftBig = leftSide.m_Length >= rightSide.m_Length;
    const BigInteger& big = leftBig ? leftSide : rightSide;
    const BigInteger& small = leftBig ? rightSide : leftSide;
    const int64_t apart = DigitsApart(big.m_Length, small.m_Length);
    if (ScalesByTable(big.m_Length, apart) && big.m_Value >= kTenDigits)
    {
        const double sum = big.m_Value + AtLength(small.m_Value, apart);
        if (sum < kElevenDigits)
            return BigInteger(sum, big.m_Length);
    }
    return Add(leftSide, rightSide);
}

// a - b; when leading digits of 11-digit or longer operands cancel, the difference is rounded to
// their last kept digit and carries its true digit count. Inline as a + b.
inline BigInteger operator-(const BigInteger& leftSide, const BigInteger& rightSide)
{
    using namespace BigIntegerRules;
    if (leftSide.m_Length < rightSide.m_Length)
        return BigInteger();
    const int64_t apart = DigitsApart(leftSide.m_Length, rightSide.m_Length);
    if (ScalesByTable(leftSide.m_Length, apart) && leftSide.m_Value < kElevenDigits)
    {
        const double difference = leftSide.m_Value - AtLength(rightSide.m_Value, apart);
        if (difference >= kTenDigits)
            return BigInteger(difference, leftSide.m_Length);
    }
    return Subtract(leftSide, rightSide);
}

// a * b. Inline: two ten-digit mantissas of 11 or more digits each. The product has 19 or 20 digits, so eight
// steps by 0.1 come first, a ninth for 20 digits, then the one from 11 digits (factors picked by index, as
// which one applies follows no pattern); 22 or more digits need no rounding.
inline BigInteger operator*(const BigInteger& leftSide, const BigInteger& rightSide)
{
    using namespace BigIntegerRules;
    const double av = leftSide.m_Value;
    const double bv = rightSide.m_Value;
    if (av >= kTenDigits && av < kElevenDigits && bv >= kTenDigits && bv < kElevenDigits &&
        leftSide.m_Length >= 11 && rightSide.m_Length >= 11 &&
        static_cast<int64_t>(leftSide.m_Length) + rightSide.m_Length <= BigInteger::MAX_STORED_LENGTH)
    {
        static constexpr double kOneOrTenth[2] = {1.0, 0.1};
        double p = av * bv;
        const int twenty = p >= kTwentyDigits ? 1 : 0;
        for (int i = 0; i < 8; ++i)
            p *= 0.1;
        p *= kOneOrTenth[twenty];
        p *= kOneOrTenth[p >= 1e10 ? 1 : 0];
        return BigInteger(p, leftSide.m_Length + rightSide.m_Length - 1 + twenty);
    }
    return Multiply(leftSide, rightSide);
}
// a * n: a times the big number of n.
template <class T>
requires std::is_integral_v<T> &&(!std::is_same_v<T, bool>)BigInteger operator*(const BigInteger& leftSide,
                                                                                T rightSide)
{
    return leftSide * BigInteger(rightSide);
}
// a * f: (a * DoubleToBigInteger(1e12 f)) / 10^12, rounded down; a float is widened first.
BigInteger operator*(const BigInteger& leftSide, double rightSide);
BigInteger operator*(const BigInteger& leftSide, float rightSide);
// a / b rounded down; zero for a divisor that is not above zero.
// Inline: two ten-digit mantissas of 11 or more digits, the divisor's length the smaller by 14 or more.
// The quotient q is from 0.1 up to below 10 (one digit from 1 on): it reaches ten digits after eight
// steps by 10, a ninth below 1, then one more unless there already; 14 or more digits need no rounding.
inline BigInteger operator/(const BigInteger& leftSide, const BigInteger& rightSide)
{
    using namespace BigIntegerRules;
    const double av = leftSide.m_Value;
    const double bv = rightSide.m_Value;
    if (av >= kTenDigits && av < kElevenDigits && bv >= kTenDigits && bv < kElevenDigits &&
        rightSide.m_Length >= 11)
    {
        if (leftSide.m_Length < rightSide.m_Length)
            return BigInteger();
        const int32_t apart = leftSide.m_Length - rightSide.m_Length;
        double q = av / bv;
        if (apart >= 14 && apart < BigInteger::MAX_STORED_LENGTH && q >= 0.1 && q < 10)
        {
            static constexpr double kTenOrOne[2] = {10.0, 1.0};
            const int oneDigit = q >= 1 ? 1 : 0;
            for (int i = 0; i < 8; ++i)
                q *= 10;
            q *= kTenOrOne[oneDigit];
            q *= kTenOrOne[q >= kTenDigits ? 1 : 0];
            return BigInteger(q, apart + oneDigit);
        }
    }
    return Quotient(leftSide, rightSide);
}

// == and != compare both fields exactly; < and > compare lengths first, then the values as decimals of
// 15 significant digits; <= and >= negate them.
inline bool operator==(const BigInteger& leftSide, const BigInteger& rightSide)
{
    return leftSide.m_Length == rightSide.m_Length && leftSide.m_Value == rightSide.m_Value;
}
inline bool operator!=(const BigInteger& leftSide, const BigInteger& rightSide)
{
    return !(leftSide == rightSide);
}
inline bool operator>(const BigInteger& leftSide, const BigInteger& rightSide)
{
    if (leftSide.m_Length != rightSide.m_Length)
        return leftSide.m_Length > rightSide.m_Length;
    return lumar::compat::CompareAsDecimal(leftSide.m_Value, rightSide.m_Value) > 0;
}
inline bool operator<(const BigInteger& leftSide, const BigInteger& rightSide)
{
    if (leftSide.m_Length != rightSide.m_Length)
        return leftSide.m_Length < rightSide.m_Length;
    return lumar::compat::CompareAsDecimal(leftSide.m_Value, rightSide.m_Value) < 0;
}
inline bool operator>=(const BigInteger& leftSide, const BigInteger& rightSide)
{
    return !(leftSide < rightSide);
}
inline bool operator<=(const BigInteger& leftSide, const BigInteger& rightSide)
{
    return !(leftSide > rightSide);
}

// The saved form {"m_Length": int, "m_Value": number}. Reading validates like FromStored: a missing,
// mistyped or out-of-range field gives zero and a warning.
void to_json(nlohmann::ordered_json& json, const BigInteger& value);
void from_json(const nlohmann::ordered_json& json, BigInteger& value);
} // namespace ExpansionMap
