/*
 * Turns a held press into a drag: OnPointerDown starts a routine that waits, lifts a copy and
 * watches the pointer until the drag is dropped or cancelled. The static flag and pointer describe
 * the one drag in the game, while ownCopy records which source lifted it. Comparing the two tells
 * a source whether the drag is still its own.
 */
#include "game/ui/CDragChecker.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/resources/Prefab.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RecyclingList.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "game/ui/CDragDropArea.h"
#include "game/ui/CDraggableObject.h"
#include "game/ui/widgets/PrimaryPointer.h"

namespace ExpansionMap
{

using lumar::GameObject;

namespace
{
GameObject* CanvasRootOf(const GameObject& object)
{
    auto* rect = object.GetComponent<lumar::ui::RectTransform>();
    lumar::ui::Canvas* canvas = rect ? rect->canvas() : object.GetComponentInParent<lumar::ui::Canvas>();
    return canvas ? &canvas->rootCanvas()->gameObject() : nullptr;
}
} // namespace

void CDragChecker::OnPointerDown(lumar::ui::PointerEventData&)
{
    // A new press on the source that lifted the current copy ends that drag as a second finger would.
    if (OwnsDrag())
        EndDrag(true);
    isPointerUp = false;
    callbackOnPointerDown();
    // A new press restarts the wait, so two short presses do not add up to one long one.
    StopAllCoroutines();
    StartCoroutine(DragRoutine());
}

void CDragChecker::OnPointerUp(lumar::ui::PointerEventData&)
{
    isPointerUp = true;
}

void CDragChecker::OnDisable()
{
    // The routine stops with the component: never leave an orphaned copy holding every other drag back.
    if (OwnsDrag())
        CleanUp();
    ownCopy.reset();
}

// False once CleanUp has cleared the shared pointer, even if ownCopy is still set; this is how the
// routine notices a ForceDestroy.
bool CDragChecker::OwnsDrag() const
{
    CDraggableObject* mine = ownCopy.get();
    return mine && !mine->isDestroyed() && draggingObject.get() == mine;
}

bool CDragChecker::InsideDraggedList() const
{
    for (lumar::Transform* t = transform().parent(); t; t = t->parent())
    {
        if (!t->gameObject().GetComponent<lumar::ui::RecyclingList>())
            continue;
        // Only a ScrollRect on the same object as the RecyclingList counts. An idle inner list
        // does not end the search, as an outer one may be scrolling.
        auto* scroll = t->gameObject().GetComponent<lumar::ui::ScrollRect>();
        if (scroll && scroll->dragging())
            return true;
    }
    return false;
}

lumar::Routine CDragChecker::DragRoutine()
{
    co_await lumar::WaitForSeconds{dragDelay};
    // Conditions are checked after the delay because a scroll, a release or another source's drag
    // may have begun meanwhile.
    if (InsideDraggedList() || !PrimaryPointer::IsHeld() || isDraggingGlobal || isPointerUp)
        co_return;
    StartDrag();
    if (!OwnsDrag())
        co_return;
    while (true)
    {
        if (!OwnsDrag())
        {
            // Cancelled (ForceDestroy): no drop, but the source restores itself.
            ownCopy.reset();
            callbackOnDragEnded();
            co_return;
        }
        // A second finger ends the drag like a release does, with a drop at the copy's current
        // position.
        if (!PrimaryPointer::IsHeld() || PrimaryPointer::HeldCount() > 1)
            break;
        co_await lumar::NextFrame{};
    }
    EndDrag(true);
}

void CDragChecker::StartDrag()
{
    GameObject* root = CanvasRootOf(gameObject());
    if (!prefabFollowingObject || !root)
    {
        lumar::Log::Error("CDragChecker on '{}': no {} to drag", name(),
                          root ? "prefabFollowingObject" : "canvas");
        return;
    }
    // Set only after the checks above; a failed start would otherwise block later drags.
    isDraggingGlobal = true;
    GameObject* copyObject = prefabFollowingObject->Instantiate(&root->transform());
    auto& copy = copyObject->AddComponent<CDraggableObject>();
    copy.PlaceAtScreen(PrimaryPointer::Position());
    copyObject->transform().SetAsLastSibling();
    draggingObject = &copy;
    ownCopy = &copy;
    callbackOnDragStarted(copy);
}

void CDragChecker::Drop(CDraggableObject& copy)
{
    GameObject* root = CanvasRootOf(copy.gameObject());
    if (!root)
        return;
    const glm::vec2 position = copy.CanvasPosition();
    // There is no break after a hit, so overlapping areas each receive the copy.
    for (CDragDropArea* area : root->GetComponentsInChildren<CDragDropArea>(false))
    {
        auto* rect = area->GetComponent<lumar::ui::RectTransform>();
        if (!rect)
        {
            lumar::Log::Error("No RectTransform error!!!");
            continue;
        }
        if (!rect->CanvasRect().Contains(position))
            continue;
        lumar::Log::Info("Dropped!!! {0} - {1}", area->name(), copy.name());
        area->callbackOnDropped(copy);
    }
}

void CDragChecker::EndDrag(bool drop)
{
    // The drop comes before CleanUp because the areas need the live copy. The end callback comes
    // last, when the shared state is already free.
    if (CDraggableObject* copy = ownCopy.get(); copy && drop)
        Drop(*copy);
    CleanUp();
    ownCopy.reset();
    callbackOnDragEnded();
}

void CDragChecker::CleanUp()
{
    isDraggingGlobal = false;
    if (CDraggableObject* copy = draggingObject.get())
        GameObject::Destroy(&copy->gameObject());
    draggingObject.reset();
}

void CDragChecker::ForceDestroy()
{
    // Being static, this cannot reach the source's ownCopy; its routine resets that on its next
    // pass.
    if (draggingObject.get())
        CleanUp();
}

} // namespace ExpansionMap
