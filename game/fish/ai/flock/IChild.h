#pragma once

#include <glm/vec3.hpp>

#include "engine/core/Fwd.h"

namespace ExpansionMap
{

class IController;
class ISpot;
class RefFish;

// A mover on a fish that a flock controller owns (the walk and fly children).
class IChild
{
public:
    virtual ~IChild() = default;

    // Drops the current movement and starts wandering again.
    virtual void ChangeWayPoint() = 0;
    // Makes the controller (a Lumaro_ControllerBase) the owner: leaves the previous one, restarts.
    virtual void SetSpawner(IController* controller) = 0;
    // True when the controller is not the current owner.
    virtual bool ValidSpawner(const IController* controller) const = 0;
    // Binds to a landing place; null unbinds.
    virtual void SetSpot(ISpot* spot) = 0;
    // True when the child is bound to no landing place (the argument is not examined).
    virtual bool ValidSpot(const ISpot* spot) const = 0;
    // Heads for that point.
    virtual void SetWayPoint(const glm::vec3& pos) = 0;
    // true lets the child move, false holds it in place.
    virtual void ChangeMoveState(bool state) = 0;
    virtual lumar::GameObject& GetGameObject() = 0;
    virtual lumar::Transform& GetTransform() = 0;
    // The table row of the fish that carries the child; null without a fish row.
    virtual const RefFish* GetRefFish() const = 0;
    // Stops all movement.
    virtual void Stop() = 0;
};

} // namespace ExpansionMap
