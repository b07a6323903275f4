#pragma once

// Private to engine/physics: a flat grid over a triangle mesh for vertical rays.

#include <cstdint>
#include <optional>
#include <vector>

#include <glm/vec3.hpp>

namespace lumar::physics
{

struct MeshData;

// Triangles of a mesh binned by their footprint on the x-z plane of the mesh's own space, so
// a vertical ray tests only the few triangles under it. Built once per mesh; read-only after.
class MeshGrid
{
public:
    struct Hit
    {
        float t = 0.0f;         // distance along the ray
        glm::vec3 normal{0.0f}; // unit, facing the ray's origin
    };

    // Bins the mesh; IsBuilt() stays false when the mesh would need too large a grid (long
    // slivers spanning many cells), and callers then use the exact tree.
    explicit MeshGrid(const MeshData& mesh);
    bool IsBuilt() const { return !cellStart_.empty(); }

    // Nearest crossing of the ray from origin along y (dirY +1 or -1) within length, or none.
    // Triangles seen edge-on from above are never hit, as with a general ray test.
    std::optional<Hit> CastVertical(const glm::vec3& origin, float dirY, float length) const;

private:
    int CellX(float x) const;
    int CellZ(float z) const;

    // A triangle's corners and its unnormalised normal, cross(b - a, c - a).
    struct Triangle
    {
        glm::vec3 a, b, c, n;
    };

    float minX_ = 0.0f, minZ_ = 0.0f;
    float inverseCell_ = 1.0f;
    int columns_ = 0, rows_ = 0;
    std::vector<std::uint32_t> cellStart_; // columns_ * rows_ + 1 offsets into triangles_
    std::vector<std::uint32_t> triangles_; // triangle numbers, cell by cell
    std::vector<Triangle> corners_;        // by triangle number
};

} // namespace lumar::physics
