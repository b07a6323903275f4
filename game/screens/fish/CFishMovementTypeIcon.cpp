/*
 * Finds the icon and its backing in Awake, so SetVisible can switch the icon only after that.
 */
#include "game/screens/fish/CFishMovementTypeIcon.h"

#include "game/screens/fish/FishPopupParts.h"
#include "game/ui/CUIManager.h"

namespace ExpansionMap
{

void CFishMovementTypeIcon::Awake()
{
    objGray = FishPopupParts::ChildObject(*this, "Done");
    objIcon = FishPopupParts::ChildObject(*this, "Icon");
}

void CFishMovementTypeIcon::SetVisible(bool visible)
{
    CUIManager::set_active_obj(objIcon, visible);
}

} // namespace ExpansionMap
