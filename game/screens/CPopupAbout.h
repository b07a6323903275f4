#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Fwd.h"
#include "engine/ui/Fwd.h"
#include "game/frame/SystemLanguage.h"
#include "game/ui/UIScreenHandlers.h"

namespace ExpansionMap
{

class CUser;

// The terms and privacy pages and, where the consent rules apply and the player has not opted out
// yet, the ads opt-out (POPUP_ABOUT, "UI_Popup/Popup_About"). Closing reopens the option popup.
// The pages are on the host of the setting "terms.policy_host".
class CPopupAbout : public lumar::Component, public IUIBackKeyHandler, public IUIPopupBackHandler
{
public:
    static constexpr float BLUR_FULL = 550.0f;
    static constexpr float BLUR_EXCLUDE_ONE = 460.0f;
    static constexpr float BLUR_EXCLUDE_TWO = 370.0f;

    static void Show();
    void Refresh();
    void Exit();
    void OnClose() override { Exit(); }
    void OnPopupback() override { Exit(); }

    // Whether the English pages are opened: for every system language but Korean.
    static bool IsEnglish();
    static bool IsEnglish(SystemLanguage language);
    // The page's address on the policy host; empty when no host is set.
    static std::string PageUrl(const char* page);

    void OnClick_Btn_Terms();
    void OnClick_Btn_Privacy();
    void OnClick_Btn_AdsOut();

    void Awake() override;

    CUser* user = nullptr;
    lumar::GameObject* obj_adchoice = nullptr;
    lumar::GameObject* obj_deletedata = nullptr;
    lumar::GameObject* obj_adsout = nullptr;
    lumar::ui::RectTransform* transform_blur = nullptr;

private:
    void Open(const char* englishPage, const char* localPage);
};

} // namespace ExpansionMap
