#pragma once

namespace lumar::nav
{

// Registers "NavMeshAgent" with the prefab component registry. Fields: "enabled" (bool), "speed",
// "angularSpeed", "acceleration", "stoppingDistance", "radius", "height", "baseOffset" (numbers),
// "obstacleAvoidance", "updatePosition", "updateRotation", "updateUpAxis" (bools). Safe to call
// more than once.
void RegisterNavComponents();

} // namespace lumar::nav
