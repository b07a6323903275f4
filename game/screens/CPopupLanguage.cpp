/*
 * Lets the player pick the interface language from a fixed table of buttons. Awake adds a button
 * component to each table entry it finds, and a tap comes back through OnChangeLanguage, which
 * only moves the highlight and cur_language. The choice takes effect in Exit, through SaveData.
 */
#include "game/screens/CPopupLanguage.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/Weak.h"
#include "engine/ui/Localization.h"
#include "game/screens/CPopupLanguage_Button.h"
#include "game/screens/CPopupOption.h"
#include "game/ui/CUIManager.h"
#include "game/userdata/CUser.h"

namespace ExpansionMap
{

void CPopupLanguage::Show()
{
    CUIManager* ui = CUIManager::Get();
    CPopupLanguage* popup = ui != nullptr ? ui->get_component<CPopupLanguage>() : nullptr;
    if (popup == nullptr)
    {
        lumar::Log::Warning("language popup: no popup is registered");
        return;
    }
    ui->show(UI_STATE::POPUP_LANGUAGE);
    popup->Refresh();
}

void CPopupLanguage::Awake()
{
    for (std::size_t i = 0; i < kLanguages.size(); ++i)
    {
        lumar::Transform* t = transform().Find(kLanguages[i].path);
        if (t == nullptr)
            continue;
        CPopupLanguage_Button& button = t->gameObject().AddComponent<CPopupLanguage_Button>();
        button.Initialize(this, kLanguages[i].code);
        // The index follows kLanguages. An entry whose object is not found stays null and is
        // skipped in OnChangeLanguage.
        buttons[i] = &button;
    }
    cur_language.clear();
    lumar::Weak<CPopupLanguage> self(this);
    if (lumar::Transform* exit = transform().Find("Btn_Exit"))
        CUIManager::add_button_event(&exit->gameObject(),
                                     [self]
                                     {
                                         if (CPopupLanguage* popup = self.get())
                                             popup->Exit();
                                     });
}

void CPopupLanguage::Refresh()
{
    user = CUser::Current();
    OnChangeLanguage(user != nullptr ? user->optionData().selectedLanguage() : cur_language);
}

void CPopupLanguage::OnChangeLanguage(const std::string& key_language)
{
    // Only the new and the previous button are touched: going from "en" to "ko" turns "ko" on,
    // "en" off and leaves the other nine alone. Tapping the selected language again keeps it on,
    // because the first test wins.
    const std::string previous = cur_language;
    cur_language = key_language;
    for (CPopupLanguage_Button* button : buttons)
    {
        if (button == nullptr)
            continue;
        if (button->key_language == cur_language)
            button->On();
        else if (button->key_language == previous)
            button->Off();
    }
}

void CPopupLanguage::SaveData()
{
    user = CUser::Current();
    // Without a user the language still switches, but is not stored.
    if (user != nullptr)
        user->optionData().set_selectedLanguage(cur_language);
    lumar::ui::Localization::Shared().SetLanguage(cur_language);
    if (user != nullptr)
        user->Save(false);
}

void CPopupLanguage::Exit()
{
    SaveData();
    if (CUIManager* ui = CUIManager::Get())
        ui->hide(UI_STATE::POPUP_LANGUAGE);
    // Opened last, after SaveData has switched the language.
    CPopupOption::Show();
}

} // namespace ExpansionMap
