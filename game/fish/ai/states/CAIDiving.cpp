/*
 * Runs the dive as a chain of coroutines that place the fish by writing its transform once a
 * frame. on_enter switches off the agent and the walk child and starts Dive, which awaits the
 * glide, gives the animation a head start, pushes forward and then drops the fish. SwimMotion runs
 * beside the drop and only changes the animation. The state change at the end of Dive stops both
 * routines, so everything handed to the next state must be written before it.
 */
#include "game/fish/ai/states/CAIDiving.h"

#include <algorithm>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavMeshAgent.h"
#include "game/fish/ai/CDivingPoint.h"
#include "game/fish/ai/CFish.h"
#include "game/fish/ai/CFishAIStateManager.h"
#include "game/fish/ai/CGlobalFishProperty.h"
#include "game/fish/ai/flock/Lumaro_FlockMath.h"
#include "game/fish/ai/flock/Lumaro_WalkChild.h"
#include "game/fish/ai/flock/SchoolChild.h"
#include "game/tables/RefFish.h"

namespace ExpansionMap
{
namespace
{
constexpr float kBlending = 0.5f;
constexpr float kSwimBlending = 0.1f;
constexpr float kBearWait = 0.4f;
constexpr float kWait = 0.5f;
// Counted from the start of the drop, because SwimMotion starts after the push.
constexpr float kPenguinSwimDelay = 0.2f;
// Longer than any drop: the state change ends the routine first.
constexpr float kOtherSwimDelay = 999.0f;

// Linear blend of two rotations along the shorter arc, normalised.
glm::quat Nlerp(const glm::quat& from, glm::quat to, float t)
{
    // A quaternion and its negative are the same rotation; a negative dot product means the blend
    // would take the long way round, so one end is flipped.
    if (glm::dot(from, to) < 0.0f)
        to = -to;
    // A linear blend of two unit quaternions is shorter than 1 in between, so it must be
    // normalised to stay a rotation.
    return glm::normalize(from * (1.0f - t) + to * t);
}
} // namespace

void CAIDiving::Awake()
{
    stateManager_ = GetComponentInParent<CFishAIStateManager>(true);
    RefreshRows();
}

// Without a CFish the rows keep their last values. Dive treats a null row as family None, so such
// a fish glides and waits like one that is not a bear.
void CAIDiving::RefreshRows()
{
    // A pooled object is re-initialised on every spawn: the rows follow its fish.
    if (const CFish* fish = GetComponent<CFish>())
    {
        refFish_ = fish->refFish();
        refProperty_ = fish->refProperty();
    }
}

void CAIDiving::on_enter()
{
    RefreshRows();
    auto* agent = GetComponent<lumar::nav::NavMeshAgent>();
    // Speed 0, also used when there is no agent, makes the glide skip its loop and put the fish on
    // the point.
    speed_ = agent != nullptr ? agent->speed() : 0.0f;
    if (agent != nullptr)
        agent->SetEnabled(false);
    // The walk child's foot fix would hold the fish on the ground during the drop.
    if (auto* walker = GetComponent<Lumaro_WalkChild>())
        walker->SetEnabled(false);
    StartCoroutine(Dive());
}

lumar::Routine CAIDiving::Dive()
{
    const FISH_FAMILY_TYPE family = refFish_ != nullptr ? refFish_->family_type : FISH_FAMILY_TYPE::None;
    const bool isBear = family == FISH_FAMILY_TYPE::Bear;
    const bool isPenguin = family == FISH_FAMILY_TYPE::Penguin;
    if (!isBear)
        co_await GlideToDivingPoint();

    if (stateManager_ != nullptr)
        stateManager_->PlayAnimation(ANIMAL_AI_STATE::DIVING, true, kBlending);
    const CGlobalFishProperty& settings = CGlobalFishProperty::Instance();
    float currentSpeed = kStartSpeed;
    const float maxSpeed = settings.forwardSpeed;
    co_await lumar::WaitForSeconds{isBear ? kBearWait : kWait};

    lumar::Transform& t = transform();
    float elapsed = 0.0f;
    while (true)
    {
        const float dt = lumar::Time::deltaTime();
        elapsed += dt;
        // The frame that reaches the limit leaves before moving, so the push covers less than 2.0
        // * 0.2 = 0.4 units.
        if (elapsed >= kPushSeconds)
            break;
        t.SetPosition(t.position() + t.forward() * (currentSpeed * dt));
        co_await lumar::NextFrame{};
    }

    // Multiplying on the right pitches in the fish's own frame. The target is fixed before the
    // loop; computed inside, it would keep running ahead of the turning fish.
    const glm::quat targetRotation =
        t.rotation() * glm::angleAxis(glm::radians(kPitchDegrees), glm::vec3(1.0f, 0.0f, 0.0f));
    StartCoroutine(SwimMotion(isPenguin));
    const float duration = settings.divingDuration;
    float time = 0.0f;
    const float startHeight = t.position().y;
    glm::vec3 lastPosition = t.position();
    float fallingSpeed = 0.0f;
    while (true)
    {
        const float dt = lumar::Time::deltaTime();
        time += dt;
        // A duration of 0 gives f = 1 at once instead of a division by zero.
        const float f = duration > 0.0f ? std::clamp(time / duration, 0.0f, 1.0f) : 1.0f;
        // The turn starts from the current rotation with a growing f, so it speeds up and arrives
        // when f is 1.
        if (isPenguin)
            t.SetRotation(Lumaro_FlockMath::Slerp(t.rotation(), targetRotation, f));
        glm::vec3 position = t.position() + t.forward() * (currentSpeed * dt);
        // Closes a share of 2 * dt of the gap to maxSpeed: with a gap of 4 and dt 0.05, the speed
        // rises by 0.4. The cap at 1 keeps a frame longer than 0.5 s from overshooting.
        currentSpeed = currentSpeed + (maxSpeed - currentSpeed) * std::min(2.0f * dt, 1.0f);
        // Height ignores the forward motion and follows an ease-out: from 3 to -1, f = 0.5 gives 3
        // - 4 * 0.75 = 0, so three quarters of the drop lie in the first half.
        position.y = f < 1.0f ? startHeight + (kEndHeight - startHeight) * f * (2.0f - f) : kEndHeight;
        t.SetPosition(position);
        // A frame of zero length keeps the last speed instead of dividing by zero.
        if (dt > 0.0f)
            fallingSpeed = glm::distance(position, lastPosition) / dt;
        lastPosition = position;
        if (time > duration)
            break;
        co_await lumar::NextFrame{};
    }

    // Must come before the state change: CAISchooling::on_enter keeps this speed when the previous
    // state is DIVING.
    if (auto* school = GetComponent<SchoolChild>())
        school->_speed = fallingSpeed;
    if (stateManager_ != nullptr)
        stateManager_->ChangeState(CFishAIStateManager::STATE::SCHOOLING);
    // The change has stopped this routine: nothing may follow.
}

// Ends at once without a diving point, and the fish then dives from where it stands.
lumar::Routine CAIDiving::GlideToDivingPoint()
{
    const CDivingPoint* point = stateManager_ != nullptr ? stateManager_->divingPoint() : nullptr;
    if (point == nullptr)
        co_return;
    lumar::Transform& t = transform();
    const glm::vec3 target = point->transform().position();
    const glm::vec3 startPosition = t.position();
    const glm::quat startRotation = t.rotation();
    const float distance = glm::distance(startPosition, target);
    // Too close to the target there is no usable direction to look along, so the fish keeps its
    // rotation.
    const glm::quat endRotation = distance > 1e-5f
                                      ? Lumaro_FlockMath::LookRotation((target - startPosition) / distance)
                                      : startRotation;
    // Without a walking speed the glide would never end: the fish is put on the point at once.
    if (speed_ > 0.0f && distance > 0.0f)
    {
        const float duration = distance / speed_;
        float elapsed = 0.0f;
        while (true)
        {
            elapsed += lumar::Time::deltaTime();
            const float f = std::min(elapsed / duration, 1.0f);
            t.SetPosition(startPosition + (target - startPosition) * f);
            t.SetRotation(Nlerp(startRotation, endRotation, f));
            // Tested after the move, so the last pass has already run with f = 1.
            if (elapsed > duration)
                break;
            co_await lumar::NextFrame{};
        }
    }
    t.SetPosition(target);
}

lumar::Routine CAIDiving::SwimMotion(bool isPenguin)
{
    co_await lumar::WaitForSeconds{isPenguin ? kPenguinSwimDelay : kOtherSwimDelay};
    if (stateManager_ != nullptr)
        stateManager_->PlayAnimation(ANIMAL_AI_STATE::SWIM, true, kSwimBlending);
}

} // namespace ExpansionMap
