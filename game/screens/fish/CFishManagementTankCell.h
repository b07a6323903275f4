#pragma once

#include "game/screens/fish/CFishPlacementCell.h"

namespace ExpansionMap
{

class RefItem;

// A fish kind in a tank's page; its count is the number of that kind in the tank.
class CFishManagementTankCell : public CFishPlacementCell
{
public:
    const RefItem* refTank = nullptr;

    void SetTank(const RefItem& tank) { refTank = &tank; }
    void Refresh(const FishTankSlot& slot) override;

protected:
    std::shared_ptr<CDraggableFishData> MakeDragData() const override;
};

} // namespace ExpansionMap
