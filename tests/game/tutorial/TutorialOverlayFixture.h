#pragma once

// The tutorial overlay on the game's screen registry, headless: the shipped tables with a test table of
// tutorial rows, a player with the real tutorial manager, the UI system without drawing and platform
// input, so taps travel the event system as a player's would (1 screen pixel = 1 canvas unit).

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/platform/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Localization.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Tween.h"
#include "engine/ui/UiSystem.h"
#include "game/tables/RefTutorial.h"
#include "game/tutorial/CTutorialManager.h"
#include "game/tutorial/CTutorialUI.h"
#include "game/ui/CUIManager.h"
#include "tests/game/progression/ProgressionFixture.h"
#include "tests/game/scene/SceneFakes.h"
#include "tests/game/ui/UiFakes.h"

namespace ExpansionMap::TutorialTest
{

// Sequence 401 with one scene per end condition: 1 screen touch, 2 UI touch, 3 code, 4 screen touch.
inline const char* kOverlayRows = R"([
 {"idx": 1, "seq": 401, "scene": 1, "start_condition": "SHOP_SUBMENU", "end_condition": "SCREEN_TOUCH",
  "arrow_direction": "NONE", "msg_type": "NONTAIL", "msg_key": "tutorial_1_02",
  "msg_anchor_min_x": 0.5, "msg_anchor_max_x": 0.5, "msg_anchor_min_y": 0.3, "msg_anchor_max_y": 0.3},
 {"idx": 2, "seq": 401, "scene": 2, "start_condition": "SHOP_SUBMENU", "end_condition": "UI_TOUCH",
  "arrow_direction": "BOTTOM", "arrow_relactive_y": 130, "msg_type": "DOWN", "msg_y": 340,
  "msg_key": "tutorial_1_06",
  "msg_anchor_min_x": 0.5, "msg_anchor_max_x": 0.5, "msg_anchor_min_y": 0.2, "msg_anchor_max_y": 0.2},
 {"idx": 3, "seq": 401, "scene": 3, "start_condition": "SHOP_SUBMENU", "end_condition": "CODE",
  "arrow_direction": "NONE", "msg_type": "NONE", "msg_key": ""},
 {"idx": 4, "seq": 401, "scene": 4, "start_condition": "SHOP_SUBMENU", "end_condition": "SCREEN_TOUCH",
  "arrow_direction": "NONE", "msg_type": "NONTAIL", "msg_key": "tutorial_1_18"}
])";

class OverlayFixture : public ProgressionTest::ProgressionFixture
{
protected:
    QuietSceneServices sceneServices;

    void SetUp() override
    {
        ProgressionFixture::SetUp();
        UseTables({{"Table/common/tutorial", kOverlayRows}});
        lumar::platform::Input::Reset();
        inputHook = lumar::platform::Input::AttachToEngine(driver.engine());
        lumar::ui::UiSystem::Options options;
        options.drawWithRenderer = false;
        lumar::ui::UiSystem::Install(driver.engine(), options);
        ASSERT_TRUE(lumar::ui::Localization::Shared().LoadDefault());
        lumar::ui::Localization::Shared().SetLanguage("en");
        lumar::Time::SetTimeScale(1.0f);
        fakes.emplace();
        CTutorialUI::RegisterControllers();
        CUIManager::popupTweenSeconds = 0.0f;
        CUIManager::Create();
        ui = &CUIManager::Instance();
        driver.Step(1);
        manager = &user->gameObject().AddComponent<CTutorialManager>();
        manager->Initialize(*user);
        // The scenes run no sequence code here: each test sets what it needs.
        for (int scene = 1; scene <= 4; ++scene)
            manager->AddTutorialAction(401, scene, nullptr, nullptr);
    }

    void TearDown() override
    {
        CUIManager::ForceDestroy();
        // The player goes too, so a test that sets up again finds only its own manager.
        lumar::GameObject::Destroy(&user->gameObject());
        user = nullptr;
        manager = nullptr;
        driver.Step(1);
        lumar::ui::UiSystem::Uninstall();
        lumar::ui::TweenRunner::Shared().KillAll();
        driver.engine().RemoveFrameHook(inputHook);
        lumar::platform::Input::Reset();
        CUIManager::ClearControllers();
        CUIManager::popupTweenSeconds = 0.15f;
        lumar::Time::SetTimeScale(1.0f);
        fakes.reset();
        ProgressionFixture::TearDown();
    }

    // Starts sequence 401 at scene 1 and returns the overlay it opened.
    CTutorialUI& Start()
    {
        EXPECT_TRUE(manager->IsNeedToPlayTutorial(TutorialDefine::START_CONDITION::SHOP_SUBMENU));
        manager->StartTutorial();
        CTutorialUI* overlay = manager->ui();
        EXPECT_NE(overlay, nullptr);
        driver.Step(1);
        return *overlay;
    }

    // A button on the canvas covering min..max (canvas units), drawn under the overlay as every screen
    // is; without `withButton` only its picture (the object of a long-click button).
    lumar::GameObject& MakeTarget(const std::string& name, glm::vec2 min, glm::vec2 max)
    {
        lumar::GameObject* object = lumar::GameObject::Create(name, &ui->gameObject().transform());
        lumar::ui::RectTransform& rt = lumar::ui::EnsureRect(*object);
        rt.SetAnchorMin({0.0f, 0.0f});
        rt.SetAnchorMax({0.0f, 0.0f});
        rt.SetPivot({0.0f, 0.0f});
        rt.SetSizeDelta(max - min);
        rt.SetAnchoredPosition(min);
        object->AddComponent<lumar::ui::Image>();
        if (lumar::GameObject* overlay = ui->get_object(UI_STATE::TUTORIAL))
            object->transform().SetSiblingIndex(overlay->transform().GetSiblingIndex());
        return *object;
    }

    lumar::ui::Button& MakeButton(const std::string& name, glm::vec2 min, glm::vec2 max,
                                  int* clicks = nullptr)
    {
        auto& button = MakeTarget(name, min, max).AddComponent<lumar::ui::Button>();
        if (clicks != nullptr)
            button.onClick.AddListener([clicks] { ++*clicks; });
        return button;
    }

    glm::vec2 Centre(const lumar::GameObject& object) const
    {
        const lumar::ui::Rect r = lumar::ui::EnsureRect(const_cast<lumar::GameObject&>(object)).CanvasRect();
        return ui->canvas()->CanvasToScreen(r.center());
    }

    void Press(glm::vec2 p)
    {
        lumar::platform::Input::QueueMouseButton(0, true, p);
        driver.Step(1);
    }
    void Release(glm::vec2 p)
    {
        lumar::platform::Input::QueueMouseButton(0, false, p);
        driver.Step(1);
    }
    void Tap(glm::vec2 p)
    {
        Press(p);
        Release(p);
    }
    // Frames of 1/60 s of unscaled time until about `seconds` have passed.
    void Wait(float seconds) { driver.Step(static_cast<int>(seconds * 60.0f + 0.5f)); }

    static glm::vec2 ScreenCentre() { return {540.0f, 960.0f}; }

    int inputHook = 0;
    CUIManager* ui = nullptr;
    CTutorialManager* manager = nullptr;
    std::optional<testing::UiFakes> fakes;
};

} // namespace ExpansionMap::TutorialTest
