/*
 * Makes NavMeshAgent loadable from prefab JSON by registering a function that copies the fields
 * onto an agent.
 */
#include "engine/nav/NavComponents.h"

#include "engine/nav/NavMeshAgent.h"
#include "engine/resources/ComponentRegistry.h"

namespace lumar::nav
{

void RegisterNavComponents()
{
    using resources::ComponentRegistry;
    using Json = ComponentRegistry::Json;
    ComponentRegistry::Register<NavMeshAgent>(
        "NavMeshAgent",
        [](NavMeshAgent& a, const Json& j)
        {
            // Each read falls back on the agent's present value, so a missing key changes nothing:
            // {"speed": 5} sets the speed and leaves the rest as it was. A new field should follow
            // the same pattern to keep its default in one place, the agent.
            a.SetSpeed(j.value("speed", a.speed()));
            a.SetAngularSpeed(j.value("angularSpeed", a.angularSpeed()));
            a.SetAcceleration(j.value("acceleration", a.acceleration()));
            a.SetStoppingDistance(j.value("stoppingDistance", a.stoppingDistance()));
            a.SetRadius(j.value("radius", a.radius()));
            a.SetHeight(j.value("height", a.height()));
            a.SetObstacleAvoidance(j.value("obstacleAvoidance", a.obstacleAvoidance()));
            a.baseOffset = j.value("baseOffset", a.baseOffset);
            a.updatePosition = j.value("updatePosition", a.updatePosition);
            a.updateRotation = j.value("updateRotation", a.updateRotation);
            a.updateUpAxis = j.value("updateUpAxis", a.updateUpAxis);
        });
}

} // namespace lumar::nav
