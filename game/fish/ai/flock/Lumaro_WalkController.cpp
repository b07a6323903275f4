/*
 * Gives walking fish their targets from a waypoint box that jumps to a new place in the roaming
 * area at a fixed interval. WaypointLoop writes the box's position, and GetWayPointCenterPosition,
 * CalcRandomPointWithWayPoint and ValidController build on it. Awake must run before the loop, as
 * it draws the interval and decides whether the box already has a place.
 */
#include "game/fish/ai/flock/Lumaro_WalkController.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/nav/Navigation.h"
#include "game/fish/ai/flock/IChild.h"
#include "game/fish/ai/flock/Lumaro_WalkChild.h"

namespace ExpansionMap
{
namespace
{
constexpr float kSampleDistance = 5.0f;
constexpr lumar::nav::AreaMask kWalkableMask = 1;
} // namespace

void Lumaro_WalkController::Awake()
{
    Initialize();
    interval_ = DrawWaypointInterval();
    // A zero position is taken as not placed.
    boxPlaced_ = currentWaypointPosition != glm::vec3(0.0f);
}

void Lumaro_WalkController::OnEnable()
{
    StartCoroutine(WaypointLoop());
}

lumar::Routine Lumaro_WalkController::WaypointLoop()
{
    while (true)
    {
        // Waiting at the top means a skipped round also costs a full interval and the loop never
        // spins.
        co_await lumar::WaitForSeconds{interval_};
        if (GetRoamerList().empty() || !isChangeRandomWaypoint)
            continue;
        currentWaypointPosition = GetRandomAreaPosion();
        boxPlaced_ = true;
        if (_forceChildWaypoints)
            ForceChildWaypoints();
    }
}

void Lumaro_WalkController::AddChild(IChild* obj)
{
    if (obj == nullptr)
        return;
    // An object may carry several movers, so its walk child is registered whichever one was
    // passed; an object without one is ignored.
    if (auto* walker = obj->GetGameObject().GetComponent<Lumaro_WalkChild>())
        Lumaro_ControllerBase::AddChild(walker);
}

glm::vec3 Lumaro_WalkController::GetWayPointCenterPosition() const
{
    return currentMoveAreaPosition + (boxPlaced_ ? currentWaypointPosition : transform().position());
}

glm::vec3 Lumaro_WalkController::CalcRandomPointWithWayPoint()
{
    const glm::vec3 p = GetRandomPosition(GetWayPointCenterPosition(), waypointArea);
    const auto hit = lumar::nav::Navigation::SamplePosition(p, kSampleDistance, kWalkableMask);
    return hit ? hit->position : p;
}

glm::vec3 Lumaro_WalkController::GetRandomAreaPosion()
{
    // Taking off the box's size keeps the whole box inside the area: with 40 and 10, the centre is
    // drawn over 30.
    return GetRandomPosition(transform().position(), moveArea - waypointArea);
}

// The target is drawn anew, so repeated calls with one start may differ. A partial path does not
// count.
bool Lumaro_WalkController::ValidController(const glm::vec3& startpos)
{
    const lumar::nav::NavMeshPath path =
        lumar::nav::Navigation::CalculatePath(startpos, CalcRandomPointWithWayPoint(), lumar::nav::kAllAreas);
    return path.status == lumar::nav::NavMeshPathStatus::PathComplete;
}

std::vector<IController*> Lumaro_WalkController::FilterByFamilyType(const std::vector<IController*>& list,
                                                                    FISH_FAMILY_TYPE familyTypeCondition)
{
    std::vector<IController*> passed;
    for (IController* controller : list)
    {
        if (controller == nullptr)
            continue;
        const std::vector<FISH_FAMILY_TYPE>* excluded = controller->GetExcludeFamilyTypes();
        // No list means no family is excluded.
        if (excluded == nullptr ||
            std::find(excluded->begin(), excluded->end(), familyTypeCondition) == excluded->end())
            passed.push_back(controller);
    }
    // If the only controller excludes penguins, a penguin still gets it. This fallback returns the
    // list unfiltered, null entries included.
    return passed.empty() ? list : passed;
}

} // namespace ExpansionMap
