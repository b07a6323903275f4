/*
 * Plays corals level by level on batches of worker threads and handles their start, end and stop.
 * StartCoralsMultithread launches a checker thread, which starts a batch, sleeps on coralEnded
 * until the running count is zero, then starts the next. Each worker fills a sheet of its own
 * through RunCoralSteps, writes its files and reports through EndCoralRun. The counts change under
 * lockCoral so that waiters miss no end. WaitCorals or ForceStop must follow to join the threads.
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

// ---- corals ----

BalanceCalculator::Batch BalanceCalculator::NextBatch(int lastIndex, int batchSize, int coralCount)
{
    // With batch size 6 and 10 corals, index 6 gives 6 to 9, and index 10 gives 10 to 9, an empty
    // batch. A size below 1 counts as 1, so a batch moves forward while corals are left.
    Batch batch;
    batch.first = lastIndex;
    batch.last = std::min(lastIndex + std::max(batchSize, 1) - 1, coralCount - 1);
    return batch;
}

bool BalanceCalculator::BeginCoralRun()
{
    if (checkerRunning.load())
        return false;
    // A checker that has finished its loop stays joinable until joined, and assigning a new thread
    // over a joinable one terminates the process.
    if (checker.joinable())
        checker.join();
    std::lock_guard lock(watchLock);
    globalStart = Clock::now();
    globalRunning = true;
    return true;
}

void BalanceCalculator::StartCoralsMultithread(int batchSize)
{
    if (!BeginCoralRun())
        return;
    // Set before the thread exists, so a WaitCorals called right after this sees a run and does
    // not return early.
    checkerRunning.store(true);
    checker = std::thread([this, batchSize] { CheckerLoop(batchSize); });
}

void BalanceCalculator::StopGlobalWatch()
{
    std::lock_guard lock(watchLock);
    if (!globalRunning)
        return;
    globalStop = Clock::now();
    globalRunning = false;
}

void BalanceCalculator::CheckerLoop(int batchSize)
{
    const int coralCount = CoralCount();
    std::unique_lock lock(lockCoral);
    while (!threadForceStop.load())
    {
        if (coralRunningThreadCount.load() <= 0)
        {
            if (coralFinishedCount.load() >= coralCount || lastThreadCoralIndex >= coralCount)
            {
                StopGlobalWatch();
                break;
            }
            // Released while the batch starts, because a worker that finishes quickly needs
            // lockCoral in EndCoralRun. If the whole batch ends before the lock is back, the wait
            // below finds its condition true and does not sleep.
            lock.unlock();
            RunAllCoralThread(mapCode, GameFormula::coral_maxLevel(), batchSize);
            lock.lock();
        }
        // Woken by the end of each coral run and by a force stop.
        coralEnded.wait(lock,
                        [this] { return threadForceStop.load() || coralRunningThreadCount.load() <= 0; });
    }
    checkerRunning.store(false);
    lock.unlock();
    coralEnded.notify_all();
}

void BalanceCalculator::RunAllCoralThread(MAP_CODE /*code*/, int maxLevel, int batchSize)
{
    const Batch batch = NextBatch(lastThreadCoralIndex, batchSize, CoralCount());
    // Stored before any worker starts: each one subtracts itself at its end, and a later store
    // would overwrite those subtractions and leave the checker waiting.
    coralRunningThreadCount.store(std::max(0, batch.last - batch.first + 1));
    {
        std::lock_guard lock(threadsLock);
        for (int i = batch.first; i <= batch.last; ++i)
        {
            const RefCoral* row = RefCoral::Find(coralIdxs[static_cast<size_t>(i)]);
            workers.emplace_back(
                [this, row, maxLevel] {
                    CalculateCoralUpgradeByMultiThread({row, maxLevel});
                });
        }
    }
    lastThreadCoralIndex = batch.last + 1;
}

void BalanceCalculator::CalculateCoralUpgradeByMultiThread(ThreadParam param)
{
    const auto started = Clock::now();
    const int idx = param.refCoral->idx;
    std::optional<OpenSheet> open;
    try
    {
        open.emplace(idx, CoralSteps(param.maxLevel));
    }
    catch (const std::exception& e)
    {
        lumar::Log::Error("Balance calculator: coral {} run failed: {}", idx, e.what());
        ++failureCount;
        // A coral without a sheet must still be counted as ended, or the running count would not
        // reach zero and the next batch would not start.
        EndCoralRun(idx, started);
        return;
    }
    RunCoralSteps(*open);
    // A run that ended at a refused level step still writes the levels before it; a stop or a
    // dropped sheet writes nothing.
    if (!threadForceStop.load() && !open->dropped)
    {
        WriteBlocks(CoralTabPath(idx), open->sheet.TabBlocks());
        WriteBlocks(CoralCommaPath(idx), open->sheet.CommaBlocks());
        WriteText(CoralCachePath(idx), open->sheet.cache);
    }
    EndCoralRun(idx, started);
}

