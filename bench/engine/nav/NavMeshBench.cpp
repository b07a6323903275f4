#include <algorithm>
#include <cmath>
#include <filesystem>
#include <optional>
#include <string>

#include <benchmark/benchmark.h>

#include "bench/engine/physics/BenchIsland.h"
#include "engine/nav/NavMesh.h"
#include "engine/render/MeshFile.h"

namespace lumar::nav
{
namespace
{

// The island's land cut into its four quarters (by triangle centre), as the pieces of four
// expansion steps.
std::vector<NavMeshSource> IslandQuarters()
{
    const auto island = bench::MakeIsland();
    std::vector<NavMeshSource> quarters(4);
    for (NavMeshSource& q : quarters)
        q.vertices = island.vertices;
    for (std::size_t i = 0; i + 2 < island.landIndices.size(); i += 3)
    {
        glm::vec3 c(0.0f);
        for (std::size_t k = 0; k < 3; ++k)
            c += island.vertices[island.landIndices[i + k]];
        const int q = (c.x >= 0.0f ? 1 : 0) + (c.z >= 0.0f ? 2 : 0);
        quarters[static_cast<std::size_t>(q)].indices.insert(
            quarters[static_cast<std::size_t>(q)].indices.end(), &island.landIndices[i],
            &island.landIndices[i] + 3);
    }
    return quarters;
}

void BM_BuildIslandQuarters(benchmark::State& state)
{
    const auto quarters = IslandQuarters();
    int tiles = 0;
    for (auto _ : state)
    {
        NavMesh mesh;
        benchmark::DoNotOptimize(mesh.Build(quarters));
        tiles = mesh.TileCount();
    }
    state.counters["tiles"] = tiles;
}
BENCHMARK(BM_BuildIslandQuarters)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();

// The step update: three quarters are built, the fourth is switched on (timed) and off again.
void BM_StepUpdateSwitchQuarterOn(benchmark::State& state)
{
    const auto all = IslandQuarters();
    const std::vector<NavMeshSource> three(all.begin(), all.begin() + 3);
    NavMesh mesh;
    mesh.Build(three);
    int rebuilt = 0;
    for (auto _ : state)
    {
        benchmark::DoNotOptimize(mesh.Update(all));
        state.PauseTiming();
        rebuilt = mesh.lastRebuiltTileCount();
        mesh.Update(three);
        state.ResumeTiming();
    }
    state.counters["rebuilt tiles"] = rebuilt;
    state.counters["tiles"] = mesh.TileCount();
}
BENCHMARK(BM_StepUpdateSwitchQuarterOn)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(1.0)
    ->UseRealTime()
    ->MeasureProcessCPUTime();

// The same sources again: only the comparison with the built ones.
void BM_UpdateNothingChanged(benchmark::State& state)
{
    const auto all = IslandQuarters();
    NavMesh mesh;
    mesh.Build(all);
    for (auto _ : state)
        benchmark::DoNotOptimize(mesh.Update(all));
}
BENCHMARK(BM_UpdateNothingChanged)->Unit(benchmark::kMicrosecond);

// The game map's ground mesh as the content ships it (132 x 132 units), or none.
std::optional<NavMeshSource> MapTerrain(std::string& error)
{
    const auto path = std::filesystem::path(LUMAR_CONTENT_DIR) / "Meshes" / "map_terrain.lmesh";
    const auto terrain = render::ReadMeshFile(path.string(), &error);
    if (!terrain)
        return std::nullopt;
    NavMeshSource ground;
    for (const render::Vertex& v : terrain->vertices)
        ground.vertices.push_back(v.position);
    ground.indices = terrain->indices;
    return ground;
}

// The map's ground cut into 3 x 3 regions of 44 units (by triangle centre), as the pieces that
// expansion steps switch on.
std::vector<NavMeshSource> MapRegions(const NavMeshSource& ground)
{
    std::vector<NavMeshSource> regions(9);
    for (NavMeshSource& r : regions)
        r.vertices = ground.vertices;
    const auto cell = [](float v)
    { return std::clamp(static_cast<int>(std::floor((v + 66.0f) / 44.0f)), 0, 2); };
    for (std::size_t i = 0; i + 2 < ground.indices.size(); i += 3)
    {
        glm::vec3 c(0.0f);
        for (std::size_t k = 0; k < 3; ++k)
            c += ground.vertices[ground.indices[i + k]];
        c /= 3.0f;
        auto& r = regions[static_cast<std::size_t>(cell(c.z) * 3 + cell(c.x))];
        r.indices.insert(r.indices.end(), &ground.indices[i], &ground.indices[i] + 3);
    }
    return regions;
}

void BM_BuildMapTerrain(benchmark::State& state)
{
    std::string error;
    const auto ground = MapTerrain(error);
    if (!ground)
    {
        state.SkipWithError(("no map terrain: " + error).c_str());
        return;
    }
    int tiles = 0;
    for (auto _ : state)
    {
        NavMesh mesh;
        benchmark::DoNotOptimize(mesh.Build({*ground}));
        tiles = mesh.TileCount();
    }
    state.counters["tiles"] = tiles;
    state.counters["triangles"] = static_cast<double>(ground->indices.size() / 3);
}
BENCHMARK(BM_BuildMapTerrain)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();

// The step update on the map: eight regions are built, the region of the argument (4 is the
// middle one, with neighbours on every side) is switched on (timed) and off again.
void BM_StepUpdateMapRegionOn(benchmark::State& state)
{
    std::string error;
    const auto ground = MapTerrain(error);
    if (!ground)
    {
        state.SkipWithError(("no map terrain: " + error).c_str());
        return;
    }
    const auto all = MapRegions(*ground);
    std::vector<NavMeshSource> others = all;
    others.erase(others.begin() + state.range(0));
    NavMesh mesh;
    mesh.Build(others);
    int rebuilt = 0;
    for (auto _ : state)
    {
        benchmark::DoNotOptimize(mesh.Update(all));
        state.PauseTiming();
        rebuilt = mesh.lastRebuiltTileCount();
        mesh.Update(others);
        state.ResumeTiming();
    }
    state.counters["rebuilt tiles"] = rebuilt;
    state.counters["tiles"] = mesh.TileCount();
}
BENCHMARK(BM_StepUpdateMapRegionOn)
    ->Arg(4)
    ->Arg(0)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(1.0)
    ->UseRealTime()
    ->MeasureProcessCPUTime();

} // namespace
} // namespace lumar::nav
