// The balance calculator's runs. Tables are loaded once per run, outside the timing.
//
// WholeRun: every output as lumar-balance writes it (RunAll on N threads in all: the calling thread runs
// the stone, the initial corals and the fish costs and then joins the N - 1 pooled workers on the corals).
// WholeRunOneVsEight times the same run on 1 and on 8 threads in turn, so that both see the same machine
// load, and reports the min, median and max of each and the ratio of the medians (speedup_median) and of the
// mins (speedup_min). Each run finds the files of the run before, which hold its text and are left as they
// are.
// WholeToolOneVsEight: the same pairs with the table load inside the timing (the tables read and parsed
// on the same N threads), as lumar-balance does between its start and its exit.
// WholeRunSeparate: the same outputs by the tool's own controls one after another (corals in batches of N
// on the checker thread, then the stone, the initial corals and the fish costs on the calling thread
// alone), for comparison.
//
// AllCaches: the stone and every coral as the tool's "Stone & Corals" button runs them, the corals in
// batches of N on the checker thread; AllCachesPooled the same outputs with the corals on N pooled
// workers beside the stone on the calling thread. AllCaches writes into an empty folder (a first run);
// AllCachesOverOldFiles runs over the files of the run before, which hold its text and are left as they
// are, as a regeneration of unchanged tables does. AllCachesOneThread makes the same outputs on the
// calling thread alone without a pool (the stone, then each coral).
// CachesOneThreadVsEight times RunCaches (the stone and the corals on N threads in all, the same code on
// any N) on 1 and on 8 threads in turn into an emptied folder (every file new), and the calling thread
// alone beside them (alone_ms_median, speedup_alone_median: alone against RunCaches on 8), and the CPU
// time of all the process's threads over each run (cpu_ms_1_median, cpu_ms_8_median: how far the threads
// slow each other down).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <time.h>
#include <unistd.h>
#include <vector>

#include "game/devtools/BalanceCalculator.h"
#include "game/economy/GameFormula.h"
#include "game/tables/RefCoral.h"

