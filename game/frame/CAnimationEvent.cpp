/*
 * Answers an animation event with a single particle, or with nothing while no particle system is
 * assigned.
 */
#include "game/frame/CAnimationEvent.h"

#include "engine/particles/ParticleSystem.h"

namespace ExpansionMap
{

void CAnimationEvent::ArrowEffect()
{
    if (particle != nullptr)
    {
        particle->Emit(1);
    }
}

} // namespace ExpansionMap
