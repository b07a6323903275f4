#pragma once

#include "engine/core/Fwd.h"
#include "engine/ui/Fwd.h"
#include "engine/ui/LocalizedText.h"
#include "game/ui/CExpansionBehaviour.h"

namespace ExpansionMap
{

class RefFish;
class RefShop;
class RefShopPackageReward;

// One character fish of the character list: the fish's name and icon, its benefits and the pearl
// price; the buy button opens the character view popup.
class CMainMenuShopCellCharacter : public CExpansionBehaviour, public lumar::ui::ILocalizable
{
public:
    void Awake() override;
    void OnEnable() override;
    void OnLocalize() override { Refresh(); }

    // The recycling list's binding of a row to this cell.
    void ScrollCellContent(const RefShop* row);
    void Refresh();
    void RefreshText(const RefShopPackageReward& reward, const RefFish& fish);
    void RefreshIcon(const RefShopPackageReward& reward, const RefFish& fish);
    void OnBuy();

    const RefShop* refShop = nullptr;
    lumar::ui::Text* textTitle = nullptr;
    lumar::ui::Text* textSub = nullptr;
    lumar::ui::Image* imageIcon = nullptr;
    lumar::ui::Button* buttonBuy = nullptr;
    lumar::ui::Text* textBuy = nullptr;
    lumar::ui::Text* textPrice = nullptr;
    lumar::ui::Image* imagePrice = nullptr;
    lumar::GameObject* objSaleSet = nullptr;
};

} // namespace ExpansionMap
