#pragma once

#include <string>

#include <glm/vec3.hpp>

#include "engine/anim/Fwd.h"
#include "engine/core/Component.h"
#include "game/tables/FishEnums.h"

namespace ExpansionMap
{

class RefFish;

// Plays a fish's behaviour animations on its animator: picks the animation row of the fish's family,
// size and behaviour, cross-fades to it, and tells when it has played to its end.
class CFishAnimationPlayer : public lumar::Component
{
public:
    CFishAnimationPlayer() = default;
    // Holds pointers into its own object: a copied object gets none.
    CFishAnimationPlayer(const CFishAnimationPlayer&) = delete;

    // Finds the animator (on the object or a child) and takes the fish's row.
    void Initialize();

    // Starts an animation for the behaviour; returns the started state's full-path hash (0 when
    // nothing could be started).
    int PlayAnimation(ANIMAL_AI_STATE state, bool isBlending, float blendingDuration);
    // The animation last started has played to its end (normalised time fraction at least 0.99).
    bool IsFinished() const;
    void ForceChanceAnimationSpeed(float speed);
    // Playback speed moveSpeed x 1.2, so walk cycles follow the walking speed.
    void ChangeMoveSpeed(float moveSpeed);
    // The animator's root motion of the last frame.
    glm::vec3 GetAnimationDeltaPosition() const;

    lumar::anim::Animator* animator() const { return animator_; }
    const RefFish* refFish() const { return refFish_; }
    int currentHash() const { return currentHash_; }
    const std::string& prevAnimationStateName() const { return prevAnimationStateName_; }
    ANIMAL_AI_STATE prevState() const { return prevState_; }

private:
    lumar::anim::Animator* animator_ = nullptr;
    const RefFish* refFish_ = nullptr;
    int currentHash_ = 0;
    std::string prevAnimationStateName_;
    ANIMAL_AI_STATE prevState_ = ANIMAL_AI_STATE::IDLE;
};

} // namespace ExpansionMap
