/*
 * Ties collider components to one CollisionWorld shared by the whole process. Registered colliders
 * sit in a list that SyncTransforms walks to push poses, while two frame hooks run that sync at
 * PreUpdate and Simulate at PostLateUpdate. Simulate syncs, gathers trigger events from the world
 * and then calls the listeners on both objects. Queries go straight to the world without syncing,
 * and their results become colliders again through each body's user data.
 */
#include "engine/physics/Physics.h"

#include <memory>
#include <unordered_map>

#include "engine/core/Engine.h"
#include "engine/core/EngineBinding.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Weak.h"
#include "engine/physics/Collider.h"
#include "engine/physics/CollisionWorld.h"

namespace lumar::physics
{
namespace
{

struct Registry
{
    std::unique_ptr<CollisionWorld> world = std::make_unique<CollisionWorld>();
    std::vector<Collider*> colliders;
    // Position of each collider in the list; both change together, so index[colliders[i]] == i
    // holds between calls.
    std::unordered_map<Collider*, std::size_t> index;
    EngineBinding binding;
    int preHook = 0;
    int postHook = 0;
    std::vector<TriggerEvent> events;
    std::uint64_t syncedEdits = 0; // GameObject::editCount at the last sync
};

Registry& R()
{
    static Registry registry;
    return registry;
}

// A null result from BindIfNew leaves the hooks as they are; otherwise both ids are kept for
// Unhook.
void Hook()
{
    Registry& r = R();
    Engine* engine = r.binding.BindIfNew();
    if (!engine)
        return;
    r.preHook = engine->AddFrameHook(FramePhase::PreUpdate, [] { Physics::SyncTransforms(); });
    r.postHook = engine->AddFrameHook(FramePhase::PostLateUpdate, [] { Physics::Simulate(); });
}

void Unhook()
{
    Registry& r = R();
    if (Engine* engine = r.binding.Current())
    {
        engine->RemoveFrameHook(r.preHook);
        engine->RemoveFrameHook(r.postHook);
    }
    r.binding.Reset();
}

// The cast is unchecked, so a body's user data must be null or a Collider pointer.
Collider* ColliderOf(BodyId id)
{
    return static_cast<Collider*>(R().world->GetUserData(id));
}

RaycastHit ToHit(const BodyHit& h)
{
    return RaycastHit{static_cast<Collider*>(h.userData), h.point, h.normal, h.distance};
}

std::vector<RaycastHit> ToHits(const std::vector<BodyHit>& hits)
{
    std::vector<RaycastHit> out;
    out.reserve(hits.size());
    for (const BodyHit& h : hits)
        out.push_back(ToHit(h));
    return out;
}

// Calls the listeners on the object of `at`, passing `other`. Weak handles are needed because one
// listener may destroy another that is still waiting its turn.
void Deliver(Collider& at, Collider& other, TriggerPhase phase)
{
    // Gathered first: a listener may add components to its object.
    std::vector<Weak<Component>> listeners;
    for (const auto& c : at.gameObject().components())
    {
        if (!c->isDestroyed() && dynamic_cast<TriggerListener*>(c.get()))
            listeners.emplace_back(c.get());
    }
    for (const Weak<Component>& w : listeners)
    {
        Component* c = w.get();
        // Checked again just before the call, since an earlier listener may have destroyed or
        // disabled this one.
        if (!c || c->isDestroyed() || !c->isActiveAndEnabled())
            continue;
        auto* listener = dynamic_cast<TriggerListener*>(c);
        try
        {
            if (phase == TriggerPhase::Enter)
                listener->OnTriggerEnter(other);
            else
                listener->OnTriggerExit(other);
        }
        catch (const std::exception& e)
        {
            // Logged here so that one throwing listener does not keep the rest from their event.
            Log::Exception(phase == TriggerPhase::Enter ? "OnTriggerEnter" : "OnTriggerExit", e);
        }
    }
}

} // namespace

// Needs a filled hit: a default RaycastHit has a null collider.
GameObject& RaycastHit::gameObject() const
{
    return collider->gameObject();
}

Transform& RaycastHit::transform() const
{
    return collider->transform();
}

CollisionWorld& Physics::World()
{
    return *R().world;
}

// Registering a collider twice does nothing; a second entry would leave a stale pointer in the
// list after Unregister.
void Physics::Register(Collider& collider)
{
    Registry& r = R();
    if (r.index.contains(&collider))
        return;
    r.index[&collider] = r.colliders.size();
    r.colliders.push_back(&collider);
    Hook();
}

// Removes in constant time by moving the last collider into the gap, so list order is not kept.
// Removing A from [A, B, C] writes C to slot 0, sets index[C] to 0 and leaves [C, B].
void Physics::Unregister(Collider& collider)
{
    Registry& r = R();
    auto it = r.index.find(&collider);
    if (it == r.index.end())
        return;
    const std::size_t i = it->second;
    Collider* last = r.colliders.back();
    r.colliders[i] = last;
    r.index[last] = i;
    r.colliders.pop_back();
    // Erased after index[last] is written: when the collider is itself the last one, that write
    // would otherwise put it back.
    r.index.erase(&collider);
    if (r.colliders.empty())
        Unhook();
}

void Physics::SyncTransforms()
{
    Registry& r = R();
    const std::uint64_t edits = GameObject::editCount();
    const bool edited = edits != r.syncedEdits;
    // Stored before the loop, so edits made while poses are pushed count as new at the next sync.
    r.syncedEdits = edits;
    for (Collider* c : r.colliders)
        c->SyncPose(edited);
}

void Physics::Simulate()
{
    Registry& r = R();
    SyncTransforms();
    r.events.clear();
    // Events are copied out first, so listeners run after UpdateTriggers has returned and may
    // change the world.
    r.world->UpdateTriggers([&r](const TriggerEvent& e) { r.events.push_back(e); });
    for (const TriggerEvent& e : r.events)
    {
        // A listener may have removed either collider meanwhile.
        Collider* trigger = r.world->Contains(e.trigger) ? ColliderOf(e.trigger) : nullptr;
        Collider* other = r.world->Contains(e.other) ? ColliderOf(e.other) : nullptr;
        if (!trigger || !other)
            continue;
        Deliver(*trigger, *other, e.phase);
        // Asked again because the first delivery may have removed either body.
        if (r.world->Contains(e.trigger) && r.world->Contains(e.other))
            Deliver(*other, *trigger, e.phase);
    }
}

std::optional<RaycastHit> Physics::Raycast(const Ray& ray, float maxDistance, LayerMask mask,
                                           QueryTriggers triggers)
{
    auto h = R().world->Raycast(ray, maxDistance, mask, triggers);
    return h ? std::optional<RaycastHit>(ToHit(*h)) : std::nullopt;
}

// On a miss `hit` keeps its old contents.
bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, LayerMask mask,
                      QueryTriggers triggers)
{
    auto h = Raycast(ray, maxDistance, mask, triggers);
    if (h)
        hit = *h;
    return h.has_value();
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, LayerMask mask,
                                            QueryTriggers triggers)
{
    return ToHits(R().world->RaycastAll(ray, maxDistance, mask, triggers));
}

std::optional<RaycastHit> Physics::SphereCast(const Ray& ray, float radius, float maxDistance, LayerMask mask,
                                              QueryTriggers triggers)
{
    auto h = R().world->SphereCast(ray, radius, maxDistance, mask, triggers);
    return h ? std::optional<RaycastHit>(ToHit(*h)) : std::nullopt;
}

std::vector<RaycastHit> Physics::SphereCastAll(const Ray& ray, float radius, float maxDistance,
                                               LayerMask mask, QueryTriggers triggers)
{
    return ToHits(R().world->SphereCastAll(ray, radius, maxDistance, mask, triggers));
}

std::vector<Collider*> Physics::OverlapSphere(glm::vec3 center, float radius, LayerMask mask,
                                              QueryTriggers triggers)
{
    std::vector<Collider*> out;
    for (BodyId id : R().world->OverlapSphere(center, radius, mask, triggers))
        out.push_back(ColliderOf(id));
    return out;
}

} // namespace lumar::physics
