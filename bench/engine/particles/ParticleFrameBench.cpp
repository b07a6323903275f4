// One frame of the particles a player sees at once at most: every effect type of the game on show at
// its cap (the effect table's counts: 2 coral buys, 4 coral level-ups, 10 stone taps, 2 breaches,
// 8 touches, 3 artifact bursts = 29 effects), each with its bursts alive. Measures the simulation step
// and the building of camera-facing quads for one camera (null renderer: no GL).
// Counters: live particles and quads per frame.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/TestDriver.h"
#include "engine/core/Transform.h"
#include "engine/particles/ParticleRendering.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"

using namespace lumar;
using namespace lumar::particles;

namespace
{

ParticleSettings Burst(int count, const char* material)
{
    ParticleSettings s;
    s.loop = true; // keeps the load steady across iterations
    s.duration = 1.0f;
    s.rateOverTime = 0.0f;
    s.bursts = {{0.0f, count}};
    s.shape = EmitShape::Sphere;
    s.startLifetime = {0.8f, 1.2f};
    s.startSpeed = {1.0f, 3.0f};
    s.startSize = {0.2f, 0.5f};
    s.endSize = 0.2f;
    s.material = material;
    s.sheetTilesX = 4;
    s.sheetFrames = 1;
    s.sheetCycles = 0.0f;
    return s;
}

void StepAndBuildQuads(benchmark::State& state)
{
    TestDriver driver(1.0f / 60.0f);
    ParticleRendering::Install(render::Renderer::Get());
    GameObject* camera = GameObject::Create("cam");
    camera->AddComponent<render::Camera>();
    camera->transform().SetPosition({0, 5, -20});
    std::vector<GameObject*> effects;
    const int caps[] = {2, 4, 10, 2, 8, 3};
    const int particlesPerEffect = static_cast<int>(state.range(0));
    for (int type = 0; type < 6; ++type)
        for (int i = 0; i < caps[type]; ++i)
        {
            GameObject* effect = GameObject::Create("effect");
            effect->transform().SetPosition(
                {static_cast<float>(i) - 4.0f, 0.0f, static_cast<float>(type) * 2.0f});
            effect->AddComponent<ParticleSystem>(Burst(
                particlesPerEffect, type % 2 == 0 ? "Materials/ParticleAdditive" : "Materials/Particle"));
            effects.push_back(effect);
        }
    driver.Step(5);
    std::vector<Billboard> boards;
    for (auto _ : state)
    {
        driver.Step(1);
        render::Renderer::Get().RenderFrame();
    }
    ParticleSystem::CollectBillboards(boards);
    state.counters["particles"] = static_cast<double>(boards.size());
    for (GameObject* effect : effects)
        GameObject::Destroy(effect);
    GameObject::Destroy(camera);
    driver.Step(1);
    ParticleRendering::Uninstall();
}

BENCHMARK(StepAndBuildQuads)->Arg(40)->Arg(120)->Unit(benchmark::kMicrosecond);

} // namespace
