#pragma once

#include <array>

#include "engine/core/Fwd.h"
#include "engine/ui/Fwd.h"
#include "engine/ui/LocalizedText.h"
#include "game/screens/shop/ShopFishPreview.h"
#include "game/ui/CExpansionBehaviour.h"

namespace ExpansionMap
{

class CPackageRewardIcon;
class RefShop;

// One page of the package list: the package's picture, name and store price, up to four reward icons,
// the character's two benefits and its turning model. Buy and info open the package view popup.
class CMainMenuShopPackageCell : public CExpansionBehaviour, public lumar::ui::ILocalizable
{
public:
    void OnEnable() override { Refresh(); }
    void Update() override;
    void OnLocalize() override { Refresh(); }

    void Initialize(const RefShop* row);
    void Refresh();
    void OnBuy();
    void OnClick_BtDetail();

    const RefShop* refShop = nullptr;
    lumar::ui::Text* textTitle = nullptr;
    lumar::ui::Image* imageIcon = nullptr;
    lumar::ui::Text* textRariry = nullptr;
    lumar::ui::Button* buttonBuy = nullptr;
    lumar::ui::Button* buttonInfo = nullptr;
    lumar::ui::Text* textCost = nullptr;
    lumar::ui::Text* textDetail_00 = nullptr;
    lumar::ui::Text* textDetail_01 = nullptr;
    lumar::GameObject* objParticle = nullptr;
    lumar::GameObject* objSubPrefab = nullptr;
    std::array<CPackageRewardIcon*, 4> rewardIcons{};
    ShopFishPreview preview;
};

} // namespace ExpansionMap
