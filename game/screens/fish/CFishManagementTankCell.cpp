/*
 * Fills a tank page's cell from one tank slot and packs the fish kind with its tank row into the
 * data a drag carries; SetTank and Refresh both have to run before a drag for that data to name a
 * fish and a tank.
 */
#include "game/screens/fish/CFishManagementTankCell.h"

#include "game/tables/RefFish.h"
#include "game/ui/CDraggableFishData.h"
#include "game/ui/CUIManager.h"
#include "game/userdata/FishTankSlot.h"

namespace ExpansionMap
{

void CFishManagementTankCell::Refresh(const FishTankSlot& slot)
{
    CUIManager::set_active_obj(objIcon, true);
    // Looked up before ShowFish, which takes the picture from refFish_.
    refFish_ = RefFish::Find(slot.refFishIdx);
    ShowFish(slot.GetCount());
}

std::shared_ptr<CDraggableFishData> CFishManagementTankCell::MakeDragData() const
{
    return std::make_shared<CDraggableFishData>(CDraggableBaseData::ACTION_TYPE::FISH_TO_INVENTORY, refFish_,
                                                refTank);
}

} // namespace ExpansionMap
