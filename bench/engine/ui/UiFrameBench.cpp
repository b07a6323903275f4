// Per-frame cost of the UI on a popup-sized screen: the layout pass, building the draw list and a
// pointer raycast, with a 40-row recycling list and localised texts.
#include "engine/core/GameObject.h"
#include "engine/core/TestDriver.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRenderer.h"

#include <benchmark/benchmark.h>

#include <string>

using namespace lumar;
using namespace lumar::ui;

namespace
{

// A canvas with a panel, a title, two buttons and `rows` rows of an icon, a name and a button.
GameObject* BuildScreen(int rows)
{
    Canvas::SetScreenSize({1080, 1920});
    GameObject* root = GameObject::Create("Canvas");
    root->AddComponent<Canvas>();
    GameObject* panel = GameObject::Create("Panel", &root->transform());
    EnsureRect(*panel).SetSizeDelta({900, 1600});
    panel->AddComponent<Image>();
    auto& column = panel->AddComponent<VerticalLayoutGroup>();
    column.spacing = 8;
    for (int i = 0; i < rows; ++i)
    {
        GameObject* row = GameObject::Create("Row" + std::to_string(i), &panel->transform());
        EnsureRect(*row).SetSizeDelta({860, 36});
        row->AddComponent<Image>();
        GameObject* icon = GameObject::Create("Icon", &row->transform());
        EnsureRect(*icon).SetSizeDelta({32, 32});
        icon->AddComponent<Image>();
        GameObject* name = GameObject::Create("Name", &row->transform());
        EnsureRect(*name).SetSizeDelta({500, 36});
        name->AddComponent<Text>().text = "Coral number " + std::to_string(i);
    }
    return root;
}

void BM_LayoutAndDrawList(benchmark::State& state)
{
    TestDriver driver;
    BuildScreen(static_cast<int>(state.range(0)));
    DrawList list;
    for (auto _ : state)
    {
        RunLayoutPass();
        BuildDrawList(list);
        benchmark::DoNotOptimize(list.QuadCount());
    }
    state.counters["quads"] = static_cast<double>(list.QuadCount());
}
BENCHMARK(BM_LayoutAndDrawList)->Arg(10)->Arg(40)->Unit(benchmark::kMicrosecond);

void BM_Raycast(benchmark::State& state)
{
    TestDriver driver;
    BuildScreen(static_cast<int>(state.range(0)));
    RunLayoutPass();
    for (auto _ : state)
        benchmark::DoNotOptimize(EventSystem::Current().RaycastAt({540, 960}));
}
BENCHMARK(BM_Raycast)->Arg(10)->Arg(40)->Unit(benchmark::kMicrosecond);

} // namespace
