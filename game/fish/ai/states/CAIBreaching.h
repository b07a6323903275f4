#pragma once

#include "engine/core/Routine.h"
#include "game/fish/ai/states/CAISchoolStateBase.h"

namespace ExpansionMap
{

// The leap of a fish that cannot walk: swims with the fish type's breaching school until it is inside
// the school's area near the surface, levels out for 1 s, leaves the school and plays the 16 s leap
// (the splash at 9.45 s), then goes back to SCHOOLING. While current, the fish never rises above
// height 0 (checked after every late update).
class CAIBreaching : public CAISchoolStateBase
{
public:
    static constexpr float kMinHeight = -5.0f; // the lowest height at which the leap may start
    static constexpr float kLevelOutSeconds = 1.0f;
    static constexpr float kSplashSeconds = 9.45f; // from the start of the leap
    static constexpr float kLeapSeconds = 16.0f;

    CAIBreaching() = default;
    // Tied to its own object's machine: a copied object gets none.
    CAIBreaching(const CAIBreaching&) = delete;

    void on_enter() override;
    void on_exit() override;
    // REMOVE_FROM_CONTROLLER, FORCE_MOVE_TO_RANDOM_POSITION; others are ignored.
    void on_message(const StateKey& message, const GameMessageArgs& args) override;

private:
    lumar::Routine Breach();
    // Back to schooling when the map has no breaching school.
    lumar::Routine GiveUp();
};

} // namespace ExpansionMap
