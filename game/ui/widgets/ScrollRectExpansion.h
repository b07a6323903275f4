#pragma once

#include "engine/core/Fwd.h"
#include "engine/core/Routine.h"
#include "engine/ui/Fwd.h"

namespace ExpansionMap
{

// Scrolls a vertical scroll view so that one child of its content sits in the middle of the viewport.
class ScrollRectExpansion
{
public:
    static constexpr float kSpeed = 3.0f; // a third of a second at time scale 1

    // Clamps the index to the content's children and eases the content's y there over a routine run
    // by `mono`; logs an error and does nothing without a usable mono, scroll view, viewport or content.
    static void SetContentFocusToItem(lumar::Component* mono, lumar::ui::ScrollRect* sr, int focusItemIndex);

private:
    static lumar::Routine Focus(lumar::ui::ScrollRect* sr, float goal);
};

} // namespace ExpansionMap
