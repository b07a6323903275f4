/*
 * Mirrors collider components into the bodies of the physics world. OnEnable describes the
 * component as a body and keeps the handle in body_; while that is not kNoBody, setters and
 * SyncPose push changes through it, and OnDisable gives it back. Without a body, setters just
 * store their value, which the next OnEnable reads. Subclasses supply their geometry through Shape
 * and call ShapeChanged after a change. The end of the code fills colliders from prefab JSON
 * through those same setters.
 */
#include "engine/physics/Collider.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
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

// Copies the authored values but not the body handle, so that two colliders never own one body.
Collider::Collider(const Collider& other)
    : Component(other), isTrigger_(other.isTrigger_), center_(other.center_)
{
}

// Covers a collider destroyed while it still has a body: the body's userData points at this object
// and would dangle if the body stayed in the world.
Collider::~Collider()
{
    if (body_ != kNoBody)
    {
        Physics::Unregister(*this);
        Physics::World().Remove(body_);
    }
}

namespace
{
// Scans all components with a dynamic_cast each, which is why the answer is stored with the body
// and refreshed by SyncPose only when the component list looks changed.
bool HasTriggerListener(const GameObject& object)
{
    for (const auto& c : object.components())
    {
        if (dynamic_cast<const TriggerListener*>(c.get()) != nullptr)
            return true;
    }
    return false;
}
} // namespace

void Collider::OnEnable()
{
    if (body_ != kNoBody)
        return;
    BodyDesc d;
    d.shape = Shape();
    d.pose = PoseOf(transform());
    d.layer = gameObject().layer();
    d.isTrigger = isTrigger_;
    d.listens = HasTriggerListener(gameObject());
    d.userData = this;
    body_ = Physics::World().Add(d);
    // Records what the body was built from, so the next SyncPose sends only what has changed
    // since. The component list must hold at least one entry here, as back() is undefined on an
    // empty list.
    syncedChange_ = transform().changeCount();
    syncedLayer_ = d.layer;
    syncedComponents_ = gameObject().components().size();
    syncedLastComponent_ = gameObject().components().back().get();
    Physics::Register(*this);
}

// Resetting body_ makes a repeated call do nothing, so OnDestroy and the destructor can follow a
// disable without removing the body twice.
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

