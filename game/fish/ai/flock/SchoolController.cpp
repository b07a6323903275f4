/*
 * Runs a school: it makes or adopts fish, keeps them in _roamers, and moves a shared waypoint
 * around which the fish pick their own targets. Awake takes over the setter's values, draws a
 * school speed, creates the fish and then starts WaypointLoop, which redraws speed and waypoint at
 * a fixed interval. _roamers and each fish's _spawner point at each other without ownership, so
 * AddFish, RemoveFish and the OnDestroy methods of both classes have to keep the two sides in
 * step.
 */
#include "game/fish/ai/flock/SchoolController.h"

#include <algorithm>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/resources/Prefab.h"
#include "game/fish/ai/flock/SchoolArea.h"
#include "game/fish/ai/flock/SchoolChild.h"
#include "game/tables/TableRandom.h"

namespace ExpansionMap
{

// Linear between keys, which must be in ascending time; outside them the first or last value
// holds. Keys (0, 1) and (1, 3) give 1.5 at time 0.25. No keys means a factor of 1, which leaves
// the fish's speed unchanged.
float SchoolSpeedCurve::Evaluate(float time) const
{
    if (keys.empty())
        return 1.0f;
    if (time <= keys.front().first)
        return keys.front().second;
    for (std::size_t i = 1; i < keys.size(); ++i)
    {
        const auto& [t1, v1] = keys[i];
        if (time <= t1)
        {
            const auto& [t0, v0] = keys[i - 1];
            const float span = t1 - t0;
            return span > 0.0f ? v0 + (v1 - v0) * (time - t0) / span : v1;
        }
    }
    return keys.back().second;
}

// _roamers, startingArea and currentWaypointPosition aren't copied: they belong to the source
// school, and Awake sets them for the copy. A new setting needs an entry here to survive copying.
SchoolController::SchoolController(const SchoolController& other)
    : lumar::Component(other), _childPrefab(other._childPrefab), _childPrefabPaths(other._childPrefabPaths),
      _childAmount(other._childAmount), enableDebugging(other.enableDebugging),
      isSurfaceController(other.isSurfaceController), areaX(other.areaX), areaY(other.areaY),
      areaZ(other.areaZ), waypointAreaX(other.waypointAreaX), waypointAreaY(other.waypointAreaY),
      waypointAreaZ(other.waypointAreaZ), randomWaypointIntervalMin(other.randomWaypointIntervalMin),
      randomWaypointIntervalMax(other.randomWaypointIntervalMax),
      _forceChildWaypoints(other._forceChildWaypoints), delayBeforeNewWaypoint(other.delayBeforeNewWaypoint),
      _minSpeed(other._minSpeed), _maxSpeed(other._maxSpeed),
      _speedCurveMultiplier(other._speedCurveMultiplier), _schoolSpeed(other._schoolSpeed),
      _schoolSpeedMax(other._schoolSpeedMax), _acceleration(other._acceleration), _brake(other._brake),
      _minScale(other._minScale), _maxScale(other._maxScale), _minDamping(other._minDamping),
      _maxDamping(other._maxDamping), _minAnimationSpeed(other._minAnimationSpeed),
      _maxAnimationSpeed(other._maxAnimationSpeed), _avoidance(other._avoidance),
      _avoidDistance(other._avoidDistance), _avoidSpeed(other._avoidSpeed),
      _avoidBackDistance(other._avoidBackDistance), _avoidanceMask(other._avoidanceMask),
      waypointCloseDistance_(other.waypointCloseDistance_)
{
}

void SchoolController::Awake()
{
    startingArea = GetComponentInChildren<SchoolArea>(true);
    _roamers.clear();
    currentWaypointPosition = transform().position();
    // The setter's values must be in place before CreateOwnFish reads them; they replace the
    // component's own even when empty.
    if (auto* setter = GetComponent<SchoolControllerSetter>())
    {
        _childPrefab = setter->childPrefab;
        _childPrefabPaths = setter->childPrefabPaths;
        _childAmount = setter->childAmount;
    }
    _schoolSpeed = TableRandom::RangeFloat(1.0f, _schoolSpeedMax);
    CreateOwnFish();
    // Drawn once for the life of the loop; at 0 or less no loop starts.
    const float interval = GetRandomWaypointInterval();
    if (interval > 0.0f)
        StartCoroutine(WaypointLoop(interval));
}

void SchoolController::OnDestroy()
{
    // Fish can outlive the school; with the link cleared, their own OnDestroy won't reach back
    // into it.
    for (SchoolChild* fish : _roamers)
        if (fish->_spawner == this)
            fish->_spawner = nullptr;
    _roamers.clear();
}

void SchoolController::CreateOwnFish()
{
    if (_childAmount <= 0)
        return;
    // A template given as a component wins over a path, and only the first entry of either list is
    // used.
    const lumar::GameObject* original = !_childPrefab.empty() && _childPrefab.front() != nullptr
                                            ? &_childPrefab.front()->gameObject()
                                            : nullptr;
    std::shared_ptr<lumar::resources::Prefab> prefab;
    if (original == nullptr && !_childPrefabPaths.empty())
    {
        auto loaded = lumar::resources::Prefab::Load(_childPrefabPaths.front());
        if (loaded)
            prefab = *loaded;
        else
            lumar::Log::Error("school controller {}: no fish template {}", name(), _childPrefabPaths.front());
    }
    if (original == nullptr && prefab == nullptr)
    {
        lumar::Log::Error("school controller {}: {} fish asked for but no template", name(), _childAmount);
        return;
    }
    for (int i = 0; i < _childAmount; ++i)
    {
        lumar::GameObject* copy =
            original ? lumar::GameObject::Instantiate(*original) : prefab->Instantiate();
        auto* child = copy->GetComponent<SchoolChild>();
        if (child == nullptr)
        {
            lumar::Log::Error("school controller {}: fish template {} has no SchoolChild", name(),
                              copy->name());
            // All copies come from the same template, so one without SchoolChild ends the whole
            // loop.
            lumar::GameObject::Destroy(copy);
            return;
        }
        child->_spawner = this;
        _roamers.push_back(child);
        child->SetScale();
    }
}

lumar::Routine SchoolController::WaypointLoop(float interval)
{
    // Intervals below one second are raised: 0.3 becomes 1.
    interval = std::max(interval, 1.0f);
    while (true)
    {
        co_await lumar::WaitForSeconds{interval};
        if (_roamers.empty())
            continue;
        _schoolSpeed = TableRandom::RangeFloat(1.0f, _schoolSpeedMax);
        currentWaypointPosition = GetRandomAreaPosion();
        // Without forcing, each fish takes up the new waypoint when it next picks a target.
        if (!_forceChildWaypoints)
            continue;
        // a fish may leave the school inside Wander; walk a copy
        const std::vector<SchoolChild*> fish = _roamers;
        // A random share of the delay spreads the turns out: delay 4 and a draw of 0.25 give 1 s.
        for (SchoolChild* child : fish)
            child->Wander(TableRandom::RangeFloat(0.0f, 1.0f) * delayBeforeNewWaypoint);
    }
}

void SchoolController::AddFish(lumar::GameObject& obj, float /*scale*/)
{
    auto* child = obj.GetComponent<SchoolChild>();
    if (child == nullptr)
    {
        lumar::Log::Error("school controller {}: {} has no SchoolChild", name(), obj.name());
        return;
    }
    // The old school lets go first, because its RemoveFish clears _spawner and disables the fish,
    // which the lines below then set anew.
    if (child->_spawner != nullptr && child->_spawner != this)
        child->_spawner->RemoveFish(*child);
    child->_spawner = this;
    if (std::find(_roamers.begin(), _roamers.end(), child) == _roamers.end())
        _roamers.push_back(child);
    child->SetEnabled(true);
    child->isAllowRotation = true;
}

void SchoolController::RemoveFish(SchoolChild& fish)
{
    if (fish._spawner == this)
        fish._spawner = nullptr;
    std::erase(_roamers, &fish);
    fish.SetEnabled(false);
}

glm::vec3 SchoolController::GetRandomPosition(const glm::vec3& center, const glm::vec3& size)
{
    return SchoolArea::GetRandomPosition(center, size);
}

glm::vec3 SchoolController::GetRandomAreaPosion() const
{
    return GetRandomPosition(transform().position(), GetCubeArea());
}

glm::vec3 SchoolController::GetRandomStartingAreaPosition() const
{
    return startingArea ? startingArea->GetRandomAreaPosion() : GetRandomAreaPosion();
}

glm::vec3 SchoolController::GetRandomStartingEulerAngle() const
{
    return startingArea ? startingArea->GetRandomEulerAngle() : glm::vec3(0.0f, -90.0f, 0.0f);
}

// Top of the school's box, used as the ceiling for avoidance targets: position 3 and areaY 5 give
// 8.
float SchoolController::GetHeight() const
{
    return transform().position().y + areaY;
}

bool SchoolController::IsContainsXZ(const glm::vec3& pos) const
{
    const glm::vec3 c = transform().position();
    // The borders count as inside and the height is ignored: centre 10 and areaX 5 accept x from 5
    // to 15.
    return pos.x >= c.x - areaX && pos.x <= c.x + areaX && pos.z >= c.z - areaZ && pos.z <= c.z + areaZ;
}

float SchoolController::GetRandomWaypointInterval() const
{
    return TableRandom::RangeFloat(randomWaypointIntervalMin, randomWaypointIntervalMax);
}

// Only redraws the size; joining the school is AddFish's part.
void SchoolController::CreateFish(SchoolChild& fish)
{
    fish.SetScale();
}

} // namespace ExpansionMap
