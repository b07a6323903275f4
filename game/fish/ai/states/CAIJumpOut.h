#pragma once

#include <optional>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "game/frame/IState.h"

namespace ExpansionMap
{

class CBezier;
class CFishAIStateManager;
class RefFish;
class RefFishAIProperty;
class SchoolController;

// Out of the water onto land: the fish swims along one curve to the start of a way out of its
// jump-out school, follows a second curve along the way while the jump-out animation starts, and
// once that animation has finished it changes to WANDER and starts it (START_AI_STATE false).
class CAIJumpOut : public lumar::Component, public IState
{
public:
    CAIJumpOut() = default;
    // Tied to its own object's machine: a copied object gets none.
    CAIJumpOut(const CAIJumpOut&) = delete;

    // Adds the curve evaluator to the object.
    void Awake() override;

    void on_enter() override;
    void on_exit() override {}
    // Handles no message.
    void on_message(const StateKey& /*message*/, const GameMessageArgs& /*args*/) override {}

    SchoolController* schoolController() const { return schoolController_; }
    CBezier* bezier() const { return bezier_; }

private:
    lumar::Routine Jump();
    lumar::Routine WaitForJumpAnimation();
    // Moves the fish along the curve of `points` in straight-line distance / speed seconds.
    lumar::Routine MoveAlong(std::vector<glm::vec3> points, float speed, bool isRotate, bool isAnimation);
    // Back to schooling when there is no way out to take.
    lumar::Routine GiveUp();

    CFishAIStateManager* stateManager_ = nullptr;
    SchoolController* schoolController_ = nullptr;
    const RefFish* refFish_ = nullptr;
    const RefFishAIProperty* refProperty_ = nullptr;
    CBezier* bezier_ = nullptr;
    bool jumpAnimationStarted_ = false;
    std::optional<glm::vec3> landingPoint_; // the way's end while the second curve runs
    bool reportedNoWayOut_ = false;
};

} // namespace ExpansionMap
