/*
 * Fills one reward cell of the package popup with a sprite and an amount text. Awake looks up the
 * images and the text by child path, and until it has run Refresh has no widgets to write to.
 * Refresh starts from the plain quantity, and the reward type may then replace the text, the
 * sprite or both.
 */
#include "game/screens/shop/CPackageRewardIcon.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/base/Service.h"
#include "game/frame/Utility.h"
#include "game/screens/shop/IShopServices.h"
#include "game/screens/shop/ShopProducts.h"
#include "game/tables/RefBooster.h"
#include "game/tables/RefInstantProduct.h"
#include "game/tables/RefShopPackageReward.h"

namespace ExpansionMap
{
namespace
{

// Null when the path has no child as well as when the child lacks the component, so one null check
// covers both.
template <class T> T* At(const lumar::Component& owner, std::string_view path)
{
    lumar::Transform* t = owner.transform().Find(path);
    return t != nullptr ? t->gameObject().GetComponent<T>() : nullptr;
}

} // namespace

void CPackageRewardIcon::Awake()
{
    imageBg = gameObject().GetComponent<lumar::ui::Image>();
    imageIcon = At<lumar::ui::Image>(*this, "Image");
    imageTextBg = At<lumar::ui::Image>(*this, "Text_Set");
    textMain = At<lumar::ui::Text>(*this, "Text_Set/Text");
}

void CPackageRewardIcon::Refresh(const RefShopPackageReward& reward)
{
    std::string icon;
    // Stays in place for pearls, and also when the product or booster row is not found, so the
    // cell still shows an amount.
    std::string text = Utility::Comma(reward.reward_quantity);
    switch (reward.reward_type)
    {
    case REWARD_TYPE::INSTANT_PRODUCT:
        if (const RefInstantProduct* product = RefInstantProduct::Find(reward.reward_idx))
        {
            icon = product->icon_name;
            text = Service<IShopServices>::Get().InstantProductReward(*product);
        }
        break;
    case REWARD_TYPE::BOOSTER:
        if (const RefBooster* booster = RefBooster::Find(reward.reward_idx))
        {
            icon = booster->icon_name;
            text = ShopProducts::Format(ShopProducts::Localised("text_time_hour"),
                                        {ShopProducts::Hours(booster->duration)});
        }
        break;
    case REWARD_TYPE::PEARL:
        icon = reward.icon_name;
        break;
    default:
        break;
    }
    // An empty name leaves the current sprite alone instead of clearing it.
    if (imageIcon != nullptr && !icon.empty())
        imageIcon->SetSpriteName(icon);
    if (textMain != nullptr)
        textMain->text = text;
}

} // namespace ExpansionMap
