/*
 * Keeps the lifted copy under the pointer by placing it again on each Update. CDragChecker places
 * it once at the start and reads CanvasPosition for the drop.
 */
#include "game/ui/CDraggableObject.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/widgets/PrimaryPointer.h"

namespace ExpansionMap
{

using lumar::ui::RectTransform;

void CDraggableObject::PlaceAtScreen(glm::vec2 screen)
{
    RectTransform& rect = lumar::ui::EnsureRect(gameObject());
    lumar::ui::Canvas* canvas = rect.canvas();
    RectTransform* parent = rect.parentRect();
    if (!canvas || !parent)
        return;
    const glm::vec2 canvasPoint = canvas->rootCanvas()->ScreenToCanvas(screen);
    const glm::vec2 local = parent->CanvasToLocal(canvasPoint); // from the parent's pivot
    const lumar::ui::Rect parentRect = parent->rect();
    // Both anchors sit at the parent's min corner, so the offset is measured from there: local
    // (-30,10) with min (-100,-50) gives (70,60).
    rect.SetAnchorMin({0.0f, 0.0f});
    rect.SetAnchorMax({0.0f, 0.0f});
    rect.SetAnchoredPosition(local - parentRect.min);
}

glm::vec2 CDraggableObject::CanvasPosition() const
{
    return lumar::ui::EnsureRect(gameObject()).CanvasPivot();
}

void CDraggableObject::Update()
{
    PlaceAtScreen(PrimaryPointer::Position());
}

} // namespace ExpansionMap
