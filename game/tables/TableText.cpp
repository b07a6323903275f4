/*
 * Builds display text for table records: it fills numbered placeholders in a format, groups the
 * digits of an integer text, and shortens big numbers through NumberUtil. Input that does not fit
 * is left as it stands by Format and turned into an empty string by ThousandsOrEmpty; neither
 * reports an error.
 */
#include "game/tables/TableText.h"

#include <cctype>

#include "game/base/NumberUtil.h"

namespace ExpansionMap::TableText
{

std::string Format(std::string_view format, const std::vector<std::string>& args)
{
    std::string out;
    out.reserve(format.size() + 16);
    for (size_t i = 0; i < format.size(); ++i)
    {
        if (format[i] == '{')
        {
            const size_t close = format.find('}', i);
            // An empty pair "{}" has no digits and is copied as it is.
            if (close != std::string_view::npos && close > i + 1)
            {
                const std::string_view digits = format.substr(i + 1, close - i - 1);
                // The three-digit limit keeps std::stoul below far within range; "{1000}" stays as
                // text.
                bool numeric = digits.size() <= 3;
                for (char c : digits)
                    numeric = numeric && std::isdigit(static_cast<unsigned char>(c));
                if (numeric)
                {
                    const size_t n = std::stoul(std::string(digits));
                    // A number without an argument, such as {2} with two arguments, falls through
                    // and is copied literally.
                    if (n < args.size())
                    {
                        out += args[n];
                        // The loop's own increment then steps past the brace. Inserted text is not
                        // scanned again, so braces inside an argument stay.
                        i = close;
                        continue;
                    }
                }
            }
        }
        out += format[i];
    }
    return out;
}

std::string ThousandsOrEmpty(std::string_view text)
{
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front())))
        text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back())))
        text.remove_suffix(1);
    std::string sign;
    if (!text.empty() && (text.front() == '-' || text.front() == '+'))
    {
        if (text.front() == '-')
            sign = "-";
        text.remove_prefix(1);
    }
    if (text.empty())
        return {};
    for (char c : text)
    {
        if (!std::isdigit(static_cast<unsigned char>(c)))
            return {};
    }
    // Leading zeros go but the last digit stays: "007" becomes "7" and "000" becomes "0".
    while (text.size() > 1 && text.front() == '0')
        text.remove_prefix(1);
    std::string out;
    const size_t n = text.size();
    for (size_t i = 0; i < n; ++i)
    {
        out += text[i];
        // Digits still to come decide the comma: in "1234567" six are left after the 1 and three
        // after the 4, giving "1,234,567".
        const size_t left = n - i - 1;
        if (left > 0 && left % 3 == 0)
            out += ',';
    }
    // "-0" is shown as "0".
    if (out == "0")
        sign.clear();
    return sign + out;
}

std::string UnitText(const BigInteger& value)
{
    return NumberUtil::StringTrans(value, 3);
}

} // namespace ExpansionMap::TableText
