// A 1,000-row recycled list scrolled one screen per frame: the scroll, rebinding the cells that came
// into view (icon sprite and name text), the layout pass and the draw-list build.
#include "engine/core/GameObject.h"
#include "engine/core/TestDriver.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RecyclingList.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRenderer.h"
#include "game/ui/widgets/CLoopScrollCellBase.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

using namespace lumar;
using namespace lumar::ui;

namespace
{

constexpr int kRows = 1000;

// Formatted once up front, so that binding a cell costs a string copy and not the building of the
// name. Row 100 reads "Coral number 100  Lv.200", since 700 % 500 is 200.
std::vector<std::string>& RowNames()
{
    static std::vector<std::string> names = []
    {
        std::vector<std::string> n;
        for (int i = 0; i < kRows; ++i)
            n.push_back("Coral number " + std::to_string(i) + "  Lv." + std::to_string(i * 7 % 500));
        return n;
    }();
    return names;
}

// A list cell: binds its name text and icon to the row.
class BenchCell : public ExpansionMap::CLoopScrollCellBase
{
public:
    // The index goes unchecked into RowNames, so it must lie within 0 to kRows - 1.
    void ScrollCellIndex(int index) override
    {
        // The children are looked up by name on a cell's first bind only; later binds reuse the
        // pointers. The names must match those BuildList gives the template's children.
        if (!name)
        {
            name = transform().Find("Name")->gameObject().GetComponent<Text>();
            icon = transform().Find("Icon")->gameObject().GetComponent<Image>();
        }
        name->text = RowNames()[static_cast<std::size_t>(index)];
        icon->SetSpriteName(index % 2 ? "icon_coral" : "icon_fish");
    }
    Text* name = nullptr;
    Image* icon = nullptr;
};

// Plain pointers into the scene built by BuildList; the struct owns none of them.
struct ListScreen
{
    ScrollRect* scroll = nullptr;
    RecyclingList* list = nullptr;
    RectTransform* content = nullptr;
    float viewHeight = 0;
};

ListScreen BuildList()
{
    Canvas::SetScreenSize({1080, 1920});
    GameObject* root = GameObject::Create("Canvas");
    root->AddComponent<Canvas>();
    GameObject* view = GameObject::Create("List", &root->transform());
    auto& viewRect = EnsureRect(*view);
    viewRect.SetSizeDelta({1000, 1400});
    view->AddComponent<Image>();
    auto& scroll = view->AddComponent<ScrollRect>();
    scroll.viewportPath = "";
    scroll.contentPath = "Content";
    // No inertia and unrestricted movement, so the benchmark alone decides where the content
    // stands.
    scroll.inertia = false;
    scroll.movementType = ScrollRect::MovementType::Unrestricted;
    GameObject* content = GameObject::Create("Content", &view->transform());
    EnsureRect(*content);

    GameObject* cell = GameObject::Create("CellTemplate");
    // A row is 140 high and the list's spacing is 10, which gives the 150 per row that the scroll
    // loops count with. Change one and the others must follow.
    EnsureRect(*cell).SetSizeDelta({0, 140});
    cell->AddComponent<Image>();
    GameObject* icon = GameObject::Create("Icon", &cell->transform());
    EnsureRect(*icon).SetSizeDelta({110, 110});
    icon->AddComponent<Image>();
    GameObject* name = GameObject::Create("Name", &cell->transform());
    EnsureRect(*name).SetSizeDelta({700, 60});
    name->AddComponent<Text>().fontSize = 40;
    cell->AddComponent<BenchCell>();
    // The template only serves as a pattern, so it is switched off and does not show as a row
    // itself.
    cell->SetActive(false);

    auto& list = view->AddComponent<RecyclingList>();
    list.spacing = 10;
    list.SetTemplate(cell);
    // Comes last, once the spacing and the template are set.
    list.Init(kRows);
    return {&scroll, &list, &EnsureRect(*content), viewRect.rect().height()};
}

void BM_RecycledListScrolledOneScreenPerFrame(benchmark::State& state)
{
    TestDriver driver;
    ListScreen screen = BuildList();
    DrawList drawList;
    // Warm the glyph atlas with every row once, as a player who has scrolled the list has.
    for (float y = 0; y < 150.0f * kRows; y += screen.viewHeight)
    {
        screen.content->SetAnchoredPosition({0, y});
        screen.list->UpdateCells();
        BuildDrawList(drawList);
    }
    // The furthest offset that still fills the view: with a view 1400 high, 150000 - 1400 =
    // 148600.
    const float end = 150.0f * kRows - screen.viewHeight;
    float y = 0;
    for (auto _ : state)
    {
        // A step of 1400 passes more than nine rows of 150, so nearly every visible cell needs a
        // new row each frame. After 148400 the next step would give 149800, past the end, and the
        // scroll starts again at 0.
        y += screen.viewHeight;
        if (y > end)
            y = 0;
        screen.content->SetAnchoredPosition({0, y});
        // Cells are rebound before the layout pass, so the new texts and sprites are laid out and
        // drawn in the same frame.
        screen.list->UpdateCells();
        RunLayoutPass();
        BuildDrawList(drawList);
        benchmark::DoNotOptimize(drawList.QuadCount());
    }
    state.counters["cells"] = static_cast<double>(screen.list->BoundIndices().size());
    state.counters["quads"] = static_cast<double>(drawList.QuadCount());
}
BENCHMARK(BM_RecycledListScrolledOneScreenPerFrame)->Unit(benchmark::kMicrosecond);

} // namespace
