#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Fwd.h"
#include "engine/particles/Fwd.h"
#include "engine/particles/ParticleTypes.h"

namespace ExpansionMap
{

// After all per-frame work, turns every live particle of its object's system to the orbit camera's roll.
class CParticleDirectionController : public lumar::Component
{
public:
    void LateUpdate() override;

    lumar::particles::ParticleSystem* ps = nullptr;
    std::vector<lumar::particles::Particle> liveParticles;
};

} // namespace ExpansionMap
