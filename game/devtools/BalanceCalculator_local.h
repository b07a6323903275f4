#pragma once

// Shared by the calculator's sources only.

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <system_error>
#include <vector>

#include "game/base/BigInteger.h"
#include "game/base/NumberUtil.h"
#include "game/devtools/BalanceCalculator.h"
#include "game/devtools/BalanceSheet.h"
#include "game/devtools/ChangedFile.h"
#include "game/economy/GameFormula.h"
#include "game/economy/Growth.h"
#include "game/tables/RefBalanceCache.h"

namespace ExpansionMap
{

// A run's sheet and how far its text is. Once shared, the counters and flags are under the calculator's
// poolLock; a sheet that is not shared belongs to its run's thread alone, which makes each block itself as
// soon as its steps are recorded.
struct BalanceCalculator::OpenSheet
{
    static constexpr int kStone = -1;

    OpenSheet(int idxOf, int steps)
        : idx(idxOf), sheet(steps), made(static_cast<size_t>(BalanceSheet::BlocksOf(sheet.Capacity())))
    {
    }

    int idx; // coral idx, or kStone
    BalanceSheet sheet;
    std::chrono::steady_clock::time_point started = std::chrono::steady_clock::now();
    bool shared = false; // other threads make its blocks
    bool ownerEnds =
        false;        // its run's thread ends it (a calling-thread routine), else the last piece of work
    int recorded = 0; // steps handed over
    int claimed = 0;  // blocks taken
    int busy = 0;     // blocks being made by other threads
    bool chainDone = false; // the last step is handed over
    bool dropped = false;   // stopped or failed: no more text is made and no file written
    bool ended = false;
    // A pooled coral's sheets go into their files block by block, in order, as the text is made.
    std::vector<char> made;               // per block: its text is made
    int written = 0;                      // blocks in the files
    bool writing = false;                 // a thread is putting blocks into the files
    std::unique_ptr<ChangedFile> tabFile; // the writer's alone
    std::unique_ptr<ChangedFile> commaFile;

    // Blocks that may be made now.
    int Ready() const
    {
        return chainDone ? BalanceSheet::BlocksOf(recorded) : BalanceSheet::WholeBlocksOf(recorded);
    }
};

inline int CoralSteps(int maxLevel)
{
    return std::max(0, std::min(maxLevel, GameFormula::coral_maxLevel() - 1));
}

inline int StoneSteps(int maxSteps)
{
    return std::max(0, std::min(maxSteps, GameFormula::stone_maxLevel() - 1));
}

// Text helpers of the calculator's sheets and caches.
namespace BalanceText
{
inline const std::string kDashes(59, '-');

// The shortest text that reads back to the same double, in the "C" form whatever the locale.
inline void AppendDouble(std::string& out, double value)
{
    char buffer[64];
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    out.append(buffer, ec == std::errc() ? end : buffer);
}

inline void AppendInt(std::string& out, int64_t value)
{
    char buffer[24];
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    out.append(buffer, end);
}

inline std::string UnitText(const BigInteger& value)
{
    return NumberUtil::StringTrans(value, 3);
}

// The cache line of a record standing at level L: its values and bonus marks at L, so a record rebuilt
// from the line and levelled one step at a time meets the next bonus step where live play does.
inline void AppendCacheLine(std::string& cache, int level, const Growth& growth)
{
    cache += RefBalanceCache::ToLine(RefBalanceCache::Make(level, growth.vitality, growth.upgradeCost,
                                                           growth.nextBonusLevel, growth.takenBonusLevel));
    cache += '\n';
}
} // namespace BalanceText

} // namespace ExpansionMap
