#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Weak.h"
#include "engine/ui/Fwd.h"
#include "game/protocol/Records.h"
#include "game/ui/UIScreenHandlers.h"

namespace lumar
{
class GameObject;
}

namespace ExpansionMap
{

// The mailbox (POPUP_MAILBOX): one cell per mail of CMailboxManager::mails with its reward, its
// message in the interface language and a get button. Every showing and list change rebuilds the cells.
class CPopupMailBox : public lumar::Component, public IUIBackKeyHandler, public IUIPopupBackHandler
{
public:
    static constexpr const char* kCellTemplate = "UI/prefabs/scrollcell/Cell_Mail";

    // Asks for a fresh list, shows the popup and builds the cells of the list held now.
    static void Show();
    static void Hide();
    // The open popup's cells again (a new list arrived); nothing while it is hidden.
    static void RefreshIfShown();

    void Awake() override;
    void Refresh();
    void Exit();
    void OnClose() override { Exit(); }
    void OnPopupback() override { Exit(); }

    lumar::GameObject* root = nullptr;
    lumar::GameObject* obj_empty = nullptr;
    lumar::ui::Text* textEmpty = nullptr;
};

// One mail of the mailbox.
class CPopupMailboxCell : public lumar::Component
{
public:
    // The mail's message in the language `code`; languages without their own text get the English one.
    static const std::string& MessageFor(const Protocol::UserMailBox& mail, const std::string& code);

    void Initialize();
    void Refresh(const Protocol::UserMailBox& mail);
    void OnClick_BtGetReward();
    void OnLocalize();
    void OnDestroy() override;

    Protocol::UserMailBox mail;
    lumar::ui::Image* image_icon = nullptr;
    lumar::ui::Text* text_title = nullptr;
    lumar::ui::Text* text_sub = nullptr;
    lumar::ui::Text* text_get = nullptr;
    bool isInitialized = false;

private:
    int languageListener = 0;
};

} // namespace ExpansionMap
