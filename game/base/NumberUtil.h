#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace ExpansionMap
{
class BigInteger;

// Display text of big numbers: one to three leading digits, ".", further digits (cut, not rounded) and
// a unit name (A thousands, B millions, ..., Z, AA, ...; see AlphabetUnit).
class NumberUtil
{
public:
    // Alphabet-unit text of a number ("1.234B"); below 4 digits its plain digits. Callers pass 3.
    static std::string StringTrans(const BigInteger& Tinput, int floatDigitCount);
    // The same rule over a text of decimal digits; shorter than 4 characters: the text itself.
    static std::string GetStringValue(std::string_view value, int floatDigitCount);
    // The double as "{0:0.##}", then GetStringValue with 3 further digits (a fraction is shown as
    // written below 1000 and dropped from 1000 on).
    static std::string GetStringValue_Double(double value);
    // Fill of a progress bar for val towards goal, in [0, 1]; 0 for a value of 0, 1 at or past goal.
    static float GetFillAmount(const BigInteger& val, const BigInteger& goal);
    static float GetFillAmount(int val, int goal);
    // Roman numeral text of 1..21 in the characters U+2160..U+2169; nullopt for any other value.
    static std::optional<std::string> GetRomanString(int value);
    // The whole text as a decimal int ("12", "-3"); nullopt for empty text, other characters or
    // out of range.
    static std::optional<int> ParseInt(std::string_view text);
};
} // namespace ExpansionMap