void BalanceCalculator::RunCoralSteps(OpenSheet& open)
{
    const int idx = open.idx;
    const int steps = open.sheet.Capacity();
    int recorded = 0;
    try
    {
        Coral coral(idx, 1, 0);
        coralFinished.at(idx).value.store(PROGRESS_STATE::PROGRESS);
        std::atomic<int>& reached = coralProgressDic.at(idx).value;
        for (int i = 0; i < steps && !threadForceStop.load(); ++i)
        {
            const int level = coral.level;
            // Copied because the step changes the coral: the cache line and the bonus test need
            // the values before it, while Record takes vitality and cost after it.
            const Growth before = *coral.growth;
            // Steps 0, 1000 and 2000 put levels 1, 1001 and 2001 in the cache, each with its
            // growth before the step.
            if (i % 1000 == 0)
                BalanceText::AppendCacheLine(open.sheet.cache, level, before);
            const auto step = CCoralBalanceManager::MakeCoralUpgrade(coral, level + 1);
            if (!step)
            {
                lumar::Log::Error(
                    "Balance calculator: coral {} cannot level up from {} (vitality {}); its outputs "
                    "end there",
                    idx, level, BalanceText::UnitText(coral.growth->vitality));
                ++failureCount;
                break;
            }
            // The flag marks the step that arrives at a bonus level: with nextBonusLevel 10, it is
            // set on the step from 9 to 10.
            open.sheet.Record(i, level, coral.growth->vitality, coral.growth->upgradeCost,
                              level + 1 == before.nextBonusLevel, step->bonus);
            recorded = i + 1;
            // A count for views: a fence at every step would cost the chain.
            reached.store(coral.level, std::memory_order_relaxed);
            if (recorded % BalanceSheet::kBlockSteps == 0)
                HandOver(open, recorded, false, false);
        }
        // Hands over the steps after the last full block and closes the sheet, even when no step
        // was recorded.
        HandOver(open, recorded, true, false);
    }
    catch (const std::exception& e)
    {
        lumar::Log::Error("Balance calculator: coral {} run failed: {}", idx, e.what());
        ++failureCount;
        HandOver(open, recorded, true, true);
    }
}

void BalanceCalculator::EndCoralRun(int idx, Clock::time_point started)
{
    // Stored before the state turns FINISHED, so a view that sees a finished coral also finds its
    // duration.
    coralDuration.at(idx).value.store(
        std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - started).count());
    {
        std::lock_guard lock(lockCoral);
        --coralRunningThreadCount;
        ++coralFinishedCount;
        coralFinished.at(idx).value.store(PROGRESS_STATE::FINISHED);
    }
    coralEnded.notify_all();
}

void BalanceCalculator::WaitCorals(const FrameHook& hook, std::chrono::milliseconds interval)
{
    std::unique_lock lock(lockCoral);
    while (checkerRunning.load())
    {
        if (hook)
        {
            // The hook runs without lockCoral so that corals can end meanwhile and the hook may
            // call ForceStop, which takes this same non-recursive mutex.
            lock.unlock();
            hook();
            lock.lock();
        }
        coralEnded.wait_for(lock, interval, [this] { return !checkerRunning.load(); });
    }
    lock.unlock();
    JoinThreads();
    // One last call after the joins lets the caller draw the final state.
    if (hook)
        hook();
}

void BalanceCalculator::JoinThreads()
{
    // The checker goes first because it adds batches to workers; once it is joined it can add no
    // more.
    if (checker.joinable())
        checker.join();
    // A pool's first worker may add workers until it has started them all.
    while (true)
    {
        std::vector<std::thread> done;
        {
            std::lock_guard lock(threadsLock);
            // The threads are taken out under the lock but joined without it, so a thread that is
            // adding workers is not blocked. The loop ends when a swap finds none.
            done.swap(workers);
        }
        if (done.empty())
            break;
        for (std::thread& worker : done)
        {
            if (worker.joinable())
                worker.join();
        }
    }
}

void BalanceCalculator::StopRoutines()
{
    stoneProgress.store(false);
    coralProgress.store(false);
    fishCostProgress.store(false);
}

void BalanceCalculator::ForceStop()
{
    // Set before lockCoral is taken, so a waiter either sees the stop in its test or is already
    // asleep when the notify comes.
    threadForceStop.store(true);
    StopRoutines();
    // The pool's threads see the stop before they wait again; sheets that wait only for text end now.
    EndStoppedSheets();
    std::unique_lock lock(lockCoral);
    coralEnded.notify_all();
    // The time limit applies to this wait alone; JoinThreads then blocks until the threads have
    // returned.
    coralEnded.wait_until(lock, Clock::now() + std::chrono::milliseconds(9999),
                          [this] { return coralRunningThreadCount.load() <= 0; });
    lock.unlock();
    JoinThreads();
}

} // namespace ExpansionMap
