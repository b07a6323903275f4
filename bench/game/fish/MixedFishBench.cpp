// One frame of N live fish of mixed movement types, headless on one core: the shipped tables and fish
// models, the main map's AI controller at its last expansion step (walk, fly and school flocks, diving
// points, jump-out and breaching schools, the nav mesh), and every fish started at a random place of its
// kind through its behaviour machine. The fish rows are taken in turn, so every movement type of the
// table is there. The world plays 20 s before the frames are measured, so the fish are spread over
// their behaviours. Targets: one frame of 1000 within 2 ms; cost(1000) / cost(100) at most 11.
// Run pinned to one core: taskset -c 2 build/bench/bench/game/fish/lumar_bench_game_fish_mixed
#include <memory>
#include <optional>
#include <stdexcept>
#include <vector>

#include <benchmark/benchmark.h>
#include <spdlog/spdlog.h>

#include "engine/anim/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/TestDriver.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavComponents.h"
#include "engine/physics/Collider.h"
#include "engine/render/RenderTypes.h"
#include "game/base/Service.h"
#include "game/fish/CFishManager.h"
#include "game/fish/ai/CAIController.h"
#include "game/fish/ai/CFish.h"
#include "game/fish/ai/CFishAIStateManager.h"
#include "game/fish/ai/CFishResourceManager.h"
#include "game/fish/ai/IFishMap.h"
#include "game/tables/CTableManager.h"
#include "game/tables/RefFish.h"
#include "game/tables/TableRandom.h"

namespace
{
using namespace ExpansionMap;

constexpr float kFrame = 1.0f / 60.0f;
constexpr float kWarmUpSeconds = 20.0f;
constexpr int kExpansionStep = 2;

// The main map's AI controller at the bench's expansion step.
struct BenchMap final : IFishMap
{
    CAIController* ai = nullptr;
    CAIController* AIController() override { return ai; }
    std::optional<int> ExpansionStep() override { return kExpansionStep; }
    void EnableExpansionStep(int step) override
    {
        if (ai != nullptr)
            ai->EnableExpansionStep(step);
    }
};

struct MixedAquarium
{
    BenchMap map;
    ScopedServices<IFishMap> mapInstalled{map};
    lumar::TestDriver driver{kFrame};
    std::unique_ptr<CTableManager> tables;
    CAIController* ai = nullptr;
    std::vector<CFish*> fish;
    int startFailures = 0;

    explicit MixedAquarium(int count)
    {
        spdlog::set_level(spdlog::level::err);
        lumar::render::RegisterRenderTypes();
        lumar::physics::RegisterPhysicsComponents();
        lumar::anim::RegisterAnimationComponents();
        lumar::nav::RegisterNavComponents();
        TableRandom::Seed(1);
        tables = std::make_unique<CTableManager>();
        tables->MakeCurrent();
        tables->LoadCommon();
        tables->Initialize(MAP_CODE::main);

        ai = CAIController::Create(MAP_CODE::main, nullptr);
        map.ai = ai;
        if (ai != nullptr)
            ai->EnableExpansionStep(kExpansionStep);

        lumar::GameObject* poolObject = lumar::GameObject::Create("FishPools");
        CFishResourceManager& pools = poolObject->AddComponent<CFishResourceManager>();
        pools.Initialize(CFishManager::kPoolBatch, CFishManager::kFishBasePath);
        lumar::GameObject* tank = lumar::GameObject::Create("FishInstance");
        const std::vector<RefFish>& rows = RefFish::FindAll();
        for (int i = 0; i < count && !rows.empty(); ++i)
        {
            CFish* one =
                CFish::Create(pools, rows[static_cast<std::size_t>(i) % rows.size()], &tank->transform());
            if (one == nullptr)
                continue;
            // A fish whose start throws stays in the world as it is (counted).
            try
            {
                one->StartAIController(true);
            }
            catch (const std::exception&)
            {
                ++startFailures;
            }
            fish.push_back(one);
        }
        driver.AdvanceTime(kWarmUpSeconds);
    }

    ~MixedAquarium() { map.ai = nullptr; }
};

void BM_MixedFishFrame(benchmark::State& state)
{
    MixedAquarium aquarium(static_cast<int>(state.range(0)));
    if (aquarium.ai == nullptr)
        state.SkipWithError("the main map has no AI controller");
    for (auto _ : state)
        aquarium.driver.Step(1);
    state.counters["fish"] = static_cast<double>(aquarium.fish.size());
    state.counters["start_throws"] = aquarium.startFailures;
    int perState[6] = {};
    for (const CFish* one : aquarium.fish)
        ++perState[static_cast<int>(one->aiManager()->GetCurrentState())];
    const char* names[] = {"wander", "diving", "schooling", "jumpout", "flying", "breaching"};
    for (int s = 0; s < 6; ++s)
        state.counters[names[s]] = perState[s];
}
BENCHMARK(BM_MixedFishFrame)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

} // namespace
