// An expansion step switch of the main map's AI controller as the content ships it: the walkable
// pieces of the steps reached so far, the navigation-mesh update (only the tiles the new piece
// touches are rebuilt), the step's collision mesh and the group tick's restart. Target: under 8 ms.
#include <memory>
#include <string>

#include <benchmark/benchmark.h>
#include <spdlog/spdlog.h>

#include "engine/core/GameObject.h"
#include "engine/core/TestDriver.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/Navigation.h"
#include "engine/physics/Collider.h"
#include "engine/resources/Resources.h"
#include "game/fish/ai/CAIController.h"
#include "game/fish/ai/CWalkControllerContainer.h"
#include "game/tables/CTableManager.h"

namespace
{
using namespace ExpansionMap;

// The real map: tables, the AI controller under a map object, the steps below `step` switched on.
struct MainMap
{
    MainMap()
    {
        spdlog::set_level(spdlog::level::warn);
        lumar::Resources::SetContentRoot(LUMAR_CONTENT_DIR);
        lumar::physics::RegisterPhysicsComponents();
        tables.MakeCurrent();
        tables.LoadCommon();
        tables.Initialize(MAP_CODE::main);
        map = lumar::GameObject::Create("Map");
        ai = CAIController::Create(MAP_CODE::main, &map->transform());
    }
    ~MainMap()
    {
        lumar::GameObject::Destroy(map);
        driver.Step(1);
        lumar::nav::Navigation::Mesh().Clear();
        lumar::Resources::SetContentRoot({});
    }

    lumar::TestDriver driver{0.1f};
    CTableManager tables;
    lumar::GameObject* map = nullptr;
    CAIController* ai = nullptr;
};

// Step range(0) - 1 is on; the switch to step range(0) is timed, then undone untimed (its collision
// mesh switched off again so every switch turns it on).
void BM_EnableExpansionStep(benchmark::State& state)
{
    MainMap main;
    if (main.ai == nullptr || main.ai->walkController == nullptr)
    {
        state.SkipWithError("no AI controller for map main");
        return;
    }
    const int step = static_cast<int>(state.range(0));
    CWalkControllerContainer& walk = *main.ai->walkController;
    if (step >= static_cast<int>(walk.controllerArray.size()) ||
        step >= static_cast<int>(walk.collisionMesh.size()))
    {
        state.SkipWithError("the map has fewer steps");
        return;
    }
    main.ai->EnableExpansionStep(step - 1);
    int rebuilt = 0;
    for (auto _ : state)
    {
        main.ai->EnableExpansionStep(step);
        state.PauseTiming();
        rebuilt = lumar::nav::Navigation::Mesh().lastRebuiltTileCount();
        main.ai->EnableExpansionStep(step - 1);
        walk.collisionMesh[static_cast<std::size_t>(step)]->SetActive(false);
        state.ResumeTiming();
    }
    state.counters["rebuilt tiles"] = rebuilt;
    state.counters["tiles"] = lumar::nav::Navigation::Mesh().TileCount();
}
BENCHMARK(BM_EnableExpansionStep)
    ->Arg(1)
    ->Arg(2)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(1.0)
    ->UseRealTime()
    ->MeasureProcessCPUTime();

} // namespace
