#pragma once

#include <cstdint>

namespace ExpansionMap::standin
{

// The entry-timing steps (the argument of CHECK_TIMING_CONTROL); the manager itself is not built yet.
class CTimingControlManager
{
public:
    enum class TYPE : int32_t
    {
        INITIALIZE_ATTENDANCE = 0,
        CONTINUITY_ATTENDANCE = 1,
        ABSENCE_REWARD = 2,
        END = 3,
    };
};

} // namespace ExpansionMap::standin
