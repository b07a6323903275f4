// The calculator's pool: corals, blocks of sheet text and fish costs taken by whichever thread is free.
#include <algorithm>
#include <exception>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "game/devtools/BalanceCalculator.h"
#include "game/devtools/BalanceCalculator_local.h"
#include "game/devtools/PoolCores.h"

namespace ExpansionMap
{

using Clock = std::chrono::steady_clock;

// Runs the corals on a pool of threads in which any free thread takes a coral, a block of sheet
// text or a block of fish costs. A coral's thread records steps and passes its progress to
// HandOver; free threads claim whole blocks through TakeBlock, format them, and one at a time
// append them in order to the coral's files. TakeEnd picks the one thread that finishes a sheet,
// and EndPoolRunIfDone closes the run after the last coral. Counters and flags change under
// poolLock, while formatting and file work happen outside it. The Take methods and
// EndPoolRunIfDone expect that lock to be held already.
void BalanceCalculator::StartCoralsPooled(int workerCount)
{
    StartPool(std::max(workerCount, 1), false);
}

// Returns false, with no thread started, when BeginCoralRun refuses the run.
bool BalanceCalculator::StartPool(int spawned, bool withCaller)
{
    if (!BeginCoralRun())
        return false;
    {
        std::lock_guard lock(poolLock);
        if (pooledSheets.size() != coralIdxs.size())
            pooledSheets.resize(coralIdxs.size());
        // Counted before any thread exists, so a worker that finishes early cannot bring the count
        // to zero while others are still starting. LeavePool takes back those that never start.
        poolThreads = spawned + (withCaller ? 1 : 0);
        poolHelpers = spawned;
        poolRunEnded = false;
        checkerRunning.store(true);
    }
    LaunchWorkers(spawned, PoolCores::OfCallingThread());
    return true;
}

void BalanceCalculator::LaunchWorkers(int count, const PoolCores& cores)
{
    if (count <= 0)
        return;
    // The first worker starts the others, so the calling thread goes on to its own runs at once.
    try
    {
        std::lock_guard lock(threadsLock);
        workers.reserve(workers.size() + 1); // a started thread is never dropped unjoined
        workers.push_back(cores.Start(0,
                                      [this, count, cores]
                                      {
                                          // Runs on the first worker, which begins its own share
                                          // of the work only after starting the others.
                                          LaunchMore(count - 1, cores);
                                          PoolWork(nullptr);
                                      }));
    }
    catch (const std::exception& e)
    {
        LeavePool(count, e.what());
    }
}

void BalanceCalculator::LaunchMore(int count, const PoolCores& cores)
{
    for (int started = 0; started < count; ++started)
    {
        try
        {
            std::lock_guard lock(threadsLock);
            workers.reserve(workers.size() + 1);
            workers.push_back(cores.Start(1 + started, [this] { PoolWork(nullptr); }));
        }
        catch (const std::exception& e)
        {
            // With count 3 and a failure at started 1, two threads are given up: the one that
            // failed and the one not tried.
            LeavePool(count - started, e.what());
            return;
        }
    }
}

// Takes threads that will never reach PoolWork out of the counts. If they were the last ones, no
// other thread would close the run, so that is tested here too.
void BalanceCalculator::LeavePool(int notStarted, const char* why)
{
    lumar::Log::Error("Balance calculator: {} worker thread(s) could not start: {}", notStarted, why);
    std::lock_guard lock(poolLock);
    poolThreads -= notStarted;
    poolHelpers -= notStarted;
    EndPoolRunIfDone();
}

// A null hook marks a pool worker; a pointer to a hook, even an empty one, marks the calling
// thread. Each turn starts with poolLock held and drops it for the work, preferring a new coral,
// then sheet text, then fish costs.
void BalanceCalculator::PoolWork(const FrameHook* hook)
{
    using namespace std::chrono_literals;
    const bool caller = hook && *hook;
    auto lastHook = Clock::now();
    std::unique_lock lock(poolLock);
    while (!threadForceStop.load())
    {
        Piece piece;
        if (nextPooledCoral < CoralCount())
        {
            const int index = nextPooledCoral++;
            // Raised in the same hold of the lock that takes the index, so the run cannot look
            // finished between taking a coral and running it.
            ++pooledRunning;
            ++coralRunningThreadCount;
            lock.unlock();
            RunPooledCoral(index);
        }
        else if (TakeBlock(piece))
        {
            lock.unlock();
            MakeBlock(piece);
        }
        else if (fishBlocks && fishBlocks->HasWork())
        {
            // The copied pointer keeps the blocks alive after the lock is released.
            const std::shared_ptr<FishCostBlocks> blocks = fishBlocks;
            lock.unlock();
            blocks->ComputeNext();
        }
        else if (!BlocksMayCome())
        {
            // What is left is being done by others; leaving now lets this thread's end overlap it.
            break;
        }
        else
        {
            ++idleThreads;
            // The calling thread wakes at least every 20 ms so its hook keeps being called. A
            // wake-up without work is harmless, as the loop tests everything again.
            if (caller)
                poolChanged.wait_for(lock, 20ms);
            else
                poolChanged.wait(lock);
            --idleThreads;
            lock.unlock();
        }
        if (caller && Clock::now() - lastHook >= 10ms)
        {
            (*hook)();
            lastHook = Clock::now();
        }
        lock.lock();
    }
    --poolThreads;
    // Tests the pointer and not caller, because a calling thread with an empty hook was never
    // counted as a helper.
    if (hook == nullptr)
        --poolHelpers;
    EndPoolRunIfDone();
    const bool stopped = threadForceStop.load();
    lock.unlock();
    if (stopped)
        EndStoppedSheets();
}

bool BalanceCalculator::BlocksMayCome() const
{
    return std::any_of(openSheets.begin(), openSheets.end(),
                       [](const OpenSheet* open) { return !open->chainDone; });
}

// pooledSheets owns the sheet and openSheets only points to it. A failure during this setup is
// accounted for here in full, since EndPooledCoral will not run for this coral.
void BalanceCalculator::RunPooledCoral(int tableIndex)
{
    const int idx = coralIdxs[static_cast<size_t>(tableIndex)];
    const auto started = Clock::now();
    OpenSheet* open = nullptr;
    try
    {
        auto sheet = std::make_unique<OpenSheet>(idx, CoralSteps(GameFormula::coral_maxLevel()));
        open = sheet.get();
        open->started = started;
        open->shared = true;
        std::lock_guard lock(poolLock);
        openSheets.reserve(coralIdxs.size() + 1);
        openSheets.push_back(open);
        pooledSheets[static_cast<size_t>(tableIndex)] = std::move(sheet);
    }
    catch (const std::exception& e)
    {
        lumar::Log::Error("Balance calculator: coral {} run failed: {}", idx, e.what());
        ++failureCount;
        EndCoralRun(idx, started);
        std::lock_guard lock(poolLock);
        if (open)
            std::erase(openSheets, open);
        --pooledRunning;
        EndPoolRunIfDone();
        return;
    }
    RunCoralSteps(*open);
}

// Publishes how many steps are recorded. Before the last call only full blocks may be made; the
// last call also releases a partly filled one. Calls after the last are ignored.
void BalanceCalculator::HandOver(OpenSheet& open, int recorded, bool last, bool drop)
{
    if (!open.shared)
    {
        if (open.chainDone)
            return;
        open.recorded = recorded;
        if (drop)
            open.dropped = true;
        const int ready = last ? BalanceSheet::BlocksOf(recorded) : BalanceSheet::WholeBlocksOf(recorded);
        for (; !open.dropped && open.claimed < ready; ++open.claimed)
            open.sheet.FormatBlock(open.claimed, recorded);
        open.chainDone = last;
        return;
    }
    bool end = false;
    bool wake = false;
    {
        std::lock_guard lock(poolLock);
        if (open.chainDone)
            return;
        open.recorded = recorded;
        if (drop)
            open.dropped = true;
        open.chainDone = last;
        // If other threads have already made every block, none of them will come back to this
        // sheet, so the recording thread has to end it.
        end = last && TakeEnd(open);
        wake = idleThreads > 0 && !open.dropped && open.claimed < open.Ready();
    }
    if (end)
    {
        poolChanged.notify_all();
        EndPooledCoral(open);
    }
    else if (wake)
    {
        poolChanged.notify_one();
    }
}

// Sheets are tried in the order they were opened. The step count is copied into the piece because
// recording goes on while the block is formatted.
bool BalanceCalculator::TakeBlock(Piece& piece)
{
    for (OpenSheet* open : openSheets)
    {
        if (open->dropped || open->claimed >= open->Ready())
            continue;
        piece.open = open;
        piece.block = open->claimed++;
        piece.recorded = open->recorded;
        // A busy sheet cannot be ended, which keeps piece.open valid until MakeBlock lowers the
        // count.
        ++open->busy;
        return true;
    }
    return false;
}

void BalanceCalculator::MakeBlock(const Piece& piece)
{
    OpenSheet& open = *piece.open;
    bool failed = false;
    // A stop skips only the formatting; the accounting below still runs, or busy would never
    // return to zero.
    if (!threadForceStop.load())
    {
        try
        {
            open.sheet.FormatBlock(piece.block, piece.recorded);
        }
        catch (const std::exception& e)
        {
            lumar::Log::Error("Balance calculator: the sheet text of {} failed: {}",
                              open.idx == OpenSheet::kStone ? std::string("the stone")
                                                            : "coral " + std::to_string(open.idx),
                              e.what());
            ++failureCount;
            failed = true;
        }
    }
    bool end = false;
    bool write = false;
    bool ownerWaits = false;
    {
        std::lock_guard lock(poolLock);
        --open.busy;
        if (failed)
            open.dropped = true;
        else
            open.made[static_cast<size_t>(piece.block)] = 1;
        write = TakeWrite(open);
        end = !write && TakeEnd(open);
        // Read under the lock because an owner-ended sheet lives on its owner's stack and may be
        // gone once busy is zero and the lock is free. For such a sheet write and end are both
        // false, so it is not touched again.
        ownerWaits = open.ownerEnds && open.busy == 0;
    }
    if (ownerWaits)
        ownSheetChanged.notify_all();
    if (write)
    {
        WriteMadeBlocks(open);
    }
    else if (end)
    {
        poolChanged.notify_all();
        EndPooledCoral(open);
    }
}

// Grants writing to one thread at a time, and only when the next block in file order is made.
bool BalanceCalculator::TakeWrite(OpenSheet& open)
{
    if (open.ownerEnds || open.writing || open.dropped || threadForceStop.load() ||
        open.written >= static_cast<int>(open.made.size()) || !open.made[static_cast<size_t>(open.written)])
        return false;
    open.writing = true;
    return true;
}

// Writes runs of finished blocks in order. With blocks 0 and 2 made, only 0 is written; whoever
// makes block 1 later writes 1 and 2 together.
void BalanceCalculator::WriteMadeBlocks(OpenSheet& open)
{
    std::unique_lock lock(poolLock);
    while (!open.dropped && !threadForceStop.load())
    {
        const int first = open.written;
        int last = first;
        while (last < static_cast<int>(open.made.size()) && open.made[static_cast<size_t>(last)])
            ++last;
        if (last == first)
            break;
        lock.unlock();
        bool failed = false;
        try
        {
            AppendBlocks(open, first, last);
        }
        catch (const std::exception& e)
        {
            lumar::Log::Error("Balance calculator: the files of coral {} failed: {}", open.idx, e.what());
            ++failureCount;
            failed = true;
        }
        lock.lock();
        open.written = last;
        if (failed)
            open.dropped = true;
    }
    // Cleared in the same hold of the lock that found no further block, so the maker of the next
    // one sees that it must write it.
    open.writing = false;
    const bool end = TakeEnd(open);
    lock.unlock();
    if (end)
    {
        poolChanged.notify_all();
        EndPooledCoral(open);
    }
}

// Both files are created even for an empty range, so a coral without blocks still has files to
// commit.
void BalanceCalculator::AppendBlocks(OpenSheet& open, int first, int last)
{
    if (!open.tabFile)
        open.tabFile = std::make_unique<ChangedFile>(CoralTabPath(open.idx));
    if (!open.commaFile)
        open.commaFile = std::make_unique<ChangedFile>(CoralCommaPath(open.idx));
    for (int block = first; block < last; ++block)
    {
        open.tabFile->Append(open.sheet.TabBlocks()[static_cast<size_t>(block)]);
        open.commaFile->Append(open.sheet.CommaBlocks()[static_cast<size_t>(block)]);
        open.sheet.ReleaseText(block);
    }
}

// True exactly once per sheet, when recording is over, every ready block is claimed and no thread
// is making or writing one. The caller must then end the sheet.
bool BalanceCalculator::TakeEnd(OpenSheet& open)
{
    // Unclaimed blocks of a stopped or dropped sheet count as taken, since nobody will make them.
    if (threadForceStop.load() || open.dropped)
        open.claimed = std::max(open.claimed, open.Ready());
    if (open.ended || open.ownerEnds || open.writing || !open.chainDone || open.busy > 0 ||
        open.claimed < open.Ready())
        return false;
    open.ended = true;
    std::erase(openSheets, &open);
    return true;
}

// Called without poolLock by the thread that won TakeEnd, so it has the sheet to itself.
void BalanceCalculator::EndPooledCoral(OpenSheet& open)
{
    const int idx = open.idx;
    if (!threadForceStop.load() && !open.dropped)
    {
        bool appended = true;
        try
        {
            AppendBlocks(open, open.written, BalanceSheet::BlocksOf(open.recorded));
        }
        catch (const std::exception& e)
        {
            lumar::Log::Error("Balance calculator: the files of coral {} failed: {}", idx, e.what());
            appended = false;
        }
        // After a failed append neither file is committed, and each counts as a failure.
        if (!appended || !open.tabFile->Commit())
            ++failureCount;
        if (!appended || !open.commaFile->Commit())
            ++failureCount;
        WriteText(CoralCachePath(idx), open.sheet.cache);
    }
    // Files not put in place are dropped with their part files.
    open.tabFile.reset();
    open.commaFile.reset();
    open.sheet.Release();
    EndCoralRun(idx, open.started);
    std::lock_guard lock(poolLock);
    // Comes last, so the run cannot end before this coral's files and its own end are dealt with.
    --pooledRunning;
    EndPoolRunIfDone();
}

// Without helpers the sheet stays unshared, and HandOver then formats its blocks on the owner's
// thread.
bool BalanceCalculator::ShareWithPool(OpenSheet& open)
{
    std::lock_guard lock(poolLock);
    if (poolHelpers <= 0 || threadForceStop.load())
        return false;
    open.shared = true;
    openSheets.push_back(&open);
    return true;
}

// Ends a sheet kept by its own thread, which helps with the unclaimed blocks and then waits for
// those others hold. After this returns, no pool thread refers to the sheet.
void BalanceCalculator::FinishOwnSheet(OpenSheet& open, int recorded, bool drop)
{
    if (!open.shared)
    {
        HandOver(open, recorded, true, drop);
        return;
    }
    std::unique_lock lock(poolLock);
    open.recorded = recorded;
    open.chainDone = true;
    if (drop)
        open.dropped = true;
    while (!open.dropped && !threadForceStop.load() && open.claimed < open.Ready())
    {
        // Neither busy nor made is updated for the owner's blocks: busy counts other threads, and
        // made only guides file writing, which such sheets do not use here.
        const int block = open.claimed++;
        lock.unlock();
        bool failed = false;
        try
        {
            open.sheet.FormatBlock(block, recorded);
        }
        catch (const std::exception& e)
        {
            lumar::Log::Error("Balance calculator: the stone's sheet failed: {}", e.what());
            ++failureCount;
            failed = true;
        }
        lock.lock();
        if (failed)
            open.dropped = true;
    }
    if (threadForceStop.load())
        open.dropped = true;
    ownSheetChanged.wait(lock, [&] { return open.busy == 0; });
    open.ended = true;
    std::erase(openSheets, &open);
    lock.unlock();
    poolChanged.notify_all();
}

void BalanceCalculator::EndStoppedSheets()
{
    std::vector<OpenSheet*> ending;
    {
        std::lock_guard lock(poolLock);
        // Copied because TakeEnd erases from openSheets. Sheets still recording or busy are
        // refused and left to the thread working on them.
        const std::vector<OpenSheet*> open = openSheets;
        for (OpenSheet* sheet : open)
        {
            if (TakeEnd(*sheet))
                ending.push_back(sheet);
        }
    }
    poolChanged.notify_all();
    for (OpenSheet* sheet : ending)
        EndPooledCoral(*sheet);
}

void BalanceCalculator::EndPoolRunIfDone()
{
    if (poolRunEnded || pooledRunning > 0)
        return;
    // Untaken corals keep the run open only while some thread is left to take them. With 10
    // corals, 7 taken and no threads, the run ends and reports 3.
    if (nextPooledCoral < CoralCount() && !threadForceStop.load() && poolThreads > 0)
        return;
    if (nextPooledCoral < CoralCount() && !threadForceStop.load())
    {
        lumar::Log::Error("Balance calculator: no thread was left for {} coral(s)",
                          CoralCount() - nextPooledCoral);
        ++failureCount;
    }
    poolRunEnded = true;
    StopGlobalWatch();
    {
        // Changing the flag under lockCoral means a waiter that tests it under the same lock
        // cannot miss the notification.
        std::lock_guard guard(lockCoral);
        checkerRunning.store(false);
    }
    coralEnded.notify_all();
}

} // namespace ExpansionMap
