#include "game/base/NumberUtil.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "engine/compat/NetNumber.h"
#include "game/base/AlphabetUnit.h"
#include "game/base/BigInteger.h"

namespace ExpansionMap
{
namespace
{
// A digit text seen through its first characters: `head` then `zeros` further "0"s.
struct DigitView
{
    char head[24];
    int headLength = 0;
    int64_t zeros = 0;

    int64_t Size() const { return headLength + zeros; }
    char At(int64_t i) const { return i < headLength ? head[i] : '0'; }
};

// lead characters, ".", up to floatDigitCount more, then the unit name; cut where the text ends.
std::string Compose(const DigitView& s, int64_t length, int floatDigitCount)
{
    const int64_t r = length % 3;
    const int64_t lead = r == 0 ? 3 : r;
    const int64_t unit = r == 0 ? length / 3 - 2 : length / 3 - 1;
    const int64_t size = s.Size();
    std::string text;
    text.reserve(static_cast<size_t>(lead + 1 + (floatDigitCount > 0 ? floatDigitCount : 0)) +
                 AlphabetUnit::MAX_NAME_LENGTH);
    for (int64_t i = 0; i < lead && i < size; ++i)
        text.push_back(s.At(i));
    text.push_back('.');
    for (int64_t i = lead; i < lead + floatDigitCount && i < size; ++i)
        text.push_back(s.At(i));
    char name[AlphabetUnit::MAX_NAME_LENGTH];
    const int nameLength =
        AlphabetUnit::WriteUnitName(unit > INT32_MAX ? INT32_MAX : static_cast<int>(unit), name);
    text.append(name, static_cast<size_t>(nameLength));
    return text;
}

void SetDigits(DigitView& view, uint64_t value)
{
    view.headLength =
        static_cast<int>(std::to_chars(view.head, view.head + sizeof view.head, value).ptr - view.head);
}

// Digit pairs "00" to "99".
struct DigitPairs
{
    char pairs[200] = {};

