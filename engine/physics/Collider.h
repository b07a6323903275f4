#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/Component.h"
#include "engine/physics/PhysicsTypes.h"

namespace lumar::physics
{
class Collider;

// Implemented by components that want trigger events of colliders on their own object.
// `other` is the collider on the far side of the pair (the trigger or the one inside it).
class TriggerListener
{
public:
    virtual ~TriggerListener() = default;
    virtual void OnTriggerEnter(Collider& other) {}
    virtual void OnTriggerExit(Collider& other) {}
};

// Base of the collider components. While active and enabled the collider is a body of the
// physics world that follows its object's transform and layer (synced each frame and by
// Physics::SyncTransforms). The object's tag is read from the hit's game object.
class Collider : public Component
{
public:
    ~Collider() override;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    bool isTrigger() const { return isTrigger_; }
    void SetTrigger(bool value);
    // Local offset of the shape's centre (not for meshes).
    const glm::vec3& center() const { return center_; }
    void SetCenter(const glm::vec3& value);

    // World-space bounds (min, max); zeros while not in the world.
    std::pair<glm::vec3, glm::vec3> bounds() const;
    BodyId body() const { return body_; }

    // The shape in local space, before the transform's scale.
    virtual ShapeDesc Shape() const = 0;

    // Internal to Physics: pushes the transform and layer when they changed. The layer and the
    // listeners are looked at only when `objectsEdited` (see GameObject::editCount).
    void SyncPose(bool objectsEdited);

protected:
    Collider() = default;
    Collider(const Collider& other);
    // Re-sends the shape after a field change.
    void ShapeChanged();

private:
    bool isTrigger_ = false;
    glm::vec3 center_{0.0f};
    BodyId body_ = kNoBody;
    std::uint64_t syncedChange_ = 0;
    int syncedLayer_ = -1;
    // The object's components when they were last looked over for trigger listeners: their
    // count and the last one.
    std::size_t syncedComponents_ = 0;
    const Component* syncedLastComponent_ = nullptr;
};

class BoxCollider final : public Collider
{
public:
    BoxCollider() = default;
    BoxCollider(const BoxCollider&) = default;
    const glm::vec3& size() const { return size_; }
    void SetSize(const glm::vec3& value);
    ShapeDesc Shape() const override;

private:
    glm::vec3 size_{1.0f};
};

class SphereCollider final : public Collider
{
public:
    SphereCollider() = default;
    SphereCollider(const SphereCollider&) = default;
    float radius() const { return radius_; }
    void SetRadius(float value);
    ShapeDesc Shape() const override;

private:
    float radius_ = 0.5f;
};

class CapsuleCollider final : public Collider
{
public:
    CapsuleCollider() = default;
    CapsuleCollider(const CapsuleCollider&) = default;
    float radius() const { return radius_; }
    void SetRadius(float value);
    float height() const { return height_; }
    void SetHeight(float value);
    // 0 x, 1 y, 2 z.
    int direction() const { return direction_; }
    void SetDirection(int value);
    ShapeDesc Shape() const override;

private:
    float radius_ = 0.5f;
    float height_ = 2.0f;
    int direction_ = 1;
};

// A triangle mesh; with no mesh it takes part in nothing.
class MeshCollider final : public Collider
{
public:
    MeshCollider() = default;
    MeshCollider(const MeshCollider&) = default;
    const std::shared_ptr<const MeshData>& sharedMesh() const { return mesh_; }
    void SetSharedMesh(std::shared_ptr<const MeshData> mesh);
    ShapeDesc Shape() const override;

private:
    std::shared_ptr<const MeshData> mesh_;
};

// Registers the collider components with the prefab component registry ("BoxCollider",
// "SphereCollider", "CapsuleCollider", "MeshCollider"; fields isTrigger, center, size, radius,
// height, direction; a mesh collider may list its triangles as vertices and indices).
void RegisterPhysicsComponents();

} // namespace lumar::physics
