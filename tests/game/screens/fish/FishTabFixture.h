/*
 * Runs the fish tab headless, so tests can click it and read its texts without a GL context. SetUp
 * adds platform input, the UI system, a canvas and a fish view to the base fish fixture, and
 * TearDown takes them down again before the base's own. The tab itself is made by the first call
 * to Tab, which the path helpers go through, so a test can prepare the player's data before the
 * view exists. Taps are queued as mouse input and reach the buttons as frames are stepped.
 */
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/platform/Input.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Localization.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/Tween.h"
#include "engine/ui/UiSystem.h"
#include "game/fish/CFishView.h"
#include "game/screens/fish/CMainFishView.h"
#include "game/ui/CUIManager.h"
#include "tests/game/fish/FishFixture.h"
#include "tests/game/ui/UiFakes.h"

namespace ExpansionMap::FishTabTest
{

// The shipped tables, a player, the fish view of the game root, the UI system with platform input
// (taps travel the event system), English texts, and the fish tab's prefab with its view on a
// 1080 x 1920 canvas, in the menu's place (1080 x 1000 above the bottom bar).
class FishTabFixture : public FishTest::FishFixture
{
protected:
    void SetUp() override
    {
        FishFixture::SetUp();
        // Drops input left from an earlier test before the engine starts to take it in.
        lumar::platform::Input::Reset();
        inputHook = lumar::platform::Input::AttachToEngine(driver.engine());
        lumar::ui::UiSystem::Options options;
        // Nothing is drawn in these tests. Layout and events are what they check.
        options.drawWithRenderer = false;
        lumar::ui::UiSystem::Install(driver.engine(), options);
        ASSERT_TRUE(lumar::ui::Localization::Shared().LoadDefault());
        lumar::ui::Localization::Shared().SetLanguage("en");
        lumar::ui::Canvas::SetScreenSize({1080, 1920});
        canvas = lumar::GameObject::Create("Canvas");
        canvasComponent = &canvas->AddComponent<lumar::ui::Canvas>();
        lumar::ui::EnsureRect(*canvas);
        slot = lumar::GameObject::Create("Content_Fish", &canvas->transform());
        auto& rect = lumar::ui::EnsureRect(*slot);
        // Anchors stretch the slot across the canvas width, so a size delta of 0 in x means the
        // full 1080. The bottom pivot at y 160 with height 1000 makes it span 160 to 1160.
        rect.SetAnchorMin({0, 0});
        rect.SetAnchorMax({1, 0});
        rect.SetPivot({0.5f, 0});
        rect.SetSizeDelta({0, 1000});
        rect.SetAnchoredPosition({0, 160});
        fishView = &lumar::GameObject::Create("GameManager")->AddComponent<CFishView>();
        fakes.fishView.fishView = [this] { return fishView; };
        Watch({GAME_MESSAGE::BUY_FISH, GAME_MESSAGE::CHANGE_HIDDEN_FISH_TARGET});
    }
    void TearDown() override
    {
        lumar::GameObject::Destroy(canvas);
        lumar::GameObject::Destroy(&fishView->gameObject());
        // Steps a frame after the destroys while the UI system is still installed, then removes
        // the system, the tweens and the input hook.
        driver.Step(1);
        lumar::ui::UiSystem::Uninstall();
        lumar::ui::TweenRunner::Shared().KillAll();
        lumar::ui::EventSystem::Current().CancelAll();
        driver.engine().RemoveFrameHook(inputHook);
        lumar::platform::Input::Reset();
        FishFixture::TearDown();
    }

    // The tab as the HUD holds it; made on first use and shown one frame.
    CMainFishView& Tab()
    {
        if (view == nullptr)
        {
            lumar::GameObject* tab =
                lumar::Resources::Instantiate(CMainFishView::kPrefab, &slot->transform());
            // ASSERT_NE cannot be used here, because it returns without a value and this function
            // must return a reference.
            EXPECT_NE(tab, nullptr);
            view = &tab->AddComponent<CMainFishView>();
            driver.Step(1);
        }
        return *view;
    }

    lumar::GameObject* Child(std::string_view path)
    {
        lumar::Transform* t = Tab().transform().Find(path);
        return t != nullptr ? &t->gameObject() : nullptr;
    }
    bool Shown(std::string_view path)
    {
        lumar::GameObject* object = Child(path);
        // A child whose own flag is on still counts as not shown when a parent is off. A missing
        // path gives false too.
        return object != nullptr && object->activeInHierarchy();
    }
    std::string TextAt(std::string_view path)
    {
        lumar::GameObject* object = Child(path);
        auto* text = object != nullptr ? object->GetComponent<lumar::ui::Text>() : nullptr;
        // A missing object or text gives a marker with the path in it, so a failed comparison
        // names what was not found.
        return text != nullptr ? text->text : "<no text at " + std::string(path) + ">";
    }
    // The colour of the graphic a button tints, in 0-255.
    static glm::u8vec4 ButtonColour(lumar::GameObject& button)
    {
        auto* selectable = button.GetComponent<lumar::ui::Button>();
        const lumar::ui::Graphic* graphic = selectable != nullptr ? selectable->targetGraphic() : nullptr;
        // Rounds to the nearest step, so 0.5 becomes 127.5 and then 128. An object without a
        // button or a target graphic gives all zeros, alpha included.
        return graphic != nullptr ? glm::u8vec4(glm::round(graphic->color * 255.0f)) : glm::u8vec4(0);
    }

    // A mouse click on the centre of the shown object at `path` (under `from`, else the tab).
    void Tap(std::string_view path, lumar::GameObject* from = nullptr)
    {
        lumar::Transform* t = (from != nullptr ? *from : Tab().gameObject()).transform().Find(path);
        // A failed check here leaves Tap, not the calling test, which goes on to its next line.
        ASSERT_NE(t, nullptr) << path;
        ASSERT_TRUE(t->gameObject().activeInHierarchy()) << path << " is not shown";
        const glm::vec2 p =
            canvasComponent->CanvasToScreen(lumar::ui::EnsureRect(t->gameObject()).CanvasRect().center());
        // Press and release fall in separate frames, so the event system sees the button down
        // before it sees it up.
        lumar::platform::Input::QueueMouseButton(0, true, p);
        driver.Step(1);
        lumar::platform::Input::QueueMouseButton(0, false, p);
        driver.Step(1);
    }
    // Turns seconds into whole frames at 60 a second, rounded to the nearest: 0.33 s is 19.8, plus
    // 0.5 is 20.3, so 20 frames.
    void Wait(float seconds) { driver.Step(static_cast<int>(seconds * 60.0f + 0.5f)); }

    int inputHook = 0;
    lumar::GameObject* canvas = nullptr;
    lumar::ui::Canvas* canvasComponent = nullptr;
    lumar::GameObject* slot = nullptr;
    CFishView* fishView = nullptr;
    CMainFishView* view = nullptr;
    testing::UiFakes ui;
};

} // namespace ExpansionMap::FishTabTest
