#pragma once

#include <functional>
#include <vector>

#include "game/ui/CExpansionBehaviour.h"

namespace ExpansionMap
{

class CFishManagementTapPlacement;
class CFishPlacementIndicatorSlot;
class RefItem;

// The row of tank slots of the placement tab, one per tank row of the item table, read from the
// fish-management copy: owned tanks can be chosen, the current one is marked, and each tank not owned
// right after an owned one offers to be bought.
class CFishPlacementIndicator : public CExpansionBehaviour
{
public:
    CFishManagementTapPlacement* placementView = nullptr;
    std::vector<CFishPlacementIndicatorSlot*> slots;
    // Told right after currentUiIndex is set.
    std::function<void()> callbackSnapFinished = [] {};

    int currentUiIndex() const { return currentUiIndex_; }

    void Initialize(CFishManagementTapPlacement& tab);
    // Whether the copy owns that tank row.
    bool HasTank(int refTankIdx) const;
    void RefreshAddButton();
    void Refresh();
    // The first slot of that tank row idx; 0 when none.
    int GetUiIndexByTankIdx(int refTankIdx) const;
    void SetActivatedTankMark(int refTankIdx);
    // The slot was touched: its tank becomes the copy's current tank and its page is shown.
    void OnSelected(int uiIndex, const RefItem& refTank);
    void AddTank(int refTankIdx);

private:
    int currentUiIndex_ = 0;
};

} // namespace ExpansionMap
