/*
 * Runs one bubble from hand-out to finish: OnRefresh stores the fish, time and callbacks, hangs
 * the object on the fish and restarts the particles, then Update counts down until OnFinish.
 * Hiding deactivates the object but leaves the timer as it is, so OnShow can carry on with the
 * rest. The fish must be set before SetObj activates the object, because OnEnable subscribes only
 * when there is a fish.
 */
#include "game/fish/CFishBubble.h"

#include <glm/vec3.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "game/fish/ai/CFish.h"

namespace ExpansionMap
{

void CFishBubble::Awake()
{
    obj = &gameObject();
    lumar::Transform* particleChild = transform().Find("particle");
    obj_particle = particleChild != nullptr ? &particleChild->gameObject() : nullptr;
    particle =
        obj_particle != nullptr ? obj_particle->GetComponent<lumar::particles::ParticleSystem>() : nullptr;
    lumar::Transform* colliderChild = transform().Find("collider");
    col = colliderChild != nullptr
              ? colliderChild->gameObject().GetComponent<lumar::physics::SphereCollider>()
              : nullptr;
    if (obj_particle != nullptr)
        obj_particle->SetActive(false);
}

void CFishBubble::OnEnable()
{
    if (CFish* owner = fish.get())
    {
        owner->OnAddHander_ChangeState(this, [this] { OnChangeFishState(); });
        listening_ = true;
    }
}

void CFishBubble::OnDisable()
{
    if (CFish* owner = fish.get(); owner != nullptr && listening_)
        owner->OnRemoveHander_ChangeState(this);
    listening_ = false;
    if (particle != nullptr)
        particle->Stop();
    if (obj_particle != nullptr)
        obj_particle->SetActive(false);
}

void CFishBubble::Update()
{
    timer -= lumar::Time::deltaTime();
    if (timer <= 0.0f)
        OnFinish();
}

void CFishBubble::SetObj()
{
    CFish* owner = fish.get();
    if (owner == nullptr)
        return;
    lumar::Transform* anchor = owner->GetTransformBubble();
    // A model without bubble anchors carries the bubble on its own object.
    transform().SetParent(anchor != nullptr ? anchor : &owner->transform(), false);
    transform().SetLocalScale(glm::vec3(kScale));
    transform().SetLocalPosition(glm::vec3(0.0f));
    gameObject().SetActive(true);
}

void CFishBubble::SetParticle(float duration)
{
    // Testing particle is enough: Awake takes it from obj_particle, so that is set too.
    if (particle == nullptr)
        return;
    obj_particle->SetActive(false);
    particle->Stop();
    particle->settings().duration = duration;
    obj_particle->SetActive(true);
    particle->Play();
}

void CFishBubble::OnRefresh(CFish& owner, float duration, Callback finish, Callback hide)
{
    fish = &owner;
    timer = duration;
    callback_finish = std::move(finish);
    callback_hide = std::move(hide);
    SetObj();
    SetParticle(duration);
}

void CFishBubble::OnShow()
{
    SetObj();
    // A 10 s bubble hidden after 4 s restarts its particles with a duration of 6 s.
    SetParticle(timer);
}

void CFishBubble::OnFinish()
{
    gameObject().SetActive(false);
    // The pool's callback destroys this component, so no step that uses its members may follow.
    if (callback_finish)
        callback_finish(*this);
}

void CFishBubble::OnHide()
{
    gameObject().SetActive(false);
    if (callback_hide)
        callback_hide(*this);
}

// SetObj also activates the object; a hidden bubble does not pop up this way because OnDisable has
// unsubscribed it.
void CFishBubble::OnChangeFishState()
{
    if (fish.get() != nullptr)
        SetObj();
}

} // namespace ExpansionMap
