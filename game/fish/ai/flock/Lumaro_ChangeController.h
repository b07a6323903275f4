#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Weak.h"
#include "engine/physics/Collider.h"

namespace ExpansionMap
{

class Lumaro_ControllerBase;

// A trigger volume between two flock controllers: a child entering it is handed to whichever of the
// two wants it, can reach it and does not own it yet (only its spawner changes).
class Lumaro_ChangeController : public lumar::Component, public lumar::physics::TriggerListener
{
public:
    Lumaro_ChangeController() = default;
    // Copies the target paths only.
    Lumaro_ChangeController(const Lumaro_ChangeController& other);

    // Resolves the target paths; a missing target is logged and disables the component.
    void Awake() override;
    void OnTriggerEnter(lumar::physics::Collider& other) override;

    // Scene data: child paths from the root of the changer's hierarchy to the two controllers.
    std::string lhsTargetPath;
    std::string rhsTargetPath;
    // Set directly by code, or from the paths when the component wakes.
    lumar::Weak<Lumaro_ControllerBase> lhsTarget;
    lumar::Weak<Lumaro_ControllerBase> rhsTarget;

private:
    Lumaro_ControllerBase* Resolve(const std::string& path) const;
};

} // namespace ExpansionMap
