// Loading every table of map main from disk (parse, clean, link, index) beside a plain JSON
// parse of the same files. The whole load should stay within three times the plain parse; the
// argument is the number of threads that read and parse the files.
#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>
#include <spdlog/spdlog.h>

#include "engine/resources/Resources.h"
#include "game/tables/AllTableRows.h"

namespace
{
using ExpansionMap::CTableManager;
using ExpansionMap::MAP_CODE;

// The resource paths a full load reads that exist.
const std::vector<std::string>& ExistingTablePaths()
{
    static const std::vector<std::string> paths = []
    {
        std::vector<std::string> asked;
        CTableManager probe;
        probe.SetTextLoader(
            [&asked](const std::string& path) -> std::optional<std::string>
            {
                asked.push_back(path);
                return std::nullopt;
            });
        probe.LoadCommon();
        probe.Initialize(MAP_CODE::main);
        std::vector<std::string> existing;
        for (const auto& path : asked)
        {
            if (lumar::Resources::LoadText(path))
                existing.push_back(path);
        }
        return existing;
    }();
    return paths;
}

void BM_LoadAllTablesOfMapMain(benchmark::State& state)
{
    spdlog::set_level(spdlog::level::off);
    size_t rows = 0;
    for (auto _ : state)
    {
        CTableManager tm;
        tm.SetLoadThreads(static_cast<int>(state.range(0)));
        tm.PrefetchMapTables(MAP_CODE::main);
        tm.LoadCommon();
        tm.Initialize(MAP_CODE::main);
        rows = tm.fishes.size() + tm.achievements.size() + tm.tutorials.size();
        benchmark::DoNotOptimize(rows);
    }
    state.counters["files"] = static_cast<double>(ExistingTablePaths().size());
    spdlog::set_level(spdlog::level::info);
}
BENCHMARK(BM_LoadAllTablesOfMapMain)->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_PlainJsonParseOfTheSameFiles(benchmark::State& state)
{
    const auto& paths = ExistingTablePaths();
    for (auto _ : state)
    {
        size_t elements = 0;
        for (const auto& path : paths)
        {
            auto text = lumar::Resources::LoadText(path);
            if (!text)
                continue;
            if (path.find("level_cache") != std::string::npos)
            {
                elements += text->size();
                continue;
            }
            const auto json = nlohmann::ordered_json::parse(*text, nullptr, false);
            elements += json.size();
        }
        benchmark::DoNotOptimize(elements);
    }
    state.counters["files"] = static_cast<double>(paths.size());
}
BENCHMARK(BM_PlainJsonParseOfTheSameFiles)->Unit(benchmark::kMillisecond);

} // namespace
