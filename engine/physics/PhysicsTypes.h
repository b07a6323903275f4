#pragma once

#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

namespace lumar::physics
{

// Bit i selects layer i (0..31).
using LayerMask = std::uint32_t;
constexpr LayerMask kAllLayers = 0xFFFFFFFFu;
constexpr LayerMask kDefaultRaycastLayers = 0xFFFFFFFBu; // all but layer 2 ("Ignore Raycast")
constexpr float kInfinity = std::numeric_limits<float>::infinity();

// Handle of a body in a CollisionWorld; 0 is never a valid handle.
using BodyId = std::uint32_t;
constexpr BodyId kNoBody = 0;

// Whether queries report trigger bodies.
enum class QueryTriggers
{
    Ignore,
    Collide,
};

enum class ShapeType
{
    Box,
    Sphere,
    Capsule,
    Mesh,
};

// Triangle mesh in the body's local space; shared by every body made from it.
struct MeshData
{
    std::vector<glm::vec3> vertices;
    std::vector<std::uint32_t> indices; // three per triangle
};

// Collider shape in the body's local space, before the body's scale.
struct ShapeDesc
{
    ShapeType type = ShapeType::Box;
    glm::vec3 center{0.0f};
    glm::vec3 size{1.0f};                 // box: full edge lengths
    float radius = 0.5f;                  // sphere and capsule
    float height = 2.0f;                  // capsule: total height, caps included
    int direction = 1;                    // capsule axis: 0 x, 1 y, 2 z
    std::shared_ptr<const MeshData> mesh; // mesh only

    static ShapeDesc Box(glm::vec3 size, glm::vec3 center = glm::vec3(0.0f));
    static ShapeDesc Sphere(float radius, glm::vec3 center = glm::vec3(0.0f));
    static ShapeDesc Capsule(float radius, float height, int direction = 1,
                             glm::vec3 center = glm::vec3(0.0f));
    static ShapeDesc Mesh(std::shared_ptr<const MeshData> mesh);
};

// World placement of a body.
struct Pose
{
    glm::vec3 position{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 scale{1.0f};
};

struct Ray
{
    glm::vec3 origin{0.0f};
    glm::vec3 direction{0.0f, 0.0f, 1.0f}; // need not be normalised
};

struct BodyHit
{
    BodyId body = kNoBody;
    glm::vec3 point{0.0f};  // world point on the collider's surface
    glm::vec3 normal{0.0f}; // world surface normal at the point
    float distance =
        0.0f; // along the normalised direction from the origin (sphere casts: of the sphere's centre)
    void* userData = nullptr;
};

} // namespace lumar::physics
