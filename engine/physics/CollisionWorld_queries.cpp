/*
 * Answers ray casts, sphere casts and sphere overlaps against the collision world, and turns
 * overlaps of trigger bodies into enter and exit events. A ray becomes a Segment, which goes
 * through Bullet's ray test with a collecting callback; for a vertical ray, meshes with a grid can
 * be set aside and cast separately, and the nearer result wins. Sphere queries gather candidates
 * by bounds, from the short list FewBodiesIn gives or else from the broadphase, and then test each
 * one exactly. UpdateTriggers compares the pairs touching now with those the previous call left in
 * impl->triggerPairs, so its events depend on the call before.
 */
#include <algorithm>
#include <cmath>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/physics/CollisionWorld.h"
#include "engine/physics/CollisionWorld_local.h"

namespace lumar::physics
{
namespace
{

// The user pointer of a collision object has to hold its Body, since the cast is unchecked.
// Candidate loops test the result for null before using it.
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

// Leaves valid false for a direction of nearly zero length, a negative distance or a NaN in
// either; callers must check it before using the other fields. The negated comparisons are what
// catch NaN, which fails every ordering test.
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
    // An infinite maxDistance is accepted and cut to kFarDistance, which keeps the end point
    // finite for Bullet.
    s.length = std::min(maxDistance, kFarDistance);
    s.from = ToBt(s.origin);
    s.to = ToBt(s.origin + s.direction * s.length);
    return s;
}

// Distance is the projection of the hit point on the ray, not Bullet's fraction: from (0,10,0)
// straight down to a point at (0,4,0) it is 6. Rounding can put a point slightly behind the
// origin, hence the clamp to zero. A zero normal is passed on as it is rather than divided by its
// length.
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

// Whether the ray runs along the local y axis of the body's mesh, so its grid can answer.
bool VerticalIn(const btCollisionObject& object, const Segment& seg)
{
    // The transpose of a rotation is its inverse, so this takes the direction into the body's
    // space. A body turned about y still passes; one tilted by more than rounding does not.
    const btVector3 d = object.getWorldTransform().getBasis().transpose() * ToBt(seg.direction);
    return std::abs(d.x()) <= 1e-7f && std::abs(d.z()) <= 1e-7f;
}

// Bullet's nearest hit, except that meshes with a grid are set aside for a vertical ray and
// cast against afterwards.
struct ClosestRay : btCollisionWorld::ClosestRayResultCallback
{
    static constexpr int kMaxGridBodies = 8;
    LayerMask mask;
    QueryTriggers triggers;
    const Segment& seg;
    bool vertical;
    // Bullet declares needsCollision const, so the list it fills has to be mutable. The Segment is
    // held by reference and must outlive the callback.
    mutable const Body* gridBodies[kMaxGridBodies];
    mutable int gridCount = 0;
    ClosestRay(const Segment& s, LayerMask m, QueryTriggers t)
        : ClosestRayResultCallback(s.from, s.to), mask(m), triggers(t), seg(s),
          vertical(s.direction.x == 0.0f && s.direction.z == 0.0f)
    {
    }
    bool needsCollision(btBroadphaseProxy* proxy) const override
    {
        const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        if (!Accepts(object, mask, triggers))
            return false;
        // Returning false for a gridded mesh spares Bullet its triangle test, but the body then
        // counts only if NearestGridHit runs afterwards. Once eight are set aside, further meshes
        // return true and are tested by Bullet, so none is lost.
        if (vertical && gridCount < kMaxGridBodies)
        {
            const Body* body = BodyOf(object);
            if (GridOf(*body) && VerticalIn(*object, seg))
            {
                gridBodies[gridCount++] = body;
                return false;
            }
        }
        return true;
    }
};

// Sets aside every accepted gridded mesh for the ray; false when one needs Bullet (turned
// off the vertical, or more than the callback holds).
bool GridOnly(const std::vector<const Body*>& bodies, ClosestRay& cb)
{
    for (const Body* body : bodies)
    {
        if (!Accepts(body->object.get(), cb.mask, cb.triggers))
            continue;
        if (cb.gridCount == ClosestRay::kMaxGridBodies || !VerticalIn(*body->object, cb.seg))
        {
            // The fallback is all or nothing. The ray test that follows fills the same array
            // through needsCollision, so entries left here would be cast twice and take up slots.
            cb.gridCount = 0;
            return false;
        }
        cb.gridBodies[cb.gridCount++] = body;
    }
    return true;
}

// Whether the vertical segment passes through the body's world bounds. The slack, a thousandth of
// their size, covers the grid test's tolerance on triangle edges (a ten-thousandth of a triangle).
bool VerticalMeetsBounds(const btCollisionObject& object, const Segment& seg)
{
    const btBroadphaseProxy* proxy = object.getBroadphaseHandle();
    if (proxy == nullptr)
        return true;
    const btVector3& lo = proxy->m_aabbMin;
    const btVector3& hi = proxy->m_aabbMax;
    // Bounds with a diagonal of 200 get a slack of 0.2. One x and z stand for the whole segment
    // because it is vertical.
    const btScalar slack = 1e-3f * (hi - lo).length();
    const btScalar x = seg.from.x(), z = seg.from.z();
    const btScalar bottom = std::min(seg.from.y(), seg.to.y()), top = std::max(seg.from.y(), seg.to.y());
    return x >= lo.x() - slack && x <= hi.x() + slack && z >= lo.z() - slack && z <= hi.z() + slack &&
           top >= lo.y() - slack && bottom <= hi.y() + slack;
}

// The nearest grid hit of the bodies set aside, when nearer than Bullet's.
std::optional<BodyHit> NearestGridHit(const ClosestRay& cb, const Segment& seg)
{
    std::optional<BodyHit> best;
    // Starting from Bullet's distance means a returned grid hit is already the overall nearest: a
    // fraction of 0.25 on a ray of 40 limits the grids to 10. CastVertical rejects hits at the
    // limit itself, so a tie stays with Bullet.
    float bestDistance = cb.hasHit() ? cb.m_closestHitFraction * seg.length : seg.length;
    for (int i = 0; i < cb.gridCount; ++i)
    {
        const Body* body = cb.gridBodies[i];
        if (!VerticalMeetsBounds(*body->object, seg))
            continue;
        const btTransform& world = body->object->getWorldTransform();
        const btVector3 origin = world.invXform(seg.from);
        // The grid works in the body's space, where the ray can point the other way: a downward
        // ray runs up (+1) in a mesh turned upside down. Rotation keeps lengths, so the returned t
        // is valid as a world distance.
        const float dirY = (world.getBasis().transpose() * ToBt(seg.direction)).y() > 0.0f ? 1.0f : -1.0f;
        auto hit = GridOf(*body)->CastVertical(ToGlm(origin), dirY, bestDistance);
        if (!hit)
            continue;
        // Each hit shortens the limit for the remaining bodies, so a later hit replaces this one
        // only when it is strictly nearer.
        bestDistance = hit->t;
        const btVector3 point = seg.from + ToBt(seg.direction) * hit->t;
        best = MakeHit(body, seg, point, world.getBasis() * ToBt(hit->normal));
    }
    return best;
}

// Keeps the nearest hit of every body the ray crosses.
struct AllRay : btCollisionWorld::RayResultCallback
{
    LayerMask mask;
    QueryTriggers triggers;
    const Segment& seg;
    std::unordered_map<const Body*, BodyHit> nearest;
    AllRay(const Segment& s, LayerMask m, QueryTriggers t) : mask(m), triggers(t), seg(s) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override
    {
        return Accepts(static_cast<const btCollisionObject*>(proxy->m_clientObject), mask, triggers);
    }
    // Called for each hit Bullet reports, so one mesh can arrive several times, in no particular
    // order by distance; the map keeps one entry per body.
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override
    {
        const Body* body = BodyOf(r.m_collisionObject);
        const btVector3 point = seg.from.lerp(seg.to, r.m_hitFraction);
        const btVector3 normal =
            normalInWorldSpace ? r.m_hitNormalLocal
                               : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        BodyHit hit = MakeHit(body, seg, point, normal);
        auto [it, added] = nearest.try_emplace(body, hit);
        if (!added && hit.distance < it->second.distance)
        {
            it->second = hit;
        }
        m_collisionObject = r.m_collisionObject;
        // This fraction is never lowered here, so the ray keeps its full length and bodies behind
        // the first hit are still reported. Returning r.m_hitFraction would cut them off.
        return m_closestHitFraction;
    }
};

// Whether two bodies touch (contact at or below zero distance).
struct PairTouch : btCollisionWorld::ContactResultCallback
{
    bool touching = false;
    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper*, int, int,
                             const btCollisionObjectWrapper*, int, int) override
    {
        // A gap of up to 1e-4 still counts, so rounding does not separate bodies that rest against
        // each other.
        if (cp.getDistance() <= 1e-4f)
        {
            touching = true;
        }
        return 0.0f;
    }
};

