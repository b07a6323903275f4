#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/physics/PhysicsTypes.h"

namespace lumar::physics
{

struct BodyDesc
{
    ShapeDesc shape;
    Pose pose;
    int layer = 0;          // 0..31
    bool isTrigger = false; // triggers report overlaps instead of blocking
    // Whether anything hears of this body's trigger overlaps. An overlap of two bodies that both
    // hear nothing is not tracked at all (no pair, no events).
    bool listens = true;
    void* userData = nullptr; // handed back in hits and trigger events
};

enum class TriggerPhase
{
    Enter,
    Exit,
};

// One change of overlap between a trigger and another body (either may be the trigger;
// a pair of two triggers is reported once).
struct TriggerEvent
{
    TriggerPhase phase = TriggerPhase::Enter;
    BodyId trigger = kNoBody;
    BodyId other = kNoBody;
};

// Collision-only world on Bullet: bodies with shapes, layers and trigger flags, and the
// queries the game asks of them. No dynamics. Main thread only.
class CollisionWorld
{
public:
    CollisionWorld();
    ~CollisionWorld();
    CollisionWorld(const CollisionWorld&) = delete;
    CollisionWorld& operator=(const CollisionWorld&) = delete;

    // Adds an enabled body; a mesh shape without mesh data or triangles is added without collision.
    BodyId Add(const BodyDesc& desc);
    // Removes the body; its trigger overlaps end without exit events. Unknown ids are ignored.
    void Remove(BodyId id);
    bool Contains(BodyId id) const;

    void SetPose(BodyId id, const Pose& pose);
    void SetShape(BodyId id, const ShapeDesc& shape);
    void SetLayer(BodyId id, int layer);
    void SetTrigger(BodyId id, bool isTrigger);
    // Overlaps that start to matter are reported as entered at the next trigger pass; those that
    // stop mattering end with exit events.
    void SetListens(BodyId id, bool listens);
    // A disabled body is skipped by queries and trigger tracking (its overlaps end silently).
    void SetEnabled(BodyId id, bool enabled);
    void SetUserData(BodyId id, void* userData);

    int GetLayer(BodyId id) const;
    bool IsTrigger(BodyId id) const;
    bool IsEnabled(BodyId id) const;
    void* GetUserData(BodyId id) const;
    // World-space bounds of the body (min, max); zeros for unknown ids.
    std::pair<glm::vec3, glm::vec3> GetBounds(BodyId id) const;
    std::size_t BodyCount() const;

    // Nearest hit along the ray within maxDistance; a zero direction hits nothing.
    std::optional<BodyHit> Raycast(const Ray& ray, float maxDistance = kInfinity,
                                   LayerMask mask = kDefaultRaycastLayers,
                                   QueryTriggers triggers = QueryTriggers::Collide) const;
    // Every body hit along the ray (one hit per body, its nearest), sorted by distance.
    std::vector<BodyHit> RaycastAll(const Ray& ray, float maxDistance = kInfinity,
                                    LayerMask mask = kDefaultRaycastLayers,
                                    QueryTriggers triggers = QueryTriggers::Collide) const;
    // Sweeps a sphere from the ray's origin; bodies the sphere already overlaps at the start are not hit.
    std::optional<BodyHit> SphereCast(const Ray& ray, float radius, float maxDistance = kInfinity,
                                      LayerMask mask = kDefaultRaycastLayers,
                                      QueryTriggers triggers = QueryTriggers::Collide) const;
    // Every body the swept sphere touches, sorted by distance; bodies overlapped at the start
    // are included with distance 0 and the origin as point.
    std::vector<BodyHit> SphereCastAll(const Ray& ray, float radius, float maxDistance = kInfinity,
                                       LayerMask mask = kDefaultRaycastLayers,
                                       QueryTriggers triggers = QueryTriggers::Collide) const;
    // Bodies touching or inside the sphere, in id order.
    std::vector<BodyId> OverlapSphere(glm::vec3 center, float radius, LayerMask mask = kAllLayers,
                                      QueryTriggers triggers = QueryTriggers::Collide) const;

    // Compares the trigger overlaps with those of the last call and reports the changes:
    // every exit first, then every enter, each in (trigger, other) id order. Mesh bodies (the
    // ground) take no part: a trigger resting on the ground reports nothing.
    void UpdateTriggers(const std::function<void(const TriggerEvent&)>& onEvent);

private:
    struct Impl;
    std::unique_ptr<Impl> impl;
};

} // namespace lumar::physics
