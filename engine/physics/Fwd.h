#pragma once

// Forward declarations of the colliders and collision queries; include the full header where a type is used.
namespace lumar::physics
{
class BoxCollider;
class CapsuleCollider;
class Collider;
class CollisionWorld;
class MeshCollider;
class Physics;
struct RaycastHit;
class SphereCollider;
class TriggerListener;
} // namespace lumar::physics
