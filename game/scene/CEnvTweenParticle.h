#pragma once

#include <glm/vec2.hpp>

#include "engine/core/Weak.h"
#include "engine/particles/Fwd.h"
#include "engine/particles/ParticleTypes.h"
#include "game/scene/CEnvTweenBase.h"

namespace ExpansionMap
{

// Changes the start size and emission rate of the particle system on its object at once: Play sets
// the start size to a value drawn per particle between startSizeTarget.x and .y and the rate to
// rateOverTimeTarget; Restore puts back what the system had when this component was first enabled.
class CParticleTween : public CEnvTweenBase
{
public:
    void OnEnable() override;
    void Play() override;
    void Restore() override;

    bool autostart = false;
    glm::vec2 startSizeTarget{1.0f, 1.0f};
    float rateOverTimeTarget = 10.0f; // particles per second
    lumar::Weak<lumar::particles::ParticleSystem> currentPs;
    lumar::particles::MinMax startSizeOriginal{1.0f};
    float rateOverTimeOriginal = 10.0f;

private:
    bool prepared_ = false;
};

} // namespace ExpansionMap
