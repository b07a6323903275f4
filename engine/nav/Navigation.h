#pragma once

#include <optional>

#include "engine/nav/NavTypes.h"

namespace lumar::nav
{
class NavMesh;
class NavCrowd;
class NavMeshAgent;

// The scene's navigation: one nav mesh (built by a NavMeshBuilder) and the crowd that moves
// every NavMeshAgent. Agents are stepped once a frame after Update, by game time.
class Navigation
{
public:
    static NavMesh& Mesh();
    static NavCrowd& Crowd();

    // Nearest mesh point within maxDistance (NavMesh.SamplePosition).
    static std::optional<NavMeshHit> SamplePosition(const glm::vec3& position, float maxDistance,
                                                    AreaMask areaMask = kAllAreas);
    static NavMeshPath CalculatePath(const glm::vec3& source, const glm::vec3& target,
                                     AreaMask areaMask = kAllAreas);

    // Moves the agents by dt seconds and writes their transforms (run by the frame hook).
    static void Step(float dt);

    // Internal to NavMeshAgent.
    static void Register(NavMeshAgent& agent);
    static void Unregister(NavMeshAgent& agent);
};

} // namespace lumar::nav
