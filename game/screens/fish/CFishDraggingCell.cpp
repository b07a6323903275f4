/*
 * Shows the picture of the dragged fish: Awake finds the widgets and hides the count badge, and
 * Refresh then sets the icon.
 */
#include "game/screens/fish/CFishDraggingCell.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/tables/RefFish.h"
#include "game/ui/CAtlasManager.h"
#include "game/ui/CUIManager.h"

namespace ExpansionMap
{

void CFishDraggingCell::Awake()
{
    imageFish = Get<lumar::ui::Image>("Icon/Image");
    textQuantity = Get<lumar::ui::Text>("Icon/Number/Text");
    CUIManager::set_active_obj(Get("Icon/Number"), false);
}

void CFishDraggingCell::Refresh(const RefFish& refFish)
{
    const CAtlasManager* atlas = CAtlasManager::KeptInstance();
    // Before Awake has run imageFish is null and nothing is drawn; with no atlas the icon is
    // cleared.
    if (imageFish != nullptr)
        imageFish->SetSprite(atlas != nullptr ? atlas->GetSprite(refFish.icon) : nullptr);
}

} // namespace ExpansionMap
