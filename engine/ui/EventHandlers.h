#pragma once

#include <glm/vec2.hpp>

namespace lumar
{
class GameObject;
}

namespace lumar::ui
{

// The state of one pointer (a finger or the mouse) as the event system delivers it.
struct PointerEventData
{
    int pointerId = 0;
    glm::vec2 position{0.0f};                    // screen pixels, y up
    glm::vec2 delta{0.0f};                       // since the last frame
    glm::vec2 pressPosition{0.0f};               // where the press began
    GameObject* pointerEnter = nullptr;          // object under the pointer that got an enter
    GameObject* pointerPress = nullptr;          // object that handled the press (gets up/click)
    GameObject* rawPointerPress = nullptr;       // object hit by the press
    GameObject* pointerDrag = nullptr;           // object that handles drags for this press
    GameObject* pointerCurrentRaycast = nullptr; // object hit now
    GameObject* pointerPressRaycast = nullptr;   // object hit at the press
    bool dragging = false;
    bool eligibleForClick = false;
    int clickCount = 0;
    glm::vec2 scrollDelta{0.0f};
    bool used = false;
    void Use() { used = true; }
};

// Components receive pointer events by deriving from these. The event system looks for a handler on
// the hit object first, then on its ancestors.
struct IPointerEnterHandler
{
    virtual ~IPointerEnterHandler() = default;
    virtual void OnPointerEnter(PointerEventData& e) = 0;
};
struct IPointerExitHandler
{
    virtual ~IPointerExitHandler() = default;
    virtual void OnPointerExit(PointerEventData& e) = 0;
};
struct IPointerDownHandler
{
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& e) = 0;
};
struct IPointerUpHandler
{
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& e) = 0;
};
struct IPointerClickHandler
{
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& e) = 0;
};
struct IInitializePotentialDragHandler
{
    virtual ~IInitializePotentialDragHandler() = default;
    virtual void OnInitializePotentialDrag(PointerEventData& e) = 0;
};
struct IBeginDragHandler
{
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEventData& e) = 0;
};
struct IDragHandler
{
    virtual ~IDragHandler() = default;
    virtual void OnDrag(PointerEventData& e) = 0;
};
struct IEndDragHandler
{
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(PointerEventData& e) = 0;
};
struct IDropHandler
{
    virtual ~IDropHandler() = default;
    virtual void OnDrop(PointerEventData& e) = 0;
};
struct IScrollHandler
{
    virtual ~IScrollHandler() = default;
    virtual void OnScroll(PointerEventData& e) = 0;
};

} // namespace lumar::ui
