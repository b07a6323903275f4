#pragma once

#include "engine/core/Weak.h"
#include "engine/platform/Input.h"
#include "engine/ui/EventHandlers.h"

#include <glm/vec2.hpp>

#include <map>
#include <vector>

namespace lumar
{
class GameObject;
}

namespace lumar::ui
{

struct DrawEntry;

// Routes pointers to the UI. Each frame Process takes the touches (the mouse is touch 0) and:
//  - raycasts each one: the topmost graphic with raycastTarget, inside its masks, not under a
//    canvas group that stops raycasts;
//  - on a press: pointer down (to the first handler at or above the hit), selects it, and finds the
//    drag handler; on a move past the drag threshold: begin drag, then drag every frame, and the
//    press is no longer a click (pointer up goes to the pressed object at once);
//  - on a release: pointer up to the pressed object, a click when the release hits the same click
//    handler and the press was not turned into a drag, then drop and end drag;
//  - pointer enter / exit as the hit object changes under a finger, and under the mouse (pointer 0,
//    hovering while no button is held).
class EventSystem
{
public:
    // Pixels a pointer moves before a press becomes a drag.
    float dragThreshold = 10.0f;

    // One frame of pointer input; `mouse` is the hover position (negative: no mouse) and `wheel` the
    // wheel notches, sent as a scroll to the first scroll handler at or above the object under the mouse.
    void Process(const std::vector<platform::Touch>& touches, glm::vec2 mouse = glm::vec2(-1.0f),
                 glm::vec2 wheel = glm::vec2(0.0f));
    // Reads platform::Input (touches and mouse position) and processes them.
    void ProcessInput();

    // True when the pointer (a finger id; -1 = the mouse / first touch) is over a UI object that
    // blocks raycasts.
    bool IsPointerOverUI(int pointerId = -1) const;
    // Topmost UI object at a screen point, or null.
    GameObject* RaycastAt(glm::vec2 screen) const;
    // Every UI object at a screen point that RaycastAt could hit, topmost first.
    std::vector<GameObject*> RaycastAll(glm::vec2 screen) const;

    GameObject* currentSelectedGameObject() const { return selected.get(); }
    void SetSelectedGameObject(GameObject* object) { selected = object; }
    // Ends every press and drag without clicks (a modal change, a scene load).
    void CancelAll();

    // The event system the UI system drives.
    static EventSystem& Current();

private:
    struct PointerState
    {
        PointerEventData data;
        Weak<GameObject> enter;
        Weak<GameObject> press;
        Weak<GameObject> drag;
        bool down = false;
    };

    void Press(PointerState& state);
    void Move(PointerState& state);
    void Release(PointerState& state, bool canceled);
    void UpdateHover(PointerState& state, GameObject* hit);
    void Refresh(PointerState& state);
    static GameObject* RaycastIn(const std::vector<DrawEntry>& order, glm::vec2 screen);
    static bool Hits(const DrawEntry& entry, glm::vec2 screen);

    std::map<int, PointerState> pointers;
    bool mouseActive = false;
    Weak<GameObject> selected;
    std::map<int, bool> overUi;
};

// Calls `call(handler)` on the first component of type H at or above `object`; returns the object
// that handled it, or null.
template <class H, class F> GameObject* ExecuteHierarchy(GameObject* object, F&& call);
// The first object at or above `object` that has a component of type H, or null.
template <class H> GameObject* GetEventHandler(GameObject* object);

} // namespace lumar::ui

#include "engine/core/GameObject.h"

namespace lumar::ui
{

template <class H> GameObject* GetEventHandler(GameObject* object)
{
    for (Transform* t = object ? &object->transform() : nullptr; t; t = t->parent())
    {
        for (const auto& c : t->gameObject().components())
        {
            if (!c->isDestroyed() && c->isActiveAndEnabled() && dynamic_cast<H*>(c.get()))
                return &t->gameObject();
        }
    }
    return nullptr;
}

template <class H, class F> GameObject* ExecuteHierarchy(GameObject* object, F&& call)
{
    GameObject* target = GetEventHandler<H>(object);
    if (!target)
        return nullptr;
    std::vector<H*> handlers;
    for (const auto& c : target->components())
    {
        if (!c->isDestroyed() && c->isActiveAndEnabled())
        {
            if (auto* h = dynamic_cast<H*>(c.get()))
                handlers.push_back(h);
        }
    }
    for (H* h : handlers)
        call(*h);
    return target;
}

} // namespace lumar::ui
