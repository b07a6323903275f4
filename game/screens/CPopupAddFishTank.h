#pragma once

#include "engine/core/Component.h"
#include "engine/core/Fwd.h"
#include "engine/ui/Fwd.h"
#include "game/ui/UIScreenHandlers.h"

namespace ExpansionMap
{

class RefItem;

// The offer of the next fish tank for pearls (POPUP_ADD_FISH_TANK, "UI_Popup/Popup_Add_Tank"), opened
// over the fish management popup from a tank slot's add state. OK with enough pearls closes it and
// asks the fish manager to buy the tank (BUY_FISH_TANK, paid through the pearl payment
// confirmation); with too few it offers the pearl shop, whose confirm closes this popup and the fish
// management popup and opens the shop's pearl page.
class CPopupAddFishTank : public lumar::Component, public IUIBackKeyHandler, public IUIPopupBackHandler
{
public:
    // Shows the popup for the tank row, then refreshes it.
    static void Show(const RefItem& refTank);

    // The player's pearls and the tank's price, both with thousands separators.
    void Refresh(const RefItem& refTank);
    void OnOk();
    void OnCancel() { Exit(); }
    void Exit();
    // The dim background and the back key close it.
    void OnPopupback() override { Exit(); }
    void OnClose() override { Exit(); }

    void Awake() override;

    const RefItem* refTank = nullptr;
    lumar::ui::Text* textTitle = nullptr;
    lumar::ui::Image* imageIcon = nullptr;
    lumar::ui::Text* textCost = nullptr;
    lumar::ui::Text* textDesc = nullptr;
    lumar::ui::Button* btnOk = nullptr;
    lumar::ui::Text* textOk = nullptr;
    lumar::ui::Button* btnCancel = nullptr;
    lumar::ui::Text* textCancel = nullptr;

private:
    // The pearl-shortage dialog's answer.
    static void OnPearlShortage(int result);
};

} // namespace ExpansionMap
