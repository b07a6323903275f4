/*
 * Moves agents over a NavMesh with a Detour crowd. Each Agent keeps its own wishes and state,
 * while its slot in the crowd is disposable: Place finds ground and takes a slot, and Plan turns
 * the target into a Detour request. Update steps the crowd, reads positions back through Refresh,
 * then judges arrival and turns the facing. CheckMesh compares version numbers before work that
 * relies on the mesh and either rebuilds the crowd or repairs the agents on changed tiles. agents_
 * owns the agents; order_ lists the same ones in the order they were added.
 */
#include "engine/nav/NavCrowd.h"

#include <algorithm>
#include <cmath>

#include <DetourCrowd.h>
#include <glm/glm.hpp>
#include <spdlog/spdlog.h>

#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMesh_local.h"

namespace lumar::nav
{
namespace
{

constexpr float kArriveDistance = 0.05f;
constexpr float kTurnSpeed = 0.05f; // below this the facing is left alone

void FreeCrowd(dtCrowd* c)
{
    dtFreeCrowd(c);
}

// What every agent does on its path; steering around others comes on top (NavCrowd::SyncSteering).
constexpr unsigned char kPathFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_TOPO;

// Derives the Detour settings from ours, with floors against zero or negative input. A radius of
// 0.5 gives a query range of 2 and an optimization range of 15. The steering flags are a starting
// value that SyncSteering adjusts once the agent is in the crowd.
dtCrowdAgentParams ToDetour(const AgentParams& a, unsigned char filter)
{
    dtCrowdAgentParams p{};
    p.radius = std::max(a.radius, 0.01f);
    p.height = std::max(a.height, 0.01f);
    p.maxAcceleration = std::max(a.acceleration, 0.0f);
    p.maxSpeed = std::max(a.speed, 0.0f);
    p.collisionQueryRange = p.radius * 4.0f;
    p.pathOptimizationRange = p.radius * 30.0f;
    p.updateFlags = kPathFlags;
    if (a.avoidance)
    {
        p.updateFlags |= DT_CROWD_OBSTACLE_AVOIDANCE | DT_CROWD_SEPARATION;
    }
    // Set 0 is the one Reinit tunes.
    p.obstacleAvoidanceType = 0;
    p.separationWeight = 1.0f;
    p.queryFilterType = filter;
    return p;
}

float MoveTowardsAngle(float current, float target, float maxDelta)
{
    // Takes the short way round: from 350 to 10 the difference is -340, which becomes 20, so a
    // step of 5 gives 355. The result may pass 360 on the way; the last step returns the target
    // exactly.
    float delta = std::fmod(target - current, 360.0f);
    if (delta > 180.0f)
        delta -= 360.0f;
    if (delta < -180.0f)
        delta += 360.0f;
    if (std::abs(delta) <= maxDelta)
        return target;
    return current + (delta > 0.0f ? maxDelta : -maxDelta);
}

glm::vec3 V(const float* p)
{
    return glm::vec3(p[0], p[1], p[2]);
}

} // namespace

// Outlives its Detour slot, so that a crowd can be thrown away and filled again from these.
struct NavCrowd::Agent
{
    AgentId id = kNoAgent;
    AgentParams params;
    AgentState state;
    int index = -1;         // slot in the Detour crowd, -1 when off the mesh
    bool wantsPath = false; // a destination is set (hasPath)
    // Goal reached. wantsPath and hasPath stay true, so a rebuild of the ground under the agent
    // plans for the same target again.
    bool arrived = false;
    bool finalApproach = false; // avoidance off for the last stretch, so the agent settles on its goal
    // Length of the path when it was planned, reported as the remaining distance until Detour has
    // accepted the target.
    float plannedLength = 0.0f;
    glm::vec3 target{0.0f}; // the point asked for; state.destination is the reachable end of its path
};

NavCrowd::NavCrowd(NavMesh& mesh, int capacity)
    : mesh_(mesh), crowd_(nullptr, FreeCrowd), capacity_(std::max(capacity, 1))
{
    meshVersion_ = mesh_.version();
    detourVersion_ = mesh_.detourVersion();
    Reinit(capacity_);
}

NavCrowd::~NavCrowd() = default;

// Throws the Detour crowd away and builds a new one, then places each agent again and plans for
// those with a destination. Without a built mesh, or after a failed init, crowd_ stays null; the
// agents keep their positions and wishes for a later attempt.
void NavCrowd::Reinit(int capacity)
{
    capacity_ = capacity;
    crowd_.reset();
    // The old slots died with the crowd, so no agent may keep its index.
    for (Agent* a : order_)
    {
        a->index = -1;
    }
    if (!mesh_.IsBuilt())
    {
        for (Agent* a : order_)
        {
            a->state.isOnNavMesh = false;
            a->state.velocity = glm::vec3(0.0f);
        }
        return;
    }
    crowd_.reset(dtAllocCrowd());
    if (!crowd_ || !crowd_->init(capacity_, maxRadius_, mesh_.detourMesh()))
    {
        spdlog::error("nav crowd: init failed for {} agents", capacity_);
        crowd_.reset();
        return;
    }
    dtObstacleAvoidanceParams avoid = *crowd_->getObstacleAvoidanceParams(0);
    avoid.velBias = 0.5f;
    avoid.adaptiveDivs = 5;
    avoid.adaptiveRings = 2;
    avoid.adaptiveDepth = 1;
    crowd_->setObstacleAvoidanceParams(0, &avoid);
    for (Agent* a : order_)
    {
        Place(*a);
        // An agent without ground is not planned for, because Plan would drop its wish to move.
        if (a->wantsPath && a->index >= 0)
            Plan(*a);
    }
}

// A changed detourVersion calls for a whole new crowd, since the crowd is bound to the Detour mesh
// it was initialized with. A change of version alone is handled agent by agent. Both numbers are
// stored before a rebuild, so the same change is not handled again by Retile.
void NavCrowd::CheckMesh()
{
    if (mesh_.detourVersion() != detourVersion_)
    {
        detourVersion_ = mesh_.detourVersion();
        meshVersion_ = mesh_.version();
        Reinit(capacity_);
    }
    else if (mesh_.version() != meshVersion_)
    {
        meshVersion_ = mesh_.version();
        Retile();
    }
}

// True if the agent's corridor or target refers to a polygon that is gone. Detour's references
// carry a tile's generation, so those into a replaced tile stop being valid. The agent must hold a
// slot; an empty corridor counts as stale.
bool NavCrowd::TouchesStaleTile(const Agent& agent) const
{
    const dtNavMesh& nav = *mesh_.detourMesh();
    const dtCrowdAgent* ag = crowd_->getAgent(agent.index);
    const dtPolyRef* path = ag->corridor.getPath();
    if (ag->corridor.getPathCount() == 0)
        return true;
    for (int i = 0; i < ag->corridor.getPathCount(); ++i)
        if (!nav.isValidPolyRef(path[i]))
            return true;
    return ag->targetState != DT_CROWDAGENT_TARGET_NONE && ag->targetRef &&
           !nav.isValidPolyRef(ag->targetRef);
}

void NavCrowd::Retile()
{
    // There was no mesh or init failed before, so the whole crowd is attempted again.
    if (!crowd_)
    {
        Reinit(capacity_);
        return;
    }
    for (Agent* a : order_)
    {
        glm::vec3 velocity(0.0f);
        if (a->index >= 0)
        {
            if (!TouchesStaleTile(*a))
            {
                // Its ground and its way are untouched: it walks on, unless its target lay beyond
                // reach, which the new tiles may have changed.
                if (a->wantsPath && !a->arrived && a->state.pathStatus == NavMeshPathStatus::PathPartial)
                    Plan(*a);
                continue;
            }
            // Saved because Place sets the velocity to zero and hands out a fresh slot.
            velocity = a->state.velocity;
            crowd_->removeAgent(a->index);
        }
        Place(*a);
        if (a->index < 0)
            continue; // no ground here any more (or still none): it waits off the mesh
        // Back on the rebuilt ground: keep its pace and plan again from where it stands.
        crowd_->getEditableAgent(a->index)->vel[0] = velocity.x;
        crowd_->getEditableAgent(a->index)->vel[1] = velocity.y;
        crowd_->getEditableAgent(a->index)->vel[2] = velocity.z;
        a->state.velocity = velocity;
        if (a->wantsPath)
            Plan(*a);
    }
}

// Puts the agent on the nearest ground its area mask allows and takes a crowd slot there. The
// caller must have removed any old slot, as the index is overwritten here. On failure the position
// stays as it was and the agent waits off the mesh.
void NavCrowd::Place(Agent& agent)
{
    agent.index = -1;
    agent.finalApproach = false;
    agent.state.isOnNavMesh = false;
    agent.state.velocity = glm::vec3(0.0f);
    if (!crowd_)
    {
        return;
    }
    // Half sizes of the search box: radius 0.5 and height 2 look 1.5 to each side and 2 up and
    // down.
    const float r = agent.params.radius * 2.0f + 0.5f, h = agent.params.height;
    const float extents[3] = {r, h, r};
    dtPolyRef ref = 0;
    float nearest[3];
    const dtQueryFilter filter = MakeFilter(agent.params.areaMask);
    // Detour reports success even when the box holds no polygon, so the reference is tested as
    // well.
    if (dtStatusFailed(
            mesh_.detourQuery()->findNearestPoly(&agent.state.position.x, extents, &filter, &ref, nearest)) ||
        !ref)
    {
        return;
    }
    // Each area mask gets a filter slot of the crowd (up to 16).
    unsigned char slot = 0;
    for (unsigned char i = 0; i < DT_CROWD_MAX_QUERY_FILTER_TYPE; ++i)
    {
        dtQueryFilter* f = crowd_->getEditableFilter(i);
        // Agents with equal masks share a slot: the first with mask 0x5 claims slot 1, and the
        // next finds it there. A mask whose low 16 bits are all set matches the untouched slot 0.
        if (f->getIncludeFlags() == static_cast<unsigned short>(agent.params.areaMask & 0xFFFF))
        {
            slot = i;
            break;
        }
        if (i > 0 && f->getIncludeFlags() == 0xFFFF && f->getExcludeFlags() == 0)
        {
            // Unused slots keep Detour's defaults; claim this one.
            f->setIncludeFlags(static_cast<unsigned short>(agent.params.areaMask & 0xFFFF));
            slot = i;
            break;
        }
    }
    const dtCrowdAgentParams p = ToDetour(agent.params, slot);
    // Gives -1 when the crowd is full, and the agent then stays off the mesh.
    agent.index = crowd_->addAgent(nearest, &p);
    if (agent.index >= 0)
    {
        agent.state.position = V(nearest);
        agent.state.isOnNavMesh = true;
        SyncSteering(agent);
    }
}

void NavCrowd::SetFinalApproach(Agent& agent, bool on)
{
    agent.finalApproach = on && agent.params.avoidance;
    SyncSteering(agent);
}

// Works out the update flags from the agent's present state, so it has to be called after any
// change to wantsPath, arrived, isStopped, finalApproach or avoidance.
void NavCrowd::SyncSteering(Agent& agent)
{
    if (!crowd_ || agent.index < 0)
        return;
    // Only an agent on its way looks ahead for others (the costly part of a dense crowd); a
    // standing one is still avoided by them and kept apart. The last stretch goes without both,
    // so the agent settles on its goal.
    const bool steers = agent.params.avoidance && !agent.finalApproach;
    const bool onItsWay = agent.wantsPath && !agent.arrived && !agent.state.isStopped;
    unsigned char flags = kPathFlags;
    if (steers)
        flags |= DT_CROWD_SEPARATION;
    if (steers && onItsWay)
        flags |= DT_CROWD_OBSTACLE_AVOIDANCE;
    const dtCrowdAgent* ag = crowd_->getAgent(agent.index);
    // Update gets here every frame during the final approach, and mostly nothing has changed.
    if (ag->params.updateFlags == flags)
        return;
    dtCrowdAgentParams p = ag->params;
    p.updateFlags = flags;
    crowd_->updateAgentParameters(agent.index, &p);
}

// Plans from the current position to agent.target. Our own path supplies the status, length and
// reachable end; Detour is then asked to walk to that end. If either step fails, the wish is
// dropped, so a later mesh change does not revive it.
void NavCrowd::Plan(Agent& agent)
{
    agent.arrived = false;
    // Lifts the final approach of the previous goal, or avoidance would stay off for the whole new
    // path.
    SetFinalApproach(agent, false);
    const NavMeshPath path = mesh_.CalculatePath(agent.state.position, agent.target, agent.params.areaMask);
    agent.state.pathStatus = path.status;
    if (path.status == NavMeshPathStatus::PathInvalid || path.corners.empty() || agent.index < 0)
    {
        agent.wantsPath = false;
        agent.state.hasPath = false;
        agent.state.remainingDistance = 0.0f;
        if (agent.index >= 0)
            crowd_->resetMoveTarget(agent.index);
        SyncSteering(agent);
        return;
    }
    // For a partial path this is the farthest point it reaches, not the target asked for.
    agent.state.destination = path.corners.back();
    agent.plannedLength = path.Length();
    const float extents[3] = {0.5f, agent.params.height, 0.5f};
    const dtQueryFilter filter = MakeFilter(agent.params.areaMask);
    dtPolyRef ref = 0;
    float endPos[3];
    // Detour wants a polygon along with the point, so the path's end is looked up on the mesh
    // again.
    mesh_.detourQuery()->findNearestPoly(&agent.state.destination.x, extents, &filter, &ref, endPos);
    if (!ref || !crowd_->requestMoveTarget(agent.index, ref, endPos))
    {
        agent.wantsPath = false;
        agent.state.hasPath = false;
        agent.state.pathStatus = NavMeshPathStatus::PathInvalid;
        SyncSteering(agent);
        return;
    }
    agent.wantsPath = true;
    agent.state.hasPath = true;
    agent.state.remainingDistance = agent.plannedLength;
    SyncSteering(agent);
    // A stopped agent may be given a path without setting off: the zero velocity replaces the move
    // target just requested, and SetStopped(false) plans anew.
    if (agent.state.isStopped)
    {
        const float zero[3] = {0, 0, 0};
        crowd_->requestMoveVelocity(agent.index, zero);
    }
}

AgentId NavCrowd::Add(const glm::vec3& position, const AgentParams& params, float yaw)
{
    CheckMesh();
    // The crowd is initialized for a largest radius, so a bigger agent needs a new one.
    if (params.radius > maxRadius_)
    {
        maxRadius_ = params.radius;
        Reinit(capacity_);
    }
    else if (static_cast<int>(agents_.size()) >= capacity_)
    {
        // Capacity is fixed at init: the ninth agent in a crowd of 8 leads to one of 16, with the
        // others placed and planned again.
        Reinit(capacity_ * 2);
    }
    auto agent = std::make_unique<Agent>();
    agent->id = nextId_++;
    agent->params = params;
    agent->state.position = position;
    agent->state.destination = position;
    agent->target = position;
    agent->state.yaw = yaw;
    // The agent is not in order_ during the rebuilds above, so it is placed just once, here. An id
    // is returned even if no ground was found; isOnNavMesh tells.
    Place(*agent);
    const AgentId id = agent->id;
    order_.push_back(agent.get());
    agents_.emplace(id, std::move(agent));
    return id;
}

void NavCrowd::Remove(AgentId id)
{
    auto it = agents_.find(id);
    if (it == agents_.end())
    {
        return;
    }
    if (crowd_ && it->second->index >= 0)
    {
        crowd_->removeAgent(it->second->index);
    }
    // order_ holds plain pointers, so the entry must go before agents_ destroys the agent.
    std::erase(order_, it->second.get());
    agents_.erase(it);
}

bool NavCrowd::Contains(AgentId id) const
{
    return agents_.contains(id);
}

// Applies new parameters by the cheapest way that works: a radius above the crowd's maximum
// rebuilds it, a new area mask places the agent again, and anything else updates the slot. Off the
// mesh they are just stored for the next Place.
void NavCrowd::SetParams(AgentId id, const AgentParams& params)
{
    auto it = agents_.find(id);
    if (it == agents_.end())
    {
        return;
    }
    Agent& a = *it->second;
    const bool refilter = params.areaMask != a.params.areaMask;
    // Stored first, because Reinit, Place and Plan read them from the agent.
    a.params = params;
    if (params.radius > maxRadius_)
    {
        maxRadius_ = params.radius;
        Reinit(capacity_);
        return;
    }
    if (!crowd_ || a.index < 0)
    {
        return;
    }
    if (refilter)
    {
        // The filter slot is chosen in Place, so a new mask means leaving the crowd and joining
        // again.
        crowd_->removeAgent(a.index);
        Place(a);
        if (a.wantsPath)
            Plan(a);
        return;
    }
    const dtCrowdAgentParams p = ToDetour(params, crowd_->getAgent(a.index)->params.queryFilterType);
    // ToDetour sets the flags from avoidance alone; SyncSteering below fits them to what the agent
    // is doing.
    crowd_->updateAgentParameters(a.index, &p);
    a.finalApproach = a.finalApproach && params.avoidance;
    SyncSteering(a);
}

const AgentParams* NavCrowd::GetParams(AgentId id) const
{
    auto it = agents_.find(id);
    // Points into the agent itself: SetParams changes what it shows, and Remove ends its life.
    return it == agents_.end() ? nullptr : &it->second->params;
}

// Returns whether a path was found, and a partial one counts. Off the mesh the call is refused and
// the target is not remembered.
bool NavCrowd::SetDestination(AgentId id, const glm::vec3& target)
{
    CheckMesh();
    auto it = agents_.find(id);
    if (it == agents_.end() || it->second->index < 0)
    {
        return false;
    }
    Agent& a = *it->second;
    // The wish is kept apart from state.destination, which Plan replaces with the reachable end,
    // so later planning still aims at the original point.
    a.target = target;
    a.state.destination = target;
    Plan(a);
    return a.state.hasPath;
}

void NavCrowd::ResetPath(AgentId id)
{
    auto it = agents_.find(id);
    if (it == agents_.end())
    {
        return;
    }
    Agent& a = *it->second;
    a.wantsPath = false;
    a.arrived = false;
    a.state.hasPath = false;
    a.state.remainingDistance = 0.0f;
    a.state.pathStatus = NavMeshPathStatus::PathInvalid;
    a.state.destination = a.state.position;
    a.target = a.state.position;
    if (crowd_ && a.index >= 0)
    {
        crowd_->resetMoveTarget(a.index);
    }
    SyncSteering(a);
}

void NavCrowd::SetStopped(AgentId id, bool stopped)
{
    auto it = agents_.find(id);
    // Repeating the same value returns here, so calling this every frame does not plan every
    // frame.
    if (it == agents_.end() || it->second->state.isStopped == stopped)
    {
        return;
    }
    Agent& a = *it->second;
    a.state.isStopped = stopped;
    if (!crowd_ || a.index < 0)
    {
        return;
    }
    if (stopped)
    {
        // Halts the agent but keeps its wish; the request for zero velocity takes the place of
        // Detour's move target.
        const float zero[3] = {0, 0, 0};
        crowd_->requestMoveVelocity(a.index, zero);
    }
    else if (a.wantsPath && !a.arrived)
    {
        // Detour lost its target when the agent stopped, so it needs a new request from the
        // present position.
        Plan(a);
    }
    SyncSteering(a);
}

// Moves the agent and drops its path. If there is no ground nearby it stays at the given position
// off the mesh, and the result is false.
bool NavCrowd::Warp(AgentId id, const glm::vec3& position)
{
    CheckMesh();
    auto it = agents_.find(id);
    if (it == agents_.end())
    {
        return false;
    }
    Agent& a = *it->second;
    if (crowd_ && a.index >= 0)
    {
        crowd_->removeAgent(a.index);
    }
    a.state.position = position;
    a.wantsPath = false;
    a.arrived = false;
    a.state.hasPath = false;
    a.state.remainingDistance = 0.0f;
    a.state.destination = position;
    a.target = position;
    Place(a);
    return a.state.isOnNavMesh;
}

void NavCrowd::SetYaw(AgentId id, float yaw)
{
    auto it = agents_.find(id);
    if (it != agents_.end())
    {
        it->second->state.yaw = yaw;
    }
}

// Copies position and velocity out of the crowd and estimates the distance left. The agent must
// hold a slot.
void NavCrowd::Refresh(Agent& a)
{
    const dtCrowdAgent* ag = crowd_->getAgent(a.index);
    a.state.position = V(ag->npos);
    a.state.velocity = V(ag->vel);
    if (!a.wantsPath)
    {
        a.state.remainingDistance = 0.0f;
        return;
    }
    if (a.arrived || a.state.isStopped || ag->targetState != DT_CROWDAGENT_TARGET_VALID || ag->ncorners == 0)
    {
        if (a.arrived)
            a.state.remainingDistance = glm::distance(a.state.position, a.state.destination);
        else if (ag->targetState != DT_CROWDAGENT_TARGET_VALID && !a.state.isStopped)
            a.state.remainingDistance = std::min(
                a.plannedLength, glm::distance(a.state.position, a.state.destination) + a.plannedLength);
        else if (ag->ncorners == 0)
            a.state.remainingDistance = glm::distance(a.state.position, a.state.destination);
        return;
    }
    float total = 0.0f;
    glm::vec3 from = a.state.position;
    // Adds up the legs through the corners Detour has found so far.
    for (int i = 0; i < ag->ncorners; ++i)
    {
        const glm::vec3 c = V(&ag->cornerVerts[i * 3]);
        total += glm::distance(from, c);
        from = c;
    }
    // Detour looks just a few corners ahead. If the last is not the end of the path, a straight
    // line covers the rest: legs of 3 and 2 with 10 beyond them give 15, which can fall short of
    // the real way.
    if (!(ag->cornerFlags[ag->ncorners - 1] & DT_STRAIGHTPATH_END))
    {
        total += glm::distance(from, a.state.destination);
    }
    a.state.remainingDistance = total;
}

void NavCrowd::Update(float dt)
{
    CheckMesh();
    if (!crowd_ || dt <= 0.0f)
    {
        return;
    }
    // Moves all agents together, so that avoidance sees them at the same moment; the loop below
    // reads the results.
    crowd_->update(dt, nullptr);
    for (Agent* a : order_)
    {
        if (a->index < 0)
        {
            continue;
        }
        Refresh(*a);
        // Until Detour marks the target valid, the distance is not measured along its corners, so
        // arrival is not judged yet.
        if (a->wantsPath && !a->arrived && !a->state.isStopped &&
            crowd_->getAgent(a->index)->targetState == DT_CROWDAGENT_TARGET_VALID)
        {
            // With stoppingDistance 1 and radius 0.5, avoidance goes off with 2 left and the agent
            // has arrived at 1.
            const float stop = std::max(a->params.stoppingDistance, kArriveDistance);
            if (a->state.remainingDistance <= stop)
            {
                // Set before SetFinalApproach, which updates the steering flags from it: an
                // arrived agent keeps separation but no longer looks ahead.
                a->arrived = true;
                crowd_->resetMoveTarget(a->index);
                SetFinalApproach(*a, false);
            }
            else if (a->state.remainingDistance <= stop + a->params.radius * 2.0f)
            {
                SetFinalApproach(*a, true);
            }
        }
        const glm::vec3 v = a->state.velocity;
        // Compares squares of the horizontal speed, so a nearly still agent does not twitch round
        // after tiny velocities.
        if (v.x * v.x + v.z * v.z > kTurnSpeed * kTurnSpeed)
        {
            // Yaw 0 faces +z and 90 faces +x. The turn is limited per step: 120 degrees a second
            // over 0.02 seconds allows 2.4.
            const float target = glm::degrees(std::atan2(v.x, v.z));
            a->state.yaw = MoveTowardsAngle(a->state.yaw, target, a->params.angularSpeed * dt);
        }
    }
}

AgentState NavCrowd::GetState(AgentId id) const
{
    auto it = agents_.find(id);
    // Returns a copy; an unknown id gives a default state rather than an error.
    return it == agents_.end() ? AgentState{} : it->second->state;
}

} // namespace lumar::nav
