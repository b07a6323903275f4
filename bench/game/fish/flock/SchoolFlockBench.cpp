// One frame of a school flock and of a bird flock, headless on one core.
// School: N swimming fish in schools of 50, each with a sphere collider; half the schools look ahead
// for obstacles (a sphere cast every fifth frame) among a few rocks. Birds: N flocking birds, in one
// flock or in flocks of 100, each finding the birds that touch it through the spatial grid.
// Targets: one frame of 1000 within 2 ms; cost(1000) / cost(100) at most 11.
#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <spdlog/spdlog.h>

#include "engine/core/GameObject.h"
#include "engine/core/TestDriver.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "game/fish/ai/flock/BirdChild.h"
#include "game/fish/ai/flock/BirdController.h"
#include "game/fish/ai/flock/SchoolChild.h"
#include "game/fish/ai/flock/SchoolController.h"
#include "game/tables/TableRandom.h"

namespace
{
using namespace ExpansionMap;
using lumar::GameObject;

constexpr int kFishLayer = 11;
constexpr int kStoneLayer = 12;
constexpr int kSchoolSize = 50;

void BuildSchools(int fishCount)
{
    for (int i = 0; i < 6; ++i)
    {
        GameObject* rock = GameObject::Create("Rock" + std::to_string(i));
        rock->SetLayer(kStoneLayer);
        rock->transform().SetPosition(glm::vec3(-40.0f + 16.0f * static_cast<float>(i), -6.0f, 3.0f));
        rock->AddComponent<lumar::physics::BoxCollider>().SetSize(glm::vec3(4.0f, 6.0f, 4.0f));
    }
    const int schools = (fishCount + kSchoolSize - 1) / kSchoolSize;
    int made = 0;
    for (int s = 0; s < schools; ++s)
    {
        GameObject* object = GameObject::Create("School" + std::to_string(s));
        object->SetActive(false);
        object->transform().SetPosition(glm::vec3(0.0f, -5.0f, static_cast<float>(s) * 12.0f));
        auto& school = object->AddComponent<SchoolController>();
        school._avoidance = s % 2 == 0;
        school._avoidanceMask = 1u << kStoneLayer;
        school.SetWaypointCloseDistance(2.0f);
        object->SetActive(true);
        for (int f = 0; f < kSchoolSize && made < fishCount; ++f, ++made)
        {
            GameObject* fish = GameObject::Create("Fish");
            fish->SetLayer(kFishLayer);
            fish->transform().SetPosition(school.GetRandomAreaPosion());
            fish->AddComponent<lumar::physics::SphereCollider>().SetRadius(0.4f);
            auto& child = fish->AddComponent<SchoolChild>();
            child.SetEnabled(false);
            school.AddFish(*fish, 1.0f);
            child.SetRandomWaypoint();
            child.SetRandomSpeed();
        }
    }
}

void BuildFlock(int birdCount, glm::vec3 at)
{
    GameObject* object = GameObject::Create("Birds");
    object->SetActive(false);
    object->transform().SetPosition(at);
    auto& flock = object->AddComponent<Lumaro_BirdController>();
    flock._positionSphere = 20.0f;
    flock._positionSphereHeight = 6.0f;
    flock._randomPositionTimer = 4.0f;
    object->SetActive(true);
    for (int i = 0; i < birdCount; ++i)
    {
        GameObject* bird = GameObject::Create("Bird", &object->transform());
        bird->AddComponent<lumar::physics::SphereCollider>().SetRadius(0.6f);
        auto& child = bird->AddComponent<Lumaro_BirdChild>();
        child.IsFlocking = true;
        flock.AddBird(*bird);
    }
}

// One flock of every bird: they crowd around one target point, so each touches more birds.
void BuildBirds(int birdCount)
{
    BuildFlock(birdCount, glm::vec3(0.0f, 30.0f, 0.0f));
}

// Flocks of 100 side by side: the neighbour search stays local however many birds there are.
void BuildFlocksOf100(int birdCount)
{
    for (int i = 0; i * 100 < birdCount; ++i)
        BuildFlock(100, glm::vec3(static_cast<float>(i) * 120.0f, 30.0f, 0.0f));
}

template <void (*Build)(int)> void BM_Frame(benchmark::State& state)
{
    spdlog::set_level(spdlog::level::warn);
    TableRandom::Seed(42);
    lumar::TestDriver driver(1.0f / 60.0f);
    Build(static_cast<int>(state.range(0)));
    driver.Step(120); // started and spread out
    for (auto _ : state)
        driver.Step(1);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

BENCHMARK(BM_Frame<BuildSchools>)
    ->Name("SchoolFlockFrame")
    ->Arg(100)
    ->Arg(1000)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Frame<BuildBirds>)->Name("BirdFlockFrame")->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Frame<BuildFlocksOf100>)
    ->Name("BirdFlocksOf100Frame")
    ->Arg(100)
    ->Arg(1000)
    ->Unit(benchmark::kMicrosecond);

} // namespace
