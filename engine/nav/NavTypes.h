#pragma once

#include <cstdint>
#include <vector>

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

namespace lumar::nav
{

// Bit i selects area i. Area 0 is "Walkable", 1 "Not Walkable" (never on the mesh), 2 "Jump".
using AreaMask = std::uint32_t;
constexpr AreaMask kAllAreas = 0xFFFFFFFFu;
constexpr int kAreaWalkable = 0;
constexpr int kAreaNotWalkable = 1;
constexpr int kAreaJump = 2;
constexpr int kMaxAreas = 32;

// A piece of ground the nav mesh is built from: triangles in local space and their placement.
struct NavMeshSource
{
    std::vector<glm::vec3> vertices;
    std::vector<std::uint32_t> indices; // three per triangle
    glm::mat4 localToWorld{1.0f};
    int area = kAreaWalkable;
};

// How the mesh is voxelised; the agent values decide where an agent fits.
struct NavMeshBuildSettings
{
    float agentRadius = 0.5f;
    float agentHeight = 2.0f;
    float agentClimb = 0.4f;    // highest step
    float agentSlope = 45.0f;   // steepest walkable slope, degrees
    float cellSize = 0.25f;     // horizontal voxel size
    float cellHeight = 0.1f;    // vertical voxel size
    float minRegionArea = 2.0f; // smaller islands are dropped (square units)
    int tileSize = 64;          // cells along a tile's side; the mesh is built and updated per tile

    bool operator==(const NavMeshBuildSettings&) const = default;
};

// A point on the nav mesh.
struct NavMeshHit
{
    glm::vec3 position{0.0f};
    float distance = 0.0f; // from the query point
    int area = kAreaWalkable;
};

enum class NavMeshPathStatus
{
    PathComplete,
    PathPartial, // ends at the reachable point nearest the target
    PathInvalid,
};

struct NavMeshPath
{
    NavMeshPathStatus status = NavMeshPathStatus::PathInvalid;
    std::vector<glm::vec3> corners; // start, turns, end

    // Sum of the corner-to-corner lengths.
    float Length() const;
    void Clear()
    {
        status = NavMeshPathStatus::PathInvalid;
        corners.clear();
    }
};

} // namespace lumar::nav
