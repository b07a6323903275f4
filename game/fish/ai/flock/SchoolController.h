#pragma once

#include <string>
#include <utility>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Fwd.h"
#include "engine/physics/PhysicsTypes.h"

namespace ExpansionMap
{
class SchoolArea;
class SchoolChild;

// A curve of floats over [0, 1]: straight lines between keys (time, value), held flat beyond the
// first and last key; 1 everywhere without keys.
struct SchoolSpeedCurve
{
    std::vector<std::pair<float, float>> keys{{0.0f, 1.0f}, {1.0f, 1.0f}};
    float Evaluate(float time) const;
};

// Next to a school controller: the templates and count of fish it creates itself.
class SchoolControllerSetter : public lumar::Component
{
public:
    std::vector<SchoolChild*> childPrefab;
    std::vector<std::string> childPrefabPaths; // prefab resources, used when childPrefab is empty
    int childAmount = 0;
};

// A school of swimming fish: a box of water around its own position and a waypoint that moves to a
// random place of the box at a random interval while the school has fish. Fish join with AddFish
// and leave with RemoveFish; each steers by itself (SchoolChild).
class SchoolController : public lumar::Component
{
public:
    std::vector<SchoolChild*> _childPrefab;     // only the first is used
    std::vector<std::string> _childPrefabPaths; // prefab resources, used when _childPrefab is empty
    int _childAmount = 0;
    bool enableDebugging = true;
    bool isSurfaceController = false;
    float areaX = 25.0f; // half extents of the swimming area
    float areaY = 5.0f;
    float areaZ = 5.0f;
    float waypointAreaX = 3.0f; // half extents of the box around the waypoint where fish aim
    float waypointAreaY = 1.5f;
    float waypointAreaZ = 3.0f;
    float randomWaypointIntervalMin = 4.0f; // seconds
    float randomWaypointIntervalMax = 10.0f;
    bool _forceChildWaypoints = false;
    float delayBeforeNewWaypoint = 1.5f; // seconds, the largest re-plan delay
    float _minSpeed = 6.0f;
    float _maxSpeed = 10.0f;
    SchoolSpeedCurve _speedCurveMultiplier;
    float _schoolSpeed = 1.0f;
    float _schoolSpeedMax = 2.0f;
    float _acceleration = 0.025f; // per second of frame time, see SchoolChild
    float _brake = 0.01f;
    float _minScale = 0.7f;
    float _maxScale = 1.0f;
    float _minDamping = 1.0f;
    float _maxDamping = 2.0f;
    float _minAnimationSpeed = 2.0f;
    float _maxAnimationSpeed = 4.0f;
    bool _avoidance = false;
    float _avoidDistance = 3.0f;
    float _avoidSpeed = 75.0f;
    float _avoidBackDistance = 5.0f;
    lumar::physics::LayerMask _avoidanceMask = lumar::physics::kAllLayers;
    glm::vec3 currentWaypointPosition{0.0f}; // world position
    std::vector<SchoolChild*> _roamers;      // joining order
    SchoolArea* startingArea = nullptr;

    SchoolController() = default;
    // A copy starts with no fish and finds its own starting area.
    SchoolController(const SchoolController& other);

    void Awake() override;
    void OnDestroy() override;

    // Joins the fish's SchoolChild to this school, enables it and lets it turn. `scale` is unused.
    void AddFish(lumar::GameObject& obj, float scale);
    void RemoveFish(SchoolChild& fish);

    static glm::vec3 GetRandomPosition(const glm::vec3& center, const glm::vec3& size);
    glm::vec3 GetRandomAreaPosion() const;
    glm::vec3 GetRandomStartingAreaPosition() const;
    glm::vec3 GetRandomStartingEulerAngle() const;
    // Top of the area.
    float GetHeight() const;
    // Inside the area in x and z, bounds included; y is not tested.
    bool IsContainsXZ(const glm::vec3& pos) const;
    glm::vec3 GetCubeArea() const { return {areaX, areaY, areaZ}; }
    glm::vec3 GetWaypointArea() const { return {waypointAreaX, waypointAreaY, waypointAreaZ}; }
    glm::vec3 GetWaypointPosition() const { return currentWaypointPosition; }
    float GetRandomWaypointInterval() const;
    void CreateFish(SchoolChild& fish);

    // Distance at which a fish counts as having reached its target (scene data only).
    float waypointCloseDistance() const { return waypointCloseDistance_; }
    void SetWaypointCloseDistance(float value) { waypointCloseDistance_ = value; }

private:
    lumar::Routine WaypointLoop(float interval);
    void CreateOwnFish();

    float waypointCloseDistance_ = 0.0f;
};

} // namespace ExpansionMap
