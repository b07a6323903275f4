#pragma once

#include <string>

#include "game/screens/shop/CShopProductPopup.h"

namespace ExpansionMap
{

// A character fish in detail (POPUP_CHARACTER_VIEW): its name, benefits, pearl price and model. Buy
// hands the row to the character manager, which checks, confirms and pays the pearls.
class CPopupCharacterView : public CShopProductPopup
{
public:
    static void Show(const RefShop& refShop);

protected:
    UI_STATE State() const override { return UI_STATE::POPUP_CHARACTER_VIEW; }
    const char* DescPath() const override { return "Pannel_Condition/Text"; }
    const char* CostIconPath() const override { return "Btn_Set/Btn_OneBtn/Text_Cost/Text/Icon"; }
    std::string Title() const override;
    std::string Description() const override;
    std::string Price() const override;
    void Buy(const RefShop& row) override;
};

} // namespace ExpansionMap
