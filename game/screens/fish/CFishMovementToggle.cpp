/*
 * Switches the two marks of a movement toggle so that they are opposite after each change. Awake
 * finds the marks before it hooks OnToggleChanged to the toggle, so the handler has them from the
 * first event, and the weak reference makes an event after this component is gone do nothing.
 */
#include "game/screens/fish/CFishMovementToggle.h"

#include "engine/core/GameObject.h"
#include "engine/core/Weak.h"
#include "game/screens/fish/FishPopupParts.h"
#include "game/ui/CUIManager.h"

namespace ExpansionMap
{

void CFishMovementToggle::Awake()
{
    objEnable = FishPopupParts::ChildObject(*this, "Icon");
    objDisable = FishPopupParts::ChildObject(*this, "Done");
    lumar::Weak<CFishMovementToggle> self(this);
    CUIManager::add_toggle_event(&gameObject(),
                                 [self](bool isOn)
                                 {
                                     if (CFishMovementToggle* toggle = self.get())
                                         toggle->OnToggleChanged(isOn);
                                 });
}

void CFishMovementToggle::OnToggleChanged(bool isOn)
{
    CUIManager::set_active_obj(objDisable, !isOn);
    CUIManager::set_active_obj(objEnable, isOn);
}

} // namespace ExpansionMap
