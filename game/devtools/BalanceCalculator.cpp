/*
 * Sets up the calculator and joins its pieces into whole runs. The constructor loads the tables
 * and makes one set of progress entries per coral, which the lookups and StepsDone read while
 * threads work. RunAll and RunCaches start the pool first, run the stone and other routines on the
 * calling thread, then let that thread work in the pool and wait for the corals. threadForceStop
 * ends these stages early, and failed file writes are added to failureCount.
 */
#include "game/devtools/BalanceCalculator.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <exception>
#include <memory>
#include <optional>
#include <span>
#include <system_error>

#include "engine/compat/NetNumber.h"
#include "engine/core/Log.h"
#include "game/base/EnumNames.h"
#include "game/base/NumberUtil.h"
#include "game/devtools/BalanceCalculator_local.h"
#include "game/devtools/BalanceSheet.h"
#include "game/devtools/ChangedFile.h"
#include "game/economy/CCoralBalanceManager.h"
#include "game/economy/CStoneBalanceManager.h"
#include "game/economy/Coral.h"
#include "game/economy/GameFormula.h"
#include "game/economy/Stone.h"
#include "game/frame/Utility.h"
#include "game/tables/RefBalanceCache.h"
#include "game/tables/RefCoral.h"
#include "game/tables/RefCoralUnlockCondition.h"
#include "game/userdata/UserData.h"