// Brings the body up to date with its object. The pose is checked on every call by comparing
// change counters; layer and listeners are looked at only when objectsEdited is true, so a caller
// passing false leaves such edits pending until a later call with true.
void Collider::SyncPose(bool objectsEdited)
{
    if (body_ == kNoBody)
        return;
    const std::uint64_t change = transform().changeCount();
    if (change != syncedChange_)
    {
        syncedChange_ = change;
        Physics::World().SetPose(body_, PoseOf(transform()));
    }
    if (!objectsEdited)
        return;
    const int layer = gameObject().layer();
    if (layer != syncedLayer_)
    {
        syncedLayer_ = layer;
        Physics::World().SetLayer(body_, layer);
    }
    // A listener added to (or taken off) the object since: its overlaps start (or stop) mattering.
    const auto& components = gameObject().components();
    // Size and last pointer together also catch a swap that keeps the count: removing the second
    // of three components and appending another leaves 3, but the last one differs. The stored
    // pointer is only compared, never followed, so it may outlive its component.
    if (components.size() != syncedComponents_ || components.back().get() != syncedLastComponent_)
    {
        syncedComponents_ = components.size();
        syncedLastComponent_ = components.back().get();
        Physics::World().SetListens(body_, HasTriggerListener(gameObject()));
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

// Sends the whole shape anew, so setters must store their value before calling this: Shape reads
// the fields.
void Collider::ShapeChanged()
{
    if (body_ != kNoBody)
        Physics::World().SetShape(body_, Shape());
}

std::pair<glm::vec3, glm::vec3> Collider::bounds() const
{
    // Without a body the result is two zero vectors, which says nothing about where the object is.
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
    // Shape thus gets 0, 1 or 2 whatever is passed: 5 becomes 2 and -1 becomes 0.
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

// The vertices are used as they are: center() plays no part here, unlike in the other shapes.
ShapeDesc MeshCollider::Shape() const
{
    return ShapeDesc::Mesh(mesh_);
}

namespace
{
// Triangles written in the prefab ("vertices": [[x, y, z], ...], "indices": [i, ...]); none when the
// fields are absent, and none (logged) when they do not make whole triangles of listed vertices.
std::shared_ptr<const MeshData> InlineMesh(const resources::ComponentRegistry::Json& j,
                                           const std::string& owner)
{
    const auto vertices = j.find("vertices");
    const auto indices = j.find("indices");
    // Neither field present is the normal case of a prefab without inline triangles, so it is not
    // logged; just one of them is refused below.
    if (vertices == j.end() && indices == j.end())
        return nullptr;
    auto refuse = [&owner](const char* why)
    {
        Log::Warning("MeshCollider on {}: {}; it has no triangles", owner, why);
        return nullptr;
    };
    if (vertices == j.end() || indices == j.end() || !vertices->is_array() || !indices->is_array())
        return refuse("vertices and indices must both be lists");
    auto mesh = std::make_shared<MeshData>();
    mesh->vertices.reserve(vertices->size());
    for (const auto& v : *vertices)
    {
        // Types are tested before get(), so a malformed vertex ends in a warning and no mesh
        // instead of an exception.
        if (!v.is_array() || v.size() != 3 || !v[0].is_number() || !v[1].is_number() || !v[2].is_number())
            return refuse("a vertex is not three numbers");
        mesh->vertices.emplace_back(v[0].get<float>(), v[1].get<float>(), v[2].get<float>());
    }
    // Six indices make two triangles and seven are refused. Two empty lists pass and give a mesh
    // without triangles, not null.
    if (indices->size() % 3 != 0)
        return refuse("the indices do not make whole triangles");
    mesh->indices.reserve(indices->size());
    for (const auto& i : *indices)
    {
        // The range test runs on 64 bits before narrowing: 4294967296 cast to 32 bits would become
        // 0 and pass as the first vertex. Negative and fractional numbers are not unsigned and are
        // refused too.
        if (!i.is_number_unsigned() || i.get<std::uint64_t>() >= mesh->vertices.size())
            return refuse("an index is not one of the vertices");
        mesh->indices.push_back(static_cast<std::uint32_t>(i.get<std::uint64_t>()));
    }
    return mesh;
}
} // namespace

void RegisterPhysicsComponents()
{
    using resources::ComponentRegistry;
    using Json = ComponentRegistry::Json;
    // A missing key, or a value that is not an array of three, silently gives the fallback; a
    // non-number inside such an array throws from get().
    auto vec3 = [](const Json& j, const char* key, glm::vec3 fallback)
    {
        if (auto it = j.find(key); it != j.end() && it->is_array() && it->size() == 3)
            return glm::vec3((*it)[0].get<float>(), (*it)[1].get<float>(), (*it)[2].get<float>());
        return fallback;
    };
    // Captures are by value here and in the loaders below, since the loaders run after this
    // function's locals are gone. Passing the collider's current value as fallback leaves the
    // defaults to the classes.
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
                                                     // Going through the setter clamps an out-of-range
                                                     // value from the prefab as well.
                                                     c.SetDirection(j.value("direction", c.direction()));
                                                 });
    ComponentRegistry::Register<MeshCollider>("MeshCollider",
                                              [=](MeshCollider& c, const Json& j)
                                              {
                                                  common(c, j);
                                                  // A null result, whether the fields are absent or
                                                  // refused, leaves the collider's current mesh in
                                                  // place.
                                                  if (auto mesh = InlineMesh(j, c.gameObject().name()))
                                                      c.SetSharedMesh(std::move(mesh));
                                              });
}

} // namespace lumar::physics