// Whether two bodies touch: closed form when either is a sphere, else Bullet's contact test.
bool Touch(btCollisionWorld& world, const Body& a, const Body& b)
{
    // Tries both orders so that a sphere is found on either side; with two spheres, a supplies the
    // centre and radius. A body without a shape here is passed over.
    for (const auto& [sphere, other] : {std::pair{&a, &b}, std::pair{&b, &a}})
    {
        const btCollisionShape* s = Shape(*sphere);
        if (s && s->getShapeType() == SPHERE_SHAPE_PROXYTYPE)
        {
            const glm::vec3 c = ToGlm(sphere->object->getWorldTransform().getOrigin());
            return SphereOverlaps(*other, c,
                                  static_cast<float>(static_cast<const btSphereShape*>(s)->getRadius()));
        }
    }
    PairTouch cb;
    world.contactPairTest(a.object.get(), b.object.get(), cb);
    return cb.touching;
}

std::vector<BodyHit> Sorted(const std::unordered_map<const Body*, BodyHit>& hits)
{
    std::vector<BodyHit> out;
    out.reserve(hits.size());
    for (const auto& [body, hit] : hits)
    {
        out.push_back(hit);
    }
    // Equal distances are ordered by body id. Without that, ties would come out in the map's
    // iteration order, which is unspecified.
    std::sort(out.begin(), out.end(),
              [](const BodyHit& a, const BodyHit& b)
              { return a.distance != b.distance ? a.distance < b.distance : a.body < b.body; });
    return out;
}

