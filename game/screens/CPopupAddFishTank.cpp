/*
 * Offers a fish tank for pearls and passes the purchase on as a message, without touching the
 * balance itself. Show brings up the screen and Refresh keeps the tank row and prints the balance
 * and the price. OnOk then compares the two: with enough pearls it closes and sends BUY_FISH_TANK,
 * otherwise it opens a dialog whose answer arrives in OnPearlShortage.
 */
#include "game/screens/CPopupAddFishTank.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/Weak.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "game/frame/GAME_MESSAGE.h"
#include "game/frame/GameMessageArgs.h"
#include "game/frame/Utility.h"
#include "game/screens/PopupTexts.h"
#include "game/screens/fish/CPopupFishManagement.h"
#include "game/tables/RefItem.h"
#include "game/ui/CPopupDialog.h"
#include "game/ui/CUIManager.h"
#include "game/ui/hud/CMainUI.h"
#include "game/userdata/CUser.h"

namespace ExpansionMap
{
namespace
{
// Null when either the child or the component on it is missing.
template <class T> T* At(lumar::Component& self, const char* path)
{
    lumar::Transform* t = self.transform().Find(path);
    return t != nullptr ? t->gameObject().GetComponent<T>() : nullptr;
}
} // namespace

void CPopupAddFishTank::Show(const RefItem& refTank)
{
    CUIManager* ui = CUIManager::Get();
    CPopupAddFishTank* popup = ui != nullptr ? ui->get_component<CPopupAddFishTank>() : nullptr;
    if (popup == nullptr)
    {
        lumar::Log::Warning("add-tank popup: no popup is registered; tank {} is not offered", refTank.idx);
        return;
    }
    ui->show(UI_STATE::POPUP_ADD_FISH_TANK);
    popup->Refresh(refTank);
}

void CPopupAddFishTank::Awake()
{
    textTitle = At<lumar::ui::Text>(*this, "Title");
    imageIcon = At<lumar::ui::Image>(*this, "Icon");
    textCost = At<lumar::ui::Text>(*this, "Container_Cost/Cost_Pearl/Text");
    textDesc = At<lumar::ui::Text>(*this, "Text");
    btnOk = At<lumar::ui::Button>(*this, "Btn_Set/Btn_TwoBtn/Btn_01");
    textOk = At<lumar::ui::Text>(*this, "Btn_Set/Btn_TwoBtn/Btn_01/Text_Icon");
    btnCancel = At<lumar::ui::Button>(*this, "Btn_Set/Btn_TwoBtn/Btn_00");
    textCancel = At<lumar::ui::Text>(*this, "Btn_Set/Btn_TwoBtn/Btn_00/Text");
    BindKey(textTitle, "fishmanage_buy_title");
    BindKey(textDesc, "fishmanage_buy_desc");
    BindKey(textCancel, "common_button_Cancel");

    lumar::Weak<CPopupAddFishTank> self(this);
    // Builds a click callback from a handler. Each callback holds its own weak handle, so a click
    // after the popup is gone does nothing.
    auto bind = [self](void (CPopupAddFishTank::*handler)())
    {
        return [self, handler]
        {
            if (CPopupAddFishTank* popup = self.get())
                (popup->*handler)();
        };
    };
    if (lumar::Transform* exit = transform().Find("Btn_Exit"))
        CUIManager::add_button_event(&exit->gameObject(), bind(&CPopupAddFishTank::OnCancel));
    if (btnCancel != nullptr)
        CUIManager::add_button_event(&btnCancel->gameObject(), bind(&CPopupAddFishTank::OnCancel));
    if (btnOk != nullptr)
        CUIManager::add_button_event(&btnOk->gameObject(), bind(&CPopupAddFishTank::OnOk));
}

void CPopupAddFishTank::Refresh(const RefItem& tank)
{
    // Keeps the address and not a copy, so the row must stay alive until OnOk has used it.
    refTank = &tank;
    const CUser* user = CUser::Current();
    const std::int64_t pearls = user != nullptr ? user->account().cash() : 0;
    // textCost carries what the player owns, for example 1,250, or 0 without a player; the price
    // goes on the OK button through textOk.
    if (textCost != nullptr)
        textCost->SetText(Utility::Comma(pearls));
    if (textOk != nullptr)
        textOk->SetText(Utility::Comma(tank.price));
}

void CPopupAddFishTank::OnOk()
{
    CUser* user = CUser::Current();
    if (refTank == nullptr || user == nullptr)
    {
        lumar::Log::Warning("add-tank popup: OK without a tank or a player; nothing is bought");
        Exit();
        return;
    }
    if (user->account().IsEnoughCash(refTank->price))
    {
        // The row is taken into a local before the popup closes, so the message does not depend on
        // refTank staying unchanged during Exit.
        const RefItem* tank = refTank;
        Exit();
        user->HandleMessage(GAME_MESSAGE::BUY_FISH_TANK, MakeGameMessageArgs(tank));
        return;
    }
    // The popup stays open behind the dialog, so declining returns the player to the offer. The
    // callback captures nothing and works even if the popup has gone by then.
    CPopupDialog::Show_TwoBtn_Assemble(false, "popup_pearlnoti_title", "popup_pearlnoti_desc",
                                       CPopupDialog::BUTTON_KEY::CANCEL, CPopupDialog::BUTTON_KEY::CONFIRM,
                                       [](DIALOG_CALLBACK result)
                                       { OnPearlShortage(static_cast<int>(result)); });
}

void CPopupAddFishTank::OnPearlShortage(int result)
{
    // The right button is the CONFIRM one given above; other answers leave everything open.
    if (result != static_cast<int>(DIALOG_CALLBACK::TWOBTN_RIGHT))
        return;
    // Looked up again because this static handler has no instance. Both popups are closed before
    // the shop opens, so neither is left over it.
    if (CUIManager* ui = CUIManager::Get())
        if (CPopupAddFishTank* popup = ui->get_component<CPopupAddFishTank>())
            popup->Exit();
    CPopupFishManagement::Hide();
    CMainUI::ShowPearlShop();
}

void CPopupAddFishTank::Exit()
{
    if (CUIManager* ui = CUIManager::Get())
        ui->hide(UI_STATE::POPUP_ADD_FISH_TANK);
}

} // namespace ExpansionMap
