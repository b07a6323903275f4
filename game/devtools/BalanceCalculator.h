#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <exception>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "game/tables/CTableManager.h"
#include "game/tables/MapCode.h"

namespace ExpansionMap
{

class PoolCores;
class RefCoral;

// The offline balance calculator: plays the main map's economy forward level by level with the game's own
// level step (CCoralBalanceManager, CStoneBalanceManager) and writes the designers' balance sheets and the
// level caches the table manager reads.
//
// Corals run on worker threads in batches of threadCount (each worker levels a coral record of its own);
// the stone, the initial coral values and the fish costs run on the calling thread and call the frame hook
// at their pauses, where the caller draws its progress and may stop them (StopRoutines, ForceStop).
// RunAll is the command line's whole run: the same runs and files on a pool of threads, where a coral's
// level steps (one unbroken chain) go on while free threads make the text of its finished levels in blocks
// (BalanceSheet) and compute fish costs; the calling thread is one of the pool once its own runs are done.
//
// Outputs (each written whole when its run ends, replacing the file, which is left as it is when it already
// holds the same text; "C" number forms, LF line ends):
//   sheets in DATAPATH: qx_balance_coral_{idx:D3}_tab.txt / _comma.csv, qx_balance_stone_tab.txt /
//   _comma.csv, qx_balance_coral_init.csv, qx_balance_fish_cost_comma.csv;
//   caches in cacheRoot/Table/main/: main_stone_level_cache.txt, main_coral_level_cache_{idx}.txt.
// A run stops at the object's highest level (the game never levels past it), and at a level step the game
// cannot take (logged and counted in FailureCount; the outputs hold the levels before it).
//
// One calculator at a time per process: it makes its table manager current and fills GameFormula.
class BalanceCalculator
{
public:
    enum class PROGRESS_STATE : int32_t
    {
        READY = 0,
        PROGRESS = 1,
        FINISHED = 2,
    };

    // Argument of a coral worker: the coral row and the number of level steps wanted.
    struct ThreadParam
    {
        const RefCoral* refCoral = nullptr;
        int maxLevel = 0;
    };

    // Where a batch starts and ends (indexes into the coral table, both included); last < first when no
    // coral is left.
    struct Batch
    {
        int first = 0;
        int last = -1;
    };

    // Called at each pause of a calling-thread run.
    using FrameHook = std::function<void()>;

    static constexpr int kDefaultThreadCount = 6;
    static constexpr int kFishCostCount = 100'000;

    // Loads the main map's tables (from loader, else the content folder), initialises the formulas and
    // marks every coral READY. Sheets go to dataPath, caches under cacheRoot/Table/main/. The table
    // files are read and parsed on loadThreads threads.
    BalanceCalculator(std::filesystem::path dataPath, std::filesystem::path cacheRoot,
                      CTableManager::TextLoader loader = nullptr, int loadThreads = 1);
    // Stops every thread (ForceStop) and joins it.
    ~BalanceCalculator();
    BalanceCalculator(const BalanceCalculator&) = delete;
    BalanceCalculator& operator=(const BalanceCalculator&) = delete;

    // Restarts globalStopWatch and starts the checker thread, which starts the coral batches in table
    // order, each coral with the coral maximum level.
    void StartCoralsMultithread(int batchSize);
    // The batch that starts at lastThreadCoralIndex.
    static Batch NextBatch(int lastThreadCoralIndex, int batchSize, int coralCount);
    // Whether the corals' run still runs (the checker's batches or the pool's corals left or running).
    bool IsCoralsRunning() const { return checkerRunning.load(); }
    // Starts workerCount workers that take the corals in table order, each the next coral as soon as its
    // last one's level steps are done; the text of finished levels is made in blocks by whichever worker
    // is free, and the last block's worker writes the coral's files. A worker left without a coral or a
    // block computes fish costs for an open fish-cost run (RunAll).
    void StartCoralsPooled(int workerCount);
    // Blocks until the corals' run ends (checker or pool), calling hook about every `interval`; joins
    // every worker.
    void WaitCorals(const FrameHook& hook, std::chrono::milliseconds interval);

    // Every output on threadTotal threads in all: threadTotal - 1 pooled workers, and the calling thread,
    // which runs the full stone run, the initial corals and the fish costs (whose lines idle workers help
    // compute) and then works through the corals with the workers. The hook is called at every pause and
    // about every 20 ms after. Writes the same files as the separate runs. False when a run failed or was
    // stopped.
    bool RunAll(int threadTotal, const FrameHook& hook);
    // The stone and every coral (the "Stone & Corals" outputs) the same way: the calling thread runs the
    // stone and then works through the corals with threadTotal - 1 pooled workers. False when the stone
    // failed or a run was stopped.
    bool RunCaches(int threadTotal, const FrameHook& hook);

