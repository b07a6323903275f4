#include "engine/nav/Navigation.h"

#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/EngineBinding.h"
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
    NavMesh mesh;
    NavCrowd crowd{mesh, 256};
    std::vector<NavMeshAgent*> agents;
    std::unordered_map<NavMeshAgent*, std::size_t> index;
    EngineBinding binding;
    int hook = 0;
};

Registry& R()
{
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
    r.crowd.Update(dt);
    for (NavMeshAgent* a : r.agents)
        a->ApplyState();
}

void Navigation::Register(NavMeshAgent& agent)
{
    Registry& r = R();
    if (r.index.contains(&agent))
        return;
    r.index[&agent] = r.agents.size();
    r.agents.push_back(&agent);
    if (Engine* engine = r.binding.BindIfNew())
    {
        r.hook = engine->AddFrameHook(FramePhase::PostUpdate, [] { Navigation::Step(Time::deltaTime()); });
    }
}

void Navigation::Unregister(NavMeshAgent& agent)
{
    Registry& r = R();
    auto it = r.index.find(&agent);
    if (it == r.index.end())
        return;
    const std::size_t i = it->second;
    NavMeshAgent* last = r.agents.back();
    r.agents[i] = last;
    r.index[last] = i;
    r.agents.pop_back();
    r.index.erase(&agent);
    if (r.agents.empty())
    {
        if (Engine* engine = r.binding.Current())
            engine->RemoveFrameHook(r.hook);
        r.binding.Reset();
    }
}

} // namespace lumar::nav
