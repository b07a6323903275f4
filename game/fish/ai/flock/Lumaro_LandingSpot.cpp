/*
 * Catches a flying child in its trigger, draws it in, holds it still and then sends it off again.
 * OnTriggerEnter binds the child through SetTarget, and from then on LateUpdate drives every step
 * by the child's distance until ReleaseTarget or LetGo ends the binding. The child and the spot
 * refer to each other, so the code that unbinds clears the child's side first and then calls
 * Forget for its own.
 */
#include "game/fish/ai/flock/Lumaro_LandingSpot.h"

#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/fish/ai/flock/IChild.h"
#include "game/fish/ai/flock/Lumaro_FlockMath.h"
#include "game/fish/ai/flock/Lumaro_FlyChild.h"

namespace ExpansionMap
{
namespace
{
constexpr float kHoldDistance = 0.5f;
constexpr float kCallDistance = 5.0f;
constexpr float kLevelRate = 1.75f;
} // namespace

// The binding and the collider are left out: a copy starts free, so two spots never hold one
// child, and Awake finds the copy's own collider.
Lumaro_LandingSpot::Lumaro_LandingSpot(const Lumaro_LandingSpot& other)
    : lumar::Component(other), ISpot(other), lumar::physics::TriggerListener(other),
      ignoreTrigger(other.ignoreTrigger), landWaitTime(other.landWaitTime)
{
}

void Lumaro_LandingSpot::Awake()
{
    _collider = GetComponent<lumar::physics::Collider>();
}

// target_ is a plain interface pointer and cannot tell that its object has gone. The weak
// component reference set beside it can, so read the child through here, not from target_.
IChild* Lumaro_LandingSpot::target() const
{
    return targetComponent_.get() != nullptr ? target_ : nullptr;
}

void Lumaro_LandingSpot::Forget()
{
    target_ = nullptr;
    targetComponent_.reset();
    landing_ = false;
    lerpCounter_ = 0;
}

void Lumaro_LandingSpot::SetTarget(IChild* child)
{
    auto* component = dynamic_cast<lumar::Component*>(child);
    if (component == nullptr)
        return;
    child->SetSpot(this);
    target_ = child;
    targetComponent_ = component;
}

// The child is told before Forget drops the pointer. Its spot is cleared first, so it is already
// free when ChangeWayPoint sets it wandering.
void Lumaro_LandingSpot::ReleaseTarget()
{
    IChild* child = target();
    if (child == nullptr)
    {
        Forget();
        return;
    }
    child->SetSpot(nullptr);
    child->ChangeWayPoint();
    child->ChangeMoveState(true);
    Forget();
    if (lumar::physics::Collider* own = _collider.get())
        own->SetEnabled(true);
}

void Lumaro_LandingSpot::LetGo()
{
    if (IChild* child = target())
    {
        child->SetSpot(nullptr);
        child->ChangeMoveState(true);
    }
    Forget();
}

void Lumaro_LandingSpot::OnDestroy()
{
    LetGo();
}

void Lumaro_LandingSpot::OnTriggerEnter(lumar::physics::Collider& other)
{
    if (ignoreTrigger || target() != nullptr)
        return;
    // The collider may sit on a part of the fish's model: the nearest object up the tree that carries
    // movers decides, by the mover it moves with now (its first enabled one, else its first); only a
    // fly child lands.
    IChild* child = nullptr;
    for (lumar::Transform* t = &other.transform(); t != nullptr && child == nullptr; t = t->parent())
    {
        const auto movers = t->gameObject().GetComponents<IChild>();
        for (IChild* mover : movers)
        {
            const auto* component = dynamic_cast<const lumar::Component*>(mover);
            if (component != nullptr && component->enabled())
            {
                child = mover;
                break;
            }
        }
        // With no enabled mover here, the first one still ends the climb, so a parent further up
        // is not picked instead.
        if (child == nullptr && !movers.empty())
            child = movers.front();
    }
    if (child != nullptr && dynamic_cast<Lumaro_FlyChild*>(child) != nullptr && child->ValidSpot(this))
        SetTarget(child);
}

void Lumaro_LandingSpot::LateUpdate()
{
    IChild* child = target();
    if (child == nullptr)
    {
        // The child's object has gone but the raw pointer remains; the landing state is cleared so
        // that the next child starts afresh.
        if (target_ != nullptr)
            Forget();
        return;
    }
    // A bird that left the sky (its fish went back to its pool, or its state let go of the fly child)
    // would hold the spot for good: it is let go, free to move when it flies again.
    if (!targetComponent_->isActiveAndEnabled())
    {
        LetGo();
        if (lumar::physics::Collider* own = _collider.get())
            own->SetEnabled(true);
        return;
    }
    // This comes before the distance test, so the stay ends on time even if the child has drifted
    // out of holding range.
    if (landing_ && lumar::Time::time() > landingTime_ + landWaitTime)
    {
        ReleaseTarget();
        return;
    }
    // Three zones: at 5 units or more the child is called in, between 0.5 and 5 it is left to its
    // approach, and at 0.5 or less it is held.
    const float dist = glm::distance(child->GetTransform().position(), transform().position());
    if (dist > kHoldDistance && dist < kCallDistance)
        return;
    if (dist >= kCallDistance)
    {
        child->SetWayPoint(transform().position());
        return;
    }
    child->ChangeMoveState(false);
    RotateBird();
    // Only the first held frame sets the time; setting it each frame would keep postponing the
    // release.
    if (!landing_)
        landingTime_ = lumar::Time::time();
    landing_ = true;
}

void Lumaro_LandingSpot::RotateBird()
{
    IChild* child = target();
    if (child == nullptr)
        return;
    ++lerpCounter_;
    lumar::Transform& bird = child->GetTransform();
    const glm::vec3 euler = bird.eulerAngles();
    const float dt = lumar::Time::deltaTime();
    // The counter makes the turn speed up: at 60 frames a second the weight is 1/60 on the first
    // step and 0.5 on the thirtieth.
    const float yaw = Lumaro_FlockMath::LerpAngle(euler.y, transform().eulerAngles().y,
                                                  dt * static_cast<float>(lerpCounter_));
    const float pitch = Lumaro_FlockMath::LerpAngle(bird.localEulerAngles().x, 0.0f, dt * kLevelRate);
    bird.SetEulerAngles(glm::vec3(pitch, yaw, euler.z));
}

} // namespace ExpansionMap
