// One frame of the main map as the player sees it, at the reference resolution 1080x1920 (run under
// xvfb-run; on CI that is Mesa's llvmpipe): 20 corals with all their pieces, 100 swimming fish and a few
// bubble effects. The time is the renderer's alone (RenderFrame and the GPU finishing it); the fish
// move and the effects step between frames. Counters: draw calls and triangles per frame, and the
// CPU time of the calling thread per frame (cpuMs).
#include <algorithm>
#include <chrono>
#include <ctime>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include <epoxy/gl.h>
#include <glm/gtc/quaternion.hpp>

#include "engine/anim/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/core/TestDriver.h"
#include "engine/core/Transform.h"
#include "engine/particles/ParticleRendering.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/platform/Screen.h"
#include "engine/platform/Window.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderTypes.h"
#include "engine/render/Renderer.h"
#include "engine/resources/Resources.h"
#include "game/progression/CCoralGroup.h"
#include "game/scene/CEnvTweenRegistry.h"
#include "tests/support/GlWindow.h"

using namespace lumar;
using namespace lumar::render;

namespace
{

constexpr int kCorals = 20;
constexpr int kFish = 100;
constexpr float kPi = 3.14159265f;

// The home view: the stone with its corals, seen from above the water (or from under it).
void PlaceCamera(GameObject& go, float pitchDegrees, float distance)
{
    const glm::quat rot = glm::angleAxis(glm::radians(8.0f), glm::vec3(0, 1, 0)) *
                          glm::angleAxis(glm::radians(pitchDegrees), glm::vec3(1, 0, 0));
    go.transform().SetRotation(rot);
    go.transform().SetPosition(glm::vec3(0, -7, 0) + rot * glm::vec3(0, 0, -distance));
}

// Shows a coral object as an owned coral at its full bonus count: every piece's mesh hung under its
// pivot (as the coral set does) and visible.
std::vector<ExpansionMap::CCoralGroup::Group> ShowCoral(GameObject& coral)
{
    std::vector<ExpansionMap::CCoralGroup::Group> pieces;
    coral.SetActive(true);
    std::vector<Transform*> children;
    for (int i = 0; i < coral.transform().childCount(); ++i)
        children.push_back(coral.transform().GetChild(i));
    for (Transform* piece : children)
    {
        Transform* mesh = piece->Find("mesh");
        if (mesh == nullptr)
            continue;
        pieces.emplace_back(piece->gameObject(), mesh->gameObject(), piece->Find("pivot"));
        mesh->gameObject().SetActive(true);
    }
    return pieces;
}

// A fish swimming an ellipse in the water around the stone, bobbing a little.
struct Swimmer
{
    Transform* transform = nullptr;
    glm::vec3 centre{0.0f};
    float radiusX = 1.0f, radiusZ = 1.0f, speed = 1.0f, phase = 0.0f, bob = 0.0f;

    void Place(float t) const
    {
        const float a = phase + t * speed;
        const glm::vec3 p =
            centre + glm::vec3(std::cos(a) * radiusX, std::sin(a * 2.3f) * bob, std::sin(a) * radiusZ);
        const glm::vec3 v(-std::sin(a) * radiusX * speed, 0.0f, std::cos(a) * radiusZ * speed);
        transform->SetPosition(p);
        transform->SetRotation(glm::quatLookAtLH(glm::normalize(v), glm::vec3(0, 1, 0)));
    }
};

particles::ParticleSettings Bubbles(std::uint32_t seed)
{
    particles::ParticleSettings s;
    s.duration = 2.0f;
    s.loop = true;
    s.startLifetime = {2.0f, 3.0f};
    s.startSpeed = {0.8f, 1.6f};
    s.startSize = {0.15f, 0.4f};
    s.startColor = {0.85f, 0.95f, 1.0f, 0.8f};
    s.endColor = {1.0f, 1.0f, 1.0f, 0.0f};
    s.rateOverTime = 25.0f;
    s.shape = particles::EmitShape::Cone;
    s.angle = 15.0f;
    s.radius = 0.4f;
    s.simulationSpace = particles::SimulationSpace::World;
    s.randomSeed = seed;
    return s;
}

double ThreadCpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) * 1e-6;
}

