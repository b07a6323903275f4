/*
 * Fills one cell of the pearl list from a RefShop row and passes a press of its button to the
 * store. The row comes in through SetRow; RefreshSelf then settles which row is really shown and
 * redraws icon and texts from it. Widgets are looked up once in Initialize, so that has to run
 * before a refresh can show anything. A widget that was not found stays null and is skipped, and
 * the rest of the cell still fills.
 */
#include "game/screens/shop/CMainMenuShopCellPearl.h"

#include "engine/core/GameObject.h"
#include "engine/core/Weak.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "game/base/Service.h"
#include "game/frame/EngineUtil.h"
#include "game/frame/Utility.h"
#include "game/screens/shop/IShopServices.h"
#include "game/screens/shop/ShopProducts.h"
#include "game/tables/RefShop.h"
#include "game/ui/CUIManager.h"
#include "game/userdata/CUser.h"

namespace ExpansionMap
{
namespace
{

void SetText(lumar::ui::Text* text, const std::string& value)
{
    if (text != nullptr)
        text->text = value;
}

void Show(lumar::ui::Graphic* graphic, bool shown)
{
    if (graphic != nullptr)
        CUIManager::set_active_obj(&graphic->gameObject(), shown);
}

// With no current user there is no purchase record to ask, so the row counts as buyable and a
// variant stays on show.
bool MayBuy(const RefShop& row)
{
    const CUser* user = CUser::Current();
    return user == nullptr || user->account().IsAvailablePurchase(row.reward_type, row.idx);
}

} // namespace

void CMainMenuShopCellPearl::Initialize()
{
    // Awake and OnEnable both come through here; the flag keeps the lookups and the button hookup
    // to a single run.
    if (isInitialized)
        return;
    isInitialized = true;
    textTitle = Get<lumar::ui::Text>("Main_Text");
    textSub = Get<lumar::ui::Text>("SubText/Text");
    imageIcon = Get<lumar::ui::Image>("Icon/Icon");
    buttonBuy = Get<lumar::ui::Button>("Btn_Set/Btn");
    textBuy = Get<lumar::ui::Text>("Btn_Set/Text_Cost/Text_00");
    textPrice = Get<lumar::ui::Text>("Btn_Set/Text_Cost/Text_01");
    imagePrice = Get<lumar::ui::Image>("Btn_Set/Text_Cost/Text_01/Icon");
    objSaleSet = Get("Sale_Set");
    textSale_00 = Get<lumar::ui::Text>("Sale_Set/Text_00");
    textSale_01 = Get<lumar::ui::Text>("Sale_Set/Text_01");
    textGetDouble = Get<lumar::ui::Text>("Sale_Set/Get_Double/Text_01");
    CUIManager::set_active_obj(Get("Icon/Btn_Search"), false);
    if (textGetDouble != nullptr)
        EngineUtil::SetLocalizeKey(*textGetDouble, "shop_text_double");
    // The handler holds a weak handle, so a press that arrives after the cell is gone finds null
    // and does nothing.
    lumar::Weak<CMainMenuShopCellPearl> self(this);
    CUIManager::add_button_event(Get("Btn_Set/Btn"),
                                 [self]
                                 {
                                     if (CMainMenuShopCellPearl* cell = self.get())
                                         cell->OnBuy();
                                 });
    if (buttonBuy != nullptr && buttonBuy->targetGraphic() != nullptr)
        buttonBuy->targetGraphic()->color = CUIManager::ToColor(CUIManager::color_bt_enable_orange);
}

void CMainMenuShopCellPearl::OnEnable()
{
    // The component is added before SetRow is called, so an enable at that moment has no row yet;
    // the owner calls RefreshSelf itself afterwards.
    if (refShop == nullptr)
        return;
    Initialize();
    RefreshSelf();
}

void CMainMenuShopCellPearl::RefreshSelf()
{
    if (refShop == nullptr)
        return;
    // The replacement overwrites refShop itself, so later refreshes start from the normal pack and
    // never return to the variant. Both calls below test the pointer again, which covers a lookup
    // that yields null.
    if (refShop->IsSomeoneLinkedMe() && !MayBuy(*refShop))
        refShop = ShopProducts::NormalPackOf(*refShop);
    RefreshIcon();
    RefreshText();
}

void CMainMenuShopCellPearl::RefreshText()
{
    if (refShop == nullptr)
        return;
    const bool variant = refShop->IsSomeoneLinkedMe();
    // Title and sale set exclude each other: a variant shows the sale set, a plain row shows the
    // title. The texts of both are still written, hidden or not.
    Show(textTitle, !variant);
    CUIManager::set_active_obj(objSaleSet, variant);
    // For a reward_quantity of 600 this text shows 300 and the next one is built with the full
    // 600.
    SetText(textSale_00, Utility::Comma(refShop->reward_quantity / 2));
    SetText(textSale_01, ShopProducts::Format(ShopProducts::Localised("shop_pearl_name"),
                                              {Utility::Comma(refShop->reward_quantity)}));
    SetText(textTitle, ShopProducts::RowName(*refShop));
    SetText(textSub, ShopProducts::RowDesc(*refShop));
    SetText(textBuy, ShopProducts::Localised("shop_pearl_btn"));
    SetText(textPrice, GetLocalizedPrice());
}

void CMainMenuShopCellPearl::RefreshIcon()
{
    if (refShop == nullptr)
        return;
    if (imageIcon != nullptr)
        imageIcon->SetSpriteName(refShop->icon_name);
    if (refShop->price_icon_name.empty())
    {
        Show(imagePrice, false);
        if (textPrice != nullptr)
        {
            // The rectangle is measured before the anchors, pivot and size below are changed,
            // since those changes would move the values being read.
            lumar::ui::RectTransform& rect = lumar::ui::EnsureRect(textPrice->gameObject());
            // Centred across its parent at its present size, at the height it has now.
            const lumar::ui::Rect box = rect.CanvasRect();
            lumar::Transform* parent = rect.transform().parent();
            // With centred anchors and pivot, the anchored position is the offset from the
            // parent's centre. A text centred at height 120 in a parent centred at 100 gives y =
            // 20. Without a parent the present anchored height is kept.
            const float y =
                parent != nullptr
                    ? box.center().y - lumar::ui::EnsureRect(parent->gameObject()).CanvasRect().center().y
                    : rect.anchoredPosition().y;
            rect.SetAnchorMin({0.5f, 0.5f});
            rect.SetAnchorMax({0.5f, 0.5f});
            rect.SetPivot({0.5f, 0.5f});
            // Both anchors sit on one point, so the size delta is the full width and height and
            // not a margin.
            rect.SetSizeDelta({box.width(), box.height()});
            rect.SetAnchoredPosition({0.0f, y});
        }
    }
    else if (imagePrice != nullptr)
    {
        Show(imagePrice, true);
        imagePrice->SetSpriteName(refShop->price_icon_name);
    }
}

std::string CMainMenuShopCellPearl::GetLocalizedPrice() const
{
    return refShop != nullptr ? refShop->localized_price : std::string();
}

void CMainMenuShopCellPearl::OnBuy()
{
    if (refShop == nullptr)
        return;
    // Only the product id is handed over and the cell itself does not change here; a finished
    // purchase shows at the next RefreshSelf.
    Service<IShopServices>::Get().BuyProductID(refShop->product_id_engine);
}

} // namespace ExpansionMap
