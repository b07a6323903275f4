/*
 * Turns localisation keys into finished texts and opens the one shared dialog with them. The
 * public Show_ calls with buttons only choose the captions; ShowOne, ShowTwo and Show_NoButton
 * look up the dialog, translate and pass a record to the base class's Set. Set calls back into
 * Show here, which drops the old callback before the new one is stored. SetCustomText, ShowBlur
 * and ForceHide act on the same instance, but do not log when it is missing.
 */
#include "game/ui/CPopupDialog.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/ui/Localization.h"
#include "game/ui/CUIManager.h"

namespace ExpansionMap
{
namespace
{

std::string Localized(std::string_view key)
{
    return lumar::ui::Localization::Shared().Get(key);
}

CPopupDialog* DialogFor(const std::string& titleKey)
{
    // Shared guard of the showing calls: on null the caller skips its work, and the callback it
    // was given is never run.
    CPopupDialog* dialog = CPopupDialog::get_instance();
    if (dialog == nullptr)
        lumar::Log::Warning("common dialog: no dialog screen is registered; '{}' is not shown", titleKey);
    return dialog;
}

void ShowOne(bool showCloseBtn, const std::string& titleKey, const std::string& bodyKey,
             const std::string& captionKey, CPopupDialogBase::Callback callback)
{
    if (CPopupDialog* dialog = DialogFor(titleKey))
    {
        CPopupDialogBase::ONE_BTN_BASE data;
        data.showCloseBtn = showCloseBtn;
        data.titleText = Localized(titleKey);
        data.bodyText = Localized(bodyKey);
        data.centerBtnText = Localized(captionKey);
        data.callback = std::move(callback);
        dialog->Set(data);
    }
}

void ShowTwo(bool showCloseBtn, const std::string& titleKey, const std::string& bodyKey,
             const std::string& leftKey, const std::string& rightKey, CPopupDialogBase::Callback callback)
{
    if (CPopupDialog* dialog = DialogFor(titleKey))
    {
        CPopupDialogBase::TWO_BTN_BASE data;
        data.showCloseBtn = showCloseBtn;
        data.titleText = Localized(titleKey);
        data.bodyText = Localized(bodyKey);
        // The position decides what the callback receives, not the caption: the left button
        // reports TWOBTN_LEFT and the right one TWOBTN_RIGHT.
        data.leftBtnText = Localized(leftKey);
        data.rightBtnText = Localized(rightKey);
        data.callback = std::move(callback);
        dialog->Set(data);
    }
}

// Makes an owning string, since ShowOne and ShowTwo take caption keys as std::string, to which a
// string_view does not convert implicitly.
std::string KeyOf(CPopupDialog::BUTTON_KEY key)
{
    return std::string(CPopupDialog::Description(key));
}

} // namespace

std::string_view CPopupDialog::Description(BUTTON_KEY key)
{
    // The returned views point at string literals, so they stay valid for the whole run.
    switch (key)
    {
    case BUTTON_KEY::OK:
        return "common_button_OK";
    case BUTTON_KEY::CANCEL:
        return "common_button_Cancel";
    case BUTTON_KEY::CONFIRM:
        return "btn_confirm";
    }
    // Reached only by a value outside the three enumerators, which a cast can produce.
    return "";
}

void CPopupDialog::Show_OK(bool showCloseBtn, const std::string& titleKey, const std::string& bodyKey,
                           Callback callback)
{
    ShowOne(showCloseBtn, titleKey, bodyKey, KeyOf(BUTTON_KEY::OK), std::move(callback));
}

void CPopupDialog::Show_CONFIRM(bool showCloseBtn, const std::string& titleKey, const std::string& bodyKey,
                                Callback callback)
{
    ShowOne(showCloseBtn, titleKey, bodyKey, KeyOf(BUTTON_KEY::CONFIRM), std::move(callback));
}

void CPopupDialog::Show_CANCEL_OK(bool showCloseBtn, const std::string& titleKey, const std::string& bodyKey,
                                  Callback callback)
{
    // Cancel sits on the left, so a click on it arrives as TWOBTN_LEFT (2) and a click on OK as
    // TWOBTN_RIGHT (3).
    ShowTwo(showCloseBtn, titleKey, bodyKey, KeyOf(BUTTON_KEY::CANCEL), KeyOf(BUTTON_KEY::OK),
            std::move(callback));
}

void CPopupDialog::Show_CANCEL_CONFIRM(bool showCloseBtn, const std::string& titleKey,
                                       const std::string& bodyKey, Callback callback)
{
    ShowTwo(showCloseBtn, titleKey, bodyKey, KeyOf(BUTTON_KEY::CANCEL), KeyOf(BUTTON_KEY::CONFIRM),
            std::move(callback));
}

void CPopupDialog::Show_OneBtn_Assemble(bool showCloseBtn, const std::string& titleKey,
                                        const std::string& bodyKey, BUTTON_KEY centerBtnKey,
                                        Callback callback)
{
    ShowOne(showCloseBtn, titleKey, bodyKey, KeyOf(centerBtnKey), std::move(callback));
}

void CPopupDialog::Show_OneBtn_Assemble(const ONE_BTN& data)
{
    // The callback is copied out of the record, so the caller can pass the same record again.
    ShowOne(data.showCloseBtn, data.titleKey, data.bodyKey, KeyOf(data.centerBtnKey), data.callback);
}

void CPopupDialog::Show_TwoBtn_Assemble(bool showCloseBtn, const std::string& titleKey,
                                        const std::string& bodyKey, BUTTON_KEY leftBtnKey,
                                        BUTTON_KEY rightBtnKey, Callback callback)
{
    ShowTwo(showCloseBtn, titleKey, bodyKey, KeyOf(leftBtnKey), KeyOf(rightBtnKey), std::move(callback));
}

void CPopupDialog::Show_TwoBtn_Assemble(const TWO_BTN& data)
{
    ShowTwo(data.showCloseBtn, data.titleKey, data.bodyKey, KeyOf(data.leftBtnKey), KeyOf(data.rightBtnKey),
            data.callback);
}

void CPopupDialog::Show_TwoBtn_Custom(bool showCloseBtn, const std::string& titleKey,
                                      const std::string& bodyKey, const std::string& leftBtnKey,
                                      const std::string& rightBtnKey, Callback callback)
{
    // These caption keys bypass BUTTON_KEY but are still translated in ShowTwo.
    ShowTwo(showCloseBtn, titleKey, bodyKey, leftBtnKey, rightBtnKey, std::move(callback));
}

void CPopupDialog::Show_NoButton(const std::string& titleKey, const std::string& bodyKey)
{
    // The record takes title, then body. It has no callback, as this form offers nothing that
    // could answer.
    if (CPopupDialog* dialog = DialogFor(titleKey))
        dialog->Set(NO_BTN_BASE{Localized(titleKey), Localized(bodyKey)});
}

CPopupDialog* CPopupDialog::get_instance()
{
    CUIManager* ui = CUIManager::Get();
    return ui != nullptr ? ui->get_component<CPopupDialog>() : nullptr;
}

void CPopupDialog::SetCustomText(const std::string& title, const std::string& desc)
{
    // A show writes its own translated texts, so it would overwrite these if it came later.
    if (CPopupDialog* dialog = get_instance())
        dialog->SetText(title, desc);
}

void CPopupDialog::ShowBlur(bool isBlur)
{
    // Each Set turns the blur on again, so a solid backdrop has to be requested after the show.
    if (CPopupDialog* dialog = get_instance())
        dialog->ShowBlurBG(isBlur);
}

void CPopupDialog::ForceHide()
{
    // Goes past Answer, so the callback is not run; it stays stored until the next Show clears it.
    if (CPopupDialog* dialog = get_instance())
        dialog->Hide();
}

void CPopupDialog::Show()
{
    // Runs inside Set and drops the callback of a dialog that is still open. Set must therefore
    // store the new callback after this call, or it would be lost here.
    callback = nullptr;
    if (CUIManager* ui = CUIManager::Get())
        ui->show(UI_STATE::POPUP_DIALOG_COMMON);
}

void CPopupDialog::Hide()
{
    if (CUIManager* ui = CUIManager::Get())
        ui->hide(UI_STATE::POPUP_DIALOG_COMMON);
}

} // namespace ExpansionMap
