/*
 * Keeps bodies in a Bullet collision world and turns edits of a body into the work Bullet and the
 * cached lists need. BuildShape makes the Bullet shape from the description and the pose's scale,
 * ApplyPose places the object, and Link enters it in the broadphase when it is enabled and has a
 * shape; the order matters because the broadphase takes its bounds from shape and transform.
 * Unlink also forgets the body's trigger pairs, so SetPose and SetShape take a body out by hand to
 * keep them. Layer and listener lists are only marked dirty and rebuilt later.
 */
#include "engine/physics/CollisionWorld.h"

#include <algorithm>
#include <cmath>

#include <BulletCollision/CollisionShapes/btScaledBvhTriangleMeshShape.h>

#include "engine/physics/CollisionWorld_local.h"

namespace lumar::physics
{

ShapeDesc ShapeDesc::Box(glm::vec3 size, glm::vec3 center)
{
    ShapeDesc s;
    s.type = ShapeType::Box;
    s.size = size;
    s.center = center;
    return s;
}

ShapeDesc ShapeDesc::Sphere(float radius, glm::vec3 center)
{
    ShapeDesc s;
    s.type = ShapeType::Sphere;
    s.radius = radius;
    s.center = center;
    return s;
}

ShapeDesc ShapeDesc::Capsule(float radius, float height, int direction, glm::vec3 center)
{
    ShapeDesc s;
    s.type = ShapeType::Capsule;
    s.radius = radius;
    s.height = height;
    s.direction = std::clamp(direction, 0, 2);
    s.center = center;
    return s;
}

ShapeDesc ShapeDesc::Mesh(std::shared_ptr<const MeshData> mesh)
{
    ShapeDesc s;
    s.type = ShapeType::Mesh;
    s.mesh = std::move(mesh);
    return s;
}

namespace
{
struct NoPairs : btOverlapFilterCallback
{
    bool needBroadphaseCollision(btBroadphaseProxy* /*a*/, btBroadphaseProxy* /*b*/) const override
    {
        return false;
    }
};
} // namespace

CollisionWorld::CollisionWorld() : impl(std::make_unique<Impl>())
{
    impl->world.setForceUpdateAllAabbs(false);
    // Many bodies move every frame: find their new pairs once per trigger pass, not per move.
    impl->broadphase.m_deferedcollide = true;
    // A moving body's leaf reaches ahead by half its size, so it is not re-placed every frame.
    impl->broadphase.setVelocityPrediction(0.5f);
    // Trigger passes query around the listening bodies; the pair cache would only gather the
    // overlaps of bodies nobody listens to.
    static NoPairs noPairs;
    // The cache keeps only this pointer, so the filter must outlive it; being static and without
    // state, one object serves every world.
    impl->broadphase.getOverlappingPairCache()->setOverlapFilterCallback(&noPairs);
}

CollisionWorld::~CollisionWorld()
{
    // Bullet's world holds raw pointers to the collision objects and goes over them in its own
    // destructor, while the bodies, declared after it in Impl, are destroyed first. Taking them
    // out here leaves it nothing to visit.
    for (auto& [id, body] : impl->bodies)
    {
        impl->Unlink(*body);
    }
}

namespace
{
// Gives the first entry whose id is not below the one asked for, so a caller must still compare
// the id unless it knows the body exists.
auto Slot(const std::vector<std::pair<BodyId, Body*>>& byId, BodyId id)
{
    return std::lower_bound(byId.begin(), byId.end(), id,
                            [](const std::pair<BodyId, Body*>& e, BodyId key) { return e.first < key; });
}
} // namespace

Body* CollisionWorld::Impl::Find(BodyId id) const
{
    const auto it = Slot(byId, id);
    return it != byId.end() && it->first == id ? it->second : nullptr;
}

// The cache is keyed by address but holds weak pointers. A living entry owns its data, so the
// address cannot be reused while it lives; once the last body lets go, the entry expires and a
// later call builds a fresh one. Returns null for data without vertices or with fewer than three
// indices.
std::shared_ptr<MeshEntry> CollisionWorld::Impl::MeshFor(const std::shared_ptr<const MeshData>& data)
{
    if (!data || data->indices.size() < 3 || data->vertices.empty())
    {
        return nullptr;
    }
    if (auto found = meshes[data.get()].lock())
    {
        return found;
    }
    auto entry = std::make_shared<MeshEntry>();
    entry->data = data;
    btIndexedMesh part;
    part.m_numTriangles = static_cast<int>(data->indices.size() / 3);
    // Bullet reads the index and vertex arrays in place rather than copying them; entry->data
    // keeps them alive for as long as the tree.
    part.m_triangleIndexBase = reinterpret_cast<const unsigned char*>(data->indices.data());
    part.m_triangleIndexStride = 3 * sizeof(std::uint32_t);
    part.m_numVertices = static_cast<int>(data->vertices.size());
    part.m_vertexBase = reinterpret_cast<const unsigned char*>(data->vertices.data());
    part.m_vertexStride = sizeof(glm::vec3);
    part.m_indexType = PHY_INTEGER;
    part.m_vertexType = PHY_FLOAT;
    entry->triangles = std::make_unique<btTriangleIndexVertexArray>();
    entry->triangles->addIndexedMesh(part, PHY_INTEGER);
    entry->shape = std::make_unique<btBvhTriangleMeshShape>(entry->triangles.get(), true);
    entry->shape->setMargin(0.0f);
    entry->grid = std::make_unique<MeshGrid>(*data);
    meshes[data.get()] = entry;
    return entry;
}

void CollisionWorld::Impl::BuildShape(Body& body)
{
    const ShapeDesc& s = body.desc.shape;
    if (s.type == ShapeType::Mesh)
        TouchLayers(); // a scaled mesh loses its grid
    const glm::vec3 scale = glm::abs(body.desc.pose.scale);
    body.shape.reset();
    body.mesh.reset();
    switch (s.type)
    {
    case ShapeType::Box:
        body.shape = std::make_unique<btBoxShape>(ToBt(glm::abs(s.size) * scale * 0.5f));
        break;
    case ShapeType::Sphere:
        // A Bullet sphere has one radius, so the largest axis wins: radius 0.5 at scale (1, 2, 3)
        // gives 1.5.
        body.shape =
            std::make_unique<btSphereShape>(std::abs(s.radius) * std::max({scale.x, scale.y, scale.z}));
        break;
    case ShapeType::Capsule:
    {
        const int axis = std::clamp(s.direction, 0, 2);
        // The two axes across the capsule set its radius and the axis along it sets the height.
        // Radius 0.5 and height 2 along y at scale (1, 2, 3) give radius 1.5 and total height 4;
        // Bullet wants the length without the caps, so 4 - 3 leaves a cylinder of 1. A capsule
        // shorter than its caps becomes a sphere.
        const float radial = std::max(scale[(axis + 1) % 3], scale[(axis + 2) % 3]);
        const float radius = std::abs(s.radius) * radial;
        const float cylinder = std::max(0.0f, std::abs(s.height) * scale[axis] - 2.0f * radius);
        if (axis == 0)
            body.shape = std::make_unique<btCapsuleShapeX>(radius, cylinder);
        else if (axis == 2)
            body.shape = std::make_unique<btCapsuleShapeZ>(radius, cylinder);
        else
            body.shape = std::make_unique<btCapsuleShape>(radius, cylinder);
        break;
    }
    case ShapeType::Mesh:
        body.mesh = MeshFor(s.mesh);
        // Unscaled meshes use the shared tree directly: Bullet casts along its BVH only then.
        if (body.mesh && scale != glm::vec3(1.0f))
        {
            body.shape = std::make_unique<btScaledBvhTriangleMeshShape>(body.mesh->shape.get(), ToBt(scale));
        }
        break;
    }
    // Add creates the object before calling here so that it gets its shape. With no shape nothing
    // is set, and Link keeps the body out of the world.
    if (body.object && Shape(body))
    {
        body.object->setCollisionShape(Shape(body));
    }
}

void CollisionWorld::Impl::ApplyPose(Body& body)
{
    const Pose& p = body.desc.pose;
    glm::vec3 origin = p.position;
    if (body.desc.shape.type != ShapeType::Mesh)
    {
        // The offset follows the signed scale: centre (1, 0, 0) at scale (-2, 1, 1) moves the
        // shape by (-2, 0, 0) before rotation.
        origin += p.rotation * (body.desc.shape.center * p.scale);
    }
    const glm::quat q = glm::normalize(p.rotation);
    btTransform t(btQuaternion(q.x, q.y, q.z, q.w), ToBt(origin));
    body.object->setWorldTransform(t);
    if (body.inWorld)
    {
        world.updateSingleAabb(body.object.get());
    }
}

void CollisionWorld::Impl::Link(Body& body)
{
    if (body.inWorld || !body.enabled || !Shape(body))
    {
        return;
    }
    // Mesh colliders (the ground) never pair with triggers: they would overlap every one.
    const bool trigger = body.desc.isTrigger;
    const bool mesh = body.desc.shape.type == ShapeType::Mesh;
    TouchLayers();
    world.addCollisionObject(body.object.get(), trigger ? kTriggerGroup : (mesh ? kMeshGroup : kSolidGroup),
                             trigger ? (kTriggerGroup | kSolidGroup) : (mesh ? 0 : kTriggerGroup));
    body.inWorld = true;
}

void CollisionWorld::Impl::Unlink(Body& body)
{
    if (!body.inWorld)
    {
        return;
    }
    TouchLayers();
    world.removeCollisionObject(body.object.get());
    body.inWorld = false;
    ForgetPairs(body.id);
}

void CollisionWorld::Impl::RefreshLayers() const
{
    if (!layersDirty)
    {
        return;
    }
    layersDirty = false;
    otherLayers = 0;
    gridBodies.clear();
    for (auto& list : layerBodies)
        list.clear();
    // Empties the cache of FewBodiesIn, whose pointers may refer to removed bodies.
    fewMask = 0;
    fewBodies.clear();
    // In id order, so the lists are too.
    for (const auto& [id, body] : byId)
    {
        if (!body->inWorld)
            continue;
        layerBodies[static_cast<std::size_t>(body->desc.layer)].push_back(body);
        if (GridOf(*body))
            gridBodies.push_back(body);
        else
            otherLayers |= 1u << body->desc.layer;
    }
}

const std::vector<const Body*>* CollisionWorld::Impl::FewBodiesIn(LayerMask mask) const
{
    // Past this many a broadphase walk costs less than testing each body's bounds.
    constexpr std::size_t kFew = 32;
    RefreshLayers();
    // Repeated queries with one mask reuse the list; mask 0 is excluded because fewMask 0 marks
    // the cache as empty. The returned pointer refers to this one list, so it holds only until a
    // call with another mask or a rebuild refills it.
    if (mask == fewMask && fewMask != 0)
        return &fewBodies;
    std::size_t count = 0;
    for (int layer = 0; layer < 32; ++layer)
    {
        if (mask & (1u << layer))
            count += layerBodies[static_cast<std::size_t>(layer)].size();
    }
    if (count > kFew)
        return nullptr;
    fewBodies.clear();
    for (int layer = 0; layer < 32; ++layer)
    {
        if (mask & (1u << layer))
        {
            // Layers are appended one after another, so the list is in id order within a layer but
            // not across layers.
            const auto& list = layerBodies[static_cast<std::size_t>(layer)];
            fewBodies.insert(fewBodies.end(), list.begin(), list.end());
        }
    }
    fewMask = mask;
    return &fewBodies;
}

void CollisionWorld::Impl::ForgetPairs(BodyId id)
{
    std::erase_if(triggerPairs, [id](const auto& p) { return p.first == id || p.second == id; });
}

BodyId CollisionWorld::Add(const BodyDesc& desc)
{
    auto body = std::make_unique<Body>();
    body->id = impl->nextId++;
    body->desc = desc;
    body->desc.layer = std::clamp(desc.layer, 0, 31);
    body->object = std::make_unique<btCollisionObject>();
    // Accepts gets back from the Bullet object to the Body through this pointer; the Body is on
    // the heap, so its address survives the move into the map.
    body->object->setUserPointer(body.get());
    body->object->setUserIndex(static_cast<int>(body->id));
    impl->BuildShape(*body);
    impl->ApplyPose(*body);
    impl->Link(*body);
    const BodyId id = body->id;
    impl->byId.emplace_back(id, body.get()); // ids only grow: stays sorted
    impl->bodies.emplace(id, std::move(body));
    return id;
}

void CollisionWorld::Remove(BodyId id)
{
    auto it = impl->bodies.find(id);
    if (it == impl->bodies.end())
    {
        return;
    }
    impl->Unlink(*it->second);
    impl->TouchLayers(); // the layer lists may still point at it
    // Both indexes hold the same ids, so Slot finds the exact entry; it goes first because byId
    // holds only a raw pointer to the body freed next.
    impl->byId.erase(Slot(impl->byId, id));
    impl->bodies.erase(it);
}

bool CollisionWorld::Contains(BodyId id) const
{
    return impl->Find(id) != nullptr;
}

void CollisionWorld::SetPose(BodyId id, const Pose& pose)
{
    Body* body = impl->Find(id);
    if (!body)
    {
        return;
    }
    const bool rescale = pose.scale != body->desc.pose.scale;
    body->desc.pose = pose;
    if (rescale)
    {
        // The new shape goes in place: the body keeps its proxy and its pairs, and only its
        // bounds are renewed (a pulsing or growing body is rescaled every frame).
        const bool hadShape = Shape(*body) != nullptr;
        // Bullet may still point at the old shape until the body is out of the world.
        const std::unique_ptr<btCollisionShape> oldShape = std::move(body->shape);
        // Holding the entry also keeps the weak cache alive: BuildShape drops the body's mesh
        // before MeshFor looks it up, and a sole user would otherwise rebuild the whole tree.
        const std::shared_ptr<MeshEntry> oldMesh = body->mesh;
        impl->BuildShape(*body);
        if (hadShape != (Shape(*body) != nullptr))
        {
            // A shape that comes or goes: re-added (or left out) keeping its overlaps, which the
            // next trigger pass ends if they are gone.
            if (body->inWorld)
            {
                impl->world.removeCollisionObject(body->object.get());
                body->inWorld = false;
                impl->TouchLayers();
            }
            impl->ApplyPose(*body);
            impl->Link(*body);
            return;
        }
    }
    impl->ApplyPose(*body);
}

void CollisionWorld::SetShape(BodyId id, const ShapeDesc& shape)
{
    Body* body = impl->Find(id);
    if (!body)
    {
        return;
    }
    // Re-added without ending its trigger overlaps: a resized trigger keeps what it holds.
    if (body->inWorld)
    {
        impl->world.removeCollisionObject(body->object.get());
        body->inWorld = false;
        impl->TouchLayers();
    }
    body->desc.shape = shape;
    impl->BuildShape(*body);
    impl->ApplyPose(*body);
    impl->Link(*body);
    if (!body->inWorld)
    {
        impl->ForgetPairs(id); // no shape any more
    }
}

void CollisionWorld::SetLayer(BodyId id, int layer)
{
    if (Body* body = impl->Find(id))
    {
        // The layer is not part of the broadphase groups but is read by Accepts, so the body need
        // not be re-added.
        body->desc.layer = std::clamp(layer, 0, 31);
        impl->TouchLayers();
    }
}

void CollisionWorld::SetTrigger(BodyId id, bool isTrigger)
{
    Body* body = impl->Find(id);
    if (!body || body->desc.isTrigger == isTrigger)
    {
        return;
    }
    // Bullet fixes the group and mask when an object is added, so the flag changes between the two
    // calls. The body's pairs are dropped, as their (trigger, other) order rests on the flag.
    impl->Unlink(*body);
    body->desc.isTrigger = isTrigger;
    impl->Link(*body);
}

void CollisionWorld::SetListens(BodyId id, bool listens)
{
    Body* body = impl->Find(id);
    if (!body || body->desc.listens == listens)
    {
        return;
    }
    body->desc.listens = listens;
    impl->listenersDirty = true;
}

void CollisionWorld::SetEnabled(BodyId id, bool enabled)
{
    Body* body = impl->Find(id);
    if (!body || body->enabled == enabled)
    {
        return;
    }
    body->enabled = enabled;
    if (enabled)
        impl->Link(*body);
    else
        impl->Unlink(*body);
}

void CollisionWorld::SetUserData(BodyId id, void* userData)
{
    if (Body* body = impl->Find(id))
    {
        body->desc.userData = userData;
    }
}

int CollisionWorld::GetLayer(BodyId id) const
{
    const Body* body = impl->Find(id);
    return body ? body->desc.layer : 0;
}

bool CollisionWorld::IsTrigger(BodyId id) const
{
    const Body* body = impl->Find(id);
    return body && body->desc.isTrigger;
}

bool CollisionWorld::IsEnabled(BodyId id) const
{
    const Body* body = impl->Find(id);
    return body && body->enabled;
}

void* CollisionWorld::GetUserData(BodyId id) const
{
    const Body* body = impl->Find(id);
    return body ? body->desc.userData : nullptr;
}

std::pair<glm::vec3, glm::vec3> CollisionWorld::GetBounds(BodyId id) const
{
    const Body* body = impl->Find(id);
    if (!body || !Shape(*body))
    {
        return {glm::vec3(0.0f), glm::vec3(0.0f)};
    }
    btVector3 lo, hi;
    // Taken from the shape rather than the broadphase, so it also works for a disabled body and
    // has none of the proxy's lookahead margin.
    Shape(*body)->getAabb(body->object->getWorldTransform(), lo, hi);
    return {ToGlm(lo), ToGlm(hi)};
}

std::size_t CollisionWorld::BodyCount() const
{
    return impl->bodies.size();
}

bool Accepts(const btCollisionObject* object, LayerMask mask, QueryTriggers triggers)
{
    const auto* body = static_cast<const Body*>(object->getUserPointer());
    if (!body || !body->enabled)
    {
        return false;
    }
    if (body->desc.isTrigger && triggers == QueryTriggers::Ignore)
    {
        return false;
    }
    // A body on layer 5 passes when the mask has bit 5 set, value 32; a mask of 0 accepts nothing.
    return (mask & (1u << body->desc.layer)) != 0;
}

} // namespace lumar::physics
