#pragma once

#include <functional>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/core/Weak.h"
#include "engine/resources/Fwd.h"
#include "engine/ui/EventHandlers.h"

namespace ExpansionMap
{

class CDraggableObject;

// Lifts a copy of its source cell after a press held for dragDelay seconds; the copy follows the
// pointer and, on release, is dropped on every active CDragDropArea under the canvas root that holds
// its position. One drag exists at a time in the whole game.
class CDragChecker : public lumar::Component,
                     public lumar::ui::IPointerDownHandler,
                     public lumar::ui::IPointerUpHandler
{
public:
    static inline bool isDraggingGlobal = false;
    static inline lumar::Weak<CDraggableObject> draggingObject;

    float dragDelay = 0.1f; // seconds of game time
    std::function<void()> callbackOnPointerDown = [] {};
    std::function<void(CDraggableObject&)> callbackOnDragStarted = [](CDraggableObject&) {};
    std::function<void()> callbackOnDragEnded = [] {};
    std::shared_ptr<const lumar::resources::Prefab> prefabFollowingObject;
    bool isPointerUp = false;

    void ChangeDragDelay(float delay) { dragDelay = delay; }
    // Cancels the current drag (the back key): removes the copy, without a drop. The source that lifted
    // it then gets its callbackOnDragEnded, so it can restore itself.
    static void ForceDestroy();

    void OnPointerDown(lumar::ui::PointerEventData& e) override;
    void OnPointerUp(lumar::ui::PointerEventData& e) override;
    void OnDisable() override;

private:
    lumar::Routine DragRoutine();
    bool InsideDraggedList() const;
    void StartDrag();
    void Drop(CDraggableObject& copy);
    void EndDrag(bool drop);
    static void CleanUp();
    bool OwnsDrag() const;

    lumar::Weak<CDraggableObject> ownCopy;
};

} // namespace ExpansionMap
