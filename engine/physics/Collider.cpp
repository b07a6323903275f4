#include "engine/physics/Collider.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/CollisionWorld.h"
#include "engine/physics/Physics.h"
#include "engine/resources/ComponentRegistry.h"

namespace lumar::physics
{
namespace
{

Pose PoseOf(const Transform& t)
{
    Pose p;
    p.position = t.position();
    p.rotation = t.rotation();
    p.scale = t.lossyScale();
    return p;
}

} // namespace

Collider::Collider(const Collider& other)
    : Component(other), isTrigger_(other.isTrigger_), center_(other.center_)
{
}

Collider::~Collider()
{
    if (body_ != kNoBody)
    {
        Physics::Unregister(*this);
        Physics::World().Remove(body_);
    }
}

void Collider::OnEnable()
{
    if (body_ != kNoBody)
        return;
    BodyDesc d;
    d.shape = Shape();
    d.pose = PoseOf(transform());
    d.layer = gameObject().layer();
    d.isTrigger = isTrigger_;
    d.userData = this;
    body_ = Physics::World().Add(d);
    syncedChange_ = transform().changeCount();
    syncedLayer_ = d.layer;
    Physics::Register(*this);
}

void Collider::OnDisable()
{
    if (body_ == kNoBody)
        return;
    Physics::Unregister(*this);
    Physics::World().Remove(body_);
    body_ = kNoBody;
}

void Collider::OnDestroy()
{
    OnDisable();
}

void Collider::SyncPose()
{
    if (body_ == kNoBody)
        return;
    const std::uint64_t change = transform().changeCount();
    if (change != syncedChange_)
    {
        syncedChange_ = change;
        Physics::World().SetPose(body_, PoseOf(transform()));
    }
    const int layer = gameObject().layer();
    if (layer != syncedLayer_)
    {
        syncedLayer_ = layer;
        Physics::World().SetLayer(body_, layer);
    }
}

void Collider::SetTrigger(bool value)
{
    isTrigger_ = value;
    if (body_ != kNoBody)
        Physics::World().SetTrigger(body_, value);
}

void Collider::SetCenter(const glm::vec3& value)
{
    center_ = value;
    ShapeChanged();
}

void Collider::ShapeChanged()
{
    if (body_ != kNoBody)
        Physics::World().SetShape(body_, Shape());
}

std::pair<glm::vec3, glm::vec3> Collider::bounds() const
{
    if (body_ == kNoBody)
        return {glm::vec3(0.0f), glm::vec3(0.0f)};
    return Physics::World().GetBounds(body_);
}

void BoxCollider::SetSize(const glm::vec3& value)
{
    size_ = value;
    ShapeChanged();
}

ShapeDesc BoxCollider::Shape() const
{
    return ShapeDesc::Box(size_, center());
}

void SphereCollider::SetRadius(float value)
{
    radius_ = value;
    ShapeChanged();
}

ShapeDesc SphereCollider::Shape() const
{
    return ShapeDesc::Sphere(radius_, center());
}

void CapsuleCollider::SetRadius(float value)
{
    radius_ = value;
    ShapeChanged();
}

void CapsuleCollider::SetHeight(float value)
{
    height_ = value;
    ShapeChanged();
}

void CapsuleCollider::SetDirection(int value)
{
    direction_ = std::clamp(value, 0, 2);
    ShapeChanged();
}

ShapeDesc CapsuleCollider::Shape() const
{
    return ShapeDesc::Capsule(radius_, height_, direction_, center());
}

void MeshCollider::SetSharedMesh(std::shared_ptr<const MeshData> mesh)
{
    mesh_ = std::move(mesh);
    ShapeChanged();
}

ShapeDesc MeshCollider::Shape() const
{
    return ShapeDesc::Mesh(mesh_);
}

void RegisterPhysicsComponents()
{
    using resources::ComponentRegistry;
    using Json = ComponentRegistry::Json;
    auto vec3 = [](const Json& j, const char* key, glm::vec3 fallback)
    {
        if (auto it = j.find(key); it != j.end() && it->is_array() && it->size() == 3)
            return glm::vec3((*it)[0].get<float>(), (*it)[1].get<float>(), (*it)[2].get<float>());
        return fallback;
    };
    auto common = [vec3](Collider& c, const Json& j)
    {
        c.SetTrigger(j.value("isTrigger", c.isTrigger()));
        c.SetCenter(vec3(j, "center", c.center()));
    };
    ComponentRegistry::Register<BoxCollider>("BoxCollider",
                                             [=](BoxCollider& c, const Json& j)
                                             {
                                                 common(c, j);
                                                 c.SetSize(vec3(j, "size", c.size()));
                                             });
    ComponentRegistry::Register<SphereCollider>("SphereCollider",
                                                [=](SphereCollider& c, const Json& j)
                                                {
                                                    common(c, j);
                                                    c.SetRadius(j.value("radius", c.radius()));
                                                });
    ComponentRegistry::Register<CapsuleCollider>("CapsuleCollider",
                                                 [=](CapsuleCollider& c, const Json& j)
                                                 {
                                                     common(c, j);
                                                     c.SetRadius(j.value("radius", c.radius()));
                                                     c.SetHeight(j.value("height", c.height()));
                                                     c.SetDirection(j.value("direction", c.direction()));
                                                 });
    ComponentRegistry::Register<MeshCollider>("MeshCollider",
                                              [=](MeshCollider& c, const Json& j) { common(c, j); });
}

} // namespace lumar::physics
