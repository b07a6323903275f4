/*
 * Supplies the character-specific parts of the shared product popup. Show opens the popup state
 * and passes the row to the base class's Refresh, which resolves the reward and the fish and then
 * asks for Title, Description and Price. When the row has no character reward, these fall back to
 * the shop row or to an empty text.
 */
#include "game/screens/shop/CPopupCharacterView.h"

#include <cstdint>

#include "engine/core/Log.h"
#include "game/base/BigInteger.h"
#include "game/base/NumberUtil.h"
#include "game/progression/CCharacterManager.h"
#include "game/screens/shop/ShopProducts.h"
#include "game/tables/RefFish.h"
#include "game/tables/RefShop.h"
#include "game/tables/RefShopPackageReward.h"
#include "game/ui/CUIManager.h"
#include "game/userdata/CharacterProduct.h"

namespace ExpansionMap
{

void CPopupCharacterView::Show(const RefShop& refShop)
{
    CUIManager* ui = CUIManager::Get();
    CPopupCharacterView* popup = ui != nullptr ? ui->get_component<CPopupCharacterView>() : nullptr;
    if (popup == nullptr)
    {
        lumar::Log::Warning("character view: no character popup is registered; product {} is not shown",
                            refShop.idx);
        return;
    }
    ui->show(UI_STATE::POPUP_CHARACTER_VIEW);
    popup->Refresh(refShop);
}

std::string CPopupCharacterView::Title() const
{
    // The fallback reads refShop, which SetText has checked before it calls this.
    return refFish != nullptr ? ShopProducts::Localised(refFish->textcode_name)
                              : ShopProducts::Localised(refShop->name);
}

std::string CPopupCharacterView::Description() const
{
    return refPackage != nullptr ? ShopProducts::CharacterBenefits(*refPackage) : std::string();
}

std::string CPopupCharacterView::Price() const
{
    // The price is looked up by shop id, from the reward row if there is one, otherwise from the
    // shop row itself.
    const int pearls =
        CharacterProduct::GetPricePearl(refPackage != nullptr ? refPackage->shop_idx : refShop->idx);
    return NumberUtil::StringTrans(BigInteger(static_cast<std::int64_t>(pearls)), 3);
}

void CPopupCharacterView::Buy(const RefShop& row)
{
    // The popup is closed by now; without a character manager the click ends here.
    if (CCharacterManager* characters = CCharacterManager::Instance())
        characters->Purchase(row.idx);
}

} // namespace ExpansionMap
