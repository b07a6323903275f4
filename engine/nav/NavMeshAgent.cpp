/*
 * Ties an object's transform to its agent in the shared crowd, in both directions. Outside changes
 * to the transform are carried to the crowd by FollowTransform, while ApplyState brings the
 * crowd's result back after a step. The two are told apart by the transform's change count and
 * position recorded after each write here. An agent exists only between OnEnable and OnDisable,
 * marked by id_ differing from kNoAgent; params_ lasts beyond that and is handed over on the next
 * enable.
 */
#include "engine/nav/NavMeshAgent.h"

#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/Navigation.h"

namespace lumar::nav
{
namespace
{
// Measured over the ground; a move of exactly this length does not teleport yet.
constexpr float kTeleportDistance = 0.5f;
// A turn of the object smaller than this (a slope tilt) leaves the agent's own facing alone.
constexpr float kTurnDegrees = 0.5f;

// Shortest way round the circle in degrees: for 350 and 10 the remainder of 340 is -20, so the
// result is 20, not 340.
float AngleDifference(float a, float b)
{
    return std::abs(std::remainder(a - b, 360.0f));
}
} // namespace

// id_ is left out on purpose of the rule that one id has one owner: the copy starts with kNoAgent
// and gets its own agent in OnEnable.
NavMeshAgent::NavMeshAgent(const NavMeshAgent& other)
    : Component(other), updatePosition(other.updatePosition), updateRotation(other.updateRotation),
      updateUpAxis(other.updateUpAxis), baseOffset(other.baseOffset), params_(other.params_)
{
}

void NavMeshAgent::OnEnable()
{
    if (id_ != kNoAgent)
        return;
    const glm::vec3 p = transform().position() - glm::vec3(0.0f, baseOffset, 0.0f);
    const glm::vec3 f = transform().forward();
    // Yaw 0 faces +z and 90 faces +x, hence x before z in atan2.
    appliedYaw_ = glm::degrees(std::atan2(f.x, f.z));
    id_ = Navigation::Crowd().Add(p, params_, appliedYaw_);
    // Recorded so that the first FollowTransform does not take the object's starting place for a
    // move.
    writtenChange_ = transform().changeCount();
    writtenPosition_ = transform().position();
    Navigation::Register(*this);
}

// Does nothing the second time, so OnDestroy may call it after a normal disable. Remove still
// needs id_, which is why it is reset last.
void NavMeshAgent::OnDisable()
{
    if (id_ == kNoAgent)
        return;
    Navigation::Unregister(*this);
    Navigation::Crowd().Remove(id_);
    id_ = kNoAgent;
}

void NavMeshAgent::OnDestroy()
{
    OnDisable();
}

// Without an agent the new value just waits in params_ for OnEnable.
void NavMeshAgent::Push()
{
    if (id_ != kNoAgent)
        Navigation::Crowd().SetParams(id_, params_);
}

bool NavMeshAgent::SetDestination(const glm::vec3& target)
{
    // A move made earlier in the same frame must reach the crowd first, or the path would start
    // from the old place.
    FollowTransform();
    return id_ != kNoAgent && Navigation::Crowd().SetDestination(id_, target);
}

glm::vec3 NavMeshAgent::destination() const
{
    return Navigation::Crowd().GetState(id_).destination;
}

void NavMeshAgent::ResetPath()
{
    Navigation::Crowd().ResetPath(id_);
}

bool NavMeshAgent::Warp(const glm::vec3& position)
{
    if (id_ == kNoAgent)
        return false;
    const bool ok = Navigation::Crowd().Warp(id_, position - glm::vec3(0.0f, baseOffset, 0.0f));
    // Writes the transform now instead of after the next crowd step.
    ApplyState();
    return ok;
}

bool NavMeshAgent::isStopped() const
{
    return Navigation::Crowd().GetState(id_).isStopped;
}

void NavMeshAgent::SetIsStopped(bool value)
{
    Navigation::Crowd().SetStopped(id_, value);
}

float NavMeshAgent::remainingDistance() const
{
    return Navigation::Crowd().GetState(id_).remainingDistance;
}

bool NavMeshAgent::hasPath() const
{
    return Navigation::Crowd().GetState(id_).hasPath;
}

NavMeshPathStatus NavMeshAgent::pathStatus() const
{
    return Navigation::Crowd().GetState(id_).pathStatus;
}

glm::vec3 NavMeshAgent::velocity() const
{
    return Navigation::Crowd().GetState(id_).velocity;
}

bool NavMeshAgent::isOnNavMesh() const
{
    return Navigation::Crowd().GetState(id_).isOnNavMesh;
}

// Uses the agent's own area mask. A partial path also returns true, so callers who need to arrive
// must check path.status.
bool NavMeshAgent::CalculatePath(const glm::vec3& target, NavMeshPath& path) const
{
    const AgentState s = Navigation::Crowd().GetState(id_);
    path = Navigation::Mesh().CalculatePath(s.isOnNavMesh ? s.position : transform().position(), target,
                                            params_.areaMask);
    return path.status != NavMeshPathStatus::PathInvalid;
}

void NavMeshAgent::SetSpeed(float value)
{
    params_.speed = value;
    Push();
}

void NavMeshAgent::SetAngularSpeed(float value)
{
    params_.angularSpeed = value;
    Push();
}

void NavMeshAgent::SetAcceleration(float value)
{
    params_.acceleration = value;
    Push();
}

void NavMeshAgent::SetStoppingDistance(float value)
{
    params_.stoppingDistance = value;
    Push();
}

void NavMeshAgent::SetRadius(float value)
{
    params_.radius = value;
    Push();
}

void NavMeshAgent::SetHeight(float value)
{
    params_.height = value;
    Push();
}

void NavMeshAgent::SetAreaMask(AreaMask value)
{
    params_.areaMask = value;
    Push();
}

void NavMeshAgent::FollowTransform()
{
    Transform& t = transform();
    if (id_ == kNoAgent || t.changeCount() == writtenChange_)
        return;
    // Taken before the checks, so each change is examined once even when it is too small to act
    // on.
    writtenChange_ = t.changeCount();
    // Someone turned the object: the agent turns on from the new facing.
    const glm::vec3 f = t.forward();
    // An object facing straight up or down has no heading; atan2 would then yield an arbitrary
    // yaw.
    if (f.x * f.x + f.z * f.z > 1e-8f)
    {
        const float yaw = glm::degrees(std::atan2(f.x, f.z));
        // appliedYaw_ stays put for small turns, so they add up: two of 0.3 degrees make 0.6 and
        // are taken over.
        if (AngleDifference(yaw, appliedYaw_) > kTurnDegrees)
        {
            Navigation::Crowd().SetYaw(id_, yaw);
            appliedYaw_ = yaw;
        }
    }
    // Someone moved the object: a far move teleports the agent (keeping its destination).
    const glm::vec3 now = t.position();
    // Height is ignored: lifting the object does not teleport the agent.
    const glm::vec2 moved(now.x - writtenPosition_.x, now.z - writtenPosition_.z);
    if (glm::length(moved) <= kTeleportDistance)
        return;
    writtenPosition_ = now;
    NavCrowd& crowd = Navigation::Crowd();
    // The destination is read before the warp and set again after it, which plans a new path from
    // the new place.
    const AgentState before = crowd.GetState(id_);
    crowd.Warp(id_, now - glm::vec3(0.0f, baseOffset, 0.0f));
    if (before.hasPath)
        crowd.SetDestination(id_, before.destination);
}

void NavMeshAgent::SetObstacleAvoidance(bool value)
{
    params_.avoidance = value;
    Push();
}

void NavMeshAgent::ApplyState()
{
    if (id_ == kNoAgent)
        return;
    NavCrowd& crowd = Navigation::Crowd();
    Transform& t = transform();
    // Must come before GetState, otherwise the old agent position would overwrite an outside move.
    FollowTransform();
    const AgentState s = crowd.GetState(id_);
    if (updatePosition && s.isOnNavMesh)
        t.SetPosition(s.position + glm::vec3(0.0f, baseOffset, 0.0f));
    // An unchanged yaw writes nothing. Without updateUpAxis only the difference is turned about
    // world up: from 30 to 45 adds 15 degrees and keeps the tilt.
    if (updateRotation && s.yaw != appliedYaw_)
    {
        if (updateUpAxis)
            t.SetRotation(glm::angleAxis(glm::radians(s.yaw), glm::vec3(0, 1, 0)));
        else
            t.SetRotation(glm::angleAxis(glm::radians(s.yaw - appliedYaw_), glm::vec3(0, 1, 0)) *
                          t.rotation());
        appliedYaw_ = s.yaw;
    }
    // Marks the writes above as the agent's own; FollowTransform would otherwise read them as
    // outside changes.
    writtenChange_ = t.changeCount();
    writtenPosition_ = t.position();
}

} // namespace lumar::nav
