#include <algorithm>
#include <cmath>
#include <unordered_map>
#include <unordered_set>

#include "engine/physics/CollisionWorld.h"
#include "engine/physics/CollisionWorld_local.h"

namespace lumar::physics
{
namespace
{

const Body* BodyOf(const btCollisionObject* object)
{
    return static_cast<const Body*>(object->getUserPointer());
}

struct Segment
{
    bool valid = false;
    glm::vec3 origin{0.0f};
    glm::vec3 direction{0.0f}; // normalised
    float length = 0.0f;
    btVector3 from, to;
};

Segment MakeSegment(const Ray& ray, float maxDistance)
{
    Segment s;
    const float len = glm::length(ray.direction);
    if (!(len > 1e-12f) || !(maxDistance >= 0.0f) || std::isnan(maxDistance))
    {
        return s;
    }
    s.valid = true;
    s.origin = ray.origin;
    s.direction = ray.direction / len;
    s.length = std::min(maxDistance, kFarDistance);
    s.from = ToBt(s.origin);
    s.to = ToBt(s.origin + s.direction * s.length);
    return s;
}

BodyHit MakeHit(const Body* body, const Segment& seg, const btVector3& point, const btVector3& normal)
{
    BodyHit hit;
    hit.body = body->id;
    hit.point = ToGlm(point);
    const glm::vec3 n = ToGlm(normal);
    const float nl = glm::length(n);
    hit.normal = nl > 0.0f ? n / nl : n;
    hit.distance = std::max(0.0f, glm::dot(hit.point - seg.origin, seg.direction));
    hit.userData = body->desc.userData;
    return hit;
}

struct ClosestRay : btCollisionWorld::ClosestRayResultCallback
{
    LayerMask mask;
    QueryTriggers triggers;
    ClosestRay(const Segment& s, LayerMask m, QueryTriggers t)
        : ClosestRayResultCallback(s.from, s.to), mask(m), triggers(t)
    {
    }
    bool needsCollision(btBroadphaseProxy* proxy) const override
    {
        return Accepts(static_cast<const btCollisionObject*>(proxy->m_clientObject), mask, triggers);
    }
};

// Keeps the nearest hit of every body the ray crosses.
struct AllRay : btCollisionWorld::RayResultCallback
{
    LayerMask mask;
    QueryTriggers triggers;
    const Segment& seg;
    std::unordered_map<const Body*, BodyHit> nearest;
    AllRay(const Segment& s, LayerMask m, QueryTriggers t) : mask(m), triggers(t), seg(s)
    {
    }
    bool needsCollision(btBroadphaseProxy* proxy) const override
    {
        return Accepts(static_cast<const btCollisionObject*>(proxy->m_clientObject), mask, triggers);
    }
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override
    {
        const Body* body = BodyOf(r.m_collisionObject);
        const btVector3 point = seg.from.lerp(seg.to, r.m_hitFraction);
        const btVector3 normal = normalInWorldSpace
                                     ? r.m_hitNormalLocal
                                     : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        BodyHit hit = MakeHit(body, seg, point, normal);
        auto [it, added] = nearest.try_emplace(body, hit);
        if (!added && hit.distance < it->second.distance)
        {
            it->second = hit;
        }
        m_collisionObject = r.m_collisionObject;
        return m_closestHitFraction;
    }
};

// Bodies touched by a probe object.
struct Touching : btCollisionWorld::ContactResultCallback
{
    LayerMask mask;
    QueryTriggers triggers;
    std::unordered_set<const Body*> found;
    Touching(LayerMask m, QueryTriggers t) : mask(m), triggers(t)
    {
    }
    bool needsCollision(btBroadphaseProxy* proxy) const override
    {
        return Accepts(static_cast<const btCollisionObject*>(proxy->m_clientObject), mask, triggers);
    }
    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* a, int, int,
                             const btCollisionObjectWrapper* b, int, int) override
    {
        if (cp.getDistance() <= 1e-4f)
        {
            const Body* other = BodyOf(a->getCollisionObject());
            if (!other)
            {
                other = BodyOf(b->getCollisionObject());
            }
            if (other)
            {
                found.insert(other);
            }
        }
        return 0.0f;
    }
};

// Whether two bodies touch (contact at or below zero distance).
struct PairTouch : btCollisionWorld::ContactResultCallback
{
    bool touching = false;
    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper*, int, int,
                             const btCollisionObjectWrapper*, int, int) override
    {
        if (cp.getDistance() <= 1e-4f)
        {
            touching = true;
        }
        return 0.0f;
    }
};

