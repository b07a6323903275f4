// Every level cache of the main map (the stone and every coral from level 1 to the highest level, with
// their balance sheets) as lumar-balance computes them: the corals on N worker threads in batches of N,
// the stone beside them on the calling thread. Tables are loaded once per iteration, outside the timing.
// AllCaches writes into an empty folder (a first run); AllCachesOverOldFiles replaces the files of the run
// before, as a regeneration does.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <unistd.h>

#include "game/devtools/BalanceCalculator.h"
#include "game/tables/RefCoral.h"

namespace
{
using namespace ExpansionMap;

std::filesystem::path OutputFolder()
{
    return std::filesystem::temp_directory_path() / ("lumar_bench_balance_" + std::to_string(getpid()));
}

void Run(benchmark::State& state, bool emptyFolder)
{
    const int threads = static_cast<int>(state.range(0));
    const std::filesystem::path folder = OutputFolder();
    double coralMs = 0;
    for (auto _ : state)
    {
        state.PauseTiming();
        if (emptyFolder)
            std::filesystem::remove_all(folder);
        {
            BalanceCalculator calculator(folder, folder);
            state.ResumeTiming();
            calculator.StartCoralsMultithread(threads);
            calculator.CalculateStone(nullptr);
            calculator.WaitCorals(nullptr, std::chrono::milliseconds(1));
            state.PauseTiming();
            for (const RefCoral& row : RefCoral::FindAll())
                coralMs += static_cast<double>(calculator.CoralDurationMs(row.idx));
        }
        state.ResumeTiming();
    }
    // The corals' own run times added up: the same on 1 and 8 threads when the workers do not slow each
    // other down.
    state.counters["coral_ms_sum"] = benchmark::Counter(coralMs, benchmark::Counter::kAvgIterations);
    std::filesystem::remove_all(folder);
}

void AllCaches(benchmark::State& state)
{
    Run(state, true);
}

void AllCachesOverOldFiles(benchmark::State& state)
{
    Run(state, false);
}

BENCHMARK(AllCaches)->Arg(1)->Arg(6)->Arg(8)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);
BENCHMARK(AllCachesOverOldFiles)->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);
} // namespace
