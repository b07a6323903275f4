/*
 * Swaps a particle system's start size and emission rate between stored originals and configured
 * targets. The values change in Play and Restore themselves; the inherited tween has no step of
 * its own here and only keeps isTweening true for the duration.
 */
#include "game/scene/CEnvTweenParticle.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/particles/ParticleSystem.h"

namespace ExpansionMap
{

void CParticleTween::OnEnable()
{
    if (!prepared_)
    {
        // Set before the lookup, so a missing system is logged once and a later enable cannot
        // record the target values as the originals.
        prepared_ = true;
        lumar::particles::ParticleSystem* ps = gameObject().GetComponent<lumar::particles::ParticleSystem>();
        currentPs = ps;
        if (ps == nullptr)
            lumar::Log::Warning("tween {} on {}: no particle system", key, gameObject().name());
        else
        {
            startSizeOriginal = ps->settings().startSize;
            rateOverTimeOriginal = ps->settings().rateOverTime;
        }
    }
    if (autostart)
        Play();
}

void CParticleTween::Play()
{
    CEnvTweenBase::Play();
    if (lumar::particles::ParticleSystem* ps = currentPs.get())
    {
        ps->settings().startSize = lumar::particles::MinMax(startSizeTarget.x, startSizeTarget.y);
        ps->settings().rateOverTime = rateOverTimeTarget;
    }
}

void CParticleTween::Restore()
{
    CEnvTweenBase::Restore();
    if (lumar::particles::ParticleSystem* ps = currentPs.get())
    {
        ps->settings().startSize = startSizeOriginal;
        ps->settings().rateOverTime = rateOverTimeOriginal;
    }
}

} // namespace ExpansionMap