struct AabbCandidates : btBroadphaseAabbCallback
{
    std::vector<const Body*>* out;
    // Returning true keeps the broadphase traversal going. The out pointer has no default and must
    // be set before the callback is used.
    bool process(const btBroadphaseProxy* proxy) override
    {
        out->push_back(BodyOf(static_cast<const btCollisionObject*>(proxy->m_clientObject)));
        return true;
    }
};

// Bodies whose bounds the swept sphere's path crosses.
struct SweepCandidates : btBroadphaseRayCallback
{
    std::vector<const Body*>* out;
    SweepCandidates(const Segment& seg, std::vector<const Body*>* o) : out(o)
    {
        const btVector3 d = ToBt(seg.direction);
        for (int i = 0; i < 3; ++i)
        {
            // An axis the ray does not move along gets a huge inverse instead of a division by
            // zero. The signs tell Bullet's slab test which side of a box is entered first on each
            // axis.
            m_rayDirectionInverse[i] =
                d[i] == btScalar(0.0) ? btScalar(BT_LARGE_FLOAT) : btScalar(1.0) / d[i];
            m_signs[i] = m_rayDirectionInverse[i] < 0.0;
        }
        // With a normalised direction the ray parameter is a distance, so the limit is the length
        // itself.
        m_lambda_max = seg.length;
    }
    bool process(const btBroadphaseProxy* proxy) override
    {
        out->push_back(BodyOf(static_cast<const btCollisionObject*>(proxy->m_clientObject)));
        return true;
    }
};

