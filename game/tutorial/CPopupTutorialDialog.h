#pragma once

#include <string>

#include "game/ui/CPopupDialogBase.h"

namespace ExpansionMap
{

// The tutorial's skip dialog (POPUP_DIALOG_TUTORIAL): the common dialog's two-button form, shown and
// hidden by the overlay only (it never enters the popup stack).
class CPopupTutorialDialog : public CPopupDialogBase
{
public:
    void Show() override;
    void Hide() override;
    void SetPopupActive(bool active);
    // Localises the four keys and opens the two-button form with `callback`.
    void Show_SkipDialog(bool showCloseBtn, const std::string& titleKey, const std::string& bodyKey,
                         const std::string& leftBtnKey, const std::string& rightBtnKey, Callback callback);
};

} // namespace ExpansionMap
