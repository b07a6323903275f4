#pragma once

#include <cstdint>

namespace lumar::compat
{
// The value of a .NET decimal made from a double by (decimal)d: the double rounded to 15 significant
// digits (scaled by a double power of ten, then rounded halves to even), trailing zeros removed.
// value = mantissa * 10^-scale; scale runs from 28 down to negative values for numbers of 16 or more
// integer digits (the decimal itself then holds mantissa * 10^-scale with scale 0).
class NetDecimal
{
public:
    NetDecimal() = default;

    // (decimal)value. Doubles below about 1e-28 give zero; NaN, infinities and magnitudes of 2^96 and
    // more do not fit a decimal (.NET throws): they give an invalid NetDecimal.
    static NetDecimal FromDouble(double value);

    // (double)decimal: the mantissa divided by the double power of ten, as the runtime does it.
    double ToDouble() const;
    // decimal.Floor and decimal.Ceiling.
    NetDecimal Floor() const;
    NetDecimal Ceiling() const;

    bool IsValid() const { return valid; }
    bool IsNegative() const { return negative; }
    uint64_t Mantissa() const { return mantissa; }
    int32_t Scale() const { return scale; }

    // Decimal comparison of the exact values: -1, 0 or 1. Both must be valid.
    static int Compare(const NetDecimal& a, const NetDecimal& b);

private:
    uint64_t mantissa = 0;
    int32_t scale = 0;
    bool negative = false;
    bool valid = true;
};

// (double)decimal.Floor((decimal)value) and the ceiling alike; a value that no decimal can hold
// (NaN, infinity, 2^96 and more) is returned unchanged.
double DecimalFloor(double value);
double DecimalCeiling(double value);
// Compares two doubles as (decimal)a against (decimal)b: -1, 0 or 1. Falls back to the double order
// when either does not fit a decimal (NaN compares equal to everything).
int CompareAsDecimal(double a, double b);
} // namespace lumar::compat
