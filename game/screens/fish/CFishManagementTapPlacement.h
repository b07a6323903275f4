#pragma once

#include <glm/vec4.hpp>

#include "engine/core/Weak.h"
#include "engine/ui/Fwd.h"
#include "engine/ui/LocalizedText.h"
#include "game/fish/CFishView.h"
#include "game/ui/CExpansionBehaviour.h"
#include "game/ui/CPopupDialogBase.h"

namespace ExpansionMap
{

class CFishPlacementButtonSet;
class CFishPlacementFishListView;
class CFishPlacementIndicator;
class CFishPlacementTankView;
class CFishPlacementTankViewFrame;
class FishTank;
class RefFish;
class RefItem;

// The placement tab of the fish-management popup: tank slots, the shown tank's page with its
// capacity, the stored fish, the last touched fish's name, the tank reset and the save, reset and
// apply buttons. Every change is made on the popup's copy of the fish records.
class CFishManagementTapPlacement : public CExpansionBehaviour, public lumar::ui::ILocalizable
{
public:
    lumar::ui::Text* txtCollect = nullptr;
    lumar::ui::Text* txtFishListTitle = nullptr;
    lumar::GameObject* objFishName = nullptr;
    lumar::ui::Text* textFishName = nullptr;
    const RefFish* selectedFish = nullptr;
    CFishPlacementIndicator* indicator = nullptr;
    CFishPlacementTankViewFrame* tankViewFrame = nullptr;
    CFishPlacementFishListView* listView = nullptr;
    CFishPlacementButtonSet* buttonSet = nullptr;
    lumar::ui::Text* textPlaced = nullptr;
    lumar::GameObject* objReset = nullptr;
    lumar::ui::CanvasGroup* groupReset = nullptr;
    lumar::ui::Text* textReset = nullptr;
    lumar::ui::Image* imageReset = nullptr;
    lumar::GameObject* objEmpty = nullptr;
    lumar::ui::Text* textEmpty = nullptr;
    glm::vec4 fullFishColor{1.0f};
    bool isInitialized = false;

    // Set-up, once.
    void Initialize();
    // Shows the copy's current tank and clears the selected fish.
    void Refresh();
    void RefreshTankCapacity();
    void RefreshActivatedTankMark();
    void OnTankSelected(int uiIndex);
    void RefreshText();
    void RefreshSelectedFish(const RefFish& refFish);
    void ShowPopupSelectedFish();
    void RefreshCurrentView();
    // The shown tank's page, or null.
    CFishPlacementTankView* GetCurrentView() const;
    // The tank row of the shown page, or null.
    const RefItem* GetCurrentTank() const;
    // Fish in the copy's tank of the shown page; 0 without it.
    int GetPlacedFishCount() const;
    bool IsEmpty() const { return GetPlacedFishCount() <= 0; }
    void OnCompletedToDeploy(FishTank& tank);
    void OnTankActivated();
    void OnTankAdded(const RefItem& refTank);
    // The tab's reset button: asks first, when the shown tank holds fish.
    void OnReset();
    // Empties the shown tank (on TWOBTN_RIGHT only), saves and refreshes the live fish.
    void ApplyReset(DIALOG_CALLBACK callback);

    // The language changed: the labels and the selected fish's name again.
    void OnLocalize() override;

    void Awake() override;
    void OnDestroy() override;

private:
    // The fish view's notifications (again: the fish view may come after the popup is made).
    void SubscribeFishView();

    lumar::Weak<CFishView> subscribedView;
};

} // namespace ExpansionMap
