/*
 * Turns each frame's touches, mouse position and wheel into handler calls on UI objects. Process
 * collects the draw order once, raycasts each pointer against it, and drives Press, Move and
 * Release on that pointer's PointerState, which stays in the pointers map from frame to frame.
 * UpdateHover sends exits and enters when the hit object changes. Targets live in the state as
 * weak references, and Refresh copies them into the raw pointers of the event data. Each Process
 * also rebuilds overUi, which IsPointerOverUI reads until the next one.
 */
#include "engine/ui/EventSystem.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiGraph.h"

#include <glm/geometric.hpp>

namespace lumar::ui
{

EventSystem& EventSystem::Current()
{
    static EventSystem system;
    return system;
}

// Collects a fresh draw order on each call, so many queries in one frame repeat the walk; Process
// avoids that by calling RaycastIn with a shared order.
GameObject* EventSystem::RaycastAt(glm::vec2 screen) const
{
    return RaycastIn(CollectDrawOrder(), screen);
}

std::vector<GameObject*> EventSystem::RaycastAll(glm::vec2 screen) const
{
    const std::vector<DrawEntry> order = CollectDrawOrder();
    std::vector<GameObject*> hits;
    // Later entries are drawn on top, so walking backwards lists the topmost hit first.
    for (auto it = order.rbegin(); it != order.rend(); ++it)
    {
        if (Hits(*it, screen))
            hits.push_back(&it->graphic->gameObject());
    }
    return hits;
}

bool EventSystem::Hits(const DrawEntry& entry, glm::vec2 screen)
{
    if (!entry.blocksRaycasts || !entry.graphic->raycastTarget)
        return false;
    // The mask rectangle and Graphic::Raycast both work in canvas space, so the point is converted
    // once for the two tests.
    const glm::vec2 p = entry.canvas->ScreenToCanvas(screen);
    if (entry.clipped && !entry.clip.Contains(p))
        return false;
    return entry.graphic->Raycast(p);
}

GameObject* EventSystem::RaycastIn(const std::vector<DrawEntry>& order, glm::vec2 screen)
{
    for (auto it = order.rbegin(); it != order.rend(); ++it)
    {
        if (Hits(*it, screen))
            return &it->graphic->gameObject();
    }
    return nullptr;
}

// A negative id first tries pointer 0, then accepts any other pointer that is over the UI. An id
// that was not part of the last Process gives false.
bool EventSystem::IsPointerOverUI(int pointerId) const
{
    if (pointerId < 0)
    {
        if (auto it = overUi.find(0); it != overUi.end() && it->second)
            return true;
        for (const auto& [id, over] : overUi)
        {
            if (over)
                return true;
        }
        return false;
    }
    auto it = overUi.find(pointerId);
    return it != overUi.end() && it->second;
}

void EventSystem::ProcessInput()
{
    Process(platform::Input::touches(), platform::Input::mousePosition(),
            platform::Input::mouseScrollDelta());
}

// Sends exits from the old object upwards, then enters from the new one upwards, each stopping at
// an ancestor they share. Moving from one button to its sibling in the same panel exits the first
// and enters the second, while the panel hears nothing. A null hit shares no ancestor, so the
// whole old chain gets exits.
void EventSystem::UpdateHover(PointerState& state, GameObject* hit)
{
    GameObject* previous = state.enter.get();
    if (previous == hit)
        return;
    // Exit the old chain up to the common ancestor, enter the new one.
    auto isAncestorOrSelf = [](GameObject* a, GameObject* of)
    { return a && of && of->transform().IsChildOf(a->transform()); };
    for (Transform* t = previous ? &previous->transform() : nullptr; t; t = t->parent())
    {
        GameObject* g = &t->gameObject();
        if (isAncestorOrSelf(g, hit))
            break;
        for (const auto& c : g->components())
        {
            if (auto* h = dynamic_cast<IPointerExitHandler*>(c.get()); h && c->isActiveAndEnabled())
                h->OnPointerExit(state.data);
        }
    }
    for (Transform* t = hit ? &hit->transform() : nullptr; t; t = t->parent())
    {
        GameObject* g = &t->gameObject();
        if (isAncestorOrSelf(g, previous))
            break;
        for (const auto& c : g->components())
        {
            if (auto* h = dynamic_cast<IPointerEnterHandler*>(c.get()); h && c->isActiveAndEnabled())
                h->OnPointerEnter(state.data);
        }
    }
    // Stored after the callbacks, so state.enter still refers to the old object while the exit and
    // enter handlers run.
    state.enter = hit;
    state.data.pointerEnter = hit;
}

// The weak references are the source and the raw pointers in data are copies. Call this after
// changing a target and before handlers that read those copies.
void EventSystem::Refresh(PointerState& state)
{
    state.data.pointerEnter = state.enter.get();
    state.data.pointerPress = state.press.get();
    state.data.pointerDrag = state.drag.get();
}

// Starts a press on the object under the pointer. Enter events go out before pointer down, and the
// drag handler is told of a possible drag only after press and drag targets are stored.
void EventSystem::Press(PointerState& state)
{
    auto& e = state.data;
    GameObject* hit = e.pointerCurrentRaycast;
    e.pressPosition = e.position;
    e.pointerPressRaycast = hit;
    e.eligibleForClick = true;
    e.dragging = false;
    e.used = false;
    e.delta = glm::vec2(0.0f);
    UpdateHover(state, hit);

    GameObject* pressed =
        ExecuteHierarchy<IPointerDownHandler>(hit, [&](IPointerDownHandler& h) { h.OnPointerDown(e); });
    // An object that handles only clicks still becomes the pressed one. Release compares this
    // object with the click handler, so if a child takes pointer down and its parent takes clicks,
    // no click is sent.
    if (!pressed)
        pressed = GetEventHandler<IPointerClickHandler>(hit);
    // A press that nothing handles leaves pressed null, which clears the selection.
    if (pressed != selected.get())
        selected = pressed;
    state.press = pressed;
    e.rawPointerPress = hit;
    // Looked up separately from the press, so a button can be pressed while a scroll view above it
    // owns the drag.
    GameObject* drag = GetEventHandler<IDragHandler>(hit);
    state.drag = drag;
    Refresh(state);
    if (drag)
        ExecuteHierarchy<IInitializePotentialDragHandler>(drag, [&](IInitializePotentialDragHandler& h)
                                                          { h.OnInitializePotentialDrag(e); });
    state.down = true;
}

// Updates hover, then turns a held press into a drag once it has travelled far enough. Without a
// drag handler the press stays eligible for a click however far it moves.
void EventSystem::Move(PointerState& state)
{
    auto& e = state.data;
    UpdateHover(state, e.pointerCurrentRaycast);
    GameObject* drag = state.drag.get();
    if (!drag)
        return;
    // Measured from where the press began, not per frame. With the default threshold of 10, a move
    // of 6 pixels across and 8 up is exactly 10 and starts the drag.
    if (!e.dragging && glm::length(e.position - e.pressPosition) >= dragThreshold)
    {
        Refresh(state);
        ExecuteHierarchy<IBeginDragHandler>(drag, [&](IBeginDragHandler& h) { h.OnBeginDrag(e); });
        // Set after the begin handlers, so they still see dragging as false.
        e.dragging = true;
        // The press becomes a drag: the pressed object is released without a click.
        if (GameObject* pressed = state.press.get(); pressed && pressed != drag)
        {
            // An object that handles both press and drag keeps its press and gets pointer up in
            // Release. For a separate object the press is cleared here, so Release does not send a
            // second up.
            ExecuteHierarchy<IPointerUpHandler>(pressed, [&](IPointerUpHandler& h) { h.OnPointerUp(e); });
            state.press.reset();
        }
        e.eligibleForClick = false;
    }
    // A pointer that holds still sends no drag event. The frame that begins the drag can also send
    // its first one.
    if (e.dragging && e.delta != glm::vec2(0.0f))
    {
        Refresh(state);
        ExecuteHierarchy<IDragHandler>(drag, [&](IDragHandler& h) { h.OnDrag(e); });
    }
}

// Ends a press in a fixed order: up, click, drop, end drag. A canceled release skips click and
// drop but still sends up and end drag, so handlers can undo their pressed or dragging state.
void EventSystem::Release(PointerState& state, bool canceled)
{
    auto& e = state.data;
    Refresh(state);
    GameObject* pressed = state.press.get();
    if (pressed)
        ExecuteHierarchy<IPointerUpHandler>(pressed, [&](IPointerUpHandler& h) { h.OnPointerUp(e); });
    GameObject* clickHandler = GetEventHandler<IPointerClickHandler>(e.pointerCurrentRaycast);
    if (!canceled && pressed && e.eligibleForClick && pressed == clickHandler)
    {
        ++e.clickCount;
        ExecuteHierarchy<IPointerClickHandler>(pressed,
                                               [&](IPointerClickHandler& h) { h.OnPointerClick(e); });
    }
    // Drop goes out before end drag, so the receiver has acted by the time the drag's owner hears
    // of the end.
    if (!canceled && e.dragging && e.pointerCurrentRaycast)
        ExecuteHierarchy<IDropHandler>(e.pointerCurrentRaycast, [&](IDropHandler& h) { h.OnDrop(e); });
    if (GameObject* drag = state.drag.get(); drag && e.dragging)
        ExecuteHierarchy<IEndDragHandler>(drag, [&](IEndDragHandler& h) { h.OnEndDrag(e); });
    e.dragging = false;
    e.eligibleForClick = false;
    state.press.reset();
    state.drag.reset();
    state.down = false;
    // A lifted finger leaves whatever it was over; the mouse stays where it is.
    if (!(e.pointerId == 0 && mouseActive))
        UpdateHover(state, nullptr);
    Refresh(state);
}

// Runs in three steps: touches by phase, then clean-up of pointers that were not reported this
// frame, then mouse hover and wheel. The clean-up relies on seen having been filled by the first
// step.
void EventSystem::Process(const std::vector<platform::Touch>& touches, glm::vec2 mouse, glm::vec2 wheel)
{
    overUi.clear();
    mouseActive = mouse.x >= 0 && mouse.y >= 0;
    std::map<int, bool> seen;
    // One walk of the UI serves every pointer of this frame.
    const std::vector<DrawEntry> order = CollectDrawOrder();
    for (const auto& touch : touches)
    {
        auto& state = pointers[touch.fingerId];
        seen[touch.fingerId] = true;
        auto& e = state.data;
        e.pointerId = touch.fingerId;
        // On Began the stored position is left from earlier use or is the default, so subtracting
        // it would give a false jump.
        e.delta = touch.phase == platform::TouchPhase::Began ? glm::vec2(0.0f) : touch.position - e.position;
        e.position = touch.position;
        e.pointerCurrentRaycast = RaycastIn(order, touch.position);
        overUi[touch.fingerId] = e.pointerCurrentRaycast != nullptr;
        switch (touch.phase)
        {
        case platform::TouchPhase::Began:
            if (state.down)
                Release(state, true);
            Press(state);
            break;
        case platform::TouchPhase::Moved:
        case platform::TouchPhase::Stationary:
            // A held touch with no press on record, for example after CancelAll, starts a new
            // press here.
            if (!state.down)
                Press(state);
            else
                Move(state);
            break;
        case platform::TouchPhase::Ended:
            if (state.down)
            {
                // Applies the last movement first, so a quick flick that passes the threshold only
                // in its final frame ends as a drag and not as a click.
                Move(state);
                Release(state, false);
            }
            break;
        case platform::TouchPhase::Canceled:
            if (state.down)
                Release(state, true);
            break;
        }
    }
    // Pointers that vanished without an end are cancelled; the mouse (pointer 0) stays to hover.
    for (auto it = pointers.begin(); it != pointers.end();)
    {
        // A finger that ended this frame is still in seen, so its entry is erased in the next
        // frame that does not report it.
        if (!seen.count(it->first))
        {
            if (it->second.down)
                Release(it->second, true);
            // Keeping pointer 0 preserves its enter target, so going from a press back to hovering
            // does not cause a false exit and enter.
            if (it->first == 0 && mouseActive)
            {
                ++it;
                continue;
            }
            UpdateHover(it->second, nullptr);
            it = pointers.erase(it);
        }
        else
        {
            ++it;
        }
    }
    // The mouse hovers as pointer 0 while no button is held (a press continues the same pointer).
    if (mouseActive && !seen.count(0))
    {
        auto& state = pointers[0];
        state.data.pointerId = 0;
        state.data.position = mouse;
        state.data.pointerCurrentRaycast = RaycastIn(order, mouse);
        overUi[0] = state.data.pointerCurrentRaycast != nullptr;
        UpdateHover(state, state.data.pointerCurrentRaycast);
    }
    if (wheel != glm::vec2(0.0f) && mouse.x >= 0 && mouse.y >= 0)
    {
        // The wheel uses its own event data with id -1, which leaves the mouse pointer's press and
        // drag state untouched.
        PointerEventData e;
        e.pointerId = -1;
        e.position = mouse;
        e.scrollDelta = wheel;
        e.pointerCurrentRaycast = RaycastIn(order, mouse);
        ExecuteHierarchy<IScrollHandler>(e.pointerCurrentRaycast, [&](IScrollHandler& h) { h.OnScroll(e); });
    }
}

// Releases held pointers first, then sends the remaining exits. The second pass is needed because
// Release keeps the hover of an active mouse, and pointers that are not down skip Release
// altogether.
void EventSystem::CancelAll()
{
    for (auto& [id, state] : pointers)
    {
        if (state.down)
            Release(state, true);
    }
    for (auto& [id, state] : pointers)
        UpdateHover(state, nullptr);
    pointers.clear();
}

} // namespace lumar::ui
