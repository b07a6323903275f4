// Construction, text rules, decimal text and the saved form of BigInteger.
#include "game/base/BigInteger.h"

#include <cmath>
#include <string>

#include <nlohmann/json.hpp>
#include <spdlog/spdlog.h>

#include "engine/compat/NetNumber.h"
#include "engine/compat/Pow10.h"
#include "game/base/AlphabetUnit.h"

namespace ExpansionMap
{
namespace
{

// Indexed by the kept digits beyond the tenth, min(length, 14) - 10, hence 0 to 4.
constexpr double kPow10Double[] = {1e0, 1e1, 1e2, 1e3, 1e4};

// Zero counts as one digit. The bound of 20 stops the lookups at 10^19, the largest power of ten a
// uint64_t holds.
int DecimalDigitCount(uint64_t value)
{
    int count = 1;
    while (count < 20 && value >= lumar::compat::kPow10[count])
        ++count;
    return count;
}

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

bool IsLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// The stored form of a whole number given by its first digits: L digits in all, of which `leading`
// (the first min(L, 14), as an integer) are known. Digits after the 14th are dropped, not rounded.
BigInteger FromLeadingDigits(uint64_t leading, int64_t length)
{
    if (length < 11)
        return BigInteger(static_cast<double>(leading), static_cast<int>(length));
    // For 123456789012 the length is 12, so fraction is 2 and the stored value is 1234567890.12.
    // From 14 digits on, the divisor stays 10^4.
    const int fraction = static_cast<int>((length < 14 ? length : 14) - 10);
    return BigInteger(static_cast<double>(leading) / kPow10Double[fraction], static_cast<int>(length));
}

// Text past the cap becomes zero with a warning, unlike arithmetic, which saturates. The alphabet
// rule may pass the largest int64_t as a length it did not work out.
BigInteger TooLong(std::string_view rule, int64_t length)
{
    spdlog::warn("big number text too long ({} rule, {} digits); read as zero", rule, length);
    return BigInteger();
}

// "[.][0-9][0-9][0-9][A-Z]+" anywhere in the text.
bool ContainsAlphabetPattern(std::string_view text)
{
    for (size_t i = 0; i + 4 < text.size(); ++i)
    {
        if (text[i] == '.' && IsDigit(text[i + 1]) && IsDigit(text[i + 2]) && IsDigit(text[i + 3]) &&
            text[i + 4] >= 'A' && text[i + 4] <= 'Z')
            return true;
    }
    return false;
}

// "[0-9]+[E][+]" anywhere in the text.
bool ContainsExponentPattern(std::string_view text)
{
    for (size_t i = 0; i + 2 < text.size(); ++i)
    {
        if (IsDigit(text[i]) && text[i + 1] == 'E' && text[i + 2] == '+')
            return true;
    }
    return false;
}
} // namespace

BigInteger::BigInteger(int64_t number)
{
    if (number < 1)
    {
        m_Length = 0;
        m_Value = static_cast<double>(number);
        return;
    }
    const double value = static_cast<double>(number);
    m_Length = rtnDigits(value);
    m_Value = value;
    // One step per digit beyond the tenth. Equality compares m_Value exactly, so a single division
    // here, with its different rounding, could change which numbers compare equal.
    for (int i = 10; i < m_Length; ++i)
        m_Value *= 0.1;
}

BigInteger::BigInteger(double input) : BigInteger(DoubleToBigInteger(input)) {}

BigInteger::BigInteger(std::string_view inputAnything)
{
    // Tested first, so the alphabet rule wins for text that contains both patterns.
    if (ContainsAlphabetPattern(inputAnything))
        *this = AlphabetToBigInteger(inputAnything);
    else if (ContainsExponentPattern(inputAnything))
    {
        // Text that does not parse leaves this number at its default, zero.
        const std::optional<double> parsed = lumar::compat::ParseDouble(inputAnything);
        if (parsed)
            *this = DoubleToBigInteger(*parsed);
    }
    else
        *this = NumberToBigInteger(inputAnything);
}

BigInteger::BigInteger(std::string_view input, BigIntegerFormat format)
{
    if (format == BigIntegerFormat::WithAlphabet)
        *this = AlphabetToBigInteger(input);
    else if (format == BigIntegerFormat::NumberOnly)
        *this = NumberToBigInteger(input);
}

BigInteger BigInteger::DoubleToBigInteger(double number)
{
    if (!std::isfinite(number) || number < 0)
        return BigInteger();
    // The whole number is head followed by trailingZeros zeros. With head 15 and 19 zeros, length
    // is 21 and leading becomes 15 * 10^12, stored as 1,500,000,000 at length 21.
    const lumar::compat::ZeroFormatInteger whole = lumar::compat::ToZeroFormatInteger(number);
    if (whole.head == 0)
        return BigInteger();
    const int headDigits = DecimalDigitCount(whole.head);
    const int64_t length = headDigits + static_cast<int64_t>(whole.trailingZeros);
    const int keep = static_cast<int>(length < 14 ? length : 14);
    // Brings head to exactly keep digits: a longer head is cut, a shorter one filled up with zeros
    // that belong to the number.
    const uint64_t leading = headDigits >= keep ? whole.head / lumar::compat::kPow10[headDigits - keep]
                                                : whole.head * lumar::compat::kPow10[keep - headDigits];
    return FromLeadingDigits(leading, length);
}

BigInteger BigInteger::NumberToBigInteger(std::string_view number)
{
    for (const char c : number)
    {
        if (!IsDigit(c))
            return BigInteger();
    }
    // Leading zeros must go before counting, since comparisons look at the length first. Empty
    // text and text of zeros only both end as zero here.
    const size_t first = number.find_first_not_of('0');
    if (first == std::string_view::npos)
        return BigInteger();
    const std::string_view digits = number.substr(first);
    const auto length = static_cast<int64_t>(digits.size());
    if (length > MAX_STORED_LENGTH)
        return TooLong("digit", length);
    const size_t keep = digits.size() < 14 ? digits.size() : 14;
    uint64_t leading = 0;
    for (size_t i = 0; i < keep; ++i)
        leading = leading * 10 + static_cast<uint64_t>(digits[i] - '0');
    return FromLeadingDigits(leading, length);
}

// "1.500B" has one leading digit and exponent 6, so length is 7, power is 3, and 1500 * 10^3 gives
// 1,500,000. "1.500D" has exponent 12 and length 13; power is then 6, giving 1,500,000,000 at
// length 13.
BigInteger BigInteger::AlphabetToBigInteger(std::string_view text)
{
    if (text.empty())
        return BigInteger();
    const size_t dot = text.find('.');
    const int64_t leadingCount = static_cast<int64_t>(dot == std::string_view::npos ? text.size() : dot);

    std::string digits;
    digits.reserve(text.size());
    for (const char c : text)
    {
        // The point is dropped too, so "1.500" is parsed as 1500, a thousand times too large; the
        // - 3 in power below makes up for it.
        if (!IsLetter(c) && c != '.')
            digits.push_back(c);
    }
    const std::optional<double> parsed = lumar::compat::ParseDouble(digits);
    if (!parsed || !std::isfinite(*parsed) || !(*parsed > 0))
        return BigInteger();

    // Unit exponent: the letters read from the right as bijective base 26, three digits per unit.
    int64_t exponent = 0;
    int64_t weight = 1;
    int position = 0;
    for (size_t i = text.size(); i-- > 0;)
    {
        const char c = text[i];
        if (IsDigit(c) || c == '.')
            continue;
        // Six letters already exceed the cap, as "AAAAAA" alone gives an exponent above 37
        // million. Stopping here keeps weight and exponent from overflowing on long text.
        if (++position > 6)
            return TooLong("alphabet", std::numeric_limits<int64_t>::max());
        // 'A' is 65 and so counts as 1. In "AB", B adds 2 and A adds 26, making unit 28 and
        // exponent 84.
        exponent += 3 * weight * (static_cast<int64_t>(static_cast<unsigned char>(c)) - 64);
        weight *= 26;
    }
    const int64_t length = leadingCount + exponent;
    if (length > MAX_STORED_LENGTH)
        return TooLong("alphabet", length);
    // Characters below '@', such as a blank, count negatively, so the sum can fall under zero.
    if (length < 0)
        return BigInteger();
    // Up to ten digits the value is stored in full; beyond that the power is lowered by length -
    // 10 to leave a ten-digit value.
    const int64_t power = length <= 10 ? exponent - 3 : 10 + exponent - 3 - length;
    return BigInteger(*parsed * std::pow(10.0, static_cast<double>(power)), static_cast<int>(length));
}

std::string BigInteger::ToString() const
{
    if (m_Length <= 10)
        return lumar::compat::FormatD(lumar::compat::TruncateToInt64(m_Value));
    // Scales the stored value to a whole number of its kept digits, at most 14: 1234567890.12 at
    // length 12 is multiplied by about 100.
    const double scaled = m_Length <= 14 ? m_Value * std::pow(0.1, 14 - m_Length) * 10000 : m_Value * 10000;
    int64_t digits = lumar::compat::TruncateToInt64(scaled);
    // A value that is the double nearest to a decimal with the kept digits stands for that decimal (it is
    // what reading those digits gives); the scaling above may have put it just below them.
    const double nearest = std::rint(scaled);
    // If scaling gave 123456789011.99998, truncation would show ...011. Since 123456789012 / 100
    // equals the stored value, ...012 is shown instead. The divisor matches the one in
    // FromLeadingDigits, so text read by that rule prints the same kept digits.
    if (m_Value > 0 && nearest < 1e15 && nearest != static_cast<double>(digits) &&
        nearest / kPow10Double[(m_Length < 14 ? m_Length : 14) - 10] == m_Value)
        digits = static_cast<int64_t>(nearest);
    std::string text = lumar::compat::FormatD(digits);
    if (m_Length > 14)
        text.append(static_cast<size_t>(m_Length) - 14, '0');
    return text;
}

bool BigInteger::IsValidStored(double val, int64_t len)
{
    if (len < 0 || len > MAX_STORED_LENGTH || !std::isfinite(val))
        return false;
    return val >= 0 || len == 0;
}

BigInteger BigInteger::FromStored(double val, int64_t len, std::string_view source)
{
    if (IsValidStored(val, len))
        return BigInteger(val, static_cast<int>(len));
    spdlog::warn("invalid big number in {}: m_Length {}, m_Value {}; read as zero", source, len, val);
    return BigInteger();
}

bool BigInteger::ValidateAlphabetFormat(std::string_view text)
{
    if (text.empty())
        return true;
    std::string compact;
    compact.reserve(text.size());
    for (const char c : text)
    {
        if (c != ' ')
            compact.push_back(c);
    }
    bool matches = false;
    // Starts at 1 because the pattern needs a digit before the point.
    for (size_t i = 1; i + 4 < compact.size() && !matches; ++i)
    {
        matches = compact[i] == '.' && IsDigit(compact[i - 1]) && IsDigit(compact[i + 1]) &&
                  IsDigit(compact[i + 2]) && IsDigit(compact[i + 3]) && compact[i + 4] >= 'A' &&
                  compact[i + 4] <= 'Z';
    }
    if (!matches)
        return false;
    // The pattern may match anywhere, so the leading part is measured separately: "1234.500A"
    // matches, but its point is at 4 and it fails.
    const size_t dot = compact.find('.');
    return dot >= 1 && dot <= 3;
}

BigInteger BigInteger::GetMaxValue()
{
    // Parsed once, on the first call, through the alphabet rule. UNIT_COUNT and MAX_STORED_LENGTH
    // are tied here: 500,001 units would give length 1,500,004, past the cap, and turn the maximum
    // into zero.
    static const BigInteger maxValue(std::string("1.000") + AlphabetUnit::GetMaxAlphabet());
    return maxValue;
}

void to_json(nlohmann::ordered_json& json, const BigInteger& value)
{
    json = nlohmann::ordered_json::object();
    json["m_Length"] = value.m_Length;
    json["m_Value"] = value.m_Value;
}

void from_json(const nlohmann::ordered_json& json, BigInteger& value)
{
    // Reset first, so each early return below leaves zero and not the caller's old number.
    value = BigInteger();
    if (!json.is_object())
    {
        spdlog::warn("invalid big number in saved data: not an object; read as zero");
        return;
    }
    int64_t length = 0;
    double mantissa = 0.0;
    bool typesOk = true;
    // An absent member keeps its zero default and does not count as a type error.
    if (const auto it = json.find("m_Length"); it != json.end())
    {
        // An unsigned number beyond int64_t is pinned to INT64_MAX, which FromStored then rejects.
        // Whole floats such as 12.0 are accepted too, with the 1e15 bound keeping the cast in
        // range.
        if (it->is_number_integer())
            length = it->is_number_unsigned() && it->get<uint64_t>() > static_cast<uint64_t>(INT64_MAX)
                         ? INT64_MAX
                         : it->get<int64_t>();
        else if (it->is_number_float() && std::floor(it->get<double>()) == it->get<double>() &&
                 std::fabs(it->get<double>()) < 1e15)
            length = static_cast<int64_t>(it->get<double>());
        else
            typesOk = false;
    }
    if (const auto it = json.find("m_Value"); it != json.end())
    {
        if (it->is_number())
            mantissa = it->get<double>();
        else
            typesOk = false;
    }
    if (!typesOk)
    {
        // Only the members' types: a dump of a hostile value could be huge or nested without end.
        const auto typeOf = [&json](const char* member)
        {
            const auto it = json.find(member);
            return it == json.end() ? "missing" : it->type_name();
        };
        spdlog::warn("invalid big number in saved data: m_Length {}, m_Value {}; read as zero",
                     typeOf("m_Length"), typeOf("m_Value"));
        return;
    }
    // Only the types are settled so far; the ranges are checked here.
    value = BigInteger::FromStored(mantissa, length, "saved data");
}
} // namespace ExpansionMap