void DrawFrame(benchmark::State& state)
{
    TestDriver driver;
    std::string error;
    auto window = lumar::testing::OpenGlTestWindow(error);
    if (!window)
    {
        state.SkipWithError(("no display: " + error).c_str());
        return;
    }
    platform::Screen::SetResolution(1080, 1920);
    Renderer& renderer = Renderer::Get();
    particles::RegisterParticleComponents();
    anim::RegisterAnimationComponents();
    physics::RegisterPhysicsComponents();
    ExpansionMap::RegisterEnvTweenComponents();      // the map's sky, water and bubble tweens
    particles::ParticleRendering::Install(renderer); // particles drawn as the game draws them
    GameObject* map = Resources::Instantiate("Prefabs/tankobjects/main/MainEnv");
    auto fishMesh = Resources::Load<Mesh>("Meshes/fish_basic");
    auto fishMaterial = Material::Load("Materials/LowPoly");
    Transform* coralRoot = map ? map->transform().Find("coral_main") : nullptr;
    if (!coralRoot || coralRoot->childCount() == 0 || !fishMesh || !fishMaterial)
    {
        state.SkipWithError("map content missing");
        return;
    }

    // The map's corals, and copies of the first ones further out until there are 20.
    std::vector<ExpansionMap::CCoralGroup::Group> pieces;
    const int mapCorals = coralRoot->childCount();
    std::vector<GameObject*> corals;
    for (int i = 0; i < mapCorals && i < kCorals; ++i)
        corals.push_back(&coralRoot->GetChild(i)->gameObject());
    for (int i = mapCorals; i < kCorals; ++i)
    {
        GameObject& original = coralRoot->GetChild(i % mapCorals)->gameObject();
        GameObject* copy = GameObject::Instantiate(original, coralRoot);
        const float a =
            -0.9f + 1.8f * static_cast<float>(i - mapCorals) / std::max(1, kCorals - mapCorals - 1);
        copy->transform().SetLocalPosition({std::sin(a) * 11.0f, 0.0f, std::cos(a) * 11.0f});
        corals.push_back(copy);
    }
    for (GameObject* coral : corals)
        for (auto& piece : ShowCoral(*coral))
            pieces.push_back(piece);

    std::vector<Swimmer> fish;
    for (int i = 0; i < kFish; ++i)
    {
        auto* go = GameObject::Create("fish");
        go->SetLayer(11);
        go->AddComponent<MeshFilter>().mesh = fishMesh.value();
        go->AddComponent<MeshRenderer>().SetSharedMaterial(fishMaterial);
        go->transform().SetLocalScale(glm::vec3(0.45f + 0.02f * static_cast<float>(i % 10)));
        Swimmer s;
        s.transform = &go->transform();
        s.centre = {static_cast<float>(i % 5) * 2.0f - 4.0f, -8.0f + static_cast<float>(i % 7), 3.0f};
        s.radiusX = 5.0f + static_cast<float>(i % 9);
        s.radiusZ = 3.0f + static_cast<float>(i % 4) * 1.5f;
        s.speed = (0.25f + 0.03f * static_cast<float>(i % 8)) * (i % 2 ? 1.0f : -1.0f);
        s.phase = 2.0f * kPi * static_cast<float>(i) / kFish;
        s.bob = 0.3f;
        fish.push_back(s);
    }

    for (int i = 0; i < 3; ++i)
    {
        auto* go = GameObject::Create("bubbles");
        go->transform().SetPosition(
            {-4.0f + 4.0f * static_cast<float>(i), -9.0f, 4.0f + static_cast<float>(i)});
        go->transform().SetRotation(glm::angleAxis(glm::radians(-90.0f), glm::vec3(1, 0, 0)));
        go->AddComponent<particles::ParticleSystem>(Bubbles(11u + static_cast<std::uint32_t>(i)));
    }

    auto* cam = GameObject::Create("cam");
    cam->AddComponent<Camera>().projection.farClip = 400.0f;
    // state.range(0): 0 above the water looking down at the stone, 1 under water.
    PlaceCamera(*cam, state.range(0) == 0 ? 30.0f : 10.0f, 20.0f);
    // state.range(1): 1 keeps one coral levelling up after another, as a player tapping does.
    const bool levelling = state.range(1) != 0;

    float t = 0.0f;
    int frame = 0;
    auto step = [&]
    {
        t += 1.0f / 60.0f;
        for (const Swimmer& s : fish)
            s.Place(t);
        if (levelling && frame % 20 == 0)
            pieces[static_cast<std::size_t>(frame / 20) % pieces.size()].PlayAni_LevelUp();
        ++frame;
        driver.Step(1);
    };
    for (int i = 0; i < 120; ++i) // the bubbles fill the water
        step();
    renderer.RenderFrame();
    glFinish();
    double triangles = 0, cpu = 0;
    for (auto _ : state)
    {
        step();
        const double cpuStart = ThreadCpuMs();
        const auto start = std::chrono::steady_clock::now();
        renderer.RenderFrame();
        glFinish();
        const auto end = std::chrono::steady_clock::now();
        cpu += ThreadCpuMs() - cpuStart;
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
        triangles = renderer.lastFrameStats().triangles;
    }
    // What the frame costs this thread (the renderer and the driver's share of it), beside the
    // rasteriser's own threads.
    state.counters["cpuMs"] =
        cpu / static_cast<double>(std::max<benchmark::IterationCount>(1, state.iterations()));
    if (const char* dump = std::getenv("LUMAR_RENDER_DUMP"))
        renderer.SaveScreenshot(std::string(dump) + "/frame_" + std::to_string(state.range(0)) + "_" +
                                std::to_string(state.range(1)) + ".png");
    state.counters["drawCalls"] = renderer.lastFrameStats().drawCalls;
    state.counters["triangles"] = triangles;
    particles::ParticleRendering::Uninstall();
    GameObject::Destroy(cam);
    GameObject::Destroy(map);
    driver.Step(1);
    renderer.Shutdown();
    platform::Screen::ResetResolution();
}

} // namespace

BENCHMARK(DrawFrame)
    ->ArgNames({"underwater", "levelling"})
    ->Args({0, 0})
    ->Args({1, 0})
    ->Args({0, 1})
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->MinTime(2.0);
