/*
 * Flies a fish by steering its facing toward a target and moving it along that facing, one step
 * per frame. Joining a controller draws a speed and starts a wander routine, which takes a target
 * from the controller, awaits the flight and then starts its successor. SetWayPoint replaces that
 * chain with a flight that has no arrival test, and ChangeWayPoint brings the chain back. Both
 * stop the running routines first, because two at once would move the fish twice per frame.
 */
#include "game/fish/ai/flock/Lumaro_FlyChild.h"

#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/fish/ai/CFish.h"
#include "game/fish/ai/CFishAnimationPlayer.h"
#include "game/fish/ai/flock/Lumaro_ControllerBase.h"
#include "game/fish/ai/flock/Lumaro_FlockMath.h"
#include "game/tables/RefFish.h"

namespace ExpansionMap
{
namespace
{
constexpr float kMaxFlightSeconds = 30.0f;
// Squared units: a fish within 0.2 units of its target has arrived.
constexpr float kArrivedSqrDistance = 0.04f;
} // namespace

Lumaro_FlyChild::Lumaro_FlyChild(const Lumaro_FlyChild& other)
    : lumar::Component(other), IChild(other), _damping(other._damping)
{
}

void Lumaro_FlyChild::OnDestroy()
{
    // The controller holds raw child pointers, so the entry must go before this object does. The
    // weak reference gives null if the controller went first.
    if (Lumaro_ControllerBase* owner = spawner_.get())
        owner->ForgetChild(this);
}

lumar::GameObject& Lumaro_FlyChild::GetGameObject()
{
    return gameObject();
}

lumar::Transform& Lumaro_FlyChild::GetTransform()
{
    return transform();
}

const RefFish* Lumaro_FlyChild::GetRefFish() const
{
    const CFish* fish = GetComponent<CFish>();
    return fish != nullptr ? fish->refFish() : nullptr;
}

void Lumaro_FlyChild::SetSpawner(IController* controller)
{
    auto* owner = dynamic_cast<Lumaro_ControllerBase*>(controller);
    if (owner == nullptr)
    {
        lumar::Log::Error("fly child {}: a spawner must be a flock controller", name());
        return;
    }
    // The old controller must drop the child before spawner_ changes, or the fish would stay in
    // two lists.
    if (Lumaro_ControllerBase* previous = spawner_.get())
        previous->RemoveChild(this);
    const RefFish* refFish = GetRefFish();
    // Every join draws a new speed; without fish data it is 0 and the fish stays where it is.
    flySpeed = refFish != nullptr ? refFish->GetRandomWalkigSpeed() : 0.0f;
    // Joining a controller also ends a running MoveFast boost.
    additionalSpeedRatio = 1.0f;
    spawner_ = owner;
    _wayPoint = owner->CalcRandomPointWithWayPoint();
    StopAllCoroutines();
    StartCoroutine(WanderWithFlyChild());
}

bool Lumaro_FlyChild::ValidSpawner(const IController* controller) const
{
    // Only the present controller is refused; a fish without one accepts any controller that is
    // not null.
    return controller != static_cast<const IController*>(spawner_.get());
}

lumar::Routine Lumaro_FlyChild::WanderWithFlyChild()
{
    // Used only before the first wait, so the raw pointer is not kept across frames in which the
    // controller could be destroyed.
    Lumaro_ControllerBase* owner = spawner_.get();
    if (owner == nullptr)
        co_return;
    const int startFrame = lumar::Time::frameCount();
    co_await Move(owner->CalcRandomPointWithWayPoint());
    // A move that ended at once (a target under the fish) waits a frame, so that a waypoint box
    // around the fish cannot restart the loop for ever within one frame.
    if (lumar::Time::frameCount() == startFrame)
        co_await lumar::NextFrame{};
    // Each round starts the next and ends, and the next reads spawner_ again.
    StartCoroutine(WanderWithFlyChild());
}

lumar::Routine Lumaro_FlyChild::Move(glm::vec3 target)
{
    if (auto* player = GetComponent<CFishAnimationPlayer>())
        player->PlayAnimation(ANIMAL_AI_STATE::MOVE, true, 0.5f);
    prevWaypoint = _wayPoint;
    _wayPoint = target;
    const float start = lumar::Time::time();
    while (true)
    {
        const float d = Lumaro_FlockMath::SqrDistance(transform().position(), _wayPoint);
        if (d < kArrivedSqrDistance)
            co_return;
        // Distances are compared only while the target is unchanged. If the squared distance was
        // 4.0 in the last frame and is 4.2 now, the fish is moving away and the flight ends.
        if (Lumaro_FlockMath::Approximately(_wayPoint, prevWaypoint))
        {
            if (cachedDistance != kNoDistance && d > cachedDistance)
            {
                // Flown past the target.
                cachedDistance = kNoDistance;
                co_return;
            }
            cachedDistance = d;
        }
        if (_move)
            FlightStep(lumar::Time::deltaTime());
        // Ends a flight whose fish circles the target without coming near enough, so the wander
        // routine can draw another.
        if (lumar::Time::time() - start > kMaxFlightSeconds)
            co_return;
        prevWaypoint = _wayPoint;
        co_await lumar::NextFrame{};
    }
}

void Lumaro_FlyChild::FlightStep(float moveDelta)
{
    lumar::Transform& t = transform();
    const float speed = CurrentSpeed();
    const glm::vec3 direction = _wayPoint - t.position();
    // LookRotation gives identity for a zero direction, which would turn a fish standing on its
    // target toward world +Z.
    if (speed > -1.0f && glm::length(direction) > 0.0f)
    {
        const glm::quat goal = Lumaro_FlockMath::LookRotation(direction);
        // The weight is the share of the remaining turn made in this frame: 0.02 s x damping 2 x
        // speed 3 = 0.12. Slerp limits it to 1, so a long frame cannot overshoot the goal.
        t.SetRotation(
            Lumaro_FlockMath::Slerp(t.rotation(), goal, lumar::Time::deltaTime() * _damping * speed));
    }
    // Movement follows the facing and not the line to the target, so the fish flies a curve until
    // its turn is complete.
    t.SetPosition(t.position() + t.forward() * (speed * moveDelta));
}

void Lumaro_FlyChild::SetWayPoint(const glm::vec3& pos)
{
    // A repeated call with the same target leaves the running routine and its clock alone.
    if (Lumaro_FlockMath::Approximately(pos, _wayPoint))
        return;
    StopAllCoroutines();
    _wayPoint = pos;
    // A distance stored for the old target means nothing for the new one.
    cachedDistance = kNoDistance;
    StartCoroutine(MoveNotArrivedCheck());
}

// Starts no successor when its time is up: the fish then rests until ChangeWayPoint, SetWayPoint
// or SetSpawner starts a routine again.
lumar::Routine Lumaro_FlyChild::MoveNotArrivedCheck()
{
    const float start = lumar::Time::time();
    while (true)
    {
        if (_move)
            FlightStep(lumar::Time::smoothDeltaTime());
        if (lumar::Time::time() - start > kMaxFlightSeconds)
            co_return;
        co_await lumar::NextFrame{};
    }
}

void Lumaro_FlyChild::ChangeWayPoint()
{
    StopAllCoroutines();
    StartCoroutine(WanderWithFlyChild());
}

void Lumaro_FlyChild::MoveFast()
{
    additionalSpeedRatio = SURPRISE_SPEED;
    Invoke([this] { RestoreSpeed(); }, 1.0f);
}

void Lumaro_FlyChild::MoveToRandomPosition()
{
    // Only the position jumps; target and routine stay, so the fish flies on from the new place.
    if (Lumaro_ControllerBase* owner = spawner_.get())
        transform().SetPosition(owner->GetRandomAreaPosion());
}

} // namespace ExpansionMap
