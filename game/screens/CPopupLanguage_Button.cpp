/*
 * Drives one language button, which shows one of two child objects depending on is_on. A click
 * does not change the button itself: it reports the key to the popup, which then calls On and Off
 * on the buttons concerned.
 */
#include "game/screens/CPopupLanguage_Button.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/Weak.h"
#include "game/screens/CPopupLanguage.h"
#include "game/ui/CUIManager.h"

namespace ExpansionMap
{

void CPopupLanguage_Button::Awake()
{
    lumar::Transform* on = transform().Find("On");
    lumar::Transform* off = transform().Find("Off");
    obj_on = on != nullptr ? &on->gameObject() : nullptr;
    obj_off = off != nullptr ? &off->gameObject() : nullptr;
    lumar::Weak<CPopupLanguage_Button> self(this);
    CUIManager::add_button_event(&gameObject(),
                                 [self]
                                 {
                                     if (CPopupLanguage_Button* button = self.get())
                                         button->OnClickBtn();
                                 });
}

void CPopupLanguage_Button::Initialize(CPopupLanguage* popup, std::string key)
{
    popup_language = popup;
    key_language = std::move(key);
    // Puts the starting state on screen; is_on is false by default, so the button begins as "Off"
    // until the popup selects it.
    Refresh();
}

void CPopupLanguage_Button::Refresh()
{
    // Both objects follow the one flag, so they are never set to the same state.
    CUIManager::set_active_obj(obj_on, is_on);
    CUIManager::set_active_obj(obj_off, !is_on);
}

void CPopupLanguage_Button::On()
{
    is_on = true;
    Refresh();
}

void CPopupLanguage_Button::Off()
{
    is_on = false;
    Refresh();
}

void CPopupLanguage_Button::OnClickBtn()
{
    if (popup_language != nullptr)
        popup_language->OnChangeLanguage(key_language);
}

} // namespace ExpansionMap
