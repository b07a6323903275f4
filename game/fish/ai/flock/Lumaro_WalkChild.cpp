/*
 * Moves a land fish by a chain of routines that steer its navigation agent. SetSpawner starts
 * WanderWithFlyChild, which rests in RunWaitingState until the state is MOVABLE, walks through
 * MoveAnywhere, Move and RotateTo, and then starts itself again. Calls from outside that redirect
 * the fish stop all routines before starting another, because two chains would give the one agent
 * conflicting orders. LateUpdate works apart from the chain and corrects height and tilt after the
 * frame's movement. The agent is looked up in SetSpawner, so it is null before that and is tested
 * before use.
 */
#include "game/fish/ai/flock/Lumaro_WalkChild.h"

#include <cmath>
#include <optional>

#include <glm/geometric.hpp>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/Navigation.h"
#include "engine/physics/Physics.h"
#include "game/fish/ai/CFish.h"
#include "game/fish/ai/CFishAIStateManager.h"
#include "game/fish/ai/CFishAnimationPlayer.h"
#include "game/fish/ai/flock/Lumaro_ControllerBase.h"
#include "game/fish/ai/flock/Lumaro_FlockMath.h"
#include "game/frame/LayerUtil.h"
#include "game/tables/RefFish.h"
#include "game/tables/RefFishAIProperty.h"
#include "game/tables/TableRandom.h"
#include "game/userdata/GlobalDataContainer.h"

