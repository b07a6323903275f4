/*
 * Keeps a run's level steps in fixed-size blocks and turns each block into tab-separated and
 * comma-separated text. Record fills the steps, FormatBlock reads them back and stores one
 * finished string per sheet, and ReleaseText or Release gives the memory back. The outer vectors
 * get their size in the constructor, so threads that format different blocks write to different
 * elements and nothing is resized under them. A step must be recorded before FormatBlock or
 * CommaLine reads it.
 */
#include "game/devtools/BalanceSheet.h"
#include "game/base/NumberUtil.h"

#include <algorithm>
#include <charconv>
#include <system_error>

namespace ExpansionMap
{

namespace
{
// The shortest text that reads back to the same double, in the "C" form whatever the locale.
void AppendDouble(std::string& out, double value)
{
    char buffer[64];
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    // When the conversion fails the buffer's contents are unspecified, so the range is made empty
    // and nothing is appended.
    out.append(buffer, ec == std::errc() ? end : buffer);
}

void AppendInt(std::string& out, int64_t value)
{
    // The longest int64_t takes 20 characters with its sign, so 24 suffice and the error code
    // needs no test.
    char buffer[24];
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    out.append(buffer, end);
}

std::string UnitText(double value, int32_t length)
{
    return NumberUtil::StringTrans(BigInteger(value, length), 3);
}

void AppendCommaLine(std::string& out, const BalanceSheet::Step& s, const std::string& vitalityText,
                     const std::string& costText)
{
    out += "Lv ";
    AppendInt(out, s.level);
    out += " -> ,";
    // Widened before the addition, so a level at the int32_t maximum does not overflow.
    AppendInt(out, static_cast<int64_t>(s.level) + 1);
    out += ',';
    out += vitalityText;
    out += ',';
    out += costText;
    out += ',';
    if (s.isBonus)
    {
        out += "Bonus,";
        out += UnitText(s.bonusValue, s.bonusLength);
    }
    else
    {
        // Leaves the bonus mark and its value as two empty fields, so plain and bonus lines keep
        // the same columns: "...,cost,," beside "...,cost,Bonus,value".
        out += ',';
    }
}

void AppendTabLine(std::string& out, const BalanceSheet::Step& s, const std::string& vitalityText,
                   const std::string& costText)
{
    out += "Lv ";
    AppendInt(out, s.level);
    out += " -> ";
    AppendInt(out, static_cast<int64_t>(s.level) + 1);
    out += '\t';
    AppendDouble(out, s.vitalityValue);
    out += '\t';
    AppendInt(out, s.vitalityLength);
    out += '\t';
    out += vitalityText;
    out += '\t';
    AppendDouble(out, s.costValue);
    out += '\t';
    AppendInt(out, s.costLength);
    out += '\t';
    out += costText;
    out += '\t';
    if (s.isBonus)
    {
        out += "Bonus\t";
        out += UnitText(s.bonusValue, s.bonusLength);
    }
    else
    {
        out += '\t';
    }
}
} // namespace

// A negative step count becomes a capacity of zero, which gives no blocks at all.
BalanceSheet::BalanceSheet(int stepCount) : capacity(std::max(stepCount, 0))
{
    // Rounded up to whole blocks: 620 steps give (620 + 249) / 250 = 3.
    const auto blocks = static_cast<size_t>(BlocksOf(capacity));
    steps.resize(blocks);
    tab.resize(blocks);
    comma.resize(blocks);
}

void BalanceSheet::Record(int i, int level, const BigInteger& vitality, const BigInteger& cost, bool isBonus,
                          const BigInteger& bonus)
{
    // Step 620 lands in block 2 at place 120. The index is not checked here, so i must lie within
    // the capacity.
    std::unique_ptr<Step[]>& block = steps[static_cast<size_t>(i / kBlockSteps)];
    if (!block)
        block = std::make_unique_for_overwrite<Step[]>(kBlockSteps);
    Step& s = block[static_cast<size_t>(i % kBlockSteps)];
    // A new block's memory is uninitialised, so every field of the step has to be set here, the
    // bonus ones too.
    s.vitalityValue = vitality.m_Value;
    s.costValue = cost.m_Value;
    s.bonusValue = bonus.m_Value;
    s.vitalityLength = vitality.m_Length;
    s.costLength = cost.m_Length;
    s.bonusLength = bonus.m_Length;
    s.level = level;
    s.isBonus = isBonus;
}

void BalanceSheet::FormatBlock(int block, int recorded)
{
    const int first = block * kBlockSteps;
    // The last block may be partial: with 620 steps recorded, block 2 runs from 500 to 620, not
    // 750. The block must hold at least one recorded step, or the sizes reserved below would come
    // from a negative count.
    const int last = std::min(first + kBlockSteps, std::min(recorded, capacity));
    // Made apart and moved in at the end: the strings of neighbouring blocks share cache lines, and
    // threads appending to them side by side would pass those lines back and forth at every character.
    std::string tabText;
    std::string commaText;
    tabText.reserve(static_cast<size_t>(last - first) * 96);
    commaText.reserve(static_cast<size_t>(last - first) * 64);
    for (int i = first; i < last; ++i)
    {
        const Step& s = At(i);
        const std::string vitalityText = UnitText(s.vitalityValue, s.vitalityLength);
        const std::string costText = UnitText(s.costValue, s.costLength);
        AppendCommaLine(commaText, s, vitalityText, costText);
        commaText += '\n';
        AppendTabLine(tabText, s, vitalityText, costText);
        tabText += '\n';
    }
    tab[static_cast<size_t>(block)] = std::move(tabText);
    comma[static_cast<size_t>(block)] = std::move(commaText);
}

std::string BalanceSheet::CommaLine(int i) const
{
    const Step& s = At(i);
    std::string line;
    // Built from the steps by the helper that FormatBlock uses, so it still works after
    // ReleaseText, but not after Release.
    AppendCommaLine(line, s, UnitText(s.vitalityValue, s.vitalityLength),
                    UnitText(s.costValue, s.costLength));
    return line;
}

void BalanceSheet::ReleaseText(int block)
{
    // Swapping with a temporary frees the memory, while clear() may keep the string's capacity.
    std::string().swap(tab[static_cast<size_t>(block)]);
    std::string().swap(comma[static_cast<size_t>(block)]);
}

void BalanceSheet::Release()
{
    std::vector<std::unique_ptr<Step[]>>().swap(steps);
    capacity = 0;
    std::vector<std::string>().swap(tab);
    std::vector<std::string>().swap(comma);
    std::string().swap(cache);
}

} // namespace ExpansionMap
