// The artifacts' part of a frame with every artifact unlocked at its highest level: the manager's
// tap loop (which pays the stone through ARTIFACT_TAP once a second), the income multiplier with the
// artifact factor and the cool-time factor that the skills and boosters ask for. A frame is stepped by
// the engine's test driver on a scene holding only the player with the stone and artifact managers;
// the same frame with the artifact manager switched off is the engine's own share. Target: under 50 us.
#include <memory>

#include <benchmark/benchmark.h>
#include <spdlog/spdlog.h>

#include "engine/core/GameObject.h"
#include "engine/core/TestDriver.h"
#include "engine/prefs/MemoryPrefsBackend.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/economy/GameFormula.h"
#include "game/economy/IncomeEffect.h"
#include "game/progression/CArtifactManager.h"
#include "game/progression/CStoneManager.h"
#include "game/tables/AllTableRows.h"
#include "game/userdata/CUser.h"

namespace
{
using namespace ExpansionMap;

struct Aquarium
{
    lumar::TestDriver driver;
    std::unique_ptr<CTableManager> tables;
    CUser* user = nullptr;
    CArtifactManager* artifacts = nullptr;

    Aquarium()
    {
        spdlog::set_level(spdlog::level::err);
        lumar::prefs::PlayerPrefs::SetBackend(std::make_unique<lumar::prefs::MemoryPrefsBackend>());
        tables = std::make_unique<CTableManager>();
        tables->MakeCurrent();
        tables->LoadCommon();
        tables->Initialize(MAP_CODE::main);
        GameFormula::Initialize();
        user = &lumar::GameObject::Create("User")->AddComponent<CUser>();
        user->Initialize(CUser::Account{});
        user->CreateUser(MAP_CODE::main);
        for (ArtifactData& entry : user->userData().artifactManagement.datas)
            entry.level = RefArtifact::MaxLevel(entry.idx);
        user->gameObject().AddComponent<CStoneManager>().Initialize(*user);
        artifacts = &user->gameObject().AddComponent<CArtifactManager>();
        artifacts->Initialize(*user);
        artifacts->CreateModel();
        artifacts->CreateArtifactObject();
        artifacts->CalculateArtifactAbilityOfAll();
        IncomeEffect::Set(IncomeEffect::Factor::ArtifactIncrease, &Artifact::ArtifactManager::IncreaseFactor);
        driver.Step(2);
    }
    ~Aquarium() { IncomeEffect::ClearAll(); }

    // What the artifacts add to one frame: the manager's update, and the two factors read by the
    // incomes and the cool-downs.
    [[gnu::noinline]] float Frame(float delta)
    {
        driver.Step(1, delta);
        return IncomeEffect::AllEffect() + Artifact::ArtifactManager::CooltimeFactor();
    }
};

Aquarium& Scene()
{
    static Aquarium aquarium;
    return aquarium;
}

// A frame at 60 frames a second: one in sixty pays the stone.
void BM_ArtifactFrameAt60Fps(benchmark::State& state)
{
    Aquarium& scene = Scene();
    scene.artifacts->SetEnabled(true);
    for (auto _ : state)
        benchmark::DoNotOptimize(scene.Frame(1.0f / 60.0f));
}
BENCHMARK(BM_ArtifactFrameAt60Fps)->Unit(benchmark::kMicrosecond);

// The worst frame: every frame pays the stone its automatic taps.
void BM_ArtifactFrameThatTaps(benchmark::State& state)
{
    Aquarium& scene = Scene();
    scene.artifacts->SetEnabled(true);
    for (auto _ : state)
        benchmark::DoNotOptimize(scene.Frame(1.0f));
}
BENCHMARK(BM_ArtifactFrameThatTaps)->Unit(benchmark::kMicrosecond);

// The same frame without the artifact manager's update: what the engine's frame costs on its own.
void BM_EngineFrameWithoutArtifacts(benchmark::State& state)
{
    Aquarium& scene = Scene();
    scene.artifacts->SetEnabled(false);
    for (auto _ : state)
        benchmark::DoNotOptimize(scene.Frame(1.0f / 60.0f));
    scene.artifacts->SetEnabled(true);
}
BENCHMARK(BM_EngineFrameWithoutArtifacts)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
