#pragma once

#include "engine/ui/Fwd.h"
#include "game/ui/CButtonViewEffectManager.h"
#include "game/ui/CExpansionBehaviour.h"
#include "game/ui/UIScreenHandlers.h"

namespace ExpansionMap
{

class CFishManagementTapListView;
class CFishManagementTapPlacement;
class CFishPlacementTankView;
class RefFish;

// The fish-management popup (POPUP_FISH_MANAGEMENT): the tank placement tab and the fish list tab.
// While it is open every placement is made on a copy of the fish records, which the save points write
// over the saved record; closing always saves. Whatever hides it (its exit, the back key, a hide of
// every screen) saves the placement, drops the copy and gives the orbit camera back.
class CPopupFishManagement : public CExpansionBehaviour,
                             public IChangeMenuParent,
                             public IUIBackKeyHandler,
                             public IUIPopupBackHandler
{
public:
    CButtonViewEffectManager* buttonViewEffect = nullptr;
    CFishManagementTapListView* tapList = nullptr;
    CFishManagementTapPlacement* tapPlacement = nullptr;
    lumar::ui::Text* textTitle = nullptr;
    lumar::ui::Button* btnList = nullptr;
    lumar::ui::Text* textList = nullptr;
    lumar::ui::Button* btnPlacement = nullptr;
    lumar::ui::Text* textPlacement = nullptr;

    // Makes the copy, opens the popup and powers the orbit camera off. Open already: refreshes only,
    // keeping the changes made so far.
    static void Show();
    // The popup's exit; nothing while it is closed.
    static void Hide();
    // The registered popup component, or null.
    static CPopupFishManagement* Registered();

    // Whether the popup is open (its copy exists).
    bool isOpen() const { return open; }

    void Refresh();
    void OnChangeMenu_Parent(int type) override;
    void Exit();
    // The save point: the copy goes to the saved record (saved at the end of the frame), a fresh copy
    // is made, the HUD's fish count and the live fish follow.
    void OnSave();
    void OnClose() override { Exit(); }
    void OnPopupback() override {}
    void RefreshCurrentPlacementView();
    CFishPlacementTankView* GetCurrentView() const;
    void OnFishSelected(const RefFish& refFish);

    void Awake() override;
    void OnDisable() override;

private:
    // Saves, drops the copy, refreshes the income cells and powers the camera on; false when closed.
    bool Close();

    bool open = false;
};

} // namespace ExpansionMap
