/*
 * Draws one shop row as a character fish and opens its detail popup from the buy button. The list
 * binds a row with ScrollCellContent, while OnEnable and OnLocalize redraw the row already bound;
 * all of them go through Refresh. Refresh follows the row to its character reward and from there
 * to the fish, then fills the texts and the icons. A cell can be bound to a new row at any time,
 * so OnBuy reads refShop at the moment of the tap.
 */
#include "game/screens/shop/CMainMenuShopCellCharacter.h"

#include "engine/core/GameObject.h"
#include "engine/core/Weak.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "game/frame/Utility.h"
#include "game/screens/shop/CPopupCharacterView.h"
#include "game/screens/shop/ShopProducts.h"
#include "game/tables/RefFish.h"
#include "game/tables/RefShop.h"
#include "game/tables/RefShopPackageReward.h"
#include "game/ui/CUIManager.h"

namespace ExpansionMap
{

void CMainMenuShopCellCharacter::Awake()
{
    textTitle = Get<lumar::ui::Text>("Main_Text");
    textSub = Get<lumar::ui::Text>("SubText/Text");
    imageIcon = Get<lumar::ui::Image>("Icon/Icon");
    buttonBuy = Get<lumar::ui::Button>("Btn_Set/Btn");
    textBuy = Get<lumar::ui::Text>("Btn_Set/Text_Cost/Text_00");
    textPrice = Get<lumar::ui::Text>("Btn_Set/Text_Cost/Text_01");
    imagePrice = Get<lumar::ui::Image>("Btn_Set/Text_Cost/Text_01/Icon");
    objSaleSet = Get("Sale_Set");
    // Sets the parts that don't depend on the row once: the title is on, the search button and the
    // sale badge are off. Refresh doesn't touch them again.
    CUIManager::set_active_obj(Get("Main_Text"), true);
    CUIManager::set_active_obj(Get("Icon/Btn_Search"), false);
    CUIManager::set_active_obj(objSaleSet, false);
    lumar::Weak<CMainMenuShopCellCharacter> self(this);
    CUIManager::add_button_event(Get("Btn_Set/Btn"),
                                 [self]
                                 {
                                     if (CMainMenuShopCellCharacter* cell = self.get())
                                         cell->OnBuy();
                                 });
}

void CMainMenuShopCellCharacter::OnEnable()
{
    // The cell can be enabled before the list has bound a row; the first drawing then comes from
    // ScrollCellContent.
    if (refShop != nullptr)
        Refresh();
}

void CMainMenuShopCellCharacter::ScrollCellContent(const RefShop* row)
{
    refShop = row;
    Refresh();
}

void CMainMenuShopCellCharacter::Refresh()
{
    if (refShop == nullptr)
        return;
    const RefShopPackageReward* reward = ShopProducts::NthReward(*refShop, REWARD_TYPE::CHARACTER);
    const RefFish* fish = reward != nullptr ? RefFish::Find(reward->reward_idx) : nullptr;
    // Both must be found before anything is drawn, so the texts and the icon always belong to the
    // same fish.
    if (reward == nullptr || fish == nullptr)
        return;
    RefreshText(*reward, *fish);
    RefreshIcon(*reward, *fish);
}

// Needs refShop to be set, as the price is read from it without a check; Refresh makes sure of
// that before calling.
void CMainMenuShopCellCharacter::RefreshText(const RefShopPackageReward& reward, const RefFish& fish)
{
    if (textTitle != nullptr)
        textTitle->text = ShopProducts::Localised(fish.textcode_name);
    if (textSub != nullptr)
        textSub->text = ShopProducts::CharacterBenefits(reward);
    if (textBuy != nullptr)
        textBuy->text = ShopProducts::Localised("shop_pearl_btn");
    if (textPrice != nullptr)
        textPrice->text = Utility::Comma(refShop->price_pearl);
}

void CMainMenuShopCellCharacter::RefreshIcon(const RefShopPackageReward&, const RefFish& fish)
{
    if (imageIcon != nullptr)
        imageIcon->SetSpriteName(fish.icon);
    if (imagePrice != nullptr)
    {
        CUIManager::set_active_obj(&imagePrice->gameObject(), true);
        imagePrice->SetSpriteName("IC_Pearl_C");
    }
}

void CMainMenuShopCellCharacter::OnBuy()
{
    // A tap on a cell that has no row yet opens nothing.
    if (refShop != nullptr)
        CPopupCharacterView::Show(*refShop);
}

} // namespace ExpansionMap
