#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "game/ui/CPopupDialogBase.h"

namespace ExpansionMap
{

// The common dialog (POPUP_DIALOG_COMMON): one shared instance that every feature fills with a
// title, a body and no, one or two buttons. Titles, bodies and captions given to the Show_ calls
// are localisation keys; a second show while it is open replaces texts, buttons and callback (the
// first caller is never answered). When the dialog's screen is missing the calls log and do nothing.
class CPopupDialog : public CPopupDialogBase
{
public:
    // A caption; its description is the localisation key.
    enum class BUTTON_KEY : std::int32_t
    {
        OK = 0,
        CANCEL = 1,
        CONFIRM = 2,
    };
    static std::string_view Description(BUTTON_KEY key);

    struct ONE_BTN
    {
        bool showCloseBtn = false;
        std::string titleKey;
        std::string bodyKey;
        BUTTON_KEY centerBtnKey = BUTTON_KEY::OK;
        Callback callback;
    };
    struct TWO_BTN
    {
        bool showCloseBtn = false;
        std::string titleKey;
        std::string bodyKey;
        BUTTON_KEY leftBtnKey = BUTTON_KEY::CANCEL;
        BUTTON_KEY rightBtnKey = BUTTON_KEY::OK;
        Callback callback;
    };

    static void Show_OK(bool showCloseBtn, const std::string& titleKey, const std::string& bodyKey,
                        Callback callback);
    static void Show_CONFIRM(bool showCloseBtn, const std::string& titleKey, const std::string& bodyKey,
                             Callback callback);
    static void Show_CANCEL_OK(bool showCloseBtn, const std::string& titleKey, const std::string& bodyKey,
                               Callback callback);
    static void Show_CANCEL_CONFIRM(bool showCloseBtn, const std::string& titleKey,
                                    const std::string& bodyKey, Callback callback);
    static void Show_OneBtn_Assemble(bool showCloseBtn, const std::string& titleKey,
                                     const std::string& bodyKey, BUTTON_KEY centerBtnKey, Callback callback);
    static void Show_OneBtn_Assemble(const ONE_BTN& data);
    static void Show_TwoBtn_Assemble(bool showCloseBtn, const std::string& titleKey,
                                     const std::string& bodyKey, BUTTON_KEY leftBtnKey,
                                     BUTTON_KEY rightBtnKey, Callback callback);
    static void Show_TwoBtn_Assemble(const TWO_BTN& data);
    // Captions are given as localisation keys of their own.
    static void Show_TwoBtn_Custom(bool showCloseBtn, const std::string& titleKey, const std::string& bodyKey,
                                   const std::string& leftBtnKey, const std::string& rightBtnKey,
                                   Callback callback);
    // No button and no close button; the back key does nothing. Only ForceHide or a later show ends it.
    static void Show_NoButton(const std::string& titleKey, const std::string& bodyKey);

    // The registered dialog, or null.
    static CPopupDialog* get_instance();
    // Replaces both texts as given (no lookup) and shows the title background; call right after a show.
    static void SetCustomText(const std::string& title, const std::string& desc);
    static void ShowBlur(bool isBlur);
    static void ForceHide();

    // Clears the callback and shows the dialog's state (an open dialog stays open).
    void Show() override;
    void Hide() override;
};

} // namespace ExpansionMap
