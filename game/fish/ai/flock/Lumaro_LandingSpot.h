#pragma once

#include "engine/core/Component.h"
#include "engine/core/Weak.h"
#include "engine/physics/Collider.h"
#include "game/fish/ai/flock/ISpot.h"

namespace ExpansionMap
{

class IChild;

// A place where one flying child is caught by the spot's trigger, called in, held still and turned
// to the spot's heading for landWaitTime seconds, then released to wander again.
class Lumaro_LandingSpot : public lumar::Component, public ISpot, public lumar::physics::TriggerListener
{
public:
    Lumaro_LandingSpot() = default;
    // Copies the scene values only.
    Lumaro_LandingSpot(const Lumaro_LandingSpot& other);

    // Takes the spot's own collider.
    void Awake() override;
    // Calls a bound child in while 5 units or more away, holds and turns it within 0.5 units,
    // releases it landWaitTime seconds after it landed; lets go of a child no longer active.
    void LateUpdate() override;
    // A bound child is let go when the spot goes away.
    void OnDestroy() override;
    // Catches a free fly child flying into the trigger.
    void OnTriggerEnter(lumar::physics::Collider& other) override;

    bool HasChild() const { return target() != nullptr; }
    // Binds the child (null is ignored).
    void SetTarget(IChild* child);
    // Unbinds the child and sends it wandering; nothing without a child.
    void ReleaseTarget();
    // One turning step of the landed child toward the spot's heading, level.
    void RotateBird();

    // The bound child, or null (also once its object has gone).
    IChild* target() const;
    int lerpCounter() const { return lerpCounter_; }
    bool landing() const { return landing_; }
    float landingTime() const { return landingTime_; }

    bool ignoreTrigger = false; // children flying in are not caught
    float landWaitTime = 2.0f;  // seconds a landed child stays

private:
    void Forget();
    // Unbinds the child, free to move again, without sending it anywhere.
    void LetGo();

    IChild* target_ = nullptr;
    lumar::Weak<lumar::Component> targetComponent_;
    lumar::Weak<lumar::physics::Collider> _collider;
    int lerpCounter_ = 0;
    bool landing_ = false;
    float landingTime_ = 0.0f;
};

} // namespace ExpansionMap
