// The orbit camera's sphere casts: kept off the ground and the stone, and the ray toward a target.
#include "game/scene/UltimateOrbitCamera.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Physics.h"

namespace ExpansionMap
{

namespace
{
// Objects without either tag are ignored by the tests that call this, even when a cast meets them.
bool IsCollisionTag(const lumar::GameObject& object)
{
    return object.CompareTag("Ground") || object.CompareTag("SanhoStone");
}
} // namespace

// Casts a sphere from the camera toward the target's position shifted by addPosition, up to 5
// units beyond the orbit distance. It accepts whatever object is met, without the tag test the
// other casts make.
bool UltimateOrbitCamera::TryGetRayHit(const lumar::Transform& targetTransform, const glm::vec3& addPosition,
                                       lumar::Transform*& hitTransform) const
{
    const glm::vec3 origin = transform().position();
    const lumar::physics::Ray ray{origin, targetTransform.position() - origin + addPosition};
    if (const auto hit = lumar::physics::Physics::SphereCast(ray, collisionRadius, distance + 5.0f))
    {
        hitTransform = &hit->transform();
        return true;
    }
    hitTransform = nullptr;
    return false;
}

// Probes six directions from one reading of the camera's position and axes, and turns nearness
// into changes of distance, targetDistance and the velocities. The transform itself is not moved
// here.
void UltimateOrbitCamera::CollisionCasts()
{
    if (target.get() == nullptr)
        return;
    using lumar::physics::Physics;
    const lumar::Transform& self = transform();
    const glm::vec3 origin = self.position();
    const glm::vec3 forward = self.forward();
    const glm::vec3 up = self.up();
    const glm::vec3 right = self.right();
    auto cast = [&](const glm::vec3& direction, float& h)
    {
        const auto hit =
            Physics::SphereCast(lumar::physics::Ray{origin, direction}, collisionRadius, distance);
        // A hit on an untagged object counts as a free direction and leaves h as it was.
        if (!hit || !IsCollisionTag(hit->gameObject()))
            return false;
        h = hit->distance;
        return true;
    };
    // The six tests share h, but && stops at a failed cast, so a value left from an earlier
    // direction is not compared.
    float h = 0.0f;
    // Acts only while zooming in. With a minimum of 2 and h = 1.5, distance grows by 0.5 and
    // zoomVelocity turns from negative to +0.5.
    if (cast(forward, h) && h < MINIMUM_RAY_DISTANCE_FORWARD && zoomVelocity < 0.0f)
    {
        distance += MINIMUM_RAY_DISTANCE_FORWARD - h;
        targetDistance = distance;
        zoomVelocity = MINIMUM_RAY_DISTANCE_FORWARD - h;
    }
    // Mirror case for zooming out. It sees the zoomVelocity the forward test may just have set, so
    // both can act in one call.
    if (cast(-forward, h) && h < MINIMUM_RAY_DISTANCE_FORWARD && zoomVelocity > 0.0f)
    {
        distance -= MINIMUM_RAY_DISTANCE_FORWARD - h;
        targetDistance = distance;
        zoomVelocity = -(MINIMUM_RAY_DISTANCE_FORWARD - h);
    }
    if (cast(up, h) && h < MINIMUM_RAY_DISTANCE_VERTICAL)
    {
        targetDistance = distance + (MINIMUM_RAY_DISTANCE_VERTICAL - h) + std::abs(yVelocity);
        if (yVelocity > 0.0f)
            yVelocity = 0.0f;
    }
    if (cast(-up, h) && h < MINIMUM_RAY_DISTANCE_VERTICAL)
    {
        targetDistance = distance + (MINIMUM_RAY_DISTANCE_VERTICAL - h) + std::abs(yVelocity);
        if (yVelocity < 0.0f)
            yVelocity = 0.0f;
    }
    if (cast(right, h) && h < MINIMUM_RAY_DISTANCE_HORIZONTAL)
    {
        targetDistance = distance + (MINIMUM_RAY_DISTANCE_HORIZONTAL - h) + std::abs(xVelocity);
        if (xVelocity < 0.0f)
            xVelocity = 0.0f;
    }
    if (cast(-right, h) && h < MINIMUM_RAY_DISTANCE_HORIZONTAL)
    {
        targetDistance = distance + (MINIMUM_RAY_DISTANCE_HORIZONTAL - h) + std::abs(xVelocity);
        if (xVelocity > 0.0f)
            xVelocity = 0.0f;
    }
}

// Casts from the target out to the camera, so ground or stone standing between them shortens the
// orbit to the point of the hit.
void UltimateOrbitCamera::Calc_FishCollision()
{
    const lumar::Transform* t = target.get();
    if (t == nullptr)
        return;
    const glm::vec3 from = t->position();
    const glm::vec3 toward = transform().position() - from;
    const auto hit = lumar::physics::Physics::SphereCast(lumar::physics::Ray{from, toward}, collisionRadius,
                                                         distance + 2.0f);
    if (hit && IsCollisionTag(hit->gameObject()))
    {
        // Both values are set together, so targetDistance does not keep a length from before the
        // hit.
        distance = hit->distance;
        targetDistance = hit->distance;
    }
}

} // namespace ExpansionMap