// Whether the body's bounds meet the box from lo to hi.
bool BoundsMeet(const Body& body, const btVector3& lo, const btVector3& hi)
{
    const btBroadphaseProxy* proxy = body.object->getBroadphaseHandle();
    // A body without a proxy has no bounds to compare and never meets the box.
    return proxy != nullptr && TestAabbAgainstAabb2(proxy->m_aabbMin, proxy->m_aabbMax, lo, hi);
}

// The bodies of few whose bounds meet the box, as the broadphase would list them.
void FewCandidates(const std::vector<const Body*>& few, const btVector3& lo, const btVector3& hi,
                   std::vector<const Body*>& out)
{
    for (const Body* b : few)
    {
        if (b->inWorld && BoundsMeet(*b, lo, hi))
            out.push_back(b);
    }
}

// Bodies the sphere touches, each once (the broadphase reports every proxy once). few, when
// given, holds every body the mask accepts.
std::vector<const Body*> Overlapping(btDbvtBroadphase& broadphase, glm::vec3 center, float radius,
                                     LayerMask mask, QueryTriggers triggers,
                                     const std::vector<const Body*>* few = nullptr)
{
    // The buffer is reused between calls on a thread to avoid allocating. It must not be handed
    // out, so the result goes into a separate vector.
    thread_local std::vector<const Body*> candidates;
    candidates.clear();
    AabbCandidates cb;
    cb.out = &candidates;
    const glm::vec3 r(std::max(radius, 0.0f));
    if (few != nullptr)
        FewCandidates(*few, ToBt(center - r), ToBt(center + r), candidates);
    else
        broadphase.aabbTest(ToBt(center - r), ToBt(center + r), cb);
    std::vector<const Body*> found;
    for (const Body* b : candidates)
    {
        // The box around the sphere is only a coarse filter. For radius 1 at the origin, a small
        // body at (0.9, 0.9, 0.9) lies inside the box but about 1.56 away, and SphereOverlaps
        // turns it down.
        if (b && Accepts(b->object.get(), mask, triggers) &&
            SphereOverlaps(*b, center, std::max(radius, 0.0f)))
            found.push_back(b);
    }
    return found;
}

