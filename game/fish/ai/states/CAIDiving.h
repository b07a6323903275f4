#pragma once

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "game/frame/IState.h"

namespace ExpansionMap
{

class CFishAIStateManager;
class RefFish;
class RefFishAIProperty;

// The behaviour state DIVING: the scripted move from the shore into the water. Glides the fish onto
// its diving point (a bear dives from where it stands), plays the dive, pushes forward, drops it to
// height -1 along an eased curve (a penguin pitches nose down meanwhile) and hands it to SCHOOLING
// with the speed of the drop's last frame. Handles no message; only its own end leaves it.
class CAIDiving : public lumar::Component, public IState
{
public:
    static constexpr float kStartSpeed = 2.0f; // units per second at the start of the push
    static constexpr float kEndHeight = -1.0f; // world height at the end of the drop
    static constexpr float kPushSeconds = 0.2f;
    static constexpr float kPitchDegrees = 40.0f; // nose down, about the fish's own right axis

    CAIDiving() = default;
    // Tied to its own object's machine: a copied object gets none.
    CAIDiving(const CAIDiving&) = delete;

    void Awake() override;

    // Notes the agent's speed, switches the agent and the walk child off and starts the dive.
    void on_enter() override;
    void on_exit() override {}
    void on_message(const StateKey& /*message*/, const GameMessageArgs& /*args*/) override {}

    // The walking speed the glide uses (units per second).
    float speed() const { return speed_; }

private:
    lumar::Routine Dive();
    lumar::Routine GlideToDivingPoint();
    lumar::Routine SwimMotion(bool isPenguin);
    void RefreshRows();

    CFishAIStateManager* stateManager_ = nullptr;
    const RefFish* refFish_ = nullptr;
    const RefFishAIProperty* refProperty_ = nullptr;
    float speed_ = 0.0f;
};

} // namespace ExpansionMap