    constexpr DigitPairs()
    {
        for (int i = 0; i < 100; ++i)
        {
            pairs[2 * i] = static_cast<char>('0' + i / 10);
            pairs[2 * i + 1] = static_cast<char>('0' + i % 10);
        }
    }
};

constexpr DigitPairs kPairs;

void WritePair(char* out, uint32_t pair)
{
    out[0] = kPairs.pairs[2 * pair];
    out[1] = kPairs.pairs[2 * pair + 1];
}

// Digits a text shows after its lead ones at most, for the fast composition below, and the longest
// such text, which fits the small-string buffer of std::string.
constexpr int kMaxFastDigits = 3;
constexpr size_t kSmallText = 15;
static_assert(3 + 1 + kMaxFastDigits + AlphabetUnit::MAX_NAME_LENGTH <= kSmallText);

// The text of a value from 1 up to below 10^10 whose fraction is not within 10^-4 of one half. Rounding
// at 15 significant digits (five or more decimals here) moves it by at most 5 * 10^-6, so the "0"
// format's whole number is the value rounded halves up, and it has no trailing zeros. Written into one
// buffer by fixed-size steps, so the text costs no allocation and no copy.
std::string ComposeWhole(double value, int64_t length, int floatDigitCount)
{
    const double whole = std::floor(value);
    const uint64_t rounded = static_cast<uint64_t>(whole) + (value - whole > 0.5 ? 1 : 0);
    // The digits, padded with zeros so that fixed-size copies stay inside the known ones.
    char head[24] = {};
    int headLength;
    if (rounded >= 1'000'000'000 && rounded < 10'000'000'000 && length >= 10) [[likely]]
    {
        // Ten digits, of which at most six are shown: three pairs from the leading six.
        const auto top = static_cast<uint32_t>(rounded / 10000);
        WritePair(head, top / 10000);
        WritePair(head + 2, top / 100 % 100);
        WritePair(head + 4, top % 100);
        headLength = 10;
    }
    else
    {
        headLength = static_cast<int>(std::to_chars(head, head + 16, rounded).ptr - head);
        // Rounding may add a digit (9,999,999,999.6 gives 11): the shown digits then come from the
        // truncated value, or the unit would be one factor of ten off.
        if (headLength > (length < 10 ? length : 10))
        {
            std::fill(head, head + sizeof head, '\0');
            headLength =
                static_cast<int>(std::to_chars(head, head + 16, static_cast<uint64_t>(whole)).ptr - head);
        }
    }
    const int64_t r = length % 3;
    const int lead = r == 0 ? 3 : static_cast<int>(r);
    const int64_t unit = r == 0 ? length / 3 - 2 : length / 3 - 1;
    // Written straight into the string's own small buffer: no copy, and no wide read of narrow writes.
    std::string result(kSmallText, '\0');
    char* const text = result.data();
    text[0] = head[0];
    text[1] = head[1];
    text[2] = head[2];
    int size = lead < headLength ? lead : headLength;
    text[size++] = '.';
    text[size] = head[lead];
    text[size + 1] = head[lead + 1];
    text[size + 2] = head[lead + 2];
    const int further = headLength - lead < floatDigitCount ? headLength - lead : floatDigitCount;
    size += further > 0 ? further : 0;
    size += AlphabetUnit::WriteUnitName(unit > INT32_MAX ? INT32_MAX : static_cast<int>(unit), text + size);
    result.resize(static_cast<size_t>(size));
    return result;
}
} // namespace

std::string NumberUtil::StringTrans(const BigInteger& Tinput, int floatDigitCount)
{
    const int64_t length = Tinput.m_Length;
    if (length < 4)
        return Tinput.ToString();
    const double value = Tinput.m_Value;
    if (value >= 1 && value < 1e10 && floatDigitCount >= 0 && floatDigitCount <= kMaxFastDigits &&
        std::fabs(value - std::floor(value) - 0.5) > 1e-4) [[likely]]
        return ComposeWhole(value, length, floatDigitCount);
    DigitView s;
    const lumar::compat::ZeroFormatInteger rounded = lumar::compat::ToZeroFormatInteger(Tinput.m_Value);
    SetDigits(s, rounded.head);
    s.zeros = rounded.head == 0 ? 0 : rounded.trailingZeros;
    // Rounding may add a digit (9,999,999,999.6 gives 11): the shown digits then come from the
    // truncated value, or the unit would be one factor of ten off.
    const int64_t expected = length < 10 ? length : 10;
    if (s.Size() > expected)
    {
        const int64_t truncated = lumar::compat::TruncateToInt64(Tinput.m_Value);
        SetDigits(s, truncated > 0 ? static_cast<uint64_t>(truncated) : 0);
        s.zeros = 0;
    }
    return Compose(s, length, floatDigitCount);
}

std::string NumberUtil::GetStringValue(std::string_view value, int floatDigitCount)
{
    const auto length = static_cast<int64_t>(value.size());
    if (length < 4)
        return std::string(value);
    const int64_t r = length % 3;
    const int64_t lead = r == 0 ? 3 : r;
    const int64_t unit = r == 0 ? length / 3 - 2 : length / 3 - 1;
    std::string text(value.substr(0, static_cast<size_t>(lead)));
    text.push_back('.');
    if (floatDigitCount > 0)
        text.append(value.substr(static_cast<size_t>(lead), static_cast<size_t>(floatDigitCount)));
    text += AlphabetUnit::GetUnitName(unit > INT32_MAX ? INT32_MAX : static_cast<int>(unit));
    return text;
}

std::string NumberUtil::GetStringValue_Double(double value)
{
    const std::string text = lumar::compat::FormatCustom(value, 1, 2);
    const size_t dot = text.find('.');
    if (dot == std::string::npos)
        return GetStringValue(text, 3);
    // A fraction would be counted as digits and shift the unit: below 1000 it shows as written,
    // from 1000 on the whole part alone carries the unit text.
    if (dot < 4)
        return text;
    return GetStringValue(std::string_view(text).substr(0, dot), 3);
}

float NumberUtil::GetFillAmount(const BigInteger& val, const BigInteger& goal)
{
    if (!(val.m_Value > 0))
        return 0.0f;
    const BigInteger q = (goal * 1000) / val;
    float fill = 1000.0f / 2147483647.0f;
    // From 11 digits on the text never fits a 32-bit integer (and may be very long).
    const std::string text = q.m_Length <= 10 ? q.ToString() : std::string();
    int32_t a = 0;
    const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), a);
    if (!text.empty() && ec == std::errc() && ptr == text.data() + text.size() && a >= 0)
        fill = a == 0 ? 1.0f : 1000.0f / static_cast<float>(a);
    return fill > 1.0f ? 1.0f : (fill > 0.0f ? fill : 0.0f);
}

float NumberUtil::GetFillAmount(int val, int goal)
{
    if (val <= 0)
        return 0.0f;
    if (goal <= 0)
        return 1.0f;
    const float fill = static_cast<float>(val) / static_cast<float>(goal);
    return fill > 1.0f ? 1.0f : fill;
}

std::optional<std::string> NumberUtil::GetRomanString(int value)
{
    static const char* const kNumerals[] = {"\u2160",       "\u2161",       "\u2162",
                                            "\u2163",       "\u2164",       "\u2165",
                                            "\u2166",       "\u2167",       "\u2168",
                                            "\u2169",       "\u2169\u2160", "\u2169\u2161",
                                            "\u2169\u2162", "\u2169\u2163", "\u2169\u2164",
                                            "\u2169\u2165", "\u2169\u2166", "\u2169\u2167",
                                            "\u2169\u2168", "\u2169\u2169", "\u2169\u2169\u2160"};
    if (value < 1 || value > 21)
        return std::nullopt;
    return std::string(kNumerals[value - 1]);
}
std::optional<int> NumberUtil::ParseInt(std::string_view text)
{
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (text.empty() || ec != std::errc() || ptr != end)
        return std::nullopt;
    return value;
}

} // namespace ExpansionMap
