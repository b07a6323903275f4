#include "game/fish/ai/CFishAnimationPlayer.h"

#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/anim/StringHash.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/fish/ai/CFish.h"
#include "game/tables/RefFish.h"
#include "game/tables/RefFishAnimation.h"

namespace ExpansionMap
{
namespace
{
constexpr float kFinishedFraction = 0.99f;
constexpr float kMoveSpeedFactor = 1.2f;
} // namespace

void CFishAnimationPlayer::Initialize()
{
    animator_ = GetComponent<lumar::anim::Animator>();
    if (animator_ == nullptr)
        animator_ = GetComponentInChildren<lumar::anim::Animator>(true);
    const CFish* fish = GetComponent<CFish>();
    refFish_ = fish != nullptr ? fish->refFish() : nullptr;
}

int CFishAnimationPlayer::PlayAnimation(ANIMAL_AI_STATE state, bool isBlending, float blendingDuration)
{
    if (animator_ == nullptr || refFish_ == nullptr)
        return 0;
    const RefFishAnimation* row = RefFishAnimation::GetRandomAnimation(*refFish_, state);
    if (row == nullptr)
        return 0;
    const std::string& name = row->animation_name;
    if (name == prevAnimationStateName_ && !animator_->GetCurrentAnimatorStateInfo(0).loop)
    {
        // A clip that does not loop would stay at its end: start over from the initial pose.
        animator_->Rebind();
    }
    const bool started =
        isBlending ? animator_->CrossFade(name, blendingDuration, 0) : animator_->Play(name, 0);
    if (!started)
    {
        lumar::Log::Error("fish {}: the animator of {} has no state {}", refFish_->idx, this->name(), name);
        return 0;
    }
    prevAnimationStateName_ = name;
    prevState_ = state;
    currentHash_ = lumar::anim::StringToHash(animator_->GetLayerName(0) + "." + name);
    return currentHash_;
}

bool CFishAnimationPlayer::IsFinished() const
{
    if (animator_ == nullptr)
        return false;
    const lumar::anim::AnimatorStateInfo info = animator_->GetCurrentAnimatorStateInfo(0);
    if (!info.valid || info.fullPathHash != currentHash_)
        return false;
    // A clip that does not loop holds its end, and its normalised time keeps growing past 1.
    if (!info.loop)
        return info.normalizedTime >= kFinishedFraction;
    const float fraction = info.normalizedTime - std::floor(info.normalizedTime);
    return fraction >= kFinishedFraction;
}

void CFishAnimationPlayer::ForceChanceAnimationSpeed(float speed)
{
    if (animator_ != nullptr)
        animator_->SetSpeed(speed);
}

void CFishAnimationPlayer::ChangeMoveSpeed(float moveSpeed)
{
    if (animator_ != nullptr)
        animator_->SetSpeed(moveSpeed * kMoveSpeedFactor);
}

glm::vec3 CFishAnimationPlayer::GetAnimationDeltaPosition() const
{
    return animator_ != nullptr ? animator_->deltaPosition() : glm::vec3(0.0f);
}

} // namespace ExpansionMap
