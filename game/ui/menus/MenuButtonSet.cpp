/*
 * Switches an upgrade button on or off as its cost becomes affordable or not, and tints it.
 */
#include "game/ui/menus/MenuButtonSet.h"

#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "game/ui/CUIManager.h"

namespace ExpansionMap
{

bool MenuButtonSet::UpdateState(bool enough)
{
    // NONE never returns early, so the first call reports a change even when `enough` is false.
    if (button_state != STATE_BUTTON::NONE && (button_state == STATE_BUTTON::ENABLE) == enough)
        return false;
    button_state = enough ? STATE_BUTTON::ENABLE : STATE_BUTTON::DISABLE;
    if (button != nullptr)
        button->SetEnabled(enough);
    return true;
}

void MenuButtonSet::Tint(glm::u8vec4 color) const
{
    if (button == nullptr)
        return;
    if (lumar::ui::Graphic* graphic = button->targetGraphic())
        graphic->color = CUIManager::ToColor(color);
}

} // namespace ExpansionMap
