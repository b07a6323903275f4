#pragma once

// Shared by the calculator's sources only.

#include <algorithm>
#include <chrono>
#include <memory>
#include <vector>

#include "game/devtools/BalanceCalculator.h"
#include "game/devtools/BalanceSheet.h"
#include "game/devtools/ChangedFile.h"
#include "game/economy/GameFormula.h"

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

    int idx;                      // coral idx, or kStone
    BalanceSheet sheet;
    std::chrono::steady_clock::time_point started = std::chrono::steady_clock::now();
    bool shared = false;          // other threads make its blocks
    bool ownerEnds = false;       // its run's thread ends it (a calling-thread routine), else the last piece of work
    int recorded = 0;             // steps handed over
    int claimed = 0;              // blocks taken
    int busy = 0;                 // blocks being made by other threads
    bool chainDone = false;       // the last step is handed over
    bool dropped = false;         // stopped or failed: no more text is made and no file written
    bool ended = false;
    // A pooled coral's sheets go into their files block by block, in order, as the text is made.
    std::vector<char> made;       // per block: its text is made
    int written = 0;              // blocks in the files
    bool writing = false;         // a thread is putting blocks into the files
    std::unique_ptr<ChangedFile> tabFile;   // the writer's alone
    std::unique_ptr<ChangedFile> commaFile;

    // Blocks that may be made now.
    int Ready() const { return chainDone ? BalanceSheet::BlocksOf(recorded) : BalanceSheet::WholeBlocksOf(recorded); }
};

inline int CoralSteps(int maxLevel)
{
    return std::max(0, std::min(maxLevel, GameFormula::coral_maxLevel() - 1));
}

inline int StoneSteps(int maxSteps)
{
    return std::max(0, std::min(maxSteps, GameFormula::stone_maxLevel() - 1));
}

} // namespace ExpansionMap
