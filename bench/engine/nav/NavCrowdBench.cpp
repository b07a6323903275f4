/*
 * Measures building a navigation mesh from a generated island, moving a crowd over it, and a frame
 * that adds physics queries to the crowd. Walkers holds the mesh, the crowd and a seeded
 * generator, and both frame benchmarks drive it through Frame. They let it run for 60 frames
 * before timing starts, so agents are already under way.
 */
#include <random>

#include <benchmark/benchmark.h>

#include "bench/engine/physics/BenchIsland.h"
#include "engine/nav/NavCrowd.h"
#include "engine/nav/NavMesh.h"
#include "engine/physics/CollisionWorld.h"

namespace lumar::nav
{
namespace
{

// Takes only the land triangles, while the physics ground further down uses the island's full
// index list.
NavMeshSource IslandSource(const bench::IslandMesh& island)
{
    NavMeshSource s;
    s.vertices = island.vertices;
    s.indices = island.landIndices;
    return s;
}

void BM_BuildIslandNavMesh(benchmark::State& state)
{
    const auto island = bench::MakeIsland();
    const NavMeshSource src = IslandSource(island);
    for (auto _ : state)
    {
        // Made anew in each pass so that Build starts from an empty mesh; the island itself is
        // prepared outside the timing.
        NavMesh mesh;
        benchmark::DoNotOptimize(mesh.Build({src}));
    }
}
BENCHMARK(BM_BuildIslandNavMesh)->Unit(benchmark::kMillisecond);

// Agents wandering: each picks a new sampled point when it arrives.
struct Walkers
{
    // Declared before the crowd, so the crowd is destroyed before the mesh it was made from.
    NavMesh mesh;
    std::unique_ptr<NavCrowd> crowd;
    std::vector<AgentId> agents;
    // The fixed seed repeats the same sequence of draws in every run, which keeps results
    // comparable.
    std::mt19937 rng{7};
    long replans = 0;

    explicit Walkers(int count, bool avoidance = true)
    {
        const auto island = bench::MakeIsland();
        mesh.Build({IslandSource(island)});
        crowd = std::make_unique<NavCrowd>(mesh, count);
        // Counts agents added and not tries, because RandomPoint can come back empty.
        while (static_cast<int>(agents.size()) < count)
        {
            if (auto p = RandomPoint())
            {
                AgentParams params;
                params.speed = 2.0f;
                params.avoidance = avoidance;
                agents.push_back(crowd->Add(*p, params));
                crowd->SetDestination(agents.back(), RandomPoint().value_or(*p));
            }
        }
    }
    std::optional<glm::vec3> RandomPoint()
    {
        std::uniform_real_distribution<float> u(-35.0f, 35.0f);
        // A random spot may have no mesh within reach, hence up to eight tries; the callers supply
        // a fallback for an empty result.
        for (int tries = 0; tries < 8; ++tries)
        {
            if (auto hit = mesh.SamplePosition({u(rng), 5.0f, u(rng)}, 5.0f, 1u))
                return hit->position;
        }
        return std::nullopt;
    }
    void Frame(float dt)
    {
        crowd->Update(dt);
        for (AgentId id : agents)
        {
            const AgentState s = crowd->GetState(id);
            if (s.remainingDistance < 0.5f)
            {
                // Without a new point the agent is sent to where it stands.
                crowd->SetDestination(id, RandomPoint().value_or(s.position));
                ++replans;
            }
        }
    }
};

void BM_CrowdFrame(benchmark::State& state)
{
    Walkers w(static_cast<int>(state.range(0)), state.range(1) != 0);
    for (int i = 0; i < 60; ++i)
        w.Frame(1.0f / 60.0f);
    // Drops the replans of the warm-up, so the counter covers timed frames only.
    w.replans = 0;
    for (auto _ : state)
        w.Frame(1.0f / 60.0f);
    state.counters["replans/frame"] =
        static_cast<double>(w.replans) / static_cast<double>(state.iterations());
}
// Arguments: agents, avoidance of each other on (1) or off (0).
BENCHMARK(BM_CrowdFrame)->Args({500, 1})->Args({500, 0})->Args({1000, 1})->Unit(benchmark::kMicrosecond);

// One headless frame: 500 agents move, then 500 ground rays (one per agent and more) and
// 200 sphere casts against the island collider with 300 obstacles.
void BM_FrameAgentsRaysAndSphereCasts(benchmark::State& state)
{
    Walkers w(500);
    physics::CollisionWorld world;
    const auto island = bench::MakeIsland();
    auto mesh = std::make_shared<physics::MeshData>();
    mesh->vertices = island.vertices;
    mesh->indices = island.indices;
    physics::BodyDesc ground;
    ground.shape = physics::ShapeDesc::Mesh(mesh);
    ground.layer = 8;
    world.Add(ground);
    std::uniform_real_distribution<float> u(-45.0f, 45.0f);
    for (int i = 0; i < 300; ++i)
    {
        physics::BodyDesc b;
        b.shape = physics::ShapeDesc::Box({1.5f, 2.0f, 1.5f});
        const float x = u(w.rng), z = u(w.rng);
        b.pose.position = {x, bench::IslandHeight(x, z) + 1.0f, z};
        world.Add(b);
    }
    std::vector<physics::Ray> casts(200);
    std::uniform_real_distribution<float> d(-1.0f, 1.0f);
    // Drawn once, so each pass casts the same 200. The downward shift puts y between -1.5 and 0.5,
    // so about three in four point down.
    for (auto& r : casts)
        r = physics::Ray{{d(w.rng) * 40.0f, 6.0f, d(w.rng) * 40.0f}, {d(w.rng), d(w.rng) - 0.5f, d(w.rng)}};
    for (int i = 0; i < 60; ++i)
        w.Frame(1.0f / 60.0f);
    for (auto _ : state)
    {
        w.Frame(1.0f / 60.0f);
        int hits = 0;
        for (AgentId id : w.agents)
        {
            const glm::vec3 p = w.crowd->GetState(id).position;
            // The mask picks out layer 8, which was given to the ground; the boxes are left on
            // their default layer.
            hits +=
                world.Raycast(physics::Ray{p + glm::vec3(0, 1, 0), {0, -1, 0}}, 5.0f, 1u << 8).has_value();
        }
        for (const auto& r : casts)
            hits += world.SphereCast(r, 0.5f, 8.0f).has_value();
        // Uses the total, so the compiler cannot drop the queries as dead work.
        benchmark::DoNotOptimize(hits);
    }
}
BENCHMARK(BM_FrameAgentsRaysAndSphereCasts)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace lumar::nav
