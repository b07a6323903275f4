#pragma once

namespace lumar::nav
{

// Registers "NavMeshAgent" with the prefab component registry. Fields: "speed", "angularSpeed",
// "acceleration", "stoppingDistance", "radius", "height", "baseOffset" (numbers),
// "obstacleAvoidance", "updatePosition", "updateRotation", "updateUpAxis" (bools); "enabled" is the
// prefab's own, as for every component. Safe to call more than once.
void RegisterNavComponents();

} // namespace lumar::nav