namespace ExpansionMap
{
namespace
{
using Clock = std::chrono::steady_clock;
} // namespace

BalanceCalculator::BalanceCalculator(std::filesystem::path dataPath, std::filesystem::path cacheFolder,
                                     CTableManager::TextLoader loader, int loadThreads)
    : DATAPATH(std::move(dataPath)), cacheRoot(std::move(cacheFolder))
{
    tableManager = std::make_unique<CTableManager>();
    // The loader and thread count are set before the prefetch, which already reads files; an empty
    // loader leaves the table manager's own source in place.
    if (loader)
        tableManager->SetTextLoader(std::move(loader));
    tableManager->SetLoadThreads(loadThreads);
    // The load threads take the files in this order, which is the order they are built in.
    tableManager->PrefetchCommonTables();
    tableManager->PrefetchMapTables(mapCode);
    tableManager->MakeCurrent();
    tableManager->LoadCommon();
    tableManager->Initialize(mapCode);
    // Neither this call nor RefCoral::FindAll below is handed a table manager, so both need the
    // tables to be current and loaded by now.
    GameFormula::Initialize();

    for (const RefCoral& coral : RefCoral::FindAll())
    {
        // A repeated idx is listed once. coralFinished doubles as the record of what was seen, so
        // this test must stay before the subscript below, which inserts the key.
        if (coralFinished.count(coral.idx))
            continue;
        coralIdxs.push_back(coral.idx);
        coralFinished[coral.idx].value.store(PROGRESS_STATE::READY);
        coralProgressDic[coral.idx].value.store(0);
        coralDuration[coral.idx].value.store(0);
    }
}

BalanceCalculator::~BalanceCalculator()
{
    // Threads use the members of this object, and destroying a std::thread that is still joinable
    // would terminate the process.
    ForceStop();
}

std::filesystem::path BalanceCalculator::CoralTabPath(int idx) const
{
    return DATAPATH / ("qx_balance_coral_" + lumar::compat::FormatPadded(idx, 3) + "_tab.txt");
}

std::filesystem::path BalanceCalculator::CoralCommaPath(int idx) const
{
    return DATAPATH / ("qx_balance_coral_" + lumar::compat::FormatPadded(idx, 3) + "_comma.csv");
}

std::filesystem::path BalanceCalculator::CoralCachePath(int idx) const
{
    const std::string map(EnumName(mapCode));
    // The idx is not padded here, unlike in the sheet names: coral 7 has "007" in its sheets and
    // "_7.txt" at the end of its cache name.
    return cacheRoot / "Table" / map / (map + "_coral_level_cache_" + std::to_string(idx) + ".txt");
}

std::filesystem::path BalanceCalculator::StoneTabPath() const
{
    return DATAPATH / "qx_balance_stone_tab.txt";
}

std::filesystem::path BalanceCalculator::StoneCommaPath() const
{
    return DATAPATH / "qx_balance_stone_comma.csv";
}

std::filesystem::path BalanceCalculator::StoneCachePath() const
{
    const std::string map(EnumName(mapCode));
    return cacheRoot / "Table" / map / (map + "_stone_level_cache.txt");
}

std::filesystem::path BalanceCalculator::CoralInitPath() const
{
    return DATAPATH / "qx_balance_coral_init.csv";
}

std::filesystem::path BalanceCalculator::FishCostPath() const
{
    return DATAPATH / "qx_balance_fish_cost_comma.csv";
}

bool BalanceCalculator::WriteText(const std::filesystem::path& path, const std::string& text)
{
    // A span of one views the caller's string, so single texts share the write path without a
    // copy.
    return WriteBlocks(path, std::span<const std::string>(&text, 1));
}

bool BalanceCalculator::WriteBlocks(const std::filesystem::path& path, std::span<const std::string> blocks)
{
    // A file that already holds the text is left as it is: replacing it would add a file, a swap and a
    // removal to its folder, and threads that change one folder side by side queue in the file system.
    ChangedFile file(path);
    for (const std::string& block : blocks)
        file.Append(block);
    if (file.Commit())
        return true;
    ++failureCount;
    return false;
}

BalanceCalculator::PROGRESS_STATE BalanceCalculator::CoralState(int idx) const
{
    auto it = coralFinished.find(idx);
    // An idx that is not in the table reads as READY instead of throwing; the two lookups below
    // answer 0 in the same way.
    return it == coralFinished.end() ? PROGRESS_STATE::READY : it->second.value.load();
}

int BalanceCalculator::CoralLevelReached(int idx) const
{
    auto it = coralProgressDic.find(idx);
    return it == coralProgressDic.end() ? 0 : it->second.value.load();
}

int64_t BalanceCalculator::CoralDurationMs(int idx) const
{
    auto it = coralDuration.find(idx);
    return it == coralDuration.end() ? 0 : it->second.value.load();
}

std::pair<int64_t, int64_t> BalanceCalculator::StepsDone() const
{
    // Levels start at 1, so a coral that has reached level 5 has done 4 steps. The entry is 0
    // before the first step, which max(0, level - 1) keeps from counting as -1.
    const int64_t coralSteps = CoralSteps(GameFormula::coral_maxLevel());
    int64_t done = stoneStepsDone.load() + coralInitDone.load() + fishCostDone.load();
    // A run that ended early (a step it could not take) counts as whole.
    for (const auto& [idx, level] : coralProgressDic)
        done += coralFinished.at(idx).value.load() == PROGRESS_STATE::FINISHED
                    ? coralSteps
                    : std::min<int64_t>(std::max(0, level.value.load() - 1), coralSteps);
    // The final 1 is the line for zero fish: counts 0 to 100000 make 100001 lines.
    const int64_t wanted = coralSteps * CoralCount() + StoneSteps(GameFormula::stone_maxLevel()) +
                           CoralCount() + kFishCostCount + 1;
    return {std::min(done, wanted), wanted};
}

double BalanceCalculator::GlobalSeconds() const
{
    std::lock_guard lock(watchLock);
    // While a run goes on the end is the present moment, afterwards the stored stop time. Before
    // the first run both time points are equal, which gives 0.
    const auto end = globalRunning ? Clock::now() : globalStop;
    return std::chrono::duration<double>(end - globalStart).count();
}

// ---- the whole run ----

bool BalanceCalculator::RunAll(int threadTotal, const FrameHook& hook)
{
    // The blocks are published under poolLock before the pool starts, so that workers can find
    // them from their first look for work.
    auto blocks = std::make_shared<FishCostBlocks>();
    {
        std::lock_guard lock(poolLock);
        fishBlocks = blocks;
    }
    // The calling thread counts as one of threadTotal, so a total of 1, or anything lower, spawns
    // no worker and leaves the whole run to the caller.
    const bool pooled = StartPool(std::max(threadTotal, 1) - 1, true);
    bool ok = CalculateStone(hook);
    // The call stands left of "&& ok" so that it runs even when the stone failed; the other order
    // would skip it. Only a stop skips the later routines.
    if (!threadForceStop.load())
        ok = CalculateCoralInit(hook) && ok;
    if (!threadForceStop.load())
        ok = RunFishCost(hook, *blocks, true) && ok;
    // From here no worker should take another fish-cost block: HasWork turns false, and the pool
    // lets go of its reference under its lock.
    blocks->cancelled.store(true);
    {
        std::lock_guard lock(poolLock);
        fishBlocks.reset();
    }
    // Only a pool that this call started has counted the caller as a member. When StartPool
    // refused because a coral run was going, the caller just waits for that run below.
    if (pooled)
        PoolWork(&hook);
    WaitCorals(hook, std::chrono::milliseconds(20));
    return ok && !threadForceStop.load();
}

bool BalanceCalculator::RunCaches(int threadTotal, const FrameHook& hook)
{
    const bool pooled = StartPool(std::max(threadTotal, 1) - 1, true);
    const bool ok = CalculateStone(hook);
    if (pooled)
        PoolWork(&hook);
    WaitCorals(hook, std::chrono::milliseconds(20));
    return ok && !threadForceStop.load();
}

} // namespace ExpansionMap