// Radius must already be non-negative, as both callers ensure. Bodies in skip are left out because
// the sphere touches them at the start. With firstOnly the result holds at most one hit; otherwise
// the hits are unsorted and the caller orders them.
std::vector<BodyHit> Sweep(btDbvtBroadphase& broadphase, const Segment& seg, float radius, LayerMask mask,
                           QueryTriggers triggers, const std::vector<const Body*>& skip, bool firstOnly,
                           const std::vector<const Body*>* few = nullptr)
{
    thread_local std::vector<const Body*> candidates;
    candidates.clear();
    const btVector3 r(radius, radius, radius);
    if (few != nullptr)
    {
        // Every body whose bounds meet the box around the swept path (a superset of those the
        // broadphase ray reports; the exact sweep below decides).
        btVector3 lo = seg.from, hi = seg.from;
        lo.setMin(seg.to);
        hi.setMax(seg.to);
        // The box grows by the radius on each side: a path from (0,0,0) to (10,0,0) with radius 1
        // gives (-1,-1,-1) to (11,1,1).
        FewCandidates(*few, lo - r, hi + r, candidates);
    }
    else
    {
        SweepCandidates cb(seg, &candidates);
        broadphase.rayTest(seg.from, seg.to, cb, -r, r);
    }
    std::vector<BodyHit> hits;
    float best = seg.length;
    for (const Body* b : candidates)
    {
        if (!b || !Accepts(b->object.get(), mask, triggers) ||
            std::find(skip.begin(), skip.end(), b) != skip.end())
            continue;
        // When only the first hit is wanted, the sweep is limited to the best distance so far,
        // which lets later bodies be rejected sooner. Among hits of equal distance the lower id is
        // kept, whichever candidate came first.
        auto hit = SweepSphere(*b, seg.origin, seg.direction, firstOnly ? best : seg.length, radius);
        if (!hit)
            continue;
        if (firstOnly)
        {
            if (hits.empty() || hit->distance < hits[0].distance ||
                (hit->distance == hits[0].distance && hit->body < hits[0].body))
            {
                hits.assign(1, *hit);
                best = hit->distance;
            }
        }
        else
        {
            hits.push_back(*hit);
        }
    }
    return hits;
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
    // Runs before otherLayers and gridBodies are read, since the shortcut below decides from them
    // whether Bullet can be left out.
    impl->RefreshLayers();
    // If the mask shares no bit with otherLayers and GridOnly took every accepted mesh, the grids
    // give the complete answer, including a miss, and the broadphase is not walked.
    if (cb.vertical && (mask & impl->otherLayers) == 0 && GridOnly(impl->gridBodies, cb))
    {
        return NearestGridHit(cb, seg);
    }
    impl->world.rayTest(seg.from, seg.to, cb);
    if (auto gridHit = NearestGridHit(cb, seg))
    {
        return gridHit;
    }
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

// Bodies the sphere already touches at the origin are ignored, so the result is the first body met
// on the way. A length of 1e-6 or less yields no hit, whereas SphereCastAll still reports the
// bodies touched at the start.
std::optional<BodyHit> CollisionWorld::SphereCast(const Ray& ray, float radius, float maxDistance,
                                                  LayerMask mask, QueryTriggers triggers) const
{
    const Segment seg = MakeSegment(ray, maxDistance);
    if (!seg.valid || seg.length <= 1e-6f)
    {
        return std::nullopt;
    }
    radius = std::max(radius, 0.0f);
    const std::vector<const Body*>* few = impl->FewBodiesIn(mask);
    const auto skip = Overlapping(impl->broadphase, seg.origin, radius, mask, triggers, few);
    auto hits = Sweep(impl->broadphase, seg, radius, mask, triggers, skip, true, few);
    if (hits.empty())
    {
        return std::nullopt;
    }
    return hits[0];
}

std::vector<BodyHit> CollisionWorld::SphereCastAll(const Ray& ray, float radius, float maxDistance,
                                                   LayerMask mask, QueryTriggers triggers) const
{
    const Segment seg = MakeSegment(ray, maxDistance);
    if (!seg.valid)
    {
        return {};
    }
    radius = std::max(radius, 0.0f);
    const std::vector<const Body*>* few = impl->FewBodiesIn(mask);
    const auto overlapped = Overlapping(impl->broadphase, seg.origin, radius, mask, triggers, few);
    std::unordered_map<const Body*, BodyHit> hits;
    // A body touched at the start has no meaningful contact point, so it gets the sphere's centre,
    // a normal facing back along the ray and distance 0, which sorts it ahead of later hits.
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
        for (const BodyHit& h : Sweep(impl->broadphase, seg, radius, mask, triggers, overlapped, false, few))
        {
            // The sweep returns ids, while the map is keyed by body, hence the lookup. The bodies
            // added above were passed as skip and do not come up again.
            hits.emplace(impl->Find(h.body), h);
        }
    }
    return Sorted(hits);
}

std::vector<BodyId> CollisionWorld::OverlapSphere(glm::vec3 center, float radius, LayerMask mask,
                                                  QueryTriggers triggers) const
{
    std::vector<BodyId> out;
    for (const Body* body :
         Overlapping(impl->broadphase, center, radius, mask, triggers, impl->FewBodiesIn(mask)))
    {
        out.push_back(body->id);
    }
    // Sorting by id makes the result independent of the order in which candidates were found.
    std::sort(out.begin(), out.end());
    return out;
}

