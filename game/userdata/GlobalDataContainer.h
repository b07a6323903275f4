#pragma once

#include "game/tables/MapCode.h"

namespace ExpansionMap
{

// Process-wide flags.
struct GlobalDataContainer
{
    static inline MAP_CODE mapCode = MAP_CODE::main; // the map the game root loads
    static inline bool isWalkingWithRotation = true; // walking fish turn while they walk
    static inline bool hasServerPlayData = false;    // the server holds play data for the account
};

} // namespace ExpansionMap
