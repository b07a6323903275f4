/*
 * Holds the single nav mesh and crowd behind static functions, and steps the crowd from a frame
 * hook after Update. Enabled agents add themselves to the registry and are written back after each
 * step.
 */
#include "engine/nav/Navigation.h"

#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/HookedSet.h"
#include "engine/core/Time.h"
#include "engine/nav/NavCrowd.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshAgent.h"

namespace lumar::nav
{
namespace
{

struct Registry
{
    // Must be declared before crowd, which is constructed with it; members are built in this order
    // and destroyed in reverse.
    NavMesh mesh;
    NavCrowd crowd{mesh, 256};
    HookedSet<NavMeshAgent*> agents{FramePhase::PostUpdate, 0, [] { Navigation::Step(Time::deltaTime()); }};
};

Registry& R()
{
    // Built on first use, so callers need no start-up order.
    static Registry registry;
    return registry;
}

} // namespace

NavMesh& Navigation::Mesh()
{
    return R().mesh;
}

NavCrowd& Navigation::Crowd()
{
    return R().crowd;
}

std::optional<NavMeshHit> Navigation::SamplePosition(const glm::vec3& position, float maxDistance,
                                                     AreaMask areaMask)
{
    return R().mesh.SamplePosition(position, maxDistance, areaMask);
}

NavMeshPath Navigation::CalculatePath(const glm::vec3& source, const glm::vec3& target, AreaMask areaMask)
{
    return R().mesh.CalculatePath(source, target, areaMask);
}

void Navigation::Step(float dt)
{
    Registry& r = R();
    // The whole crowd moves before the first transform is written, so each agent applies the state
    // of this step.
    r.crowd.Update(dt);
    for (NavMeshAgent* a : r.agents.values())
        a->ApplyState();
}

void Navigation::Register(NavMeshAgent& agent)
{
    R().agents.Add(&agent);
}

void Navigation::Unregister(NavMeshAgent& agent)
{
    R().agents.Remove(&agent);
}

} // namespace lumar::nav
