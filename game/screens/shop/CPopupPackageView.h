#pragma once

#include <array>
#include <string>

#include "game/screens/shop/CShopProductPopup.h"
#include "game/tables/SharedEnums.h"

namespace ExpansionMap
{

class CPackageRewardIcon;

// A package in detail (POPUP_PACKAGE_VIEW): its name, the reward lines, the store price, four reward
// icons and the character's model. Buy starts the store purchase.
class CPopupPackageView : public CShopProductPopup
{
public:
    static void Show(const RefShop& refShop);

    void Awake() override;
    // The line of the index-th reward of that type; empty without one.
    std::string GetRewardText(REWARD_TYPE type, int index) const;

    std::array<CPackageRewardIcon*, 4> rewardIcons{};

protected:
    UI_STATE State() const override { return UI_STATE::POPUP_PACKAGE_VIEW; }
    const char* DescPath() const override { return "Product_Description/Text"; }
    const char* CostIconPath() const override { return "Btn_Set/Btn_OneBtn/Text_Cost/Text"; }
    std::string Title() const override;
    std::string Description() const override;
    std::string Price() const override;
    void SetImages() override;
    void Buy(const RefShop& row) override;
};

} // namespace ExpansionMap
