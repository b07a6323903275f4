#pragma once

#include "game/screens/fish/CFishPlacementCell.h"

namespace ExpansionMap
{

// A stored fish (owned, in no tank) in the placement tab's list; its count is the number stored.
class CFishManagementInventoryCell : public CFishPlacementCell
{
public:
    void Refresh(const FishTankSlot& slot) override;
    // Icon and the copy's stored count of the fish.
    void RefreshSelf();
    void OnDragEnded() override;

protected:
    std::shared_ptr<CDraggableFishData> MakeDragData() const override;
};

} // namespace ExpansionMap
