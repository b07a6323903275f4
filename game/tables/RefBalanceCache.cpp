/*
 * Converts balance cache rows to and from comma-separated text and finds the row to start from for
 * a given level. FromLine splits and checks a line, while ToLine and ToText write the same layout
 * back. Find reads the lists in CTableManager, one for the stone and one per coral idx. The number
 * helpers avoid locale-dependent conversion, so a decimal point stays a point on every device.
 */
#include "game/tables/RefBalanceCache.h"

#include <charconv>
#include <cmath>
#include <vector>

#include "game/tables/CTableManager.h"
#include "game/tables/TableText.h"

namespace ExpansionMap
{

namespace
{
bool IsBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
}

// Returns a view into the same characters, so nothing is copied and the caller's text must outlive
// the result.
std::string_view Trim(std::string_view s)
{
    while (!s.empty() && IsBlank(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && IsBlank(s.back()))
        s.remove_suffix(1);
    return s;
}

bool ParseInt(std::string_view text, int32_t& out)
{
    text = Trim(text);
    // std::from_chars rejects a leading plus sign, so it is removed first.
    if (!text.empty() && text.front() == '+')
        text.remove_prefix(1);
    if (text.empty())
        return false;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    // The end check refuses trailing characters: "12x" parses as 12 but stops early and fails.
    return ec == std::errc() && end == text.data() + text.size();
}

bool ParseDouble(std::string_view text, double& out)
{
    text = Trim(text);
    if (!text.empty() && text.front() == '+')
        text.remove_prefix(1);
    if (text.empty())
        return false;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out, std::chars_format::general);
    // std::from_chars also accepts "inf" and "nan", which isfinite turns away.
    return ec == std::errc() && end == text.data() + text.size() && std::isfinite(out);
}

std::string FormatDouble(double value)
{
    char buffer[64];
    // Without a precision, std::to_chars writes the shortest text that reads back as the same
    // double.
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return ec == std::errc() ? std::string(buffer, end) : std::string("0");
}

// The format has no quoting, so a comma inside a unit text would shift the later fields and a line
// break would split the row.
std::string CleanText(std::string_view text)
{
    std::string out(text);
    for (char& c : out)
    {
        if (c == ',' || c == '\n' || c == '\r')
            c = ' ';
    }
    return out;
}
} // namespace

std::optional<RefBalanceCache> RefBalanceCache::FromLine(std::string_view line)
{
    // The views point into line and are used only during this call.
    std::vector<std::string_view> fields;
    size_t start = 0;
    while (true)
    {
        const size_t comma = line.find(',', start);
        fields.push_back(
            line.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start));
        if (comma == std::string_view::npos)
            break;
        // After a trailing comma, start equals the line length; substr then yields an empty last
        // field, which is still counted.
        start = comma + 1;
    }
    if (fields.size() < 6)
        return std::nullopt;
    RefBalanceCache row;
    // Fields 3 and 6 are skipped because they are display text. For "1001,2.5,3,x,1.2,4" this
    // reads level 1001, vitality 2.5 with length 3 and cost 1.2 with length 4.
    if (!ParseInt(fields[0], row.level) || !ParseDouble(fields[1], row.vitality_value) ||
        !ParseInt(fields[2], row.vitality_length) || !ParseDouble(fields[4], row.upgrade_cost_value) ||
        !ParseInt(fields[5], row.upgrade_cost_length))
        return std::nullopt;
    row.vitality = BigInteger(row.vitality_value, row.vitality_length);
    row.upgrade_cost = BigInteger(row.upgrade_cost_value, row.upgrade_cost_length);
    // The bonus marks are optional: a line with six to eight fields keeps both at 0, but once nine
    // are present both must parse.
    if (fields.size() >= 9)
    {
        if (!ParseInt(fields[7], row.nextBonusLevel) || !ParseInt(fields[8], row.takenBonusLevel))
            return std::nullopt;
    }
    return row;
}

// The numbers come from the two BigInteger members, so changing vitality_value or
// upgrade_cost_value alone does not alter the line.
std::string RefBalanceCache::ToLine(const RefBalanceCache& row)
{
    const std::string vitalityText = TableText::UnitText(row.vitality);
    const std::string upgradeCostText = TableText::UnitText(row.upgrade_cost);
    std::string line;
    line.reserve(96);
    line += std::to_string(row.level);
    line += ',';
    line += FormatDouble(row.vitality.m_Value);
    line += ',';
    line += std::to_string(row.vitality.m_Length);
    line += ',';
    line += CleanText(vitalityText);
    line += ',';
    line += FormatDouble(row.upgrade_cost.m_Value);
    line += ',';
    line += std::to_string(row.upgrade_cost.m_Length);
    line += ',';
    line += CleanText(upgradeCostText);
    line += ',';
    line += std::to_string(row.nextBonusLevel);
    line += ',';
    line += std::to_string(row.takenBonusLevel);
    return line;
}

std::string RefBalanceCache::ToText(const std::vector<RefBalanceCache>& rows)
{
    std::string text;
    for (const RefBalanceCache& row : rows)
    {
        text += ToLine(row);
        text += '\n';
    }
    return text;
}

// Fills both the big numbers and their split value and length fields, so the two forms agree in
// the new row.
RefBalanceCache RefBalanceCache::Make(int level, const BigInteger& vitality, const BigInteger& upgradeCost,
                                      int nextBonusLevel, int takenBonusLevel)
{
    RefBalanceCache row;
    row.level = level;
    row.vitality = vitality;
    row.vitality_value = vitality.m_Value;
    row.vitality_length = vitality.m_Length;
    row.upgrade_cost = upgradeCost;
    row.upgrade_cost_value = upgradeCost.m_Value;
    row.upgrade_cost_length = upgradeCost.m_Length;
    row.nextBonusLevel = nextBonusLevel;
    row.takenBonusLevel = takenBonusLevel;
    return row;
}

const RefBalanceCache* RefBalanceCache::Find(BalanceTableUtil::OBJECT_TYPE type, int idx, int level)
{
    const auto& tm = CTableManager::Tables();
    const std::vector<RefBalanceCache>* lines = nullptr;
    if (type == BalanceTableUtil::OBJECT_TYPE::stone)
        lines = &tm.stoneBalanceCache;
    else if (type == BalanceTableUtil::OBJECT_TYPE::coral)
    {
        auto it = tm.coralBalanceCache.find(idx);
        if (it != tm.coralBalanceCache.end())
            lines = &it->second;
    }
    if (!lines)
        return nullptr;
    const RefBalanceCache* best = nullptr;
    for (const RefBalanceCache& line : *lines)
    {
        if (line.level <= level)
            best = &line;
    }
    return best;
}

} // namespace ExpansionMap
