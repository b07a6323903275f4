// One UI frame of the game canvas with the main screen and three popups open: the pointer routed
// through the event system, the layout pass and the draw-list build. The main screen is filled
// with a HUD-sized tree (top bar, side buttons, a menu of ten upgrade cells, a bottom bar), as its
// own content is not built yet.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/TestDriver.h"
#include "engine/core/Transform.h"
#include "engine/platform/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/DrawList.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Localization.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRenderer.h"
#include "game/ui/CPopupConfirm.h"
#include "game/ui/CPopupDialog.h"
#include "game/ui/CUIManager.h"

using namespace ExpansionMap;
using namespace lumar;
using namespace lumar::ui;

namespace
{

// Makes a child with a rounded panel image and returns it for further filling. The scene holds the
// object; callers do not free it.
GameObject* Box(const std::string& name, GameObject& parent, glm::vec2 size, glm::vec2 position)
{
    GameObject* g = GameObject::Create(name, &parent.transform());
    RectTransform& rt = EnsureRect(*g);
    rt.SetSizeDelta(size);
    rt.SetAnchoredPosition(position);
    g->AddComponent<Image>().SetSpriteName("panel_rounded");
    return g;
}

void Label(GameObject& parent, const std::string& text, int size)
{
    GameObject* g = GameObject::Create("Text", &parent.transform());
    RectTransform& rt = EnsureRect(*g);
    // Anchors at opposite corners with a zero size delta stretch the text over its whole parent,
    // whatever the parent's size.
    rt.SetAnchorMin({0, 0});
    rt.SetAnchorMax({1, 1});
    rt.SetSizeDelta({0, 0});
    Text& t = g->AddComponent<Text>();
    t.text = text;
    t.fontSize = size;
    // The text covers its parent, so it must not take the pointer from a button beneath it.
    t.raycastTarget = false;
}

void FillMainScreen(GameObject& main)
{
    GameObject* top = Box("Top", main, {1080, 180}, {0, 870});
    for (int i = 0; i < 4; ++i)
    {
        // Centres at -390, -130, 130 and 390: slots 240 wide with gaps of 20.
        GameObject* slot = Box("Slot" + std::to_string(i), *top, {240, 120}, {-390.0f + 260.0f * i, 0});
        Label(*slot, i == 0 ? "1.23AB" : "456.7K/s", 40);
    }
    for (int i = 0; i < 5; ++i)
    {
        GameObject* side = Box("Side" + std::to_string(i), main, {120, 120}, {-460, 500.0f - 140.0f * i});
        side->AddComponent<Button>();
    }
    GameObject* menu = Box("Menu", main, {1040, 1000}, {0, -300});
    // The layout group stacks the cells, which is why they are all created at {0, 0}. Ten cells of
    // 90 and nine gaps of 8 take 972 of the menu's 1000.
    auto& column = menu->AddComponent<VerticalLayoutGroup>();
    column.spacing = 8;
    for (int i = 0; i < 10; ++i)
    {
        GameObject* cell = Box("Cell" + std::to_string(i), *menu, {1000, 90}, {0, 0});
        Box("Icon", *cell, {80, 80}, {-440, 0});
        // A bare rect with no image; it gives the stretched label an area of 500 by 60 inside the
        // cell.
        GameObject* name = GameObject::Create("Name", &cell->transform());
        EnsureRect(*name).SetSizeDelta({500, 60});
        Label(*name, "Brain coral Lv." + std::to_string(10 * i + 1), 34);
        GameObject* buy = Box("Btn_Buy", *cell, {200, 80}, {380, 0});
        buy->AddComponent<Button>();
        Label(*buy, "12.5AC", 32);
    }
    GameObject* bottom = Box("Bottom", main, {1080, 160}, {0, -880});
    for (int i = 0; i < 5; ++i)
    {
        GameObject* tab = Box("Tab" + std::to_string(i), *bottom, {200, 140}, {-430.0f + 215.0f * i, 0});
        tab->AddComponent<Button>();
        Label(*tab, "Tab", 30);
    }
}

// Opens the popups once, then times only the event, layout and draw-list calls. The driver is not
// stepped inside the loop, so the rest of an engine frame is left out.
void BM_UiFrameMainScreenAndThreePopups(benchmark::State& state)
{
    TestDriver driver;
    Canvas::SetScreenSize({1080, 1920});
    Localization::Shared().LoadDefault();
    Localization::Shared().SetLanguage("en");
    // With a tween time of zero the popups do not spend the measured frames animating open.
    CUIManager::popupTweenSeconds = 0.0f;
    CUIManager::Create();
    CUIManager& ui = CUIManager::Instance();
    ui.OnCreatedUser();
    // The result of Find is used unchecked, so the main screen must have a child named "Panel".
    FillMainScreen(ui.get_object(UI_STATE::MAIN_UI)->transform().Find("Panel")->gameObject());
    ui.show(UI_STATE::POPUP_OPTION);
    CPopupConfirm::Show(nullptr, {}, CPopupConfirm::BUTTON_TYPE::DOUBLE, "Sell the fish?",
                        "It goes back to the sea.");
    CPopupDialog::Show_CANCEL_OK(true, "popup_exit_title", "popup_exit_desc", nullptr);
    driver.Step(2);

    DrawList list;
    EventSystem& events = EventSystem::Current();
    int frame = 0;
    for (auto _ : state)
    {
        // A pointer that moves over the screen and presses and releases every few frames.
        const glm::vec2 p(100.0f + static_cast<float>((frame * 37) % 880),
                          200.0f + static_cast<float>((frame * 53) % 1500));
        // x runs over 100 to 979 and y over 200 to 1699, inside the 1080 by 1920 screen. The steps
        // 37 and 53 share no factor with 880 and 1500, so x repeats only after 880 frames and y
        // after 1500.
        std::vector<platform::Touch> touches;
        if (frame % 4 != 3)
        {
            platform::Touch t;
            t.fingerId = 0;
            t.position = p;
            // A touch lasts four frames: 0 begins it, 1 and 2 move it, 3 ends it in the branch
            // below. The finger id stays 0, so the phases belong to one finger. The position
            // changes every frame, so the release comes at another point than the press.
            t.phase = frame % 4 == 0 ? platform::TouchPhase::Began : platform::TouchPhase::Moved;
            touches.push_back(t);
        }
        else
        {
            platform::Touch t;
            t.fingerId = 0;
            t.position = p;
            t.phase = platform::TouchPhase::Ended;
            touches.push_back(t);
        }
        // Input goes first, so that whatever it changes is laid out and drawn in the same frame.
        events.Process(touches, p);
        RunLayoutPass();
        BuildDrawList(list);
        benchmark::DoNotOptimize(list.QuadCount());
        ++frame;
    }
    state.counters["quads"] = static_cast<double>(list.QuadCount());
    // Read before ForceDestroy, after which the ui reference must not be used.
    state.counters["stack"] = static_cast<double>(ui.stack().size());
    CUIManager::ForceDestroy();
    driver.Step(1);
}
BENCHMARK(BM_UiFrameMainScreenAndThreePopups)->Unit(benchmark::kMicrosecond);

} // namespace
