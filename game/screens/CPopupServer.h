#pragma once

#include <cstdint>
#include <functional>
#include <map>

#include "engine/core/Component.h"
#include "engine/core/Fwd.h"
#include "engine/ui/Fwd.h"
#include "game/ui/UIScreenHandlers.h"

namespace ExpansionMap
{

class CPopupChangeAccount;
class UserData;

// Marker components of the server popup's kind panels.
class CPopupConnectionLost : public lumar::Component
{
};
class CPopupMaintenance : public lumar::Component
{
};
class CPopupUpdate : public lumar::Component
{
};

// The server popup (POPUP_SERVER): connection lost, maintenance, forced update or account change,
// one kind at a time, with one button or a confirm / close pair. The result handler hears every close
// by a button, the back key or the dimmed background (not Hide). Connection lost ignores the back key
// and the background.
class CPopupServer : public lumar::Component, public IUIBackKeyHandler, public IUIPopupBackHandler
{
public:
    enum class POPUP : std::int32_t
    {
        NONE = 0,
        CONNECTION_LOST = 1,
        MAINTENANCE = 2,
        UPDATE = 3,
        CHANGE_ACCOUNT = 4,
    };
    using Callback = std::function<void(POPUP, bool)>;

    static void Show(POPUP popupType, bool showCloseButton, Callback callback);
    static void ShowWithBlackBG(POPUP popupType, bool showCloseButton, Callback callback);
    // The account-change confirmation over the data that the change discards (none: "-" texts).
    static void ShowChangeAccountPopup(const UserData* userData, Callback callback);
    // Closes without reporting a result.
    static void Hide();

    void Refresh(POPUP popupType, bool showCloseButton, Callback callback);
    void RefreshText();
    void SetBgVisible(bool visible);

    void OnButtonOk();
    void OnButtonRetry();
    void OnButtonCancel();
    void ClosePopup();
    void HideAllPopups();

    void Awake() override;
    void OnClose() override;
    void OnPopupback() override;

    lumar::GameObject* panel = nullptr;
    std::map<POPUP, lumar::GameObject*> popups;
    CPopupConnectionLost* popupConnectionLost = nullptr;
    CPopupMaintenance* popupMaintenance = nullptr;
    CPopupUpdate* popupUpdate = nullptr;
    CPopupChangeAccount* popupChangeAccount = nullptr;
    lumar::ui::Text* textTitle = nullptr;
    lumar::ui::Text* textDesc = nullptr;
    lumar::ui::Text* textButton = nullptr;
    lumar::ui::Text* textButtonOk = nullptr;
    lumar::ui::Text* textButtonClose = nullptr;
    lumar::GameObject* objBgBlack = nullptr;
    lumar::GameObject* btnSingle = nullptr;
    lumar::GameObject* btnTwo = nullptr;
    POPUP currentPopup = POPUP::NONE;
    Callback callback;
    bool isOK = false;

private:
    static CPopupServer* Find();
    // Opens the state above every other popup: it asks about the server, whatever is open.
    static void Open();
};

} // namespace ExpansionMap
