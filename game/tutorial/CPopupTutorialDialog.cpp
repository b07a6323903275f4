#include "game/tutorial/CPopupTutorialDialog.h"

namespace ExpansionMap
{

// filled by the overlay work
void CPopupTutorialDialog::Show() {}

void CPopupTutorialDialog::Hide() {}

void CPopupTutorialDialog::SetPopupActive(bool active)
{
    if (active)
        Show();
    else
        Hide();
}

void CPopupTutorialDialog::Show_SkipDialog(bool /*showCloseBtn*/, const std::string& /*titleKey*/,
                                           const std::string& /*bodyKey*/, const std::string& /*leftBtnKey*/,
                                           const std::string& /*rightBtnKey*/, Callback /*callback*/)
{
}

} // namespace ExpansionMap