    // One coral's run on the calling thread (the worker's body): N = min(maxLevel, the steps to the coral
    // maximum level) level steps from level 1, then its sheets and cache unless threadForceStop is set.
    void CalculateCoralUpgradeByMultiThread(ThreadParam param);

    // The stone run: up to maxSteps level steps from level 1 (stopping at the stone maximum level), the hook
    // every 100 steps; writes the stone's sheets and cache unless stopped. False when stopped or failed.
    bool CalculateStone(int maxSteps, const FrameHook& hook);
    // The stone's full run (maxSteps the stone maximum level).
    bool CalculateStone(const FrameHook& hook);
    // The initial value and cost of each coral at its unlock stone level; the hook after every coral.
    bool CalculateCoralInit(const FrameHook& hook);
    // The fish purchase cost for 0 to kFishCostCount fish bought; the hook every 1000.
    bool CalculateFishCost(const FrameHook& hook);
    // Fish-cost lines first..last (both included), as the fish-cost sheet holds them.
    static void AppendFishCostLines(std::string& text, int first, int last);

    // Ends the calling-thread runs at their next pause, writing nothing; the worker threads go on.
    void StopRoutines();
    // Asks every thread to stop (workers write nothing for unfinished corals), stops the routines, waits
    // up to about ten seconds for the running workers and joins the threads.
    void ForceStop();

    // Output paths.
    std::filesystem::path CoralTabPath(int idx) const;
    std::filesystem::path CoralCommaPath(int idx) const;
    std::filesystem::path CoralCachePath(int idx) const;
    std::filesystem::path StoneTabPath() const;
    std::filesystem::path StoneCommaPath() const;
    std::filesystem::path StoneCachePath() const;
    std::filesystem::path CoralInitPath() const;
    std::filesystem::path FishCostPath() const;

    // Progress for a view: read from any thread.
    PROGRESS_STATE CoralState(int idx) const;
    int CoralLevelReached(int idx) const;
    int64_t CoralDurationMs(int idx) const;
    int CoralCount() const { return static_cast<int>(coralIdxs.size()); }
    int CoralFinishedCount() const { return coralFinishedCount.load(); }
    // Level steps done and wanted over the whole run (corals, stone, initial corals, fish costs).
    std::pair<int64_t, int64_t> StepsDone() const;
    // Corals, stone or files that failed (a level step that could not be taken, a file not written).
    int FailureCount() const { return failureCount.load(); }
    double GlobalSeconds() const;

    int threadCount = kDefaultThreadCount;
    std::string coralInitLog;
    std::string stoneLog;
    std::string fishCostLog;
    std::atomic<bool> stoneProgress{false};
    std::atomic<bool> coralProgress{false};

private:
    // The fish-cost lines in blocks that any thread may compute: block 0 is fish count 0, block k the
    // counts from 1000 (k - 1) + 1 to 1000 k, so the run pauses after each block as after each 1000th line.
    struct FishCostBlocks
    {
        static constexpr int kCount = kFishCostCount / 1000 + 1;
        std::string texts[kCount];
        std::exception_ptr errors[kCount];
        bool done[kCount] = {};   // under lock
        std::atomic<int> next{0}; // first block nobody has taken
        std::atomic<bool> cancelled{false};
        std::mutex lock;
        std::condition_variable changed;

        static int First(int block) { return block == 0 ? 0 : (block - 1) * 1000 + 1; }
        bool HasWork() const { return !cancelled.load() && next.load() < kCount; }
        static int Last(int block) { return block * 1000; }
        // Takes and computes the next free block; false when none is left or the run is cancelled.
        bool ComputeNext();
    };

    // A run's sheet and how far its text is: defined in the source.
    struct OpenSheet;

    // False while a coral run is going; else joins the last checker and starts the run's stopwatch.
    bool BeginCoralRun();

    void CheckerLoop(int batchSize);
    void RunAllCoralThread(MAP_CODE code, int maxLevel, int batchSize);
    void EndCoralRun(int idx, std::chrono::steady_clock::time_point started);
    void StopGlobalWatch();
    bool RunFishCost(const FrameHook& hook, FishCostBlocks& blocks, bool writeAsItGoes);
    bool WriteText(const std::filesystem::path& path, const std::string& text);
    // The blocks in order as one file.
    bool WriteBlocks(const std::filesystem::path& path, std::span<const std::string> blocks);
    void JoinThreads();

