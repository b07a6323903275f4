#pragma once

#include <vector>

#include "engine/core/Routine.h"
#include "game/fish/ai/flock/Lumaro_ControllerBase.h"

namespace ExpansionMap
{

// The walk flock's controller: its waypoint box moves around the controller's own position and every
// random target is put on the navigation mesh.
class Lumaro_WalkController : public Lumaro_ControllerBase
{
public:
    Lumaro_WalkController() = default;
    Lumaro_WalkController(const Lumaro_WalkController& other) = default;

    // Initialize, draw the waypoint interval; the loop starts with the component's first enable.
    void Awake() override;
    void OnEnable() override;

    // Adds the walk child on the same object as `obj`.
    void AddChild(IChild* obj) override;
    bool IsFixedController() const override { return isFixedController; }
    FISH_FAMILY_TYPE GetFamilyType() const override { return familyType; }
    const std::vector<FISH_FAMILY_TYPE>* GetExcludeFamilyTypes() const override
    {
        return &excludeFamilyTypes;
    }

    glm::vec3 GetWayPointArea() const override { return waypointArea; }
    // Until the loop first moves the box (or the scene places it), the box is around the controller's
    // own position, not around the world's origin.
    glm::vec3 GetWayPointCenterPosition() const override;
    glm::vec3 GetMoveArea() const override { return moveArea; }
    glm::vec3 GetMoveCenterPosition() const override { return currentMoveAreaPosition; }
    // A random point of the waypoint box, put on the nearest walkable mesh point within 5 units
    // (the unsnapped point when there is none).
    glm::vec3 CalcRandomPointWithWayPoint() override;
    // Around the controller's own position.
    glm::vec3 GetRandomAreaPosion() override;
    // A complete path from `startpos` to a fresh target of the waypoint box exists.
    bool ValidController(const glm::vec3& startpos) override;

    // The controllers of `list` that do not exclude the family, in list order; all of `list` when
    // none passes.
    static std::vector<IController*> FilterByFamilyType(const std::vector<IController*>& list,
                                                        FISH_FAMILY_TYPE familyTypeCondition);

    std::vector<FISH_FAMILY_TYPE> excludeFamilyTypes; // families that must not be placed here
    bool isFixedController = false;                   // only fish naming it use it
    FISH_FAMILY_TYPE familyType = FISH_FAMILY_TYPE::None;

    float waypointInterval() const { return interval_; }

private:
    lumar::Routine WaypointLoop();

    float interval_ = 1.0f;
    bool boxPlaced_ = false; // currentWaypointPosition holds the box's place
};

} // namespace ExpansionMap
