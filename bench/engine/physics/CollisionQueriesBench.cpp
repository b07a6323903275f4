/*
 * Times ray casts, sphere casts, overlap queries and moving triggers against one crowded island.
 * Each benchmark builds its own Scene before its timed loop, and the query benchmarks then draw
 * their inputs from that scene's generator, so the loops hold no random number work. Hit and event
 * counts go to DoNotOptimize, which keeps the compiler from dropping the calls.
 */
#include <random>

#include <benchmark/benchmark.h>

#include "bench/engine/physics/BenchIsland.h"
#include "engine/physics/CollisionWorld.h"

namespace lumar::physics
{
namespace
{

// The island as a mesh collider, 1000 fish as trigger spheres and 300 stones and corals as boxes.
struct Scene
{
    CollisionWorld world;
    std::vector<BodyId> fish;
    // The seed is fixed so that runs are comparable. The benchmarks go on drawing from this
    // generator after the constructor, so one more draw in here would shift their rays and spheres
    // too.
    std::mt19937 rng{42};

    Scene()
    {
        auto island = bench::MakeIsland();
        auto mesh = std::make_shared<MeshData>();
        mesh->vertices = island.vertices;
        // The full index list, sea floor included: 120 x 120 cells of two triangles make 28,800.
        mesh->indices = island.indices;
        BodyDesc ground;
        ground.shape = ShapeDesc::Mesh(mesh);
        ground.layer = 8;
        world.Add(ground);
        std::uniform_real_distribution<float> u(-45.0f, 45.0f);
        for (int i = 0; i < 300; ++i)
        {
            BodyDesc b;
            b.shape = ShapeDesc::Box({1.5f, 2.0f, 1.5f});
            const float x = u(rng), z = u(rng);
            b.pose.position = {x, bench::IslandHeight(x, z) + 1.0f, z};
            world.Add(b);
        }
        for (int i = 0; i < 1000; ++i)
        {
            BodyDesc b;
            b.shape = ShapeDesc::Sphere(0.4f);
            b.isTrigger = true;
            b.layer = 9;
            const float x = u(rng), z = u(rng);
            b.pose.position = {x, bench::IslandHeight(x, z) + 0.5f, z};
            fish.push_back(world.Add(b));
        }
    }
};

void BM_FiveHundredGroundRays(benchmark::State& state)
{
    Scene s;
    std::uniform_real_distribution<float> u(-50.0f, 50.0f);
    std::vector<glm::vec3> from(500);
    for (auto& p : from)
        p = {u(s.rng), 3.0f, u(s.rng)};
    for (auto _ : state)
    {
        int hits = 0;
        // Rays start at y = 3 + 5 = 8, above the highest possible hill (under 6), and reach down
        // to y = -12. The mask has only bit 8 set, the ground's layer.
        for (const auto& p : from)
            hits += s.world.Raycast(Ray{p + glm::vec3(0, 5, 0), {0, -1, 0}}, 20.0f, 1u << 8).has_value();
        benchmark::DoNotOptimize(hits);
    }
}
BENCHMARK(BM_FiveHundredGroundRays)->Unit(benchmark::kMicrosecond);

void BM_TwoHundredSphereCasts(benchmark::State& state)
{
    Scene s;
    std::uniform_real_distribution<float> u(-1.0f, 1.0f);
    std::vector<Ray> rays(200);
    // Directions are not unit length here; y lies between -1.5 and 0.5, so about three in four
    // casts head downward.
    for (auto& r : rays)
        r = Ray{{u(s.rng) * 40.0f, 6.0f, u(s.rng) * 40.0f}, {u(s.rng), u(s.rng) - 0.5f, u(s.rng)}};
    for (auto _ : state)
    {
        int hits = 0;
        for (const auto& r : rays)
            hits += s.world.SphereCast(r, 0.5f, 8.0f).has_value();
        benchmark::DoNotOptimize(hits);
    }
}
BENCHMARK(BM_TwoHundredSphereCasts)->Unit(benchmark::kMicrosecond);

void BM_TwoHundredOverlapSpheres(benchmark::State& state)
{
    Scene s;
    std::uniform_real_distribution<float> u(-40.0f, 40.0f);
    std::vector<glm::vec3> at(200);
    for (auto& p : at)
        p = {u(s.rng), 0.0f, u(s.rng)};
    // Height depends on both coordinates, so it is set once x and z are drawn. The 0.5 offset
    // matches that of the fish.
    for (auto& p : at)
        p.y = bench::IslandHeight(p.x, p.z) + 0.5f;
    for (auto _ : state)
    {
        std::size_t found = 0;
        for (const auto& p : at)
            found += s.world.OverlapSphere(p, 1.0f).size();
        benchmark::DoNotOptimize(found);
    }
}
BENCHMARK(BM_TwoHundredOverlapSpheres)->Unit(benchmark::kMicrosecond);

// 1000 swimming fish triggers (about 3 units per second each): pose updates plus the trigger
// pass of one frame.
void BM_ThousandMovingTriggers(benchmark::State& state)
{
    Scene s;
    std::vector<glm::vec3> home;
    for (BodyId id : s.fish)
    {
        const auto [lo, hi] = s.world.GetBounds(id);
        home.push_back((lo + hi) * 0.5f);
    }
    float t = 0.0f;
    for (auto _ : state)
    {
        t += 1.0f / 60.0f;
        for (std::size_t i = 0; i < s.fish.size(); ++i)
        {
            Pose p;
            // 0.6 radians per second on a circle of radius 5 gives the 3 units per second. Adding
            // the index spreads the phases, so the fish do not move in step.
            const float a = t * 0.6f + static_cast<float>(i);
            p.position = home[i] + glm::vec3(std::sin(a) * 5.0f, 0.0f, std::cos(a) * 5.0f);
            s.world.SetPose(s.fish[i], p);
        }
        // The difference between the two runs is the cost of the trigger pass.
        if (state.range(0) == 0)
            continue;
        int events = 0;
        s.world.UpdateTriggers([&events](const TriggerEvent&) { ++events; });
        benchmark::DoNotOptimize(events);
    }
}
// Argument: 1 with the trigger pass, 0 the pose updates alone.
BENCHMARK(BM_ThousandMovingTriggers)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace lumar::physics
