// One headless frame of the game canvas with the tutorial overlay up over a target button: the dim
// with its hole, the arrow, the finger and the message box, the overlay's per-frame work (button
// blocking, following a target that moves every frame, the dim's hole) and its share of the input,
// layout and draw-list passes. The same frame with the overlay closed is the baseline; the tutorial's
// part of the frame is the difference.
#include <benchmark/benchmark.h>

#include "engine/core/GameObject.h"
#include "engine/core/TestDriver.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/DrawList.h"
#include "engine/ui/Image.h"
#include "engine/ui/Localization.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiSystem.h"
#include "game/tables/RefTutorial.h"
#include "game/tutorial/CTutorialManager.h"
#include "game/tutorial/CTutorialUI.h"
#include "game/ui/CUIManager.h"
#include "tests/game/scene/SceneFakes.h"
#include "tests/game/ui/UiFakes.h"

using namespace ExpansionMap;
using namespace lumar;
using namespace lumar::ui;

namespace
{

RefTutorial PointingRow()
{
    RefTutorial row;
    row.seq = 1;
    row.scene = 6;
    row.end_condition = TutorialDefine::END_CONDITION::UI_TOUCH;
    row.arrow_direction = TutorialDefine::ARROW_DIRECTION::BOTTOM;
    row.arrow_relactive_y = 130.0f;
    row.msg_type = TutorialDefine::MESSAGE_TYPE::DOWN;
    row.msg_y = 340.0f;
    row.msg_anchor_min_x = row.msg_anchor_max_x = 0.5f;
    row.msg_anchor_min_y = row.msg_anchor_max_y = 0.2f;
    row.msg_key = "tutorial_1_06";
    return row;
}

void BM_TutorialOverlayFrame(benchmark::State& state)
{
    const bool overlayUp = state.range(0) != 0;
    // What the screens ask of the floors above, answered by do-nothing stand-ins.
    testing::UiFakes fakes;
    QuietSceneServices sceneServices;
    TestDriver driver;
    Canvas::SetScreenSize({1080, 1920});
    Localization::Shared().LoadDefault();
    Localization::Shared().SetLanguage("en");
    UiSystem::Options options;
    options.drawWithRenderer = false;
    UiSystem::Install(driver.engine(), options);
    CTutorialUI::RegisterControllers();
    CUIManager::popupTweenSeconds = 0.0f;
    CUIManager::Create();
    CUIManager& ui = CUIManager::Instance();
    driver.Step(1);

    // The HUD's menu button, under the overlay like every screen.
    GameObject* target = GameObject::Create("Btn_Menu", &ui.gameObject().transform());
    RectTransform& rect = EnsureRect(*target);
    rect.SetAnchorMin({0.5f, 0.0f});
    rect.SetAnchorMax({0.5f, 0.0f});
    rect.SetSizeDelta({200, 160});
    rect.SetAnchoredPosition({0, 140});
    target->AddComponent<Image>().SetSpriteName("button_rounded");
    target->AddComponent<Button>();
    target->transform().SetSiblingIndex(ui.get_object(UI_STATE::TUTORIAL)->transform().GetSiblingIndex());

    GameObject* managerObject = GameObject::Create("TutorialManager");
    CTutorialManager& manager = managerObject->AddComponent<CTutorialManager>();
    CTutorialUI* overlay = ui.get_component<CTutorialUI>();
    const RefTutorial row = PointingRow();
    if (overlayUp && overlay != nullptr)
    {
        overlay->Initialize(manager);
        overlay->Open();
        overlay->SetTable(row);
        overlay->SetUI();
        overlay->SetTarget_Button(target);
        overlay->SetTarget_Arrow(target);
        overlay->SetTarget_MessageBox(target);
        overlay->Set_FingerVisible(true);
    }
    driver.Step(150); // the show animations end

    int frame = 0;
    for (auto _ : state)
    {
        // The target bobs, so the arrow, the box and the hole follow it every frame.
        rect.SetAnchoredPosition({0.0f, 140.0f + static_cast<float>(frame % 2)});
        driver.Step(1);
        benchmark::DoNotOptimize(UiSystem::lastDrawList().QuadCount());
        ++frame;
    }
    state.counters["quads"] = static_cast<double>(UiSystem::lastDrawList().QuadCount());
    GameObject::Destroy(managerObject);
    CUIManager::ForceDestroy();
    driver.Step(1);
    UiSystem::Uninstall();
    CUIManager::ClearControllers();
}
BENCHMARK(BM_TutorialOverlayFrame)->ArgName("overlay")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

} // namespace
