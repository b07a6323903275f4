#pragma once

#include "engine/core/Routine.h"
#include "game/fish/ai/states/CAISchoolStateBase.h"

namespace ExpansionMap
{

// Swimming in the fish type's school: joins it, plays the swim animation and, at the type's rhythm,
// leaves the water: a fish that can walk jumps out (JUMPOUT), one that cannot leaps (BREACHING).
// While current, the fish never rises above height 0 (checked after every late update).
class CAISchooling : public CAISchoolStateBase
{
public:
    CAISchooling() = default;
    // Tied to its own object's machine: a copied object gets none.
    CAISchooling(const CAISchooling&) = delete;

    void on_enter() override;
    void on_exit() override;
    // REMOVE_FROM_CONTROLLER, FORCE_MOVE_TO_RANDOM_POSITION, FORCE_MOVE_TO_STARTING_POSITION,
    // ON_TOUCH_HEART; others are ignored.
    void on_message(const StateKey& message, const GameMessageArgs& args) override;

private:
    lumar::Routine SwimAnimation();
    lumar::Routine Individual();
    lumar::Routine Obey();
    lumar::Routine Swimming();

    bool reportedMissingParts_ = false;
};

} // namespace ExpansionMap
