#pragma once

#include "game/ui/CDraggableBaseData.h"

namespace ExpansionMap
{

class RefFish;
class RefItem;

// A dragged fish: the fish, and the tank it comes from (null when it comes from the inventory).
class CDraggableFishData : public CDraggableBaseData
{
public:
    CDraggableFishData(ACTION_TYPE type, const RefFish* fish, const RefItem* tank)
        : CDraggableBaseData(type), refFish(fish), refTank(tank)
    {
    }

    const RefFish* const refFish;
    const RefItem* const refTank;
};

} // namespace ExpansionMap
