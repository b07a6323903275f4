/*
 * Shows one server message at a time and reports the player's answer to a handler given by the
 * caller. The static Show functions find the registered popup, raise it, and let Refresh store the
 * handler and switch to the panel, buttons and texts of the kind. Every button ends in ClosePopup,
 * which hides the popup and then calls the handler with the kind and isOK. currentPopup ties these
 * steps together: it selects the texts, the action behind the confirm button and whether OnClose
 * may close.
 */
#include "game/screens/CPopupServer.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/Weak.h"
#include "engine/ui/Text.h"
#include "game/base/Service.h"
#include "game/screens/CPopupChangeAccount.h"
#include "game/screens/IServerPopupActions.h"
#include "game/screens/PlaydataSummary.h"
#include "game/ui/CUIManager.h"
#include "game/ui/IUiSounds.h"

namespace ExpansionMap
{
namespace
{

struct KindTexts
{
    const char* title;
    const char* body;
    const char* confirm;
};

// Returns localization keys, not finished texts. A kind without its own case, such as
// CONNECTION_LOST, gets the internet-check texts.
KindTexts TextsOf(CPopupServer::POPUP kind)
{
    using P = CPopupServer::POPUP;
    switch (kind)
    {
    case P::UPDATE:
        return {"notification_cell_title_update", "popup_forceupdate", "btn_confirm"};
    case P::CHANGE_ACCOUNT:
        return {"popup_datalost_title", "popup_datalost_label2", "popup_datalost_btn"};
    default:
        return {"popup_gallery_check_internet_title", "popup_gallery_check_internet", "btn_confirm"};
    }
}

} // namespace

CPopupServer* CPopupServer::Find()
{
    CUIManager* ui = CUIManager::Get();
    CPopupServer* popup = ui != nullptr ? ui->get_component<CPopupServer>() : nullptr;
    if (popup == nullptr)
        lumar::Log::Warning("server popup: no server popup is registered");
    return popup;
}

// Call this after Find() has returned a popup: that proves the UI manager exists, which is why it
// is used here without a check.
void CPopupServer::Open()
{
    CUIManager* ui = CUIManager::Get();
    if (lumar::GameObject* object = ui->get_object(UI_STATE::POPUP_SERVER))
        object->transform().SetAsLastSibling();
    ui->show(UI_STATE::POPUP_SERVER);
}

// When no popup is registered, the handler is dropped without being called, so a caller must not
// count on an answer.
void CPopupServer::Show(POPUP popupType, bool showCloseButton, Callback callback)
{
    CPopupServer* popup = Find();
    if (popup == nullptr)
        return;
    Open();
    popup->Refresh(popupType, showCloseButton, std::move(callback));
    popup->SetBgVisible(false);
}

void CPopupServer::ShowWithBlackBG(POPUP popupType, bool showCloseButton, Callback callback)
{
    Show(popupType, showCloseButton, std::move(callback));
    // Show has just switched the black background off, so it can be switched on only afterwards.
    if (CPopupServer* popup = Find())
        popup->SetBgVisible(true);
}

void CPopupServer::ShowChangeAccountPopup(const UserData* userData, Callback callback)
{
    CPopupServer* popup = Find();
    if (popup == nullptr)
        return;
    Open();
    // The fixed true selects the confirm and close pair, so the player can always decline the
    // change.
    popup->Refresh(POPUP::CHANGE_ACCOUNT, true, std::move(callback));
    if (popup->popupChangeAccount != nullptr)
        popup->popupChangeAccount->Refresh(userData);
}

void CPopupServer::Hide()
{
    if (CUIManager* ui = CUIManager::Get())
        ui->hide(UI_STATE::POPUP_SERVER);
}

void CPopupServer::Awake()
{
    lumar::GameObject& self = gameObject();
    panel = ChildObject(self, "Panel");
    CUIManager::set_active_obj(panel, true);
    lumar::Weak<CPopupServer> weak(this);
    auto bind = [weak](void (CPopupServer::*handler)())
    {
        return [weak, handler]
        {
            if (CPopupServer* popup = weak.get())
                (popup->*handler)();
        };
    };
    if (panel != nullptr)
    {
        objBgBlack = ChildObject(*panel, "BG_Black");
        btnTwo = ChildObject(*panel, "Btn_Set/Btn_TwoBtn");
        btnSingle = ChildObject(*panel, "Btn_Set/Btn_OneBtn");
        if (btnTwo != nullptr)
        {
            // In this pair "Btn_01" confirms and "Btn_00" declines; the labels below follow the
            // same order.
            CUIManager::add_button_event(ChildObject(*btnTwo, "Btn_01"), bind(&CPopupServer::OnButtonRetry));
            CUIManager::add_button_event(ChildObject(*btnTwo, "Btn_00"), bind(&CPopupServer::OnButtonCancel));
            textButtonOk = ChildText(*btnTwo, "Btn_01/Text");
            textButtonClose = ChildText(*btnTwo, "Btn_00/Text");
        }
        if (btnSingle != nullptr)
        {
            CUIManager::add_button_event(btnSingle, bind(&CPopupServer::OnButtonOk));
            textButton = ChildText(*btnSingle, "Text");
        }
        textTitle = ChildText(*panel, "Title");
        textDesc = ChildText(*panel, "Text_Desc");
    }
    lumar::GameObject* connection = ChildObject(self, "Popup_Connection");
    lumar::GameObject* maintenance = ChildObject(self, "Popup_Maintenance");
    lumar::GameObject* update = ChildObject(self, "Popup_Update");
    lumar::GameObject* loadgame = ChildObject(self, "Popup_Loadgame");
    if (connection != nullptr)
        popupConnectionLost = &connection->AddComponent<CPopupConnectionLost>();
    if (maintenance != nullptr)
        popupMaintenance = &maintenance->AddComponent<CPopupMaintenance>();
    if (update != nullptr)
        popupUpdate = &update->AddComponent<CPopupUpdate>();
    if (loadgame != nullptr)
    {
        popupChangeAccount = &loadgame->AddComponent<CPopupChangeAccount>();
        // The account panel is the one kind panel that needs its own setup before it is used.
        popupChangeAccount->Initialize();
    }
    popups[POPUP::CONNECTION_LOST] = connection;
    popups[POPUP::MAINTENANCE] = maintenance;
    popups[POPUP::UPDATE] = update;
    popups[POPUP::CHANGE_ACCOUNT] = loadgame;
    currentPopup = POPUP::NONE;
    // Runs after the map is filled, since it hides just the panels listed there.
    HideAllPopups();
}

void CPopupServer::HideAllPopups()
{
    for (auto& [kind, object] : popups)
        CUIManager::set_active_obj(object, false);
    currentPopup = POPUP::NONE;
}

// Resets the answer and replaces the previous handler, so each showing reports to its own caller.
void CPopupServer::Refresh(POPUP popupType, bool showCloseButton, Callback callback_)
{
    isOK = false;
    callback = std::move(callback_);
    CUIManager::set_active_obj(btnSingle, !showCloseButton);
    CUIManager::set_active_obj(btnTwo, showCloseButton);
    // Must come before currentPopup is set, because it resets that field to NONE and RefreshText
    // would then return without writing any text.
    HideAllPopups();
    // The lookup uses find, so a kind without a panel adds no empty entry to the map.
    if (auto it = popups.find(popupType); it != popups.end())
        CUIManager::set_active_obj(it->second, true);
    currentPopup = popupType;
    RefreshText();
    Service<IUiSounds>::Get().PlayAppearSound();
}

void CPopupServer::RefreshText()
{
    if (currentPopup == POPUP::NONE)
        return;
    const KindTexts texts = TextsOf(currentPopup);
    SetLocalized(textTitle, texts.title);
    SetLocalized(textDesc, texts.body);
    SetLocalized(textButtonOk, texts.confirm);
    // The single button always reads "btn_confirm"; just the confirm button of the pair takes the
    // text of its kind.
    SetLocalized(textButton, "btn_confirm");
    SetLocalized(textButtonClose, "btn_close");
}

void CPopupServer::SetBgVisible(bool visible)
{
    CUIManager::set_active_obj(objBgBlack, visible);
}

void CPopupServer::OnButtonOk()
{
    isOK = true;
    OnButtonRetry();
}

// Confirms for both button layouts, as OnButtonOk ends here too. For UPDATE it opens the store,
// closes the popup and calls the handler with (UPDATE, true). Kinds without an action of their
// own, such as MAINTENANCE, leave the reaction to the handler.
void CPopupServer::OnButtonRetry()
{
    isOK = true;
    if (currentPopup == POPUP::CHANGE_ACCOUNT)
    {
        Service<IServerPopupActions>::Get().ChangeAccount();
    }
    else if (currentPopup == POPUP::UPDATE)
    {
        Service<IServerPopupActions>::Get().OpenStore();
    }
    ClosePopup();
}

void CPopupServer::OnButtonCancel()
{
    isOK = false;
    ClosePopup();
}

void CPopupServer::OnClose()
{
    // Returning here leaves the popup open and the handler uncalled, so a lost connection has to
    // be answered with a button.
    if (currentPopup == POPUP::CONNECTION_LOST)
        return;
    isOK = false;
    ClosePopup();
}

void CPopupServer::OnPopupback()
{
    OnClose();
}

void CPopupServer::ClosePopup()
{
    // Hidden before the handler runs: if the handler shows the popup again, a later hide would
    // close that new one.
    Hide();
    // Copies: the handler may show the popup again and replace them.
    const Callback pending = callback;
    const POPUP kind = currentPopup;
    const bool answer = isOK;
    if (pending)
        pending(kind, answer);
}

} // namespace ExpansionMap
