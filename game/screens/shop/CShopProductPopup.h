#pragma once

#include <string>

#include "engine/core/Fwd.h"
#include "engine/ui/Fwd.h"
#include "engine/ui/LocalizedText.h"
#include "game/screens/shop/ShopFishPreview.h"
#include "game/ui/CExpansionBehaviour.h"
#include "game/ui/UIScreenHandlers.h"
#include "game/ui/UI_STATE.h"

namespace ExpansionMap
{

class RefFish;
class RefShop;
class RefShopPackageReward;

// What the package and character view popups share: a shop row with its character fish, the title
// over a background in the fish's grade colour, a description, the price and the fish's turning model.
// Buy closes the popup, then starts the purchase unless the player owns the character already; the
// close button, the back key and a tap beside the popup only close it.
class CShopProductPopup : public CExpansionBehaviour,
                          public IUIBackKeyHandler,
                          public IUIPopupBackHandler,
                          public lumar::ui::ILocalizable
{
public:
    void Awake() override;
    void OnLocalize() override { SetText(); }
    void OnClose() override { Exit(); }
    void OnPopupback() override { Exit(); }

    void Refresh(const RefShop& row);
    void SetText();
    void SetFishModelPosition(const RefFish& fish);
    void OnClick_Buy();
    void Exit();

    const RefShop* refShop = nullptr;
    const RefFish* refFish = nullptr;
    const RefShopPackageReward* refPackage = nullptr;
    lumar::ui::Image* imageTitleBg = nullptr;
    lumar::ui::Text* txtTitle = nullptr;
    lumar::ui::Text* txtDesc = nullptr;
    lumar::ui::Text* txtRarity = nullptr;
    lumar::GameObject* btnClose = nullptr;
    lumar::GameObject* btnBuy = nullptr;
    lumar::ui::Text* txtCostValue = nullptr;
    lumar::ui::Image* imgCostType = nullptr;
    lumar::ui::Image* imageIcon = nullptr;
    ShopFishPreview preview;

protected:
    virtual UI_STATE State() const = 0;
    virtual const char* DescPath() const = 0;
    virtual const char* CostIconPath() const = 0;
    virtual std::string Title() const = 0;
    virtual std::string Description() const = 0;
    virtual std::string Price() const = 0;
    // After the row and its fish were set.
    virtual void SetImages() {}
    // The purchase itself, after the popup closed.
    virtual void Buy(const RefShop& row) = 0;
};

} // namespace ExpansionMap
