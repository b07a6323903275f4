#pragma once

#include "engine/core/Fwd.h"
#include "engine/ui/Fwd.h"
#include "engine/ui/LocalizedText.h"
#include "game/ui/CExpansionBehaviour.h"

namespace ExpansionMap
{

class RefShop;

// One pearl pack of the pearl list: name, description, icon and the store's price; a first-purchase
// variant shows its sale set (half the pearls and the doubled amount) until it was bought, after
// which the cell shows its normal pack for good. The buy button starts the store purchase.
class CMainMenuShopCellPearl : public CExpansionBehaviour, public lumar::ui::ILocalizable
{
public:
    void Awake() override { Initialize(); }
    void OnEnable() override;
    void OnLocalize() override { RefreshText(); }

    // Finds the widgets once.
    void Initialize();
    void SetRow(const RefShop* row) { refShop = row; }
    void RefreshSelf();
    void RefreshText();
    void RefreshIcon();
    std::string GetLocalizedPrice() const;
    void OnBuy();

    bool isInitialized = false;
    const RefShop* refShop = nullptr;
    lumar::ui::Text* textTitle = nullptr;
    lumar::ui::Text* textSub = nullptr;
    lumar::ui::Image* imageIcon = nullptr;
    lumar::ui::Button* buttonBuy = nullptr;
    lumar::ui::Text* textBuy = nullptr;
    lumar::ui::Text* textPrice = nullptr;
    lumar::ui::Image* imagePrice = nullptr;
    lumar::GameObject* objSaleSet = nullptr;
    lumar::ui::Text* textSale_00 = nullptr;
    lumar::ui::Text* textSale_01 = nullptr;
    lumar::ui::Text* textGetDouble = nullptr;
};

} // namespace ExpansionMap
