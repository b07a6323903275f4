#pragma once

// Private to engine/physics: the Bullet objects behind CollisionWorld.

#include <array>
#include <map>
#include <optional>
#include <memory>
#include <set>
#include <unordered_map>
#include <vector>

#include <btBulletCollisionCommon.h>

#include "engine/physics/CollisionWorld.h"
#include "engine/physics/MeshGrid.h"

namespace lumar::physics
{

// Bullet's triangle mesh for one MeshData, shared by every body that uses it.
struct MeshEntry
{
    std::shared_ptr<const MeshData> data;
    std::unique_ptr<btTriangleIndexVertexArray> triangles;
    std::unique_ptr<btBvhTriangleMeshShape> shape;
    std::unique_ptr<MeshGrid> grid; // for vertical rays; null or unbuilt for meshes it does not suit
};

struct Body
{
    BodyId id = kNoBody;
    BodyDesc desc;
    bool enabled = true;
    bool inWorld = false;
    std::unique_ptr<btCollisionShape> shape;
    std::shared_ptr<MeshEntry> mesh;
    std::unique_ptr<btCollisionObject> object;
};

// The shape Bullet sees: the body's own, or the shared mesh tree of an unscaled mesh.
inline btCollisionShape* Shape(const Body& body)
{
    if (body.shape)
        return body.shape.get();
    return body.mesh ? body.mesh->shape.get() : nullptr;
}

// The grid of an unscaled mesh body, when it has one.
inline const MeshGrid* GridOf(const Body& body)
{
    if (body.shape || !body.mesh || !body.mesh->grid || !body.mesh->grid->IsBuilt())
        return nullptr;
    return body.mesh->grid.get();
}

inline btVector3 ToBt(const glm::vec3& v)
{
    return btVector3(v.x, v.y, v.z);
}

inline glm::vec3 ToGlm(const btVector3& v)
{
    return glm::vec3(static_cast<float>(v.x()), static_cast<float>(v.y()), static_cast<float>(v.z()));
}

// Broadphase groups: pairs are only made between a trigger and a non-mesh body.
constexpr int kSolidGroup = 1 << 6;
constexpr int kTriggerGroup = 1 << 7;
constexpr int kMeshGroup = 1 << 8;

// Longest ray or sweep Bullet is asked for; an infinite distance is clamped to it.
constexpr float kFarDistance = 10000.0f;

struct CollisionWorld::Impl
{
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btCollisionWorld world{&dispatcher, &broadphase, &configuration};

    BodyId nextId = 1;
    std::unordered_map<BodyId, std::unique_ptr<Body>> bodies;
    // (id, body) in id order: a lookup in a dense array instead of the map's scattered nodes (the
    // pose of every moving body is set each frame).
    std::vector<std::pair<BodyId, Body*>> byId;
    std::map<const MeshData*, std::weak_ptr<MeshEntry>> meshes;
    // Touching pairs of the last trigger pass, sorted: (trigger, other), or (lower, higher) id for
    // two triggers.
    std::vector<std::pair<BodyId, BodyId>> triggerPairs;
    // The bodies in the world that listen, in id order; rebuilt on the first pass after a change.
    bool listenersDirty = true;
    std::vector<Body*> listeners;

    // Which layers hold bodies other than gridded meshes, so that a vertical ray on the other
    // layers can skip Bullet. Rebuilt on the first query after bodies change.
    mutable bool layersDirty = true;
    mutable LayerMask otherLayers = 0;
    mutable std::vector<const Body*> gridBodies; // in the world, in id order
    // The bodies in the world of each layer, in id order, so that a query on sparse layers can
    // test them directly instead of walking the whole broadphase.
    mutable std::array<std::vector<const Body*>, 32> layerBodies;
    // The bodies of the layers in mask when they are few (null when the broadphase is better).
    const std::vector<const Body*>* FewBodiesIn(LayerMask mask) const;
    mutable std::vector<const Body*> fewBodies;
    mutable LayerMask fewMask = 0;
    void TouchLayers()
    {
        layersDirty = true;
        listenersDirty = true;
    }
    void RefreshLayers() const;

    Body* Find(BodyId id) const;
    void BuildShape(Body& body);
    void ApplyPose(Body& body);
    void Link(Body& body);
    void Unlink(Body& body);
    void ForgetPairs(BodyId id);
    std::shared_ptr<MeshEntry> MeshFor(const std::shared_ptr<const MeshData>& data);
};

// Whether a sphere touches the body (closed form; meshes by their triangles).
bool SphereOverlaps(const Body& body, const glm::vec3& center, float radius);
// First contact of a sphere swept from origin along dir (unit) within length; none when the
// sphere starts inside the body or misses it.
std::optional<BodyHit> SweepSphere(const Body& body, const glm::vec3& origin, const glm::vec3& dir,
                                   float length, float radius);

// Whether a query with this mask and trigger rule considers the Bullet object.
bool Accepts(const btCollisionObject* object, LayerMask mask, QueryTriggers triggers);

} // namespace lumar::physics
