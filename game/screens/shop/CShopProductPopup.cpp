/*
 * Runs the common course of a shop detail popup, while subclasses supply the texts, pictures,
 * widget paths and the purchase. Awake collects the widgets and binds the buttons; Refresh stores
 * the row, derives its reward and fish, then fills texts, images and model. The three table
 * pointers are the shared state: Refresh sets them together, Exit clears them together, and the
 * popup does not own what they point to.
 */
#include "game/screens/shop/CShopProductPopup.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Weak.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/screens/fish/FishPopupParts.h"
#include "game/screens/shop/CMainMenuShopView.h"
#include "game/screens/shop/ShopProducts.h"
#include "game/tables/RefFish.h"
#include "game/tables/RefShop.h"
#include "game/tables/RefShopPackageReward.h"
#include "game/ui/CUIManager.h"
#include "game/userdata/CUser.h"

namespace ExpansionMap
{
namespace
{

constexpr float kPopupModelScale = 1.0f;

} // namespace

void CShopProductPopup::Awake()
{
    imageTitleBg = Get<lumar::ui::Image>("Title_BG");
    txtTitle = Get<lumar::ui::Text>("Title_BG/Title");
    txtDesc = Get<lumar::ui::Text>(DescPath());
    txtRarity = Get<lumar::ui::Text>("Rarity_Set/Text");
    btnClose = Get("Btn_Exit");
    btnBuy = Get("Btn_Set/Btn_OneBtn");
    txtCostValue = Get<lumar::ui::Text>("Btn_Set/Btn_OneBtn/Text_Cost/Text");
    imgCostType = Get<lumar::ui::Image>(CostIconPath());
    imageIcon = Get<lumar::ui::Image>("Icon/Image");
    if (txtDesc != nullptr)
        txtDesc->richText = true;
    // The handlers hold a weak reference, so a click that outlives the popup does nothing instead
    // of calling through a dangling pointer.
    lumar::Weak<CShopProductPopup> self(this);
    auto bind = [&](lumar::GameObject* button, void (CShopProductPopup::*action)())
    {
        CUIManager::add_button_event(button,
                                     [self, action]
                                     {
                                         if (CShopProductPopup* popup = self.get())
                                             (popup->*action)();
                                     });
    };
    bind(btnClose, &CShopProductPopup::Exit);
    bind(btnBuy, &CShopProductPopup::OnClick_Buy);
    preview.Setup(gameObject(), "Icon");
}

void CShopProductPopup::Refresh(const RefShop& row)
{
    // These three come first because the texts and images below read them. A row without a
    // character reward leaves both refPackage and refFish null; a reward whose fish is not in the
    // table leaves just refFish null.
    refShop = &row;
    refPackage = ShopProducts::NthReward(row, REWARD_TYPE::CHARACTER);
    refFish = refPackage != nullptr ? RefFish::Find(refPackage->reward_idx) : nullptr;
    SetText();
    SetImages();
    if (refFish != nullptr)
        SetFishModelPosition(*refFish);
    else
    {
        // Without a character the product's own picture stands where the model would.
        preview.Clear();
        if (imageIcon != nullptr)
        {
            imageIcon->SetSpriteName(row.icon_name);
            CUIManager::set_active_obj(&imageIcon->gameObject(), true);
        }
    }
}

void CShopProductPopup::SetText()
{
    // OnLocalize can arrive after Exit has cleared the row, and the subclasses' Title and Price
    // dereference it.
    if (refShop == nullptr)
        return;
    if (refFish != nullptr)
        FishPopupParts::ShowRarity(*refFish, txtRarity, Get("Rarity_Set"), imageTitleBg);
    else
    {
        // The grade comes from the fish, so without one the rarity badge is hidden and the title
        // background takes a fixed colour.
        CUIManager::set_active_obj(Get("Rarity_Set"), false);
        if (imageTitleBg != nullptr)
            imageTitleBg->color = CUIManager::ToColor(CUIManager::color_bt_disable_alpha);
    }
    if (txtTitle != nullptr)
        txtTitle->text = Title();
    if (txtDesc != nullptr)
        txtDesc->text = Description();
    if (txtCostValue != nullptr)
        txtCostValue->text = Price();
}

void CShopProductPopup::SetFishModelPosition(const RefFish& fish)
{
    preview.Show(fish, kPopupModelScale, imageIcon);
}

void CShopProductPopup::OnClick_Buy()
{
    // Exit clears refShop, so the pointer is kept here first. A second click after closing finds
    // null and buys nothing.
    const RefShop* row = refShop;
    Exit();
    if (row == nullptr)
        return;
    CUser* user = CUser::Current();
    if (user != nullptr && !user->isDestroyed() && ShopProducts::IsCharacterOwned(*row, user->userData()))
    {
        // Owned meanwhile (the list may predate it): refuse before any payment and drop it from the lists.
        lumar::Log::Info("shop: product {} is owned already; nothing is bought", row->idx);
        if (CMainMenuShopView* shop = CMainMenuShopView::Find())
            shop->RefreshOwned();
        return;
    }
    Buy(*row);
}

void CShopProductPopup::Exit()
{
    // Cleared before hiding, so a later language change or buy click finds no stale row.
    refFish = nullptr;
    refPackage = nullptr;
    refShop = nullptr;
    if (CUIManager* ui = CUIManager::Get())
        ui->hide(State());
}

} // namespace ExpansionMap
