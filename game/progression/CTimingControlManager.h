#pragma once

#include <cstdint>

#include "engine/core/Component.h"

namespace ExpansionMap
{

// The entry-sequence manager of the player object; only its steps are declared so far (the argument of
// CHECK_TIMING_CONTROL and NEXT_TIMING_CONTROL). The sequence itself is not built yet.
class CTimingControlManager : public lumar::Component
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

} // namespace ExpansionMap
