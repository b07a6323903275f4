/*
 * Steers one fish each frame: it looks ahead for obstacles, checks the distance to its target,
 * turns towards _wayPoint and moves along its own forward axis. Wander draws a new turning rate
 * and target speed and starts a routine that picks the next _wayPoint around the school's current
 * waypoint. LateUpdate blends _speed towards _targetSpeed as tParam grows. _spawner links the fish
 * to its school, which supplies the ranges and can drop the link, so the public methods check it
 * for null; the two avoidance helpers rely on CheckAvoidance having done so.
 */
#include "game/fish/ai/flock/SchoolChild.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "game/fish/ai/flock/Lumaro_FlockMath.h"
#include "game/fish/ai/flock/SchoolController.h"
#include "game/tables/TableRandom.h"

namespace ExpansionMap
{

namespace
{
constexpr const char* kScannerName = "SchoolChildScanner";

bool RollChance(int chance)
{
    return chance >= TableRandom::RangeInt(1, 100);
}

bool IsSelfOrBelow(const lumar::Transform& hit, const lumar::Transform& self)
{
    return hit.IsChildOf(self);
}
// Speed as a fraction of the school's top speed; a school that stands still (top speed 0) gives 0.
float SpeedFraction(float speed, float maxSpeed)
{
    return maxSpeed > 0.0f ? speed / maxSpeed : 0.0f;
}

} // namespace

// Leaves out the school, model, scanner and animator pointers and the routine handles, which
// belong to the source fish; Awake and Start look up the copy's own parts. A new field that a copy
// should keep must be added to this list.
SchoolChild::SchoolChild(const SchoolChild& other)
    : lumar::Component(other), _speed(other._speed), _targetSpeed(other._targetSpeed), tParam(other.tParam),
      _wayPoint(other._wayPoint), _damping(other._damping), dampingOnAvoidance(other.dampingOnAvoidance),
      _stuckCounter(other._stuckCounter), _FishRadius(other._FishRadius),
      allowRandomScale(other.allowRandomScale), ignoreSchooling(other.ignoreSchooling),
      isAllowRotation(other.isAllowRotation), isMecanimAni(other.isMecanimAni),
      isAnimSpeedFixed(other.isAnimSpeedFixed), animSpeeds(other.animSpeeds),
      isExtraAnimaion(other.isExtraAnimaion), extraAnimationRatio(other.extraAnimationRatio),
      isNowAvoidCounter(other.isNowAvoidCounter)
{
}

void SchoolChild::Awake()
{
    if (_scanner == nullptr)
    {
        _scanner = transform().Find(kScannerName);
        if (_scanner == nullptr)
        {
            _scanner = &lumar::GameObject::Create(kScannerName, &transform())->transform();
            _scanner->SetLocalPosition(glm::vec3(0.0f));
        }
    }
    if (_model == nullptr)
        _model = transform().Find("Model");
}

void SchoolChild::Start()
{
    ignoreSchooling = false;
    if (anim == nullptr)
    {
        if (_model != nullptr)
            anim = _model->gameObject().GetComponent<lumar::anim::Animator>();
        if (anim == nullptr)
            anim = GetComponentInChildren<lumar::anim::Animator>(true);
    }
    if (_thisAnim == nullptr)
        _thisAnim = anim;
    // A fish without a school switches itself off here. AddFish sets _spawner before it enables
    // the fish, so an added fish passes this test.
    if (_spawner == nullptr)
    {
        SetEnabled(false);
        return;
    }
    Wander(0.0f);
    // Wander leaves its target to a routine that waits first, so one is picked here for the
    // meantime.
    _wayPoint = findWaypoint();
    if (auto* sphere = GetComponent<lumar::physics::SphereCollider>())
        _FishRadius = sphere->radius();
    // With both colliders present the capsule's radius wins.
    if (auto* capsule = GetComponent<lumar::physics::CapsuleCollider>())
        _FishRadius = capsule->radius();
}

void SchoolChild::OnDestroy()
{
    // Keeps the school's list free of a dangling pointer.
    if (_spawner != nullptr)
        std::erase(_spawner->_roamers, this);
    _spawner = nullptr;
}

void SchoolChild::LateUpdate()
{
    // Set before the checks below, since the stuck counter uses it.
    deltaTime = lumar::Time::deltaTime();
    if (lumar::Time::timeScale() == 0.0f)
        return;
    // The counter restarts at 1, not 0: with a rate of 5 it runs from 1 to 5, so four frames lie
    // between two checks.
    if (frameCountForAvoidance % AVOIDANCE_RATE == 0)
    {
        CheckAvoidance();
        CheckForDistanceToWaypoint();
        frameCountForAvoidance = 1;
    }
    else
    {
        ++frameCountForAvoidance;
    }
    RefreshAnimationSpeed();

    // read the placement once and write it once: each write dirties the world matrices below
    lumar::Transform& self = transform();
    const glm::vec3 position = self.position();
    glm::quat rotation = self.rotation();
    if (isAllowRotation)
    {
        // A frame of 0.02 s with a turning rate of 2 closes 4% of the angle; the clamp stops a
        // long frame from turning past the target.
        const float t = std::clamp(deltaTime * _damping * dampingOnAvoidance, 0.0f, 1.0f);
        rotation = glm::normalize(glm::slerp(rotation, Lumaro_FlockMath::LookAlong(_wayPoint - position), t));
        self.SetRotation(rotation);
    }
    self.SetPosition(position + rotation * glm::vec3(0.0f, 0.0f, 1.0f) * _speed * deltaTime);
    if (tParam < 1.0f)
    {
        const float rate =
            _spawner == nullptr ? 0.0f : (_speed > _targetSpeed ? _spawner->_acceleration : _spawner->_brake);
        tParam += deltaTime * rate;
    }
    // tParam is the share of the remaining gap closed in this frame: speed 10, target 6 and tParam
    // 0.25 give 9. At 1 the target speed is taken over in full.
    _speed = _speed + (_targetSpeed - _speed) * std::clamp(tParam, 0.0f, 1.0f);
}

void SchoolChild::SetRandomSpeed()
{
    if (_spawner != nullptr)
        _speed = TableRandom::RangeFloat(_spawner->_minSpeed, _spawner->_maxSpeed);
}

void SchoolChild::SetRotationStartDelay(float delay)
{
    if (delay <= 0.0f)
    {
        isAllowRotation = true;
        return;
    }
    isAllowRotation = false;
    Invoke([this] { isAllowRotation = true; }, delay);
}

void SchoolChild::SetRandomWaypoint()
{
    if (ignoreSchooling)
        return;
    tParam = 0.0f;
    _wayPoint = findWaypoint();
}

void SchoolChild::SetRun()
{
    if (_spawner == nullptr)
        return;
    CheckAvoidance();
    _speed = _targetSpeed = _spawner->_maxSpeed * SURPRISE_SPEED;
    SetRandomWaypoint();
    RefreshAnimationSpeed();
    // A second touch restarts the one-second countdown instead of letting the first one end the
    // dash early.
    if (stopRoutine_)
        StopCoroutine(stopRoutine_);
    stopRoutine_ = StartCoroutine(SetStop());
}

lumar::Routine SchoolChild::SetStop()
{
    co_await lumar::WaitForSeconds{1.0f};
    // The fish may have left its school during the wait.
    if (_spawner == nullptr)
    {
        lumar::Log::Error("_spawner is null.");
        co_return;
    }
    _targetSpeed = (_spawner->_minSpeed + _spawner->_maxSpeed) * 0.5f;
}

void SchoolChild::MoveToRandomPosition()
{
    if (_spawner != nullptr)
        transform().SetPosition(_spawner->GetRandomAreaPosion());
}

void SchoolChild::MoveToStartingPosition()
{
    if (_spawner == nullptr)
        return;
    transform().SetPosition(_spawner->GetRandomStartingAreaPosition());
    transform().SetLocalEulerAngles(_spawner->GetRandomStartingEulerAngle());
}

void SchoolChild::Wander(float delay)
{
    if (!gameObject().activeInHierarchy() || _spawner == nullptr)
        return;
    const SchoolController& school = *_spawner;
    // The turning rate follows the speed the fish has now, not the target speed drawn below: at
    // speed 5 of 10 the drawn rate is halved.
    _damping = TableRandom::RangeFloat(school._minDamping, school._maxDamping) *
               SpeedFraction(_speed, school._maxSpeed);
    const float speed = TableRandom::RangeFloat(school._minSpeed, school._maxSpeed);
    _targetSpeed = speed * school._speedCurveMultiplier.Evaluate(TableRandom::RangeFloat(0.0f, 1.0f)) *
                   school._schoolSpeed;
    // Only the latest request may pick a target; an older routine still waiting would replace it
    // again later.
    if (targetRoutine_)
        StopCoroutine(targetRoutine_);
    targetRoutine_ = StartCoroutine(WaypointAfter(delay));
}

lumar::Routine SchoolChild::WaypointAfter(float delay)
{
    if (ignoreSchooling)
        co_return;
    co_await lumar::WaitForSeconds{delay};
    // RemoveFish may have switched the fish off during the wait.
    if (isActiveAndEnabled())
    {
        tParam = 0.0f;
        _wayPoint = findWaypoint();
    }
}

glm::vec3 SchoolChild::findWaypoint() const
{
    if (_spawner == nullptr)
        return _wayPoint;
    return SchoolController::GetRandomPosition(_spawner->currentWaypointPosition,
                                               _spawner->GetWaypointArea());
}

void SchoolChild::SetScale()
{
    if (allowRandomScale && _spawner != nullptr)
        transform().SetLocalScale(
            glm::vec3(TableRandom::RangeFloat(_spawner->_minScale, _spawner->_maxScale)));
}

void SchoolChild::SetAnim()
{
    if (!isExtraAnimaion || TableRandom::RangeInt(0, extraAnimationRatio - 1) != 1 || _spawner == nullptr)
        return;
    _speed = _spawner->_maxSpeed;
    if (_thisAnim != nullptr)
        _thisAnim->SetTrigger("ActionA");
}

void SchoolChild::SetFixedWaypoint(const glm::vec3& pos, bool setSpeed)
{
    tParam = 0.0f;
    if (!setSpeed)
    {
        _wayPoint = findWaypoint();
        return;
    }
    // While this is set, SetRandomWaypoint and newly started WaypointAfter routines leave the
    // target alone, so they don't replace pos with a school target. Avoidance may still move it.
    ignoreSchooling = true;
    _wayPoint = pos;
    if (_spawner != nullptr)
        _speed = _targetSpeed = _spawner->_maxSpeed * 3.0f;
    RefreshAnimationSpeed();
}

void SchoolChild::SetMissionPosition()
{
    transform().SetPosition(_wayPoint - glm::vec3(0.1f, 0.1f, 10.0f));
}

float SchoolChild::ClampAngle(float angle, float min, float max)
{
    if (angle < -360.0f)
        angle += 360.0f;
    if (angle > 360.0f)
        angle -= 360.0f;
    return std::clamp(angle, min, max);
}

glm::vec3 SchoolChild::ScannerPosition() const
{
    return _scanner != nullptr ? _scanner->position() : transform().position();
}

void SchoolChild::CheckAvoidance()
{
    if (_spawner == nullptr || !_spawner->_avoidance)
        return;
    const lumar::physics::Ray ray{ScannerPosition(), transform().forward()};
    const auto hit = lumar::physics::Physics::SphereCast(ray, _FishRadius, _spawner->_avoidDistance,
                                                         _spawner->_avoidanceMask);
    // The cast can strike the fish's own colliders, which count as a clear view.
    if (hit && !IsSelfOrBelow(hit->transform(), transform()))
    {
        DetermineAvoidanceWaypoint(hit->point);
        return;
    }
    dampingOnAvoidance = 1.0f;
    // While the counter lasts, clear looks keep the present turning rate; after that each one
    // draws a new rate.
    if (isNowAvoidCounter > 0)
    {
        --isNowAvoidCounter;
        return;
    }
    _damping = TableRandom::RangeFloat(_spawner->_minDamping, _spawner->_maxDamping) *
               SpeedFraction(_speed, _spawner->_maxSpeed);
}

void SchoolChild::DetermineAvoidanceWaypoint(const glm::vec3& hitPoint)
{
    // Angles are measured from the direction away from the hit. 120 to 150 degrees first tries to
    // slip past to one side; if the ray that way is blocked too, 10 to 20 degrees sends the fish
    // nearly straight back.
    _wayPoint = CalculateAvoidanceWaypoint(hitPoint, 120.0f, 150.0f);
    const glm::vec3 origin = ScannerPosition();
    const lumar::physics::Ray ray{origin, _wayPoint - origin};
    for (const auto& hit :
         lumar::physics::Physics::RaycastAll(ray, _spawner->_avoidDistance, _spawner->_avoidanceMask))
    {
        if (IsSelfOrBelow(hit.transform(), transform()))
            continue;
        _wayPoint = CalculateAvoidanceWaypoint(hit.point, 10.0f, 20.0f);
        break;
    }
    dampingOnAvoidance = _spawner->_avoidSpeed;
}

glm::vec3 SchoolChild::CalculateAvoidanceWaypoint(const glm::vec3& hitPoint, float angleA, float angleB) const
{
    const glm::vec3 position = transform().position();
    const glm::vec3 away = Lumaro_FlockMath::NormalizedOrZero(position - hitPoint);
    const float sign = RollChance(50) ? 1.0f : -1.0f;
    const float angle = TableRandom::RangeFloat(angleA, angleB);
    const glm::vec3 turned = glm::angleAxis(glm::radians(sign * angle), glm::vec3(0.0f, 1.0f, 0.0f)) * away;
    const glm::vec3 p = position + turned * _spawner->_avoidBackDistance;
    // The cap keeps the target from rising above the top of the school's box.
    return {p.x, std::min(p.y, _spawner->GetHeight()), p.z};
}

void SchoolChild::CheckForDistanceToWaypoint()
{
    if (_spawner == nullptr)
        return;
    const float closeDistance = _spawner->waypointCloseDistance();
    const float d = glm::length(_wayPoint - transform().position());
    // The accepted distance widens with each failed check, so a fish that circles its target still
    // gets a new one. With a close distance of 2 and a frame of 0.02 s, one check adds 0.01.
    if (d < closeDistance + _stuckCounter)
    {
        Wander(0.0f);
        _stuckCounter = 0.0f;
    }
    else
    {
        _stuckCounter += deltaTime * closeDistance * 0.25f;
    }
}

void SchoolChild::RefreshAnimationSpeed()
{
    if (animSpeeds == 0.0f)
        animSpeeds = 1.0f;
    if (_spawner == nullptr)
        return;
    const float relative =
        SpeedFraction(_speed, _spawner->_maxSpeed) * _spawner->_maxAnimationSpeed * animSpeeds;
    if (isMecanimAni)
    {
        if (_thisAnim == nullptr)
        {
            if (!reportedMissingAnim_)
                lumar::Log::Error("<b>thisAnim</b> is null!! name {}", name());
            reportedMissingAnim_ = true;
            return;
        }
        // The added amount keeps the animation running when the speed is 0. Speed 5 of 10, top
        // animation speed 2 and animSpeeds 1 give relative 1, so 1.2 here and 1.1 in the unfixed
        // case below.
        _thisAnim->SetSpeed(relative + 0.2f);
        return;
    }
    if (anim == nullptr)
        return;
    anim->SetSpeed(isAnimSpeedFixed ? animSpeeds * _spawner->_schoolSpeed * _speed + 0.1f : relative + 0.1f);
}

} // namespace ExpansionMap
