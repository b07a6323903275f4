#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/nav/NavTypes.h"

class dtCrowd;

namespace lumar::nav
{
class NavMesh;

using AgentId = std::uint32_t;
constexpr AgentId kNoAgent = 0;

struct AgentParams
{
    float radius = 0.5f;
    float height = 2.0f;
    float speed = 3.5f;            // top speed, units per second
    float angularSpeed = 120.0f;   // turn rate of the facing, degrees per second
    float acceleration = 8.0f;     // units per second squared
    float stoppingDistance = 0.0f; // stops this close to the destination
    AreaMask areaMask = kAllAreas;
    bool avoidance = true; // steer around other agents
};

// What an agent reports after an update.
struct AgentState
{
    glm::vec3 position{0.0f}; // on the mesh surface
    glm::vec3 velocity{0.0f};
    glm::vec3 destination{0.0f};    // the reachable point the agent walks to
    float yaw = 0.0f;               // facing about the up axis, degrees (0 looks along +z)
    float remainingDistance = 0.0f; // along the path; 0 without a path
    NavMeshPathStatus pathStatus = NavMeshPathStatus::PathInvalid;
    bool hasPath = false;
    bool isStopped = false;
    bool isOnNavMesh = false;
};

// Agents moving over a NavMesh with DetourCrowd (path following, local steering, avoidance).
// Survives rebuilds of the mesh: agents are put back where they stood and keep their
// destinations. After an update of some tiles only the agents whose ground or way lay on a
// rebuilt tile are put back and replan, and those whose target was out of reach replan toward
// it; the others walk on undisturbed. Grows past its first capacity when needed. Main thread only.
class NavCrowd
{
public:
    explicit NavCrowd(NavMesh& mesh, int capacity = 256);
    ~NavCrowd();
    NavCrowd(const NavCrowd&) = delete;
    NavCrowd& operator=(const NavCrowd&) = delete;

    // Adds an agent at the mesh point nearest to position; off the mesh it waits there
    // (isOnNavMesh false) until a Warp or a rebuild puts it on.
    AgentId Add(const glm::vec3& position, const AgentParams& params = {}, float yaw = 0.0f);
    void Remove(AgentId id);
    bool Contains(AgentId id) const;
    std::size_t AgentCount() const { return agents_.size(); }

    void SetParams(AgentId id, const AgentParams& params);
    const AgentParams* GetParams(AgentId id) const;
    // Plans toward the mesh point nearest to target; false (and no path) when none is near
    // enough or the agent is off the mesh.
    bool SetDestination(AgentId id, const glm::vec3& target);
    // Drops the path; the agent slows to a stand.
    void ResetPath(AgentId id);
    // A stopped agent holds still and keeps its path (new destinations too); resuming walks on.
    void SetStopped(AgentId id, bool stopped);
    // Moves the agent at once to the mesh point nearest position; drops its path.
    bool Warp(AgentId id, const glm::vec3& position);
    void SetYaw(AgentId id, float yaw);

    // Advances every agent by dt seconds.
    void Update(float dt);
    // State after the last update (or change); a default state for unknown ids.
    AgentState GetState(AgentId id) const;

private:
    struct Agent;
    void Reinit(int capacity);
    void Place(Agent& agent);
    void Plan(Agent& agent);
    void SetFinalApproach(Agent& agent, bool on);
    void SyncSteering(Agent& agent);
    void Refresh(Agent& agent);
    void CheckMesh();
    void Retile();
    bool TouchesStaleTile(const Agent& agent) const;

    NavMesh& mesh_;
    std::unique_ptr<dtCrowd, void (*)(dtCrowd*)> crowd_;
    int capacity_ = 0;
    float maxRadius_ = 0.6f; // sizes the neighbour grid; grows with the largest agent
    std::uint64_t meshVersion_ = 0;
    std::uint64_t detourVersion_ = 0;
    AgentId nextId_ = 1;
    std::unordered_map<AgentId, std::unique_ptr<Agent>> agents_;
    std::vector<Agent*> order_; // agents in the order they were added
};

} // namespace lumar::nav
