/*
 * Gives UI tests a canvas, boxes placed by canvas coordinates and touches fed straight into the
 * event system. Fixtures that override SetUp or TearDown call the versions here first and last
 * respectively, so the canvas exists before their own additions.
 */
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/TestDriver.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Tween.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace lumar::ui::testing
{

// A headless engine with one 1080x1920 canvas on a screen of the same size (1 pixel = 1 unit).
class UiTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Canvas::SetScreenSize({1080, 1920});
        root = GameObject::Create("Canvas");
        canvas = &root->AddComponent<Canvas>();
    }
    void TearDown() override
    {
        // The tween runner and the event system are shared by all tests in the process, so running
        // tweens and held touches are dropped here.
        TweenRunner::Shared().KillAll();
        EventSystem::Current().CancelAll();
    }

    // A child with an Image covering `min`..`max` of the canvas (canvas units, y up).
    GameObject* Box(const std::string& name, glm::vec2 min, glm::vec2 max, GameObject* parent = nullptr)
    {
        GameObject* g = GameObject::Create(name, &(parent ? parent : root)->transform());
        auto& rt = EnsureRect(*g);
        const Rect parentRect = EnsureRect(parent ? *parent : *root).CanvasRect();
        rt.SetAnchorMin({0, 0});
        rt.SetAnchorMax({0, 0});
        rt.SetPivot({0, 0});
        rt.SetSizeDelta(max - min);
        // With anchors and pivot at the lower left, the anchored position is the offset between
        // the two lower left corners: a box at 550 in a parent starting at 600 gets -50.
        rt.SetAnchoredPosition(min - parentRect.min);
        g->AddComponent<Image>();
        return g;
    }

    static platform::Touch TouchAt(int id, glm::vec2 p, platform::TouchPhase phase)
    {
        platform::Touch t;
        t.fingerId = id;
        t.position = p;
        t.phase = phase;
        return t;
    }
    // The list is the whole set of touches for one frame, and an empty one means that no finger is
    // down.
    void Frame(std::vector<platform::Touch> touches) { EventSystem::Current().Process(touches); }
    void Tap(glm::vec2 p, int id = 0)
    {
        Frame({TouchAt(id, p, platform::TouchPhase::Began)});
        Frame({TouchAt(id, p, platform::TouchPhase::Ended)});
        Frame({});
    }

    TestDriver driver;
    GameObject* root = nullptr;
    Canvas* canvas = nullptr;
};

} // namespace lumar::ui::testing