namespace ExpansionMap
{
namespace
{
// Limits both a walk in Move, counted after the turn, and the hold in MoveNotArrivedCheck.
constexpr float kMaxWalkSeconds = 30.0f;
// A walk that has not come kProgressStep closer to its target for kStallSeconds ends where it stands:
// another fish stands on the target (agents keep apart), or others block the way.
constexpr float kProgressStep = 0.2f;
constexpr float kStallSeconds = 3.0f;
constexpr float kWaitSeconds = 2.0f;
constexpr float kRunDistance = 5.0f;
constexpr float kSampleDistance = 5.0f;
constexpr float kGroundRay = 5.0f;
constexpr float kGroundSkin = 0.25f;
constexpr float kTiltRate = 3.0f;
constexpr float kRotateDoneDot = 0.95f;
constexpr lumar::nav::AreaMask kWalkableMask = 1;

// Marks a wait for as long as the routine frame holding it lives (a stopped routine ends it too).
class WaitingMark
{
public:
    // The flag must outlive the routine frame; here it is a member of the component that runs the
    // routine.
    explicit WaitingMark(bool& flag) : flag_(flag) { flag_ = true; }
    ~WaitingMark() { flag_ = false; }
    // A copy would clear the flag in its own destructor while the wait still goes on.
    WaitingMark(const WaitingMark&) = delete;
    WaitingMark& operator=(const WaitingMark&) = delete;

private:
    bool& flag_;
};
} // namespace

// Spawner, agent, drawn speed and current state are not taken over: the copy is IDLE and does not
// move until SetSpawner is called on it.
Lumaro_WalkChild::Lumaro_WalkChild(const Lumaro_WalkChild& other)
    : lumar::Component(other), IChild(other), _damping(other._damping), stopDistance(other.stopDistance)
{
}

// The controller must not keep a pointer to a destroyed child. The weak reference is null if the
// controller went first.
void Lumaro_WalkChild::OnDestroy()
{
    if (Lumaro_ControllerBase* owner = spawner_.get())
        owner->ForgetChild(this);
}

lumar::GameObject& Lumaro_WalkChild::GetGameObject()
{
    return gameObject();
}

lumar::Transform& Lumaro_WalkChild::GetTransform()
{
    return transform();
}

// A lookup that finds nothing is tried again on the next call, so the fish component may be added
// later. Null means no fish or no table row yet, and callers fall back to defaults.
const RefFish* Lumaro_WalkChild::GetRefFish() const
{
    if (!fish_)
        fish_ = GetComponent<CFish>();
    const CFish* fish = fish_.get();
    return fish != nullptr ? fish->refFish() : nullptr;
}

CFishAnimationPlayer* Lumaro_WalkChild::AnimationPlayer() const
{
    if (!player_)
        player_ = GetComponent<CFishAnimationPlayer>();
    return player_.get();
}

bool Lumaro_WalkChild::IsPenguin() const
{
    const RefFish* refFish = GetRefFish();
    return refFish != nullptr && refFish->family_type == FISH_FAMILY_TYPE::Penguin;
}

// Leaves the old controller before joining the new one. The walking speed is drawn once here and
// kept, so RefreshSpeed can return to the same value after a burst.
void Lumaro_WalkChild::SetSpawner(IController* controller)
{
    auto* owner = dynamic_cast<Lumaro_ControllerBase*>(controller);
    if (owner == nullptr)
    {
        lumar::Log::Error("walk child {}: a spawner must be a flock controller", name());
        return;
    }
    if (Lumaro_ControllerBase* previous = spawner_.get())
        previous->RemoveChild(this);
    const RefFish* refFish = GetRefFish();
    walkSpeed_ = refFish != nullptr ? refFish->GetRandomWalkigSpeed() : 0.0f;
    spawner_ = owner;
    _wayPoint = owner->CalcRandomPointWithWayPoint();
    _agent = GetComponent<lumar::nav::NavMeshAgent>();
    // Makes the fish walk at once under its new controller, although its state may still be IDLE.
    isFirstBehaviour_ = true;
    StopAllCoroutines();
    StartCoroutine(WanderWithFlyChild());
}

bool Lumaro_WalkChild::ValidSpawner(const IController* controller) const
{
    return controller != static_cast<const IController*>(spawner_.get());
}

lumar::Routine Lumaro_WalkChild::WanderWithFlyChild()
{
    if (isFirstBehaviour_)
    {
        co_await MoveAnywhere();
        // Cleared only after the walk has finished: if the first walk is cut off, the restarted
        // chain again begins with a walk and not a rest.
        isFirstBehaviour_ = false;
    }
    else
    {
        co_await RunWaitingState();
        co_await MoveAnywhere();
    }
    const CFish* fish = GetComponent<CFish>();
    const RefFishAIProperty* property = fish != nullptr ? fish->refProperty() : nullptr;
    const int activity = property != nullptr ? property->activity_power : 0;
    // Chance of a rest after each walk: activity 0 always rests, since the draw is at least 1; 30
    // rests on a draw of 31 or more, roughly 70 percent; 100 never does. Missing table data counts
    // as 0.
    if (activity < TableRandom::RangeInt(1, 100))
        currentState = STATE::IDLE;
    StartCoroutine(WanderWithFlyChild());
}

lumar::Routine Lumaro_WalkChild::MoveAnywhere()
{
    Lumaro_ControllerBase* owner = spawner_.get();
    if (owner == nullptr)
        co_return;
    // The squared distance is compared, but with a limit of 1 that equals a distance of 1 unit.
    const glm::vec3 target = owner->CalcRandomPointWithWayPoint();
    if (Lumaro_FlockMath::SqrDistance(transform().position(), target) > 1.0f)
    {
        co_await Move(target);
    }
    else
    {
        const WaitingMark mark(waiting_);
        co_await lumar::WaitForSeconds{kWaitSeconds};
    }
}

// Ends on arrival, on a stall or on the time limit, and the caller is not told which. The turn is
// awaited before the agent is set going.
lumar::Routine Lumaro_WalkChild::Move(glm::vec3 target)
{
    _wayPoint = target;
    if (CFishAnimationPlayer* player = AnimationPlayer())
    {
        const float blend = player->prevState() == ANIMAL_AI_STATE::JUMPOUT ? 0.2f : 0.1f;
        player->PlayAnimation(ANIMAL_AI_STATE::MOVE, true, blend);
    }
    RefreshSpeed();
    // Penguins leave their up axis to the agent; other fish are tilted by LateUpdate, which skips
    // penguins, so only one of the two sets the tilt.
    if (_agent != nullptr)
        _agent->updateUpAxis = IsPenguin();
    co_await RotateTo(target);
    if (_agent != nullptr)
    {
        _agent->SetIsStopped(false);
        _agent->SetDestination(_wayPoint);
    }
    co_await lumar::NextFrame{};
    const float start = lumar::Time::time();
    // Read one frame after the destination was set, as the stall test measures all progress from
    // this value. Without an agent it is 0, which counts as arrived.
    float closest = _agent != nullptr ? _agent->remainingDistance() : 0.0f;
    float closerAt = start;
    while (true)
    {
        const float now = lumar::Time::time();
        const float remaining = _agent != nullptr ? _agent->remainingDistance() : 0.0f;
        // Progress adds up against the closest distance so far, not against the last frame. A fish
        // creeping 0.1 units a second gains 0.2 in about 2 seconds and goes on; at 0.05 it gains
        // only 0.15 in 3 seconds and the walk ends.
        if (remaining <= closest - kProgressStep)
        {
            closest = remaining;
            closerAt = now;
        }
        const bool arrived = remaining <= stopDistance;
        if (arrived || now - closerAt > kStallSeconds || now - start > kMaxWalkSeconds)
            break;
        co_await lumar::NextFrame{};
    }
    // A walk cut off by StopAllCoroutines never reaches this line, which is why Stop halts the
    // agent itself.
    if (_agent != nullptr)
        _agent->SetIsStopped(true);
}

lumar::Routine Lumaro_WalkChild::RotateTo(glm::vec3 target)
{
    const glm::vec3 offset = target - transform().position();
    const RefFish* refFish = GetRefFish();
    const float turnSpeed = refFish != nullptr ? refFish->GetTurnSpeed() : 0.0f;
    // A fish that cannot turn (or stands on the target) leaves the turn to its agent.
    if (glm::length(offset) < 1e-6f || turnSpeed <= 0.0f)
        co_return;
    const glm::quat goal = Lumaro_FlockMath::LookRotation(glm::normalize(offset));
    while (true)
    {
        // Each frame covers a share of the angle still left, so the turn slows toward the goal;
        // the loose end test keeps it from dragging on.
        const glm::quat now =
            Lumaro_FlockMath::Slerp(transform().rotation(), goal, lumar::Time::deltaTime() * turnSpeed);
        transform().SetRotation(now);
        // The absolute value is needed because a quaternion and its negative are the same
        // rotation.
        if (std::abs(glm::dot(now, goal)) >= kRotateDoneDot)
            co_return;
        if (GlobalDataContainer::isWalkingWithRotation && _agent != nullptr)
        {
            const glm::vec3 step = transform().forward() * (_agent->speed() * lumar::Time::deltaTime());
            transform().SetPosition(transform().position() + step);
            // The agent takes the small step too (it would otherwise put the fish back).
            if (_agent->isActiveAndEnabled())
                _agent->Warp(transform().position());
        }
        co_await lumar::NextFrame{};
    }
}

// The caller keeps lastNormalized through one wait and starts it at -1, meaning no reading yet.
// Without a started animation, a player or an animator the wait counts as done, so the chain
// cannot hang on it.
bool Lumaro_WalkChild::WaitAnimationDone(int hash, float& lastNormalized) const
{
    if (hash == 0)
        return true;
    const CFishAnimationPlayer* player = AnimationPlayer();
    if (player == nullptr || player->animator() == nullptr)
        return true;
    if (player->IsFinished())
        return true;
    // A looping clip may pass its last hundredth between two frames: a completed cycle counts too.
    const lumar::anim::AnimatorStateInfo info = player->animator()->GetCurrentAnimatorStateInfo(0);
    if (!info.valid || info.fullPathHash != hash || !info.loop)
        return false;
    // The whole part counts finished cycles: going from 0.98 to 1.02 raises it from 0 to 1, so the
    // cycle is complete.
    const bool wrapped =
        lastNormalized >= 0.0f && std::floor(info.normalizedTime) > std::floor(lastNormalized);
    lastNormalized = info.normalizedTime;
    return wrapped;
}

lumar::Routine Lumaro_WalkChild::RunWaitingState()
{
    // The state is read once a round, so a change from IDLE to SIT shows only after the current
    // cycle and pause.
    while (currentState != STATE::MOVABLE)
    {
        const WaitingMark mark(waiting_);
        int hash = 0;
        if (CFishAnimationPlayer* player = AnimationPlayer())
        {
            player->ForceChanceAnimationSpeed(1.0f);
            const ANIMAL_AI_STATE animation =
                currentState == STATE::SIT ? ANIMAL_AI_STATE::SIT : ANIMAL_AI_STATE::IDLE;
            hash = player->PlayAnimation(animation, true, 0.3f);
        }
        float lastNormalized = -1.0f;
        while (!WaitAnimationDone(hash, lastNormalized))
            co_await lumar::NextFrame{};
        co_await lumar::WaitForSeconds{kWaitSeconds};
    }
}

// A stopped agent is the sign of a standing fish. One already walking keeps its routine and target
// and is only sped up, for example from 2 to 3 units a second.
void Lumaro_WalkChild::MoveFast()
{
    if (_agent != nullptr && _agent->isStopped())
    {
        StopAllCoroutines();
        StartCoroutine(Surprised());
    }
    if (_agent != nullptr)
    {
        _agent->SetSpeed(walkSpeed_ * SURPRISE_SPEED);
        if (CFishAnimationPlayer* player = AnimationPlayer())
            player->ChangeMoveSpeed(_agent->speed());
    }
    Invoke([this] { RefreshSpeed(); }, 1.0f);
}

lumar::Routine Lumaro_WalkChild::Surprised()
{
    float u = 0.0f;
    float v = 0.0f;
    // Draws until the point lies in the unit circle, so every direction is equally likely; the
    // corners of the square, such as (0.9, 0.9), would favour diagonals. Points almost at the
    // centre are refused because they cannot be normalized.
    do
    {
        u = TableRandom::RangeFloat(-1.0f, 1.0f);
        v = TableRandom::RangeFloat(-1.0f, 1.0f);
    } while (u * u + v * v > 1.0f || u * u + v * v < 1e-8f);
    const glm::vec3 direction = glm::normalize(glm::vec3(u, 0.0f, v));
    const auto hit = lumar::nav::Navigation::SamplePosition(transform().position() + direction * kRunDistance,
                                                            kSampleDistance, kWalkableMask);
    if (!hit)
        co_return;
    if (_agent != nullptr)
    {
        _agent->SetSpeed(walkSpeed_ * SURPRISE_SPEED);
        if (CFishAnimationPlayer* player = AnimationPlayer())
            player->ChangeMoveSpeed(_agent->speed());
    }
    co_await Move(hit->position);
    RefreshSpeed();
    StartCoroutine(WanderWithFlyChild());
}

void Lumaro_WalkChild::LateUpdate()
{
    const int mask = LayerUtil::maskNavMesh();
    if (mask == 0)
        return;
    lumar::Transform& t = transform();
    const glm::vec3 position = t.position();
    // The ray starts a little above the feet: a fish standing right on the ground (or a hair in it,
    // where its agent put it) still finds the ground.
    const glm::vec3 origin = position + glm::vec3(0.0f, kGroundSkin, 0.0f);
    // The length includes the raised start, so the ray still reaches 5 units below the feet.
    const auto hit = lumar::physics::Physics::Raycast(
        lumar::physics::Ray{origin, glm::vec3(0.0f, -1.0f, 0.0f)}, kGroundRay + kGroundSkin,
        static_cast<lumar::physics::LayerMask>(mask));
    if (!hit)
        return;
    t.SetPosition(glm::vec3(position.x, hit->point.y, position.z));
    if (IsPenguin())
        return;
    const glm::quat rotation = t.rotation();
    // Turns the fish's own up axis onto the ground normal on top of its present rotation, so it
    // keeps its heading as far as the slope allows. At 60 frames a second each frame takes 0.05 of
    // the remaining tilt.
    const glm::quat slope = Lumaro_FlockMath::FromToRotation(t.up(), hit->normal) * rotation;
    t.SetRotation(Lumaro_FlockMath::Slerp(rotation, slope, lumar::Time::deltaTime() * kTiltRate));
}

void Lumaro_WalkChild::ChangeWayPoint()
{
    StopAllCoroutines();
    StartCoroutine(WanderWithFlyChild());
}

void Lumaro_WalkChild::SetWayPoint(const glm::vec3& pos)
{
    if (Lumaro_FlockMath::Approximately(pos, _wayPoint))
        return;
    // Must come before _wayPoint changes: a Move still turning reads _wayPoint when it starts the
    // agent.
    StopAllCoroutines();
    _wayPoint = pos;
    StartCoroutine(MoveNotArrivedCheck());
}

lumar::Routine Lumaro_WalkChild::MoveNotArrivedCheck()
{
    const float start = lumar::Time::time();
    if (_agent != nullptr)
        _agent->SetDestination(_wayPoint);
    co_await lumar::NextFrame{};
    while (lumar::Time::time() - start <= kMaxWalkSeconds)
        co_await lumar::NextFrame{};
}

// Holds or frees the agent only; the routines keep running.
void Lumaro_WalkChild::ChangeMoveState(bool state)
{
    _move = state;
    if (_agent != nullptr)
        _agent->SetIsStopped(!state);
}

void Lumaro_WalkChild::Stop()
{
    if (_agent != nullptr)
        _agent->SetIsStopped(true);
    StopAllCoroutines();
}

// Takes effect when the chain next reaches its waiting state, so a walk under way is finished
// first. The draw after that walk can still turn SIT into IDLE.
void Lumaro_WalkChild::Rest(ANIMAL_AI_STATE aiState)
{
    if (aiState == ANIMAL_AI_STATE::IDLE)
        currentState = STATE::IDLE;
    else if (aiState == ANIMAL_AI_STATE::SIT)
        currentState = STATE::SIT;
}

// Draws from the whole roaming area, not from the smaller waypoint box that walks use.
void Lumaro_WalkChild::MoveToRandomPosition()
{
    Lumaro_ControllerBase* owner = spawner_.get();
    if (owner == nullptr)
        return;
    // The roaming box does not follow the ground: the fish stands on the walkable point nearest to
    // the drawn one (the drawn point itself where no walkable ground is near).
    const glm::vec3 drawn = owner->GetRandomAreaPosion();
    const std::optional<lumar::nav::NavMeshHit> ground = lumar::nav::Navigation::SamplePosition(drawn, 5.0f);
    transform().SetPosition(ground ? ground->position : drawn);
}

// Also ends the burst of MoveFast, which calls it one second later. The animation takes the
// agent's speed, so steps and ground speed stay matched.
void Lumaro_WalkChild::RefreshSpeed()
{
    if (_agent == nullptr)
        return;
    _agent->SetSpeed(walkSpeed_);
    _agent->SetAngularSpeed(_damping);
    if (CFishAnimationPlayer* player = AnimationPlayer())
        player->ChangeMoveSpeed(_agent->speed());
}

} // namespace ExpansionMap
