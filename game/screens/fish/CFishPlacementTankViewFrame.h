#pragma once

#include <vector>

#include "engine/core/Weak.h"
#include "game/fish/CFishView.h"
#include "game/ui/CExpansionBehaviour.h"

namespace ExpansionMap
{

class CFishPlacementTankView;
class CScrollSnap;
class FishTank;
class RefFish;
class RefItem;

// The pages of the placement tab, one per tank row of the item table, in a snapping horizontal pager.
class CFishPlacementTankViewFrame : public CExpansionBehaviour
{
public:
    static constexpr const char* kPageTemplate = "UI/prefabs/scrollcell/Cell_FishPlacementList";

    CScrollSnap* snap = nullptr;
    std::vector<CFishPlacementTankView*> listView;

    // One page per tank row (once).
    void Initialize();
    void Refresh();
    void OnCompletedToDeploy(FishTank& tank);
    void RefreshAllCell(FishTank& tank);
    // The first page of that tank row idx, or null.
    CFishPlacementTankView* Find(int refTankId) const;
    void OnCancelledToSendInventory(const RefFish& refFish, FishTank& tank);
    // The page at that index, or null.
    CFishPlacementTankView* FindByUiIndex(int uiIndex) const;
    void OnTankAdded(const RefItem& refTank);
    void OnTankSelected(int uiIndex);

    void Awake() override;
    void OnDestroy() override;

private:
    // The fish view's notifications (again: the fish view may come after the popup is made).
    void SubscribeFishView();

    lumar::Weak<CFishView> subscribedView;
};

} // namespace ExpansionMap
