/*
 * Small widget helpers that accept null, so a popup can pass on the result of At, which is null
 * when the path or the component is absent, without checking it first.
 */
#include "game/screens/BoostPopupParts.h"

#include "engine/compat/NetNumber.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "game/ui/CUIManager.h"
#include "game/ui/menus/MenuCellParts.h"

namespace ExpansionMap::BoostPopupParts
{

void SetText(lumar::ui::Text* text, const std::string& value)
{
    if (text != nullptr)
        text->SetText(value);
}

void SetSprite(lumar::ui::Image* image, std::string_view name)
{
    if (image == nullptr)
        return;
    if (const lumar::ui::Sprite* sprite = MenuCellParts::AtlasSprite(name))
        image->SetSprite(sprite);
}

void Tint(lumar::ui::Button* button, glm::u8vec4 color)
{
    if (button == nullptr)
        return;
    // A button can lack a target graphic, in which case there is nothing to tint. The byte colour
    // is converted to the form the graphic stores.
    if (lumar::ui::Graphic* graphic = button->targetGraphic())
        graphic->color = CUIManager::ToColor(color);
}

std::string Decimal(float value)
{
    return lumar::compat::FormatCustom(static_cast<double>(value), 1, 2);
}

} // namespace ExpansionMap::BoostPopupParts