struct SweepFilter
{
    LayerMask mask;
    QueryTriggers triggers;
    const std::unordered_set<const Body*>* skip;
    bool Needs(btBroadphaseProxy* proxy) const
    {
        const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        return Accepts(object, mask, triggers) && !skip->contains(BodyOf(object));
    }
};

struct ClosestSweep : btCollisionWorld::ClosestConvexResultCallback
{
    SweepFilter filter;
    ClosestSweep(const Segment& s, SweepFilter f) : ClosestConvexResultCallback(s.from, s.to), filter(f)
    {
    }
    bool needsCollision(btBroadphaseProxy* proxy) const override
    {
        return filter.Needs(proxy);
    }
};

struct AllSweep : btCollisionWorld::ConvexResultCallback
{
    SweepFilter filter;
    const Segment& seg;
    std::unordered_map<const Body*, BodyHit> nearest;
    AllSweep(const Segment& s, SweepFilter f) : filter(f), seg(s)
    {
    }
    bool needsCollision(btBroadphaseProxy* proxy) const override
    {
        return filter.Needs(proxy);
    }
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorldSpace) override
    {
        const Body* body = BodyOf(r.m_hitCollisionObject);
        const btVector3 normal = normalInWorldSpace
                                     ? r.m_hitNormalLocal
                                     : r.m_hitCollisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        BodyHit hit = MakeHit(body, seg, r.m_hitPointLocal, normal);
        hit.distance = r.m_hitFraction * seg.length;
        auto [it, added] = nearest.try_emplace(body, hit);
        if (!added && hit.distance < it->second.distance)
        {
            it->second = hit;
        }
        return m_closestHitFraction;
    }
};

std::vector<BodyHit> Sorted(const std::unordered_map<const Body*, BodyHit>& hits)
{
    std::vector<BodyHit> out;
    out.reserve(hits.size());
    for (const auto& [body, hit] : hits)
    {
        out.push_back(hit);
    }
    std::sort(out.begin(), out.end(), [](const BodyHit& a, const BodyHit& b) {
        return a.distance != b.distance ? a.distance < b.distance : a.body < b.body;
    });
    return out;
}

std::unordered_set<const Body*> Overlapping(const btCollisionWorld& world, glm::vec3 center, float radius,
                                             LayerMask mask, QueryTriggers triggers)
{
    btSphereShape sphere(std::max(radius, 1e-4f));
    btCollisionObject probe;
    probe.setCollisionShape(&sphere);
    probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), ToBt(center)));
    Touching cb(mask, triggers);
    const_cast<btCollisionWorld&>(world).contactTest(&probe, cb);
    return std::move(cb.found);
}

} // namespace

std::optional<BodyHit> CollisionWorld::Raycast(const Ray& ray, float maxDistance, LayerMask mask,
                                                  QueryTriggers triggers) const
{
    const Segment seg = MakeSegment(ray, maxDistance);
    if (!seg.valid)
    {
        return std::nullopt;
    }
    ClosestRay cb(seg, mask, triggers);
    impl->world.rayTest(seg.from, seg.to, cb);
    if (!cb.hasHit())
    {
        return std::nullopt;
    }
    return MakeHit(BodyOf(cb.m_collisionObject), seg, cb.m_hitPointWorld, cb.m_hitNormalWorld);
}

std::vector<BodyHit> CollisionWorld::RaycastAll(const Ray& ray, float maxDistance, LayerMask mask,
                                                   QueryTriggers triggers) const
{
    const Segment seg = MakeSegment(ray, maxDistance);
    if (!seg.valid)
    {
        return {};
    }
    AllRay cb(seg, mask, triggers);
    impl->world.rayTest(seg.from, seg.to, cb);
    return Sorted(cb.nearest);
}

