#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/nav/NavCrowd.h"

namespace lumar::nav
{

// Moves its object over the nav mesh toward a destination. While active and enabled it is an
// agent of Navigation::Crowd(); its transform follows the agent after each frame's Update.
// Moving the transform by more than half a unit teleports the agent there (its path is kept); turning
// it makes the agent turn on from the new facing.
class NavMeshAgent : public Component
{
public:
    NavMeshAgent() = default;
    NavMeshAgent(const NavMeshAgent& other);

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    // Plans to the mesh point nearest target; false when there is none or the agent is off the mesh.
    bool SetDestination(const glm::vec3& target);
    glm::vec3 destination() const;
    void ResetPath();
    bool Warp(const glm::vec3& position);
    // A stopped agent stands still and keeps its path.
    bool isStopped() const;
    void SetIsStopped(bool value);

    float remainingDistance() const;
    bool hasPath() const;
    bool pathPending() const { return false; } // paths are planned at once
    NavMeshPathStatus pathStatus() const;
    glm::vec3 velocity() const;
    bool isOnNavMesh() const;
    // Path from the agent's position to target without moving.
    bool CalculatePath(const glm::vec3& target, NavMeshPath& path) const;

    float speed() const { return params_.speed; }
    void SetSpeed(float value);
    float angularSpeed() const { return params_.angularSpeed; }
    void SetAngularSpeed(float value);
    float acceleration() const { return params_.acceleration; }
    void SetAcceleration(float value);
    float stoppingDistance() const { return params_.stoppingDistance; }
    void SetStoppingDistance(float value);
    float radius() const { return params_.radius; }
    void SetRadius(float value);
    float height() const { return params_.height; }
    void SetHeight(float value);
    AreaMask areaMask() const { return params_.areaMask; }
    void SetAreaMask(AreaMask value);
    // Steering around other agents (on by default; off is cheaper).
    bool obstacleAvoidance() const { return params_.avoidance; }
    void SetObstacleAvoidance(bool value);

    // Whether the agent writes the transform's position / rotation.
    bool updatePosition = true;
    bool updateRotation = true;
    // With it the facing is turned upright (yaw only); without it the yaw change is applied on
    // top of the transform's own tilt.
    bool updateUpAxis = true;
    float baseOffset = 0.0f; // height of the transform above the mesh surface

    // Internal to Navigation: follows the agent's state after a crowd step.
    void ApplyState();
    AgentId id() const { return id_; }

private:
    void Push();
    void FollowTransform();
    AgentParams params_;
    AgentId id_ = kNoAgent;
    std::uint64_t writtenChange_ = 0;
    glm::vec3 writtenPosition_{0.0f};
    float appliedYaw_ = 0.0f;
};

} // namespace lumar::nav
