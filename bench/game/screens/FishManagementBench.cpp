// The fish-management popup of a player with 300 owned fish of 50 kinds (five in the tank, the rest
// stored): opening it (the copy of the records, every tank page, the slots and the stored list
// refreshed, and the frame that lays it out), and its stored-fish list scrolled one screen a frame
// (the cells rebound, the layout pass and the draw list of the screen, each also as a counter).
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/TestDriver.h"
#include "engine/prefs/MemoryPrefsBackend.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Localization.h"
#include "engine/ui/RecyclingList.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiRenderer.h"
#include "engine/ui/UiSystem.h"
#include "game/scene/TouchRotation.h"
#include "game/screens/ScreenControllers.h"
#include "game/screens/fish/CPopupFishManagement.h"
#include "game/tables/CTableManager.h"
#include "game/tables/RefFish.h"
#include "game/ui/CUIManager.h"
#include "game/userdata/CUser.h"
#include "game/base/Service.h"
#include "tests/game/progression/ProgressionFakes.h"
#include "tests/game/ui/UiFakes.h"

namespace ExpansionMap
{
namespace
{

// Builds a player with many fish and measures the popup in two ways: reopening it through whole
// engine frames, and scrolling its list by calling the cell, layout and draw steps by hand. Screen
// installs the global services, tables and user that both need, and its destructor takes them
// down. Each benchmark call makes its own Screen, and the library may call a benchmark several
// times while it looks for an iteration count, so setup and teardown must be repeatable.
constexpr int kOwned = 300;
constexpr int kKinds = 50;
// Looked up from the popup's own transform and used directly, so it must match the popup's
// hierarchy.
constexpr const char* kStoredList = "Management/Panel/Tab_Placement/View_StoredFish/List";

struct Screen
{
    lumar::TestDriver driver;
    testing::UiFakes fakes;
    ProgressionTest::FakeTutorialState tutorial;
    // Declared after the fake it refers to, so the registration is destroyed before the fake is.
    ScopedServices<ITutorialState> tutorialService{tutorial};
    CUser* user = nullptr;
    // Taken in the constructor, so that the loops measure only later opens.
    double firstOpenMs = 0.0;

    Screen()
    {
        lumar::prefs::PlayerPrefs::SetBackend(std::make_unique<lumar::prefs::MemoryPrefsBackend>());
        lumar::ui::UiSystem::Options options;
        options.drawWithRenderer = false;
        lumar::ui::UiSystem::Install(driver.engine(), options);
        lumar::ui::Localization::Shared().LoadDefault();
        CTableManager::Create().Initialize(MAP_CODE::main);
        RegisterScreenControllers();
        TouchRotation::RegisterComponent();
        CUIManager::Create();
        // With no opening tween, a single step after Show() is enough to measure the open popup.
        CUIManager::popupTweenSeconds = 0.0f;
        user = &lumar::GameObject::Create("User")->AddComponent<CUser>();
        user->Initialize(CUser::Account{});
        user->CreateUser(MAP_CODE::main);
        FishManagement& fish = *user->userData().GetFishManagement(USERDATA_TYPE::ORIGINAL);
        const std::vector<RefFish>& rows = RefFish::FindAll();
        // 300 fish over 50 kinds give 6 of each. The second modulo covers a table with fewer rows:
        // with 40 rows, i = 45 takes row 5.
        for (int i = 0; i < kOwned; ++i)
            fish.fishInventory.Add(rows[static_cast<std::size_t>(i % kKinds) % rows.size()], 1);
        // There is no wrapping here, so the table needs at least five rows.
        for (int i = 0; i < 5; ++i)
            fish.tankInventory.GetCurrentActivatedTank()->Add(rows[static_cast<std::size_t>(i)], 1);
        driver.Step(1);
        // The first open builds the popup's objects (the game does it once, while loading).
        const auto start = std::chrono::steady_clock::now();
        CPopupFishManagement::Show();
        driver.Step(1);
        firstOpenMs =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        CPopupFishManagement::Hide();
        driver.Step(1);
    }
    ~Screen()
    {
        CUIManager::ForceDestroy();
        lumar::GameObject::Destroy(&user->gameObject());
        // Runs a frame after the objects are destroyed and before the UI system goes, so any
        // cleanup left to the frame still finds that system installed.
        driver.Step(1);
        lumar::ui::UiSystem::Uninstall();
        lumar::prefs::PlayerPrefs::SetBackend(nullptr);
    }
};

void BM_OpenFishManagementWith300Fish(benchmark::State& state)
{
    Screen screen;
    for (auto _ : state)
    {
        CPopupFishManagement::Show();
        screen.driver.Step(1);
        // Closing is needed before the next open but is not part of the measured time.
        state.PauseTiming();
        CPopupFishManagement::Hide();
        screen.driver.Step(1);
        state.ResumeTiming();
    }
    state.counters["first_open_ms"] = screen.firstOpenMs;
}
BENCHMARK(BM_OpenFishManagementWith300Fish)->Unit(benchmark::kMillisecond);

void BM_StoredFishListScrolledOneScreenPerFrame(benchmark::State& state)
{
    Screen screen;
    CPopupFishManagement::Show();
    screen.driver.Step(1);
    lumar::GameObject* popup = CUIManager::Instance().get_object(UI_STATE::POPUP_FISH_MANAGEMENT);
    lumar::GameObject& listObject = popup->transform().Find(kStoredList)->gameObject();
    auto& list = *listObject.GetComponent<lumar::ui::RecyclingList>();
    auto& content = lumar::ui::EnsureRect(listObject.transform().Find("Content")->gameObject());
    const float view = lumar::ui::EnsureRect(listObject).rect().width();
    const float length = content.rect().width();
    lumar::ui::DrawList drawList;
    float x = 0.0f;
    double bind = 0, layout = 0, draw = 0, frames = 0;
    for (auto _ : state)
    {
        x += view;
        // Goes back to the start when a full screen no longer fits. With view 600 and length 2000,
        // x runs 600, 1200, then 1800 > 1400 gives 0. Content shorter than two screens stays at 0.
        if (x > length - view)
            x = 0.0f;
        // Negative because the content moves left to bring later cells into view.
        content.SetAnchoredPosition({-x, 0.0f});
        const auto t0 = std::chrono::steady_clock::now();
        // The order matters: cells are bound at the new offset, then laid out, then drawn from
        // that layout. Neighbouring spans share a timestamp, so the three add up to the whole t0
        // to t3.
        list.UpdateCells();
        const auto t1 = std::chrono::steady_clock::now();
        lumar::ui::RunLayoutPass();
        const auto t2 = std::chrono::steady_clock::now();
        lumar::ui::BuildDrawList(drawList);
        const auto t3 = std::chrono::steady_clock::now();
        bind += std::chrono::duration<double, std::micro>(t1 - t0).count();
        layout += std::chrono::duration<double, std::micro>(t2 - t1).count();
        draw += std::chrono::duration<double, std::micro>(t3 - t2).count();
        ++frames;
        benchmark::DoNotOptimize(drawList.QuadCount());
    }
    // Averages over all iterations, while quads and cells below describe only the last scroll
    // position.
    state.counters["bind_us"] = bind / frames;
    state.counters["layout_us"] = layout / frames;
    state.counters["draw_us"] = draw / frames;
    state.counters["quads"] = static_cast<double>(drawList.QuadCount());
    state.counters["kinds"] = static_cast<double>(list.count());
    state.counters["cells"] = static_cast<double>(list.BoundIndices().size());
}
BENCHMARK(BM_StoredFishListScrolledOneScreenPerFrame)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace ExpansionMap
