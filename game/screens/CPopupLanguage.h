#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "game/ui/UIScreenHandlers.h"

namespace ExpansionMap
{

class CPopupLanguage_Button;
class CUser;

// The interface language (POPUP_LANGUAGE, "UI_Popup/Popup_Language"): a tap only moves the
// selection; closing, however it closes, stores the selection in the options, switches the
// localisation (every text follows at once) and reopens the option popup.
class CPopupLanguage : public lumar::Component, public IUIBackKeyHandler, public IUIPopupBackHandler
{
public:
    struct Entry
    {
        const char* path;
        const char* code;
    };
    static constexpr std::array<Entry, 11> kLanguages{{
        {"Container_Setting/Btn_English", "en"},
        {"Container_Setting/Btn_Chinese_00", "zh-Hans"},
        {"Container_Setting/Btn_Chinese_01", "zh-Hant"},
        {"Container_Setting/Btn_French", "fr"},
        {"Container_Setting/Btn_Deutsch", "de"},
        {"Container_Setting/Btn_Id", "id"},
        {"Container_Setting/Btn_Russian", "ru"},
        {"Container_Setting/Btn_Korean", "ko"},
        {"Container_Setting/Btn_Japanese", "ja"},
        {"Container_Setting/Btn_Pt", "pt-BR"},
        {"Container_Setting/Btn_Es", "es"},
    }};

    static void Show();
    // Selects the stored language.
    void Refresh();
    void OnChangeLanguage(const std::string& key_language);
    void Exit();
    void SaveData();
    void OnClose() override { Exit(); }
    void OnPopupback() override { Exit(); }

    void Awake() override;

    CUser* user = nullptr;
    std::string cur_language;
    std::array<CPopupLanguage_Button*, 11> buttons{};
};

} // namespace ExpansionMap
