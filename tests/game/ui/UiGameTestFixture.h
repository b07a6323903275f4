#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/TestDriver.h"
#include "engine/platform/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Tween.h"
#include "engine/ui/UiSystem.h"
#include "tests/game/ui/UiFakes.h"

#include <gtest/gtest.h>

#include <string>

namespace ExpansionMap::testing
{

// A headless engine whose frames run the real input and UI systems: pointer events are queued as
// mouse and finger input and reach the widgets through the event system, one frame at a time.
// One 1080x1920 canvas on a screen of the same size (1 pixel = 1 canvas unit), frames of 1/60 s.
class UiGameTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        lumar::platform::Input::Reset();
        lumar::ui::Canvas::SetScreenSize({1080, 1920});
        lumar::platform::Input::AttachToEngine(driver.engine());
        lumar::ui::UiSystem::Install(driver.engine(), {true, false});
        root = lumar::GameObject::Create("Canvas");
        canvas = &root->AddComponent<lumar::ui::Canvas>();
    }
    void TearDown() override
    {
        lumar::ui::UiSystem::Uninstall();
        lumar::ui::TweenRunner::Shared().KillAll();
        lumar::ui::EventSystem::Current().CancelAll();
        lumar::platform::Input::Reset();
    }

    // A child covering min..max of the canvas (canvas units, y up), with an Image unless `image` is off.
    lumar::GameObject* Box(const std::string& name, glm::vec2 min, glm::vec2 max,
                           lumar::GameObject* parent = nullptr, bool image = true)
    {
        lumar::GameObject* g = lumar::GameObject::Create(name, &(parent ? parent : root)->transform());
        auto& rt = lumar::ui::EnsureRect(*g);
        const lumar::ui::Rect parentRect = lumar::ui::EnsureRect(parent ? *parent : *root).CanvasRect();
        rt.SetAnchorMin({0, 0});
        rt.SetAnchorMax({0, 0});
        rt.SetPivot({0, 0});
        rt.SetSizeDelta(max - min);
        rt.SetAnchoredPosition(min - parentRect.min);
        if (image)
            g->AddComponent<lumar::ui::Image>();
        return g;
    }

    void Step(int frames = 1) { driver.Step(frames); }
    // Steps whole frames until about `seconds` have passed.
    void Wait(float seconds) { driver.Step(static_cast<int>(seconds * 60.0f + 0.5f)); }
    void Press(glm::vec2 p)
    {
        lumar::platform::Input::QueueMouseButton(0, true, p);
        Step();
    }
    void MoveTo(glm::vec2 p)
    {
        lumar::platform::Input::QueueMouseMove(p);
        Step();
    }
    void Release(glm::vec2 p)
    {
        lumar::platform::Input::QueueMouseButton(0, false, p);
        Step();
    }
    void Tap(glm::vec2 p)
    {
        Press(p);
        Release(p);
        Step();
    }

    lumar::TestDriver driver;
    lumar::GameObject* root = nullptr;
    lumar::ui::Canvas* canvas = nullptr;
    // The do-nothing stand-ins of what the screens ask of higher floors; tests fill their functions.
    UiFakes fakes;
};

} // namespace ExpansionMap::testing
