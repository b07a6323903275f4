#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/base/BigInteger.h"
#include "game/tables/BalanceTableUtil.h"

namespace ExpansionMap
{

// One line of a level cache (CSV text "stone_level_cache" or "coral_level_cache_{idx}").
//
// Line format, comma separated, no quoting, no header:
//   0 level L | 1 vitality m_Value | 2 vitality m_Length | 3 vitality as unit text (not read)
//   4 upgrade cost m_Value | 5 upgrade cost m_Length | 6 upgrade cost as unit text (not read)
//   7 next bonus level at L | 8 last bonus level taken at L
// The balance tool writes one line for every level 1, 1001, 2001, ...; the bonus marks are
// those of the object standing at level L, so a record rebuilt from the line and levelled up
// one level at a time meets every bonus step as live play does.
class RefBalanceCache
{
public:
    int32_t level = 0;
    double vitality_value = 0;
    int32_t vitality_length = 0;
    BigInteger vitality;
    double upgrade_cost_value = 0;
    int32_t upgrade_cost_length = 0;
    BigInteger upgrade_cost;
    int32_t nextBonusLevel = 0;
    int32_t takenBonusLevel = 0;

    // Reads one line; a trailing carriage return and blanks around numbers are ignored.
    // nullopt for a line with fewer than six fields or a number that does not parse.
    static std::optional<RefBalanceCache> FromLine(std::string_view line);
    // Writes one line without its line feed; the unit texts of fields 3 and 6 are made from the
    // two big numbers (three decimals). The doubles are written in their shortest exact form,
    // so FromLine gives back the same row.
    static std::string ToLine(const RefBalanceCache& row);
    // The whole cache text: one line per row, each ended by a line feed.
    static std::string ToText(const std::vector<RefBalanceCache>& rows);
    // Builds a row from a level, its two values and its bonus marks.
    static RefBalanceCache Make(int level, const BigInteger& vitality, const BigInteger& upgradeCost,
                                int nextBonusLevel, int takenBonusLevel);
    // Whether the balance tool writes a line for that level (1, 1001, 2001, ...).
    static bool IsCacheLevel(int level) { return level >= 1 && (level - 1) % 1000 == 0; }

    // The last line at or below the level of the stone's cache (type stone, idx ignored) or of
    // coral idx's cache (type coral); nullptr otherwise or when no line qualifies.
    static const RefBalanceCache* Find(BalanceTableUtil::OBJECT_TYPE type, int idx, int level);
};

} // namespace ExpansionMap
