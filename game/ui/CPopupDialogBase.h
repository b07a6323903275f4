#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Fwd.h"
#include "engine/ui/Fwd.h"
#include "game/ui/UIScreenHandlers.h"

namespace ExpansionMap
{

// The common dialog's result.
enum class DIALOG_CALLBACK : std::int32_t
{
    COMMON_CLOSE = 0, // close button or back key
    ONEBTN_CENTER = 1,
    TWOBTN_LEFT = 2,
    TWOBTN_RIGHT = 3,
};

// Base of the dialogs with no, one or two buttons and an optional close button (the common dialog
// and the tutorial's skip dialog). Its records hold finished texts. A click first hides the dialog,
// then hands the result to the stored callback; the back key acts as the close button while the
// form allows it (never for the no-button form).
class CPopupDialogBase : public lumar::Component, public IUIBackKeyHandler
{
public:
    using Callback = std::function<void(DIALOG_CALLBACK)>;

    struct NO_BTN_BASE
    {
        std::string titleText;
        std::string bodyText;
    };
    struct ONE_BTN_BASE
    {
        bool showCloseBtn = false;
        std::string titleText;
        std::string bodyText;
        std::string centerBtnText;
        Callback callback;
    };
    struct TWO_BTN_BASE
    {
        bool showCloseBtn = false;
        std::string titleText;
        std::string bodyText;
        std::string leftBtnText;
        std::string rightBtnText;
        Callback callback;
    };

    virtual void Show() = 0;
    virtual void Hide() = 0;
    virtual void Set(const NO_BTN_BASE& data);
    virtual void Set(const ONE_BTN_BASE& data);
    virtual void Set(const TWO_BTN_BASE& data);

    // Puts both texts in unchanged and shows the title background.
    void SetText(const std::string& title, const std::string& desc);
    // Blurred backdrop on and solid one off, or the reverse.
    void ShowBlurBG(bool isBlur);

    void Awake() override;
    // The back key.
    void OnClose() override;
    void OnExit();

    bool allowBackKeyClose = false;
    lumar::ui::Text* txtTitle = nullptr;
    lumar::ui::Text* txtBody = nullptr;
    lumar::ui::Text* txtOneBtn_Center = nullptr;
    lumar::ui::Text* txtTwoBtn_Left = nullptr;
    lumar::ui::Text* txtTwoBtn_Right = nullptr;
    lumar::GameObject* titleBg = nullptr;
    lumar::GameObject* oneBtnRoot = nullptr;
    lumar::GameObject* twoBtnRoot = nullptr;
    lumar::GameObject* closeBtn = nullptr;
    lumar::GameObject* blurBG = nullptr;
    lumar::GameObject* solidBG = nullptr;
    Callback callback;

protected:
    // Hides the dialog, then answers the pending callback with `result`.
    void Answer(DIALOG_CALLBACK result);
    void SetTitle(const std::string& title);

private:
    void SetUp(bool showCloseBtn, int buttons, const std::string& title, const std::string& body);
};

} // namespace ExpansionMap
