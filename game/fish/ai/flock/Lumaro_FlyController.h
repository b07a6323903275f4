#pragma once

#include "engine/core/Routine.h"
#include "game/fish/ai/flock/Lumaro_ControllerBase.h"

namespace ExpansionMap
{

// The fly flock's controller: a roaming box centred on currentMoveAreaPosition with a waypoint box
// that moves inside it, even while no child flies there; targets are free points of the air.
class Lumaro_FlyController : public Lumaro_ControllerBase
{
public:
    Lumaro_FlyController() = default;
    Lumaro_FlyController(const Lumaro_FlyController& other) = default;

    // Initialize, draw the waypoint interval; the loop starts with the component's first enable.
    void Awake() override;
    void OnEnable() override;

    // Adds the fly child on the same object as `obj`.
    void AddChild(IChild* obj) override;

    glm::vec3 GetWayPointArea() const override { return waypointArea; }
    glm::vec3 GetWayPointCenterPosition() const override
    {
        return currentMoveAreaPosition + currentWaypointPosition;
    }
    glm::vec3 GetMoveArea() const override { return moveArea; }
    glm::vec3 GetMoveCenterPosition() const override { return currentMoveAreaPosition; }
    glm::vec3 CalcRandomPointWithWayPoint() override;
    glm::vec3 GetRandomAreaPosion() override;
    // Every point of the air reaches the area.
    bool ValidController(const glm::vec3& /*startpos*/) override { return true; }

    float waypointInterval() const { return interval_; }

private:
    lumar::Routine WaypointLoop();

    float interval_ = 1.0f;
};

} // namespace ExpansionMap
