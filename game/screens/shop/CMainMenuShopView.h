#pragma once

#include "game/ui/CButtonViewEffectManager.h"
#include "game/ui/CExpansionBehaviour.h"

namespace ExpansionMap
{

class CMainMenuShopCharacter;
class CMainMenuShopPackage;
class CMainMenuShopPearl;
class RefShop;

// The shop tab of the main menu: the sub-menus Pearl, Package and Character, switched by the bar
// "Shop_Menu". The HUD's slot "Content_Shop" holds it (Attach). It only routes refreshes to its views.
class CMainMenuShopView : public CExpansionBehaviour, public IChangeMenuParent
{
public:
    enum class MENUTYPE
    {
        NONE = -1,
        PEARL = 0,
        PACKAGE = 1,
        CHARACTER = 2,
        END = 3,
    };

    static constexpr const char* kSlot = "UI_Main/Main_Container/Container/Main_Menu/Content_Shop";
    static constexpr const char* kPath =
        "UI_Main/Main_Container/Container/Main_Menu/Content_Shop/Content_Shop";
    static constexpr const char* kPrefab = "UI/prefabs/menus/Content_Shop";

    // Puts the tab's prefab with this view into the HUD's shop slot, once per screen registry; false
    // (logged) when the slot or the prefab is missing. Later calls refresh the pearl cells.
    static bool Attach();
    // The view in the HUD, or null.
    static CMainMenuShopView* Find();

    void Awake() override;

    // Every pearl cell again (after a verified purchase).
    void Refresh();
    // Drops the page of a package whose rewards were handed out.
    void OnRefreshAfterPurchasedPackage(const RefShop& refShop);
    // The character and package lists without what the player owns now.
    void RefreshOwned();
    void RefreshMidasTap();
    void BoughtMidasTap();
    void OnChangeMenu_Parent(int cur_type) override;

    CButtonViewEffectManager* buttonViewEffect = nullptr;
    CMainMenuShopPearl* view_pearl = nullptr;
    CMainMenuShopPackage* view_package = nullptr;
    CMainMenuShopCharacter* view_character = nullptr;
};

} // namespace ExpansionMap
