#pragma once

#include <glm/vec3.hpp>

#include "engine/anim/Fwd.h"
#include "engine/core/Component.h"
#include "engine/core/Fwd.h"

namespace ExpansionMap
{
class SchoolController;

// A swimming fish of a school: swims forward at its own speed, turns smoothly towards its own
// target near the school's waypoint, and (when the school asks for it) looks ahead every fifth
// frame and steers away from obstacles. Swims only while enabled (from AddFish to RemoveFish).
class SchoolChild : public lumar::Component
{
public:
    static inline int AVOIDANCE_RATE = 5; // look ahead every this many frames
    static constexpr float SURPRISE_SPEED = 1.5f;

    SchoolController* _spawner = nullptr;
    float _speed = 10.0f;
    float _targetSpeed = 0.0f;
    float tParam = 0.0f; // speed blend parameter, 0 with every new target
    glm::vec3 _wayPoint{0.0f};
    float _damping = 0.0f; // turning rate
    float dampingOnAvoidance = 1.0f;
    float _stuckCounter = 0.0f;
    float _FishRadius = 0.0f;
    lumar::Transform* _model = nullptr;
    lumar::Transform* _scanner = nullptr;
    bool allowRandomScale = false;
    bool ignoreSchooling = false;
    bool isAllowRotation = true;
    lumar::anim::Animator* anim = nullptr;
    lumar::anim::Animator* _thisAnim = nullptr;
    bool isMecanimAni = false;
    bool isAnimSpeedFixed = false;
    float animSpeeds = 1.0f; // 0 is taken as 1
    bool isExtraAnimaion = false;
    int extraAnimationRatio = 0;
    int isNowAvoidCounter = 0; // scene data: look-aheads that keep the turning rate
    float deltaTime = 0.0f;
    int frameCountForAvoidance = 0;

    SchoolChild() = default;
    // A copy belongs to no school and makes its own scanner.
    SchoolChild(const SchoolChild& other);

    void Awake() override;
    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;

    void SetRandomSpeed();
    // Delay at most 0: turning on now; else off now and on again after delay seconds.
    void SetRotationStartDelay(float delay);
    void DisableRotation() { isAllowRotation = false; }
    void EnableRotation() { isAllowRotation = true; }
    void SetRandomWaypoint();
    // A touch: look ahead, dash at SURPRISE_SPEED x max speed, new target; 1 s later the target
    // speed goes back to the middle of the range.
    void SetRun();
    void MoveToRandomPosition();
    void MoveToStartingPosition();
    void Wander(float delay);
    glm::vec3 findWaypoint() const;
    void SetScale();

    // For scene and animation events.
    void SetAnim();
    void SetFixedWaypoint(const glm::vec3& pos, bool setSpeed);
    void SetMissionPosition();
    glm::vec3 GetStartRandomWaypoint() const { return findWaypoint(); }
    static float ClampAngle(float angle, float min, float max);

    void CheckAvoidance();
    void CheckForDistanceToWaypoint();
    void RefreshAnimationSpeed();

private:
    lumar::Routine WaypointAfter(float delay);
    lumar::Routine SetStop();
    void DetermineAvoidanceWaypoint(const glm::vec3& hitPoint);
    glm::vec3 CalculateAvoidanceWaypoint(const glm::vec3& hitPoint, float angleA, float angleB) const;
    glm::vec3 ScannerPosition() const;

    lumar::RoutineHandle targetRoutine_;
    lumar::RoutineHandle stopRoutine_;
    bool reportedMissingAnim_ = false; // the missing-animator error is logged once per fish
};

} // namespace ExpansionMap