std::optional<BodyHit> CollisionWorld::SphereCast(const Ray& ray, float radius, float maxDistance,
                                                     LayerMask mask, QueryTriggers triggers) const
{
    const Segment seg = MakeSegment(ray, maxDistance);
    if (!seg.valid || seg.length <= 1e-6f)
    {
        return std::nullopt;
    }
    const auto skip = Overlapping(impl->world, seg.origin, radius, mask, triggers);
    btSphereShape sphere(std::max(radius, 1e-4f));
    ClosestSweep cb(seg, SweepFilter{mask, triggers, &skip});
    const btTransform from(btQuaternion::getIdentity(), seg.from);
    const btTransform to(btQuaternion::getIdentity(), seg.to);
    impl->world.convexSweepTest(&sphere, from, to, cb);
    if (!cb.hasHit())
    {
        return std::nullopt;
    }
    BodyHit hit = MakeHit(BodyOf(cb.m_hitCollisionObject), seg, cb.m_hitPointWorld, cb.m_hitNormalWorld);
    hit.distance = cb.m_closestHitFraction * seg.length;
    return hit;
}

std::vector<BodyHit> CollisionWorld::SphereCastAll(const Ray& ray, float radius, float maxDistance,
                                                      LayerMask mask, QueryTriggers triggers) const
{
    const Segment seg = MakeSegment(ray, maxDistance);
    if (!seg.valid)
    {
        return {};
    }
    const auto overlapped = Overlapping(impl->world, seg.origin, radius, mask, triggers);
    std::unordered_map<const Body*, BodyHit> hits;
    for (const Body* body : overlapped)
    {
        BodyHit hit;
        hit.body = body->id;
        hit.point = seg.origin;
        hit.normal = -seg.direction;
        hit.distance = 0.0f;
        hit.userData = body->desc.userData;
        hits.emplace(body, hit);
    }
    if (seg.length > 1e-6f)
    {
        btSphereShape sphere(std::max(radius, 1e-4f));
        AllSweep cb(seg, SweepFilter{mask, triggers, &overlapped});
        const btTransform from(btQuaternion::getIdentity(), seg.from);
        const btTransform to(btQuaternion::getIdentity(), seg.to);
        impl->world.convexSweepTest(&sphere, from, to, cb);
        hits.merge(cb.nearest);
    }
    return Sorted(hits);
}

std::vector<BodyId> CollisionWorld::OverlapSphere(glm::vec3 center, float radius, LayerMask mask,
                                                  QueryTriggers triggers) const
{
    std::vector<BodyId> out;
    for (const Body* body : Overlapping(impl->world, center, radius, mask, triggers))
    {
        out.push_back(body->id);
    }
    std::sort(out.begin(), out.end());
    return out;
}

void CollisionWorld::UpdateTriggers(const std::function<void(const TriggerEvent&)>& onEvent)
{
    impl->broadphase.calculateOverlappingPairs(&impl->dispatcher);
    std::set<std::pair<BodyId, BodyId>> now;
    btBroadphasePairArray& pairs = impl->broadphase.getOverlappingPairCache()->getOverlappingPairArray();
    for (int i = 0; i < pairs.size(); ++i)
    {
        auto* a = static_cast<btCollisionObject*>(pairs[i].m_pProxy0->m_clientObject);
        auto* b = static_cast<btCollisionObject*>(pairs[i].m_pProxy1->m_clientObject);
        const Body* ba = BodyOf(a);
        const Body* bb = BodyOf(b);
        if (!ba || !bb || (!ba->desc.isTrigger && !bb->desc.isTrigger))
        {
            continue;
        }
        PairTouch cb;
        impl->world.contactPairTest(a, b, cb);
        if (!cb.touching)
        {
            continue;
        }
        if (ba->desc.isTrigger && bb->desc.isTrigger)
            now.emplace(std::min(ba->id, bb->id), std::max(ba->id, bb->id));
        else if (ba->desc.isTrigger)
            now.emplace(ba->id, bb->id);
        else
            now.emplace(bb->id, ba->id);
    }
    const auto previous = std::move(impl->triggerPairs);
    impl->triggerPairs = now;
    if (!onEvent)
    {
        return;
    }
    for (const auto& p : previous)
    {
        if (!now.contains(p))
        {
            onEvent(TriggerEvent{TriggerPhase::Exit, p.first, p.second});
        }
    }
    for (const auto& p : now)
    {
        if (!previous.contains(p))
        {
            onEvent(TriggerEvent{TriggerPhase::Enter, p.first, p.second});
        }
    }
}

} // namespace lumar::physics
