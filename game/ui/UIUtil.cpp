/*
 * Switches a selectable's target graphic between fully transparent and alpha 0.196, about 50 of
 * 255.
 */
#include "game/ui/UIUtil.h"

#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"

namespace ExpansionMap
{

void UIUtil::SetAlphaFocus(lumar::ui::Selectable& selectable, bool on)
{
    if (lumar::ui::Graphic* g = selectable.targetGraphic())
        g->color.a = on ? 0.0f : 0.196f;
}

} // namespace ExpansionMap
