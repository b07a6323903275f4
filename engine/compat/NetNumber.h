#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Number rounding, formatting and parsing with the results of the .NET runtime, culture-invariant
// ("." as decimal point, "," between thousands). Pure functions, no allocation except the returned text.
namespace lumar::compat
{
// Math.Round(double): the nearest integer, halves to the even one.
double RoundHalfEven(double value);
// Math.Round(double, digits): value * 10^digits rounded halves to even, divided back; |value| >= 1e16 is
// returned unchanged. digits is clamped to 0..15.
double RoundHalfEven(double value, int digits);

// (long)value as .NET does it on x64 for values in range; NaN gives 0, out-of-range values saturate.
int64_t TruncateToInt64(double value);

// A double's first 15 significant digits, correctly rounded (what every custom format sees):
// |value| = mantissa * 10^exponent with mantissa in [10^14, 10^15), or mantissa 0 for zero.
struct Digits15
{
    uint64_t mantissa = 0;
    int32_t exponent = 0;
    bool negative = false;
};
// Significant digits of a finite double; NaN and infinities give zero digits.
Digits15 ToDigits15(double value);

// The integer that the custom format "0" writes: 15 significant digits, then rounded to an integer
// with halves away from zero. Its value is head * 10^trailingZeros.
struct ZeroFormatInteger
{
    uint64_t head = 0;
    int32_t trailingZeros = 0;
    bool negative = false; // set only for a non-zero result
};
// The "0" format's integer of a finite double; NaN and infinities give zero.
ZeroFormatInteger ToZeroFormatInteger(double value);

// value.ToString("0"): no decimals, no exponent, digits beyond the 15th written as zeros.
std::string FormatZero(double value);
// A custom format of the shape "0.##" / "00": at least minIntegerDigits integer digits and up to
// optionalFractionDigits decimals (trailing zeros dropped), rounded halves away from zero at 15 digits.
// FormatCustom(v, 1, 0) is "0", FormatCustom(v, 2, 0) is "00", FormatCustom(v, 1, 2) is "0.##".
// A result that rounds to zero carries no sign. NaN and infinities give "NaN", "Infinity", "-Infinity".
std::string FormatCustom(double value, int minIntegerDigits, int optionalFractionDigits);
// value.ToString("D") / "{0:D}": plain decimal digits with a leading "-" for negatives.
std::string FormatD(int64_t value);
// value.ToString("00") and the like for integers: at least minDigits digits, zero-padded, sign in front.
std::string FormatPadded(int64_t value, int minDigits);
// value.ToString("N0") / "{0:n0}": digits grouped by three with ",".
std::string FormatN0(int64_t value);

// double.Parse with the invariant culture: blanks around, an optional sign, digits with an optional
// "." fraction and an optional exponent. Nothing else is accepted; an overflowing number gives an
// infinity as .NET does. nullopt when the text is no number.
std::optional<double> ParseDouble(std::string_view text);
} // namespace lumar::compat