void CollisionWorld::UpdateTriggers(const std::function<void(const TriggerEvent&)>& onEvent)
{
    // The listener list is a cache, rebuilt only when the flag is set. Any change to a body's
    // inWorld or listens must therefore set the flag before the next call, as the loop below reads
    // each listener's proxy directly.
    if (impl->listenersDirty)
    {
        impl->listenersDirty = false;
        impl->listeners.clear();
        for (const auto& [id, body] : impl->byId)
        {
            if (body->inWorld && body->desc.listens)
                impl->listeners.push_back(body);
        }
    }
    // Pairs are a trigger and a body of another kind or a second trigger; meshes never pair with
    // triggers (they would overlap every one). Only pairs with a listening side are looked for.
    auto pairs = [](const Body& a, const Body& b)
    {
        const bool meshA = a.desc.shape.type == ShapeType::Mesh && !a.desc.isTrigger;
        const bool meshB = b.desc.shape.type == ShapeType::Mesh && !b.desc.isTrigger;
        return (a.desc.isTrigger || b.desc.isTrigger) && !meshA && !meshB;
    };
    std::vector<std::pair<BodyId, BodyId>> now;
    thread_local std::vector<const Body*> candidates;
    for (const Body* listener : impl->listeners)
    {
        candidates.clear();
        AabbCandidates cb;
        cb.out = &candidates;
        const btBroadphaseProxy* proxy = listener->object->getBroadphaseHandle();
        impl->broadphase.aabbTest(proxy->m_aabbMin, proxy->m_aabbMax, cb);
        for (const Body* other : candidates)
        {
            if (other == nullptr || other == listener || !other->inWorld || !pairs(*listener, *other))
                continue;
            // A pair of two listeners is found from both sides: from the lower id only.
            if (other->desc.listens && other->id < listener->id)
                continue;
            if (!Touch(impl->world, *listener, *other))
                continue;
            // Gives each pair one fixed form, so that it compares equal from call to call. Trigger
            // 7 with plain body 3 is stored as (7,3), the trigger first; triggers 7 and 3 are
            // stored as (3,7), the lower id first.
            const Body& trigger = listener->desc.isTrigger ? *listener : *other;
            const Body& rest = &trigger == listener ? *other : *listener;
            if (rest.desc.isTrigger)
                now.emplace_back(std::min(trigger.id, rest.id), std::max(trigger.id, rest.id));
            else
                now.emplace_back(trigger.id, rest.id);
        }
    }
    // Both unique and the binary searches below depend on this order, and the stored list serves
    // as the sorted previous set of the next call.
    std::sort(now.begin(), now.end());
    now.erase(std::unique(now.begin(), now.end()), now.end());
    // The pairs are stored even without a callback, so changes seen in such a call are not
    // reported later. The events below are taken from local copies and do not read
    // impl->triggerPairs.
    const auto previous = std::exchange(impl->triggerPairs, now);
    if (!onEvent)
    {
        return;
    }
    auto has = [](const std::vector<std::pair<BodyId, BodyId>>& set, const std::pair<BodyId, BodyId>& p)
    { return std::binary_search(set.begin(), set.end(), p); };
    // Exits are sent before enters. With (3,7) and (4,8) before and (3,7) and (7,9) now, the calls
    // are Exit (4,8), then Enter (7,9), and nothing for (3,7). An Exit may name a body that has
    // left the world.
    for (const auto& p : previous)
    {
        if (!has(now, p))
        {
            onEvent(TriggerEvent{TriggerPhase::Exit, p.first, p.second});
        }
    }
    for (const auto& p : now)
    {
        if (!has(previous, p))
        {
            onEvent(TriggerEvent{TriggerPhase::Enter, p.first, p.second});
        }
    }
}

} // namespace lumar::physics
