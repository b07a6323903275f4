/*
 * Moves the waypoint box to a random place in the roaming area at a fixed interval and draws the
 * fliers' targets inside it. Awake has to draw the interval before OnEnable starts the loop that
 * waits on it.
 */
#include "game/fish/ai/flock/Lumaro_FlyController.h"

#include "engine/core/GameObject.h"
#include "game/fish/ai/flock/IChild.h"
#include "game/fish/ai/flock/Lumaro_FlyChild.h"

namespace ExpansionMap
{

void Lumaro_FlyController::Awake()
{
    Initialize();
    interval_ = DrawWaypointInterval();
}

void Lumaro_FlyController::OnEnable()
{
    StartCoroutine(WaypointLoop());
}

lumar::Routine Lumaro_FlyController::WaypointLoop()
{
    while (true)
    {
        co_await lumar::WaitForSeconds{interval_};
        if (!isChangeRandomWaypoint)
            continue;
        // Stored relative to the area's centre, because that offset is added again to every box
        // centre.
        currentWaypointPosition = GetRandomAreaPosion() - currentMoveAreaPosition;
        if (_forceChildWaypoints)
            ForceChildWaypoints();
    }
}

void Lumaro_FlyController::AddChild(IChild* obj)
{
    if (obj == nullptr)
        return;
    // Objects without a flying mover are ignored.
    if (auto* flier = obj->GetGameObject().GetComponent<Lumaro_FlyChild>())
        Lumaro_ControllerBase::AddChild(flier);
}

glm::vec3 Lumaro_FlyController::CalcRandomPointWithWayPoint()
{
    return GetRandomPosition(GetWayPointCenterPosition(), waypointArea);
}

glm::vec3 Lumaro_FlyController::GetRandomAreaPosion()
{
    // With the default sizes the centre stays within 25 - 3 = 22 units on x, so the box's edge
    // reaches 25 at most.
    return GetRandomPosition(currentMoveAreaPosition, moveArea - waypointArea);
}

} // namespace ExpansionMap
