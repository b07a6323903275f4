/*
 * Shows a fish with the count still in the inventory of the placement copy, and supplies the data
 * for dragging it to a tank.
 */
#include "game/screens/fish/CFishManagementInventoryCell.h"

#include "engine/core/Log.h"
#include "game/screens/fish/FishPlacement.h"
#include "game/tables/RefFish.h"
#include "game/ui/CDraggableFishData.h"
#include "game/userdata/FishManagement.h"

namespace ExpansionMap
{

void CFishManagementInventoryCell::Refresh(const FishTankSlot& slot)
{
    refFish_ = RefFish::Find(slot.refFishIdx);
    RefreshSelf();
}

// Reads the count again for the fish kept by the last Refresh, so it can be called without a slot;
// with no copy or no fish the count is 0.
void CFishManagementInventoryCell::RefreshSelf()
{
    const FishManagement* copy = FishPlacement::Copy();
    ShowFish(copy != nullptr && refFish_ != nullptr ? copy->GetRemainFishCountInInventory(refFish_->idx) : 0);
}

void CFishManagementInventoryCell::OnDragEnded()
{
    lumar::Log::Debug("OnDragEnded {}", IsSendFishPopupOpen());
    CFishPlacementCell::OnDragEnded();
}

std::shared_ptr<CDraggableFishData> CFishManagementInventoryCell::MakeDragData() const
{
    return std::make_shared<CDraggableFishData>(CDraggableBaseData::ACTION_TYPE::FISH_TO_TANK, refFish_,
                                                nullptr);
}

} // namespace ExpansionMap
