#pragma once

#include "engine/core/Component.h"
#include "engine/core/Fwd.h"
#include "engine/core/Routine.h"
#include "engine/core/Weak.h"

namespace ExpansionMap
{

// A one-shot particle effect that cleans up after itself: every 0.5 s of game time, once the
// particle systems of its object and its children have stopped emitting and have no particle left,
// it deactivates its own object (OnlyDeactivate; it runs again when the object is enabled again) or
// destroys destT (its own object when destT is not set).
class TitelAutoDest : public lumar::Component
{
public:
    static constexpr float kCheckSeconds = 0.5f;

    void OnEnable() override;

    lumar::Routine CheckIfAlive();
    // Whether a particle system of its object or its children is still emitting or has a particle.
    bool IsAnyParticleAlive() const;

    bool OnlyDeactivate = false;
    lumar::Weak<lumar::GameObject> destT;
};

} // namespace ExpansionMap
