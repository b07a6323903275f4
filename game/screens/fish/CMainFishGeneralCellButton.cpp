/*
 * Shows either a price or a lock on a cell's buy button and sends the purchase message on a click.
 * The owning cell sets the fish and then calls SetOpened or SetLocked, which swap the two child
 * objects and tint the button. The tint is a display matter only: OnBuy checks for a fish and a
 * user, and leaves the purchase itself to the message's handler.
 */
#include "game/screens/fish/CMainFishGeneralCellButton.h"

#include "engine/core/GameObject.h"
#include "engine/core/Weak.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "game/base/NumberUtil.h"
#include "game/frame/GAME_MESSAGE.h"
#include "game/ui/CUIManager.h"
#include "game/userdata/CUser.h"

namespace ExpansionMap
{

void CMainFishGeneralCellButton::Awake()
{
    buttonMain = Get<lumar::ui::Button>("Btn");
    objLock = Get("Text_Lock");
    objCost = Get("Text_Cost");
    textTitle = Get<lumar::ui::Text>("Text_Cost/Text_00");
    textVitalityCost = Get<lumar::ui::Text>("Text_Cost/Text_01");
    // Held weakly, so a click after this component is destroyed does nothing.
    lumar::Weak<CMainFishGeneralCellButton> self(this);
    CUIManager::add_button_event(Get("Btn"),
                                 [self]
                                 {
                                     if (CMainFishGeneralCellButton* button = self.get())
                                         button->OnBuy();
                                 });
}

void CMainFishGeneralCellButton::SetOpened(const BigInteger& cost, bool buyable)
{
    CUIManager::set_active_obj(objLock, false);
    CUIManager::set_active_obj(objCost, true);
    if (textVitalityCost != nullptr)
        textVitalityCost->SetText(NumberUtil::StringTrans(cost, 3));
    CUser* user = CUser::Current();
    // Green needs both the caller's permission and enough vitality at this moment. A later change
    // in vitality shows when the owner calls again.
    Tint(buyable && user != nullptr && user->userData().vitality.IsEnough(cost));
}

void CMainFishGeneralCellButton::SetLocked()
{
    CUIManager::set_active_obj(objCost, false);
    CUIManager::set_active_obj(objLock, true);
    Tint(false);
}

// Hides the price and the lock but leaves the tint as it was.
void CMainFishGeneralCellButton::HideAll()
{
    CUIManager::set_active_obj(objCost, false);
    CUIManager::set_active_obj(objLock, false);
}

void CMainFishGeneralCellButton::OnBuy()
{
    // No fish has been set yet, so there is nothing to buy.
    if (refFish == nullptr)
        return;
    if (CUser* user = CUser::Current())
        user->HandleMessage(GAME_MESSAGE::BUY_FISH, MakeGameMessageArgs(refFish));
}

void CMainFishGeneralCellButton::Tint(bool enabled)
{
    lumar::ui::Graphic* graphic = buttonMain != nullptr ? buttonMain->targetGraphic() : nullptr;
    if (graphic != nullptr)
        graphic->color = CUIManager::ToColor(enabled ? CUIManager::color_bt_enable_green
                                                     : CUIManager::color_bt_disable_alpha);
}

} // namespace ExpansionMap
