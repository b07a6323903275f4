/*
 * Shows the tutorial's two-button dialog by switching its game object on and off, and fills it
 * with localised texts. Show_SkipDialog prepares the content and hands it to the common dialog's
 * Set, which the base class provides.
 */
#include "game/tutorial/CPopupTutorialDialog.h"

#include <utility>

#include "engine/ui/Localization.h"
#include "game/ui/CUIManager.h"

namespace ExpansionMap
{

void CPopupTutorialDialog::Show()
{
    CUIManager::set_active_obj(&gameObject(), true);
}

void CPopupTutorialDialog::Hide()
{
    CUIManager::set_active_obj(&gameObject(), false);
}

void CPopupTutorialDialog::SetPopupActive(bool active)
{
    if (active)
        Show();
    else
        Hide();
}

void CPopupTutorialDialog::Show_SkipDialog(bool showCloseBtn, const std::string& titleKey,
                                           const std::string& bodyKey, const std::string& leftBtnKey,
                                           const std::string& rightBtnKey, Callback onAnswer)
{
    // The keys are resolved at this call, so the dialog data carries finished texts, not keys.
    lumar::ui::Localization& texts = lumar::ui::Localization::Shared();
    TWO_BTN_BASE data;
    data.showCloseBtn = showCloseBtn;
    data.titleText = texts.Get(titleKey);
    data.bodyText = texts.Get(bodyKey);
    data.leftBtnText = texts.Get(leftBtnKey);
    data.rightBtnText = texts.Get(rightBtnKey);
    // The callback is taken by value and moved on, so the dialog data owns it from here.
    data.callback = std::move(onAnswer);
    Set(data);
}

} // namespace ExpansionMap
