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
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "game/tables/CTableManager.h"
#include "game/tables/MapCode.h"

namespace ExpansionMap
{

class RefCoral;

// The offline balance calculator: plays the main map's economy forward level by level with the game's own
// level step (CCoralBalanceManager, CStoneBalanceManager) and writes the designers' balance sheets and the level caches the table manager reads.
//
// Corals run on worker threads in batches of threadCount (each worker levels a coral record of its own);
// the stone, the initial coral values and the fish costs run on the calling thread and call the frame hook
// at their pauses, where the caller draws its progress and may stop them (StopRoutines, ForceStop).
// RunAll is the command line's whole run: the same runs and files, with the corals on a pool of workers
// that overlaps the calling thread's runs.
//
// Outputs (each written whole when its run ends, replacing the file; "C" number forms, LF line ends):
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
    // marks every coral READY. Sheets go to dataPath, caches under cacheRoot/Table/main/.
    BalanceCalculator(std::filesystem::path dataPath, std::filesystem::path cacheRoot,
                      CTableManager::TextLoader loader = nullptr);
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
    // last one ends, so no coral waits for a batch to drain; every coral's run and files are a batch
    // worker's. A worker left without a coral computes fish costs for an open fish-cost run (RunAll).
    void StartCoralsPooled(int workerCount);
    // Blocks until the corals' run ends (checker or pool), calling hook about every `interval`; joins
    // every worker.
    void WaitCorals(const FrameHook& hook, std::chrono::milliseconds interval);

    // Every output: the corals on workerCount pooled workers, and meanwhile on the calling thread the full
    // stone run, the initial corals and the fish costs (whose lines idle workers help compute); then
    // waits for the corals. The hook is called at every pause and about every 20 ms while waiting. Writes
    // the same files as the separate runs. False when a run failed or was stopped.
    bool RunAll(int workerCount, const FrameHook& hook);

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
        bool done[kCount] = {}; // under lock
        std::atomic<int> next{0}; // first block nobody has taken
        std::atomic<bool> cancelled{false};
        std::mutex lock;
        std::condition_variable changed;

        static int First(int block) { return block == 0 ? 0 : (block - 1) * 1000 + 1; }
        static int Last(int block) { return block * 1000; }
        // Takes and computes the next free block; false when none is left or the run is cancelled.
        bool ComputeNext();
    };

    // False while a coral run is going; else joins the last checker and starts the run's stopwatch.

    bool BeginCoralRun();

    void CheckerLoop(int batchSize);
    void RunAllCoralThread(MAP_CODE code, int maxLevel, int batchSize);
    void PoolWorker();
    void EndCoralRun(int idx, std::chrono::steady_clock::time_point started);
    void StopGlobalWatch();
    bool RunFishCost(const FrameHook& hook, FishCostBlocks& blocks, bool writeAsItGoes);
    bool WriteText(const std::filesystem::path& path, const std::string& text);
    void JoinThreads();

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
    std::atomic<int> nextPooledCoral{0};
    std::atomic<int> poolWorkersLeft{0};
    // Open while RunAll runs: the blocks of the fish-cost run, shared with idle pool workers.
    std::shared_ptr<FishCostBlocks> fishBlocks;
    std::mutex fishBlocksLock;
    std::mutex threadsLock;
    std::vector<std::thread> workers;

    mutable std::mutex watchLock;
    std::chrono::steady_clock::time_point globalStart{};
    std::chrono::steady_clock::time_point globalStop{};
    bool globalRunning = false;

    std::atomic<int64_t> stoneStepsDone{0};
    std::atomic<int64_t> coralInitDone{0};
    std::atomic<int64_t> fishCostDone{0};
};

} // namespace ExpansionMap
