#pragma once

#include <cstdint>
#include <vector>

#include "game/tables/FishEnums.h"

namespace ExpansionMap
{

// The tabs of the fish lists, by where the fish move.
enum class FISH_MOVEMENT_TYPE_UI_CATEGORY : int32_t
{
    LAND = 0,
    SURFACE = 1,
    OCEAN = 2,
    FLY = 3,
};

class FishUtil
{
public:
    FishUtil() = delete;

    // The movement types shown under the tab, in list order; empty for an unknown tab.
    static std::vector<FISH_MOVEMENT_TYPE> GetMovementTypes(FISH_MOVEMENT_TYPE_UI_CATEGORY category);
};

} // namespace ExpansionMap