    // Starts the pool: `spawned` workers, and the calling thread when `withCaller` (it joins with
    // PoolWork); false while a coral run is going.
    bool StartPool(int spawned, bool withCaller);
    // Starts `count` pooled workers, the first of which starts the others, each on a core of its own
    // among `cores` to begin with; those that cannot start leave the pool.
    void LaunchWorkers(int count, const PoolCores& cores);
    void LaunchMore(int count, const PoolCores& cores);
    // Under no lock: takes workers that could not start out of the pool's counts.
    void LeavePool(int notStarted, const char* why);
    // A pool thread's work until none is left for it or the stop: corals first, then blocks of sheet
    // text, then fish costs. The calling thread passes its hook, called between pieces of work and while it
    // waits; the workers pass null.
    void PoolWork(const FrameHook* hook);
    void RunPooledCoral(int tableIndex);
    // A coral's level steps from level 1 into its sheet, handed over block by block.
    void RunCoralSteps(OpenSheet& open);
    // Hands the first `recorded` steps over for their text (made here when the sheet is not shared); the
    // last hand-over of a pooled sheet may end it. `drop` ends the text of a stopped or failed run.
    void HandOver(OpenSheet& open, int recorded, bool last, bool drop);
    // A block of sheet text to make.
    struct Piece
    {
        OpenSheet* open = nullptr;
        int block = 0;
        int recorded = 0;
    };
    // Under poolLock: takes a block of text to make.
    bool TakeBlock(Piece& piece);
    // Under poolLock: whether an open sheet's steps still go on (so blocks may still come).
    bool BlocksMayCome() const;
    void MakeBlock(const Piece& piece);
    // Under poolLock: whether the pooled sheet may end now (then it is marked ended and closed).
    bool TakeEnd(OpenSheet& open);
    // Under poolLock: whether the caller is to put the pooled sheet's next blocks into its files (then it
    // is the sheet's writer until WriteMadeBlocks returns).
    bool TakeWrite(OpenSheet& open);
    // The writer's loop: puts the made blocks that follow the written ones into the files, and ends the
    // sheet when nothing else is left.
    void WriteMadeBlocks(OpenSheet& open);
    // Puts blocks first..last - 1 into the sheet's files, opening them first.
    void AppendBlocks(OpenSheet& open, int first, int last);
    // Writes the rest of a pooled coral's files and puts them in place unless stopped or failed (else
    // drops them), and ends its run.
    void EndPooledCoral(OpenSheet& open);
    // Lets the pool's workers make a calling-thread routine's blocks; false when no worker runs.
    bool ShareWithPool(OpenSheet& open);
    // The routine's end of its own sheet: makes the blocks left and waits for those being made.
    void FinishOwnSheet(OpenSheet& open, int recorded, bool drop);
    // Ends every pooled sheet that waits only for its text (after a stop).
    void EndStoppedSheets();
    // Under poolLock: ends the pool's corals' run once no coral is left or running.
    void EndPoolRunIfDone();

    std::filesystem::path DATAPATH;
    std::filesystem::path cacheRoot;
    MAP_CODE mapCode = MAP_CODE::main;
    std::unique_ptr<CTableManager> tableManager;

    std::vector<int> coralIdxs; // table order
    // One cache line per entry: each worker writes its own coral's entries at every step.
    template <class T> struct alignas(64) Slot
    {
        std::atomic<T> value{};
    };
    std::map<int, Slot<PROGRESS_STATE>> coralFinished;
    std::map<int, Slot<int>> coralProgressDic;
    std::map<int, Slot<int64_t>> coralDuration;
    std::atomic<int> coralRunningThreadCount{0};
    std::atomic<int> coralFinishedCount{0};
    int lastThreadCoralIndex = 0; // checker thread only
    std::mutex lockCoral;
    std::condition_variable coralEnded; // with lockCoral: a coral run ended, the pool ended or a stop
    std::atomic<bool> threadForceStop{false};
    std::atomic<bool> fishCostProgress{false};
    std::atomic<int> failureCount{0};

    std::atomic<bool> checkerRunning{false}; // the checker or the pool runs
    std::thread checker;
    std::mutex threadsLock;
    std::vector<std::thread> workers;

    // The pool, under poolLock.
    std::mutex poolLock;
    std::condition_variable poolChanged;     // work handed over, a sheet ended, the stop
    std::condition_variable ownSheetChanged; // a block of a routine's own sheet was made
    int nextPooledCoral = 0;                 // index in the coral table of the next coral to start
    int pooledRunning = 0;                   // pooled corals started and not ended
    int poolThreads = 0;                     // pool threads not yet out (the calling thread included)
    int poolHelpers = 0;                     // pooled workers not yet out
    int idleThreads = 0;                     // pool threads waiting for work
    bool poolRunEnded = true;                // the pool's corals' run has ended (or never began)
    std::vector<OpenSheet*> openSheets;      // shared sheets not ended, in the order they opened
    std::vector<std::unique_ptr<OpenSheet>> pooledSheets; // per coral of the table
    // Open while RunAll runs: the blocks of the fish-cost run, shared with idle pool workers.
    std::shared_ptr<FishCostBlocks> fishBlocks;

    mutable std::mutex watchLock;
    std::chrono::steady_clock::time_point globalStart{};
    std::chrono::steady_clock::time_point globalStop{};
    bool globalRunning = false;

    std::atomic<int64_t> stoneStepsDone{0};
    std::atomic<int64_t> coralInitDone{0};
    std::atomic<int64_t> fishCostDone{0};
};

} // namespace ExpansionMap
