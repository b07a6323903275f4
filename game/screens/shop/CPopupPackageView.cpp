/*
 * Shows what a store package contains as text lines and as icons, and starts its purchase. Show
 * opens the popup and hands the row to the base class's Refresh, which calls back into Title,
 * Description and Price for the texts and into SetImages for the icons. Lines and icons both find
 * their rewards through ShopProducts::NthReward by type and index, so they follow the same row.
 */
#include "game/screens/shop/CPopupPackageView.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/base/Service.h"
#include "game/frame/EngineUtil.h"
#include "game/frame/Utility.h"
#include "game/screens/shop/CPackageRewardIcon.h"
#include "game/screens/shop/IShopServices.h"
#include "game/screens/shop/ShopProducts.h"
#include "game/tables/RefBooster.h"
#include "game/tables/RefInstantProduct.h"
#include "game/tables/RefShop.h"
#include "game/tables/RefShopPackageReward.h"
#include "game/ui/CUIManager.h"

namespace ExpansionMap
{

void CPopupPackageView::Show(const RefShop& refShop)
{
    CUIManager* ui = CUIManager::Get();
    CPopupPackageView* popup = ui != nullptr ? ui->get_component<CPopupPackageView>() : nullptr;
    if (popup == nullptr)
    {
        lumar::Log::Warning("package view: no package popup is registered; package {} is not shown",
                            refShop.idx);
        return;
    }
    ui->show(UI_STATE::POPUP_PACKAGE_VIEW);
    popup->Refresh(refShop);
}

void CPopupPackageView::Awake()
{
    CShopProductPopup::Awake();
    // The scene counts from 1 and the array from 0: slot 0 is "Icon_ (1)", slot 3 is "Icon_ (4)".
    // An icon that is not found leaves its slot null, and SetImages passes over it.
    for (std::size_t i = 0; i < rewardIcons.size(); ++i)
        if (lumar::GameObject* icon = Get("Img_Set/Icon/Icon_ (" + std::to_string(i + 1) + ")"))
            rewardIcons[i] = &EngineUtil::AddComponentOnce<CPackageRewardIcon>(*icon);
}

std::string CPopupPackageView::Title() const
{
    return ShopProducts::Localised(refShop->name);
}

// Builds the line from the reward row and, for boosters and instant products, from the table row
// its reward_idx points to. No current row, no such reward, a missing table row or a type without
// a line all give an empty text, which Description drops.
std::string CPopupPackageView::GetRewardText(REWARD_TYPE type, int index) const
{
    const RefShopPackageReward* reward =
        refShop != nullptr ? ShopProducts::NthReward(*refShop, type, index) : nullptr;
    if (reward == nullptr)
        return {};
    using P = ShopProducts;
    switch (type)
    {
    case REWARD_TYPE::CHARACTER:
        // A character takes two lines, the vitality increase first and the fish discount second,
        // both read from the reward row.
        return P::Format("{0}\n{1}", {P::Format(P::Localised("shop_character_benefit_desc_1"),
                                                {std::to_string(reward->vitality_increase)}),
                                      P::Format(P::Localised("shop_character_benefit_desc_3"),
                                                {std::to_string(reward->discount_fish)})});
    case REWARD_TYPE::PEARL:
        return P::Format(P::Localised("iap_package_desc1"), {Utility::Comma(reward->reward_quantity)});
    case REWARD_TYPE::BOOSTER:
        if (const RefBooster* booster = RefBooster::Find(reward->reward_idx))
            return P::Format(P::Localised("iap_package_desc4"),
                             {P::Localised(booster->name_key), P::Hours(booster->duration)});
        return {};
    case REWARD_TYPE::INSTANT_PRODUCT:
        if (const RefInstantProduct* product = RefInstantProduct::Find(reward->reward_idx))
        {
            // The name names the product's hours of income ("4 h of Vitality").
            const std::string name =
                P::Format(P::Localised("instantitem_name1"),
                          {P::Format(P::Localised("text_time_hour"),
                                     {P::Hours(static_cast<float>(product->duration))})});
            const std::string value = Service<IShopServices>::Get().InstantProductRewardString(*product);
            // When the service cannot tell the value, the name stands alone instead of a line with
            // a gap in it.
            return value.empty() ? name : P::Format(P::Localised("iap_package_desc4"), {name, value});
        }
        return {};
    default:
        return {};
    }
}

std::string CPopupPackageView::Description() const
{
    std::string text;
    // The list fixes the order of the lines, and a second booster is reached through index 1. A
    // package with a character, pearls and one booster gives four lines, since the character
    // brings two and the missing rewards add nothing.
    for (const auto& [type, index] : {std::pair{REWARD_TYPE::CHARACTER, 0},
                                      {REWARD_TYPE::PEARL, 0},
                                      {REWARD_TYPE::BOOSTER, 0},
                                      {REWARD_TYPE::BOOSTER, 1},
                                      {REWARD_TYPE::INSTANT_PRODUCT, 0}})
    {
        const std::string line = GetRewardText(type, index);
        if (!line.empty())
            text += (text.empty() ? "" : "\n") + line;
    }
    return text;
}

std::string CPopupPackageView::Price() const
{
    // Shown as the row holds it, without number formatting.
    return refShop->localized_price;
}

void CPopupPackageView::SetImages()
{
    // The order ties rewards to icons: pearls go to the first, the two boosters to the second and
    // third, the instant product to the fourth. The character has no slot because the popup shows
    // it as a model.
    const std::array<const RefShopPackageReward*, 4> slots{
        ShopProducts::NthReward(*refShop, REWARD_TYPE::PEARL, 0),
        ShopProducts::NthReward(*refShop, REWARD_TYPE::BOOSTER, 0),
        ShopProducts::NthReward(*refShop, REWARD_TYPE::BOOSTER, 1),
        ShopProducts::NthReward(*refShop, REWARD_TYPE::INSTANT_PRODUCT, 0)};
    for (std::size_t i = 0; i < slots.size(); ++i)
    {
        if (rewardIcons[i] == nullptr)
            continue;
        // Set both ways, so an icon hidden for one package comes back when a later package fills
        // its slot.
        CUIManager::set_active_obj(&rewardIcons[i]->gameObject(), slots[i] != nullptr);
        if (slots[i] != nullptr)
            rewardIcons[i]->Refresh(*slots[i]);
    }
}

void CPopupPackageView::Buy(const RefShop& row)
{
    Service<IShopServices>::Get().BuyProductID(row.product_id_engine);
}

} // namespace ExpansionMap
