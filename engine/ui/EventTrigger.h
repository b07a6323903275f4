#pragma once

#include "engine/core/Component.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/UiEvent.h"

namespace lumar::ui
{

// Forwards the pointer events of its object to listeners, for code that wants to watch presses or
// drags of an object without a component of its own (a pager listening to its scroll view's drags).
class EventTrigger : public Component,
                     public IPointerDownHandler,
                     public IPointerUpHandler,
                     public IPointerClickHandler,
                     public IBeginDragHandler,
                     public IDragHandler,
                     public IEndDragHandler,
                     public IDropHandler
{
public:
    UiEvent<PointerEventData&> onPointerDown;
    UiEvent<PointerEventData&> onPointerUp;
    UiEvent<PointerEventData&> onPointerClick;
    UiEvent<PointerEventData&> onBeginDrag;
    UiEvent<PointerEventData&> onDrag;
    UiEvent<PointerEventData&> onEndDrag;
    UiEvent<PointerEventData&> onDrop;

    void OnPointerDown(PointerEventData& e) override { onPointerDown.Invoke(e); }
    void OnPointerUp(PointerEventData& e) override { onPointerUp.Invoke(e); }
    void OnPointerClick(PointerEventData& e) override { onPointerClick.Invoke(e); }
    void OnBeginDrag(PointerEventData& e) override { onBeginDrag.Invoke(e); }
    void OnDrag(PointerEventData& e) override { onDrag.Invoke(e); }
    void OnEndDrag(PointerEventData& e) override { onEndDrag.Invoke(e); }
    void OnDrop(PointerEventData& e) override { onDrop.Invoke(e); }
};

} // namespace lumar::ui
