#pragma once

#include "engine/core/Component.h"

namespace lumar::particles
{
class ParticleSystem;
}

namespace ExpansionMap
{

// Emits one particle from `particle` when an animation event calls ArrowEffect.
class CAnimationEvent : public lumar::Component
{
public:
    void ArrowEffect();
    lumar::particles::ParticleSystem* particle = nullptr;
};

} // namespace ExpansionMap
