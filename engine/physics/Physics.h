#pragma once

#include <optional>
#include <vector>

#include "engine/physics/PhysicsTypes.h"

namespace lumar
{
class GameObject;
class Transform;
} // namespace lumar

namespace lumar::physics
{
class Collider;
class CollisionWorld;

// A query hit on a collider component.
struct RaycastHit
{
    Collider* collider = nullptr;
    glm::vec3 point{0.0f};
    glm::vec3 normal{0.0f};
    float distance = 0.0f;

    GameObject& gameObject() const;
    Transform& transform() const;
};

// The scene's collision queries over every active collider component. Colliders are synced
// to their transforms at the start of each frame's Update and after LateUpdate (then trigger
// events are delivered); call SyncTransforms to query positions changed within a frame.
class Physics
{
public:
    // Nearest collider along the ray within maxDistance.
    static std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance = kInfinity,
                                             LayerMask mask = kDefaultRaycastLayers,
                                             QueryTriggers triggers = QueryTriggers::Collide);
    // Out-parameter form: true with `hit` filled on a hit.
    static bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = kInfinity,
                        LayerMask mask = kDefaultRaycastLayers,
                        QueryTriggers triggers = QueryTriggers::Collide);
    // Every collider along the ray, nearest first.
    static std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = kInfinity,
                                              LayerMask mask = kDefaultRaycastLayers,
                                              QueryTriggers triggers = QueryTriggers::Collide);
    // A sphere swept along the ray; colliders it starts inside are not hit.
    static std::optional<RaycastHit> SphereCast(const Ray& ray, float radius, float maxDistance = kInfinity,
                                                LayerMask mask = kDefaultRaycastLayers,
                                                QueryTriggers triggers = QueryTriggers::Collide);
    // Every collider the swept sphere touches, nearest first (those it starts in at distance 0).
    static std::vector<RaycastHit> SphereCastAll(const Ray& ray, float radius, float maxDistance = kInfinity,
                                                 LayerMask mask = kDefaultRaycastLayers,
                                                 QueryTriggers triggers = QueryTriggers::Collide);
    static std::vector<Collider*> OverlapSphere(glm::vec3 center, float radius, LayerMask mask = kAllLayers,
                                                QueryTriggers triggers = QueryTriggers::Collide);

    // Pushes every moved collider's pose to the world now.
    static void SyncTransforms();
    // Syncs and delivers trigger enter/exit events (run by the frame hook after LateUpdate).
    static void Simulate();

    // The world behind the components (created on first use).
    static CollisionWorld& World();

    // Internal to Collider.
    static void Register(Collider& collider);
    static void Unregister(Collider& collider);
};

} // namespace lumar::physics
