#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Weak.h"
#include "game/frame/GameMessageArgs.h"

namespace ExpansionMap
{

class CUser;

// The entry sequence of the player object: at CHECK_TIMING_CONTROL it runs the initial attendance,
// the continuity attendance and the absence reward one after another. A step that opens a popup holds
// the sequence until NEXT_TIMING_CONTROL names that step; a step with nothing to show (or offline, or
// without its manager) falls through to the next within the same message.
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

    // Stores the user, starts at INITIALIZE_ATTENDANCE, registers CHECK_TIMING_CONTROL,
    // NEXT_TIMING_CONTROL and ON_ENTER_GAME_WITHOUT_TUTORIAL.
    void Initialize(CUser& owner);

    // The first step after `type` that may be checked; END when none.
    static TYPE GetNextType(TYPE type);
    static bool EnableCheck(TYPE type) { return type < TYPE::END; }

    void OnEnterGame() { is_without_tutorial = true; }
    // Runs the check of the current step.
    void OnCheck();
    // Advances when `finished` is the current step; anything else is ignored.
    void OnNext(TYPE finished);

    lumar::Weak<CUser> user;
    TYPE current_type = TYPE::INITIALIZE_ATTENDANCE;
    bool is_without_tutorial = false;

private:
    void Advance();
};

} // namespace ExpansionMap
