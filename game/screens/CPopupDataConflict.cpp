/*
 * Puts two sets of player data side by side after an account link ran into a conflict. Awake finds
 * the texts and adds a cell component to each of the two containers; Refresh then fills one cell
 * from the other account and one from the current player. Loading passes the current cell's data
 * on to the server popup, while the other ways out all end in Close.
 */
#include "game/screens/CPopupDataConflict.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Weak.h"
#include "game/screens/CDataConflictCell.h"
#include "game/screens/CPopupServer.h"
#include "game/screens/PlaydataSummary.h"
#include "game/ui/CUIManager.h"
#include "game/userdata/CUser.h"
#include "game/userdata/ServerTime.h"

namespace ExpansionMap
{
namespace
{

constexpr const char* kPanel = "Main_Container/Popup_L/Panel";
constexpr const char* kProgress = "Main_Container/Popup_L/Popup_Progress";

} // namespace

void CPopupDataConflict::Show(const Protocol::LinkAccountAck& ack)
{
    CUIManager* ui = CUIManager::Get();
    CPopupDataConflict* popup = ui != nullptr ? ui->get_component<CPopupDataConflict>() : nullptr;
    if (popup == nullptr)
    {
        lumar::Log::Warning("data-conflict popup: no data-conflict screen is registered");
        return;
    }
    ui->show(UI_STATE::POPUP_DATA_CONFLICT);
    popup->Refresh(ack);
}

void CPopupDataConflict::Awake()
{
    lumar::GameObject& self = gameObject();
    lumar::Weak<CPopupDataConflict> weak(this);
    // Turns a member function into a click handler that looks the popup up through the weak
    // reference, so a click after its destruction does nothing.
    auto bind = [weak](void (CPopupDataConflict::*handler)())
    {
        return [weak, handler]
        {
            if (CPopupDataConflict* popup = weak.get())
                (popup->*handler)();
        };
    };
    if (lumar::GameObject* panel = ChildObject(self, kPanel))
    {
        textTitle = ChildText(*panel, "Title");
        textSubTitle = ChildText(*panel, "Sub_Title");
        CUIManager::add_button_event(ChildObject(*panel, "Btn_Exit"), bind(&CPopupDataConflict::OnExit));
    }
    if (lumar::GameObject* progress = ChildObject(self, kProgress))
    {
        textAttentionTitle = ChildText(*progress, "Attention/Text");
        textAttentionSubTitle = ChildText(*progress, "Attention/Sub_Text");
        textBtnLoad = ChildText(*progress, "Btn_Load/Text");
        textBtnKeep = ChildText(*progress, "Btn_Keep/Text");
        // Adds the cell component at run time and initializes it at once, ahead of any Refresh of
        // it. A container that is not found gives null, which is why Refresh and OnLoadOtherData
        // check both the cells they use.
        auto cell = [&](const char* path) -> CDataConflictCell*
        {
            lumar::GameObject* object = ChildObject(*progress, path);
            if (object == nullptr)
                return nullptr;
            CDataConflictCell& added = object->AddComponent<CDataConflictCell>();
            added.Initialize();
            return &added;
        };
        anotherData = cell("Container_AnotherData");
        currentData = cell("Container_CurrentData");
        CUIManager::add_button_event(ChildObject(*progress, "Btn_Load/BG"),
                                     bind(&CPopupDataConflict::OnLoadOtherData));
        CUIManager::add_button_event(ChildObject(*progress, "Btn_Keep/BG"),
                                     bind(&CPopupDataConflict::OnKeepCurrentData));
    }
}

void CPopupDataConflict::Refresh(const Protocol::LinkAccountAck& ack)
{
    SetLocalized(textTitle, "popup_dataintegration_title");
    SetLocalized(textSubTitle, "popup_dataintegration_label1");
    SetLocalized(textAttentionTitle, "popup_dataintegration_label4");
    SetLocalized(textAttentionSubTitle, "popup_dataintegration_label5");
    SetLocalized(textBtnLoad, "popup_dataintegration_btn1");
    SetLocalized(textBtnKeep, "popup_dataintegration_btn2");

    if (anotherData != nullptr)
    {
        // A missing other account shows as an empty one.
        const Protocol::Account other = ack.other_user.value_or(Protocol::Account{});
        anotherData->Refresh(other, ack.otherUserData, "popup_dataintegration_label2");
    }
    if (currentData == nullptr)
        return;
    // The answer may come without data for the current account. The side is then filled from the
    // user held in memory, with the current server time; if there is no such user either, only the
    // account from the answer is shown.
    if (ack.IsEmptyUserData())
    {
        CUser* user = CUser::Current();
        if (user != nullptr)
            currentData->RefreshPlainPlaydata(user->userData(), ServerTime::CurrentTime(),
                                              "popup_dataintegration_label3");
        else
            currentData->RefreshNoPlaydata(ack.user, "popup_dataintegration_label3");
    }
    else
    {
        currentData->Refresh(ack.user, ack.userData, "popup_dataintegration_label3");
    }
}

void CPopupDataConflict::OnLoadOtherData()
{
    // Nothing is loaded here and this popup is not closed: the choice still has to be confirmed in
    // the server popup. The data passed is what the current cell holds at the moment of the click,
    // or null without a cell.
    CPopupServer::ShowChangeAccountPopup(currentData != nullptr ? currentData->selectedUserData() : nullptr,
                                         nullptr);
}

void CPopupDataConflict::Close()
{
    if (CUIManager* ui = CUIManager::Get())
        ui->hide(UI_STATE::POPUP_DATA_CONFLICT);
}

// Keeping the current data takes no more than closing, since showing the conflict has changed no
// data.
void CPopupDataConflict::OnKeepCurrentData()
{
    Close();
}

void CPopupDataConflict::OnExit()
{
    Close();
}

void CPopupDataConflict::OnClose()
{
    Close();
}

void CPopupDataConflict::OnPopupback()
{
    Close();
}

} // namespace ExpansionMap
