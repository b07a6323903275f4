/*
 * Turns a component's requests for enabling, routines and delayed calls into work for the World,
 * which keeps the lists and runs them. The component holds only flags and counters of its own.
 * Calls that reach the owner, such as name(), need a component already attached to a GameObject.
 */
#include "engine/core/Component.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace lumar
{
// The other fields take their in-class defaults, so the copy has no owner, has not been awoken and
// sits in no per-frame list.
Component::Component(const Component& other) : Object(other), enabled_(other.enabled_) {}

Component::~Component() = default;

const std::string& Component::name() const
{
    return gameObject_->name();
}

void Component::SetEnabled(bool value)
{
    if (enabled_ == value)
        return;
    enabled_ = value;
    // Before attachment, as in a constructor, only the flag is stored.
    if (!gameObject_ || destroyed_)
        return;
    auto& world = detail::World::Get();
    if (value)
    {
        if (awoken_ && gameObject_->activeInHierarchy())
            world.EnableComponent(*this);
    }
    else
    {
        world.DisableComponent(*this);
    }
}

bool Component::isActiveAndEnabled() const
{
    return enabledCalled_ && !destroyed_;
}

RoutineHandle Component::StartCoroutine(Routine routine)
{
    return detail::World::Get().StartRoutine(*this, std::move(routine));
}

void Component::StopCoroutine(const RoutineHandle& handle)
{
    auto& world = detail::World::Get();
    auto it = world.routineById.find(handle.id());
    // The owner check stops a component from ending another's routine.
    if (it != world.routineById.end() && it->second->owner == this)
        world.StopRoutine(*it->second);
}

void Component::StopAllCoroutines()
{
    detail::World::Get().StopRoutinesOf(*this);
}

void Component::Invoke(std::function<void()> call, float seconds)
{
    InvokeRepeating(std::move(call), seconds, 0.0f);
}

void Component::InvokeRepeating(std::function<void()> call, float delay, float rate)
{
    if (!call || destroyed_)
        return;
    auto& world = detail::World::Get();
    auto entry = std::make_unique<detail::InvokeEntry>();
    entry->owner = this;
    entry->call = std::move(call);
    // At time 12 a delay of 0.5 is due at 12.5; a delay of -1 is due at 12.
    entry->due = world.time + static_cast<double>(delay < 0.0f ? 0.0f : delay);
    // A negative rate becomes 0, the value Invoke passes for a single call.
    entry->rate = rate < 0.0f ? 0.0f : rate;
    entry->createdFrame = world.frameCount;
    world.invokes.push_back(std::move(entry));
    ++invokeCount_;
}

void Component::CancelInvoke()
{
    detail::World::Get().CancelInvokesOf(*this);
}
} // namespace lumar
