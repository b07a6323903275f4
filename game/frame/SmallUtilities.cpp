/*
 * Thin helpers over engine animation and particles. Each does nothing when the state, object,
 * animator or particle system it needs is absent.
 */
#include "game/frame/SmallUtilities.h"

#include "engine/anim/Animation.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/particles/ParticleSystem.h"

namespace ExpansionMap
{

void AnimationExtensions::PlayEndframe(lumar::anim::Animation& anim, std::string_view clipName)
{
    lumar::anim::LegacyState* state = anim[clipName];
    if (state == nullptr)
    {
        return;
    }
    anim.Play(clipName);
    if (lumar::anim::LegacyState* playing = anim[clipName])
    {
        // Sample the end pose, then rewind and stop so the next frame keeps that pose.
        playing->time = playing->length();
        // Sample must run between the two writes to time; after the rewind it would apply the
        // start pose instead.
        anim.Sample();
        playing->time = 0.0f;
    }
    anim.Stop(clipName);
}

void CAnimatorUtil::Play(lumar::GameObject* obj, std::string_view stateName)
{
    if (obj == nullptr)
    {
        return;
    }
    if (auto* animator = obj->GetComponent<lumar::anim::Animator>())
    {
        animator->Play(stateName);
    }
}

void CAnimationEvent::ArrowEffect()
{
    // An event that fires while particle is unset is ignored.
    if (particle != nullptr)
    {
        particle->Emit(1);
    }
}

} // namespace ExpansionMap