namespace
{
using namespace ExpansionMap;
using Clock = std::chrono::steady_clock;

std::filesystem::path OutputFolder()
{
    return std::filesystem::temp_directory_path() / ("lumar_bench_balance_" + std::to_string(getpid()));
}

// Milliseconds of one whole run on `workers` workers (the tables loaded before the clock starts).
double TimeWholeRun(const std::filesystem::path& folder, int workers)
{
    BalanceCalculator calculator(folder, folder);
    const auto started = Clock::now();
    calculator.RunAll(workers, nullptr);
    return std::chrono::duration<double, std::milli>(Clock::now() - started).count();
}

// Milliseconds of loading the tables on `threads` threads and one whole run on as many.
double TimeLoadAndWholeRun(const std::filesystem::path& folder, int threads)
{
    const auto started = Clock::now();
    BalanceCalculator calculator(folder, folder, nullptr, threads);
    calculator.RunAll(threads, nullptr);
    return std::chrono::duration<double, std::milli>(Clock::now() - started).count();
}

// The same outputs by the separate runs.
double TimeSeparateRuns(const std::filesystem::path& folder, int workers)
{
    BalanceCalculator calculator(folder, folder);
    const auto started = Clock::now();
    calculator.StartCoralsMultithread(workers);
    calculator.CalculateStone(nullptr);
    calculator.CalculateCoralInit(nullptr);
    calculator.CalculateFishCost(nullptr);
    calculator.WaitCorals(nullptr, std::chrono::milliseconds(1));
    return std::chrono::duration<double, std::milli>(Clock::now() - started).count();
}

double Median(std::vector<double> samples)
{
    if (samples.empty())
        return 0;
    std::sort(samples.begin(), samples.end());
    const size_t mid = samples.size() / 2;
    return samples.size() % 2 ? samples[mid] : (samples[mid - 1] + samples[mid]) / 2;
}

double Min(const std::vector<double>& samples)
{
    return samples.empty() ? 0 : *std::min_element(samples.begin(), samples.end());
}

double Max(const std::vector<double>& samples)
{
    return samples.empty() ? 0 : *std::max_element(samples.begin(), samples.end());
}

void WholeRun(benchmark::State& state)
{
    const int workers = static_cast<int>(state.range(0));
    const std::filesystem::path folder = OutputFolder();
    for (auto _ : state)
        state.SetIterationTime(TimeWholeRun(folder, workers) / 1000.0);
    std::filesystem::remove_all(folder);
}

void WholeRunSeparate(benchmark::State& state)
{
    const int workers = static_cast<int>(state.range(0));
    const std::filesystem::path folder = OutputFolder();
    for (auto _ : state)
        state.SetIterationTime(TimeSeparateRuns(folder, workers) / 1000.0);
    std::filesystem::remove_all(folder);
}

void WholeRunOneVsEight(benchmark::State& state)
{
    const std::filesystem::path folder = OutputFolder();
    std::vector<double> one;
    std::vector<double> eight;
    for (auto _ : state)
    {
        one.push_back(TimeWholeRun(folder, 1));
        eight.push_back(TimeWholeRun(folder, 8));
        state.SetIterationTime((one.back() + eight.back()) / 1000.0);
    }
    state.counters["ms_1_min"] = Min(one);
    state.counters["ms_1_median"] = Median(one);
    state.counters["ms_1_max"] = Max(one);
    state.counters["ms_8_min"] = Min(eight);
    state.counters["ms_8_median"] = Median(eight);
    state.counters["ms_8_max"] = Max(eight);
    state.counters["speedup_median"] = Median(eight) > 0 ? Median(one) / Median(eight) : 0;
    state.counters["speedup_min"] = Min(eight) > 0 ? Min(one) / Min(eight) : 0;
    std::filesystem::remove_all(folder);
}

void WholeToolOneVsEight(benchmark::State& state)
{
    const std::filesystem::path folder = OutputFolder();
    std::vector<double> one;
    std::vector<double> eight;
    for (auto _ : state)
    {
        one.push_back(TimeLoadAndWholeRun(folder, 1));
        eight.push_back(TimeLoadAndWholeRun(folder, 8));
        state.SetIterationTime((one.back() + eight.back()) / 1000.0);
    }
    state.counters["ms_1_median"] = Median(one);
    state.counters["ms_8_median"] = Median(eight);
    state.counters["speedup_median"] = Median(eight) > 0 ? Median(one) / Median(eight) : 0;
    state.counters["speedup_min"] = Min(eight) > 0 ? Min(one) / Min(eight) : 0;
    std::filesystem::remove_all(folder);
}

void RunCaches(benchmark::State& state, bool emptyFolder, bool pooled = false)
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
            if (pooled)
                calculator.StartCoralsPooled(threads);
            else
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

// Milliseconds of the caches' run on the calling thread alone: the stone, then every coral in table order.
double TimeCachesOneThread(const std::filesystem::path& folder)
{
    std::filesystem::remove_all(folder);
    BalanceCalculator calculator(folder, folder);
    const auto started = Clock::now();
    calculator.CalculateStone(nullptr);
    for (const RefCoral& row : RefCoral::FindAll())
        calculator.CalculateCoralUpgradeByMultiThread({&row, GameFormula::coral_maxLevel()});
    return std::chrono::duration<double, std::milli>(Clock::now() - started).count();
}

double ProcessCpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

// Milliseconds of RunCaches on `threads` threads in all; cpuMs gets the process's CPU time over the run.
double TimeRunCaches(const std::filesystem::path& folder, int threads, double* cpuMs = nullptr)
{
    std::filesystem::remove_all(folder);
    BalanceCalculator calculator(folder, folder);
    const double cpuStarted = ProcessCpuMs();
    const auto started = Clock::now();
    calculator.RunCaches(threads, nullptr);
    const double ms = std::chrono::duration<double, std::milli>(Clock::now() - started).count();
    if (cpuMs)
        *cpuMs = ProcessCpuMs() - cpuStarted;
    return ms;
}

void AllCachesOneThread(benchmark::State& state)
{
    const std::filesystem::path folder = OutputFolder();
    for (auto _ : state)
        state.SetIterationTime(TimeCachesOneThread(folder) / 1000.0);
    std::filesystem::remove_all(folder);
}

void CachesOneThreadVsEight(benchmark::State& state)
{
    const std::filesystem::path folder = OutputFolder();
    std::vector<double> alone;
    std::vector<double> one;
    std::vector<double> eight;
    std::vector<double> cpuOne;
    std::vector<double> cpuEight;
    for (auto _ : state)
    {
        double cpu = 0;
        alone.push_back(TimeCachesOneThread(folder));
        one.push_back(TimeRunCaches(folder, 1, &cpu));
        cpuOne.push_back(cpu);
        eight.push_back(TimeRunCaches(folder, 8, &cpu));
        cpuEight.push_back(cpu);
        state.SetIterationTime((alone.back() + one.back() + eight.back()) / 1000.0);
    }
    state.counters["alone_ms_median"] = Median(alone);
    state.counters["ms_1_min"] = Min(one);
    state.counters["ms_1_median"] = Median(one);
    state.counters["ms_1_max"] = Max(one);
    state.counters["ms_8_min"] = Min(eight);
    state.counters["ms_8_median"] = Median(eight);
    state.counters["ms_8_max"] = Max(eight);
    state.counters["speedup_median"] = Median(eight) > 0 ? Median(one) / Median(eight) : 0;
    state.counters["speedup_min"] = Min(eight) > 0 ? Min(one) / Min(eight) : 0;
    state.counters["speedup_alone_median"] = Median(eight) > 0 ? Median(alone) / Median(eight) : 0;
    state.counters["cpu_ms_1_median"] = Median(cpuOne);
    state.counters["cpu_ms_8_median"] = Median(cpuEight);
    std::filesystem::remove_all(folder);
}

void AllCaches(benchmark::State& state)
{
    RunCaches(state, true);
}

void AllCachesPooled(benchmark::State& state)
{
    RunCaches(state, true, true);
}

void AllCachesOverOldFiles(benchmark::State& state)
{
    RunCaches(state, false);
}

BENCHMARK(WholeRun)->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond)->UseManualTime()->MinTime(2.0);
BENCHMARK(WholeRunSeparate)->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond)->UseManualTime()->MinTime(2.0);
BENCHMARK(WholeRunOneVsEight)->Unit(benchmark::kMillisecond)->UseManualTime()->MinTime(4.0);
BENCHMARK(WholeToolOneVsEight)->Unit(benchmark::kMillisecond)->UseManualTime()->MinTime(4.0);
BENCHMARK(AllCaches)->Arg(1)->Arg(6)->Arg(8)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);
BENCHMARK(AllCachesPooled)->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);
BENCHMARK(AllCachesOverOldFiles)->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);
BENCHMARK(AllCachesOneThread)->Unit(benchmark::kMillisecond)->UseManualTime()->MinTime(2.0);
BENCHMARK(CachesOneThreadVsEight)->Unit(benchmark::kMillisecond)->UseManualTime()->MinTime(4.0);
} // namespace
