/*
 * Sorts the triangles of a mesh into a flat grid over x and z, so that a ray along the mesh's y
 * axis tests the triangles of one cell instead of the whole mesh. The constructor either fills the
 * cell lists and triangle copies completely or returns early and leaves them empty. CastVertical
 * then picks the cell under the ray and returns the nearest hit in it.
 */
#include "engine/physics/MeshGrid.h"

#include <algorithm>
#include <cmath>

#include <glm/glm.hpp>

#include "engine/physics/PhysicsTypes.h"

namespace lumar::physics
{
namespace
{

constexpr int kMaxCellsPerSide = 1024;
constexpr std::size_t kMaxEntriesPerTriangle = 32; // beyond this on average the grid is not built

} // namespace

MeshGrid::MeshGrid(const MeshData& mesh)
{
    const std::size_t count = mesh.indices.size() / 3;
    if (count == 0 || mesh.vertices.empty())
        return;
    for (std::uint32_t i : mesh.indices)
    {
        if (i >= mesh.vertices.size())
            return;
    }
    glm::vec3 lo = mesh.vertices[0], hi = mesh.vertices[0];
    for (const glm::vec3& v : mesh.vertices)
    {
        lo = glm::min(lo, v);
        hi = glm::max(hi, v);
    }
    if (!std::isfinite(lo.x) || !std::isfinite(lo.z) || !std::isfinite(hi.x) || !std::isfinite(hi.z))
        return;
    // The minimum extent keeps the cell size above zero for a mesh that is a vertical wall or a
    // single point.
    const float width = std::max(hi.x - lo.x, 1e-3f), depth = std::max(hi.z - lo.z, 1e-3f);
    // About a quarter of a triangle's footprint per cell: a ray then tests fewer of the long thin
    // triangles that a fan of ground is made of.
    const float cell = std::max(0.5f * std::sqrt(width * depth / static_cast<float>(count)),
                                std::max(width, depth) / static_cast<float>(kMaxCellsPerSide));
    // CellX and CellZ read these members, so they must be set before forCells runs.
    minX_ = lo.x;
    minZ_ = lo.z;
    inverseCell_ = 1.0f / cell;
    // A mesh of 100 by 100 with 10,000 triangles gets cells of 0.5 and so 200 columns.
    columns_ = std::clamp(static_cast<int>(std::ceil(width * inverseCell_)), 1, kMaxCellsPerSide);
    rows_ = std::clamp(static_cast<int>(std::ceil(depth * inverseCell_)), 1, kMaxCellsPerSide);

    // Two passes: count the entries of each cell, then fill them.
    std::vector<std::uint32_t> counts(static_cast<std::size_t>(columns_) * rows_ + 1, 0);
    std::size_t total = 0;
    const auto forCells = [&](std::size_t tri, auto&& f)
    {
        const glm::vec3& a = mesh.vertices[mesh.indices[tri * 3]];
        const glm::vec3& b = mesh.vertices[mesh.indices[tri * 3 + 1]];
        const glm::vec3& c = mesh.vertices[mesh.indices[tri * 3 + 2]];
        // Has to come before CellX, because converting a NaN to int is undefined.
        if (!std::isfinite(a.x + b.x + c.x + a.z + b.z + c.z))
            return; // never hit
        const int x0 = CellX(std::min({a.x, b.x, c.x})), x1 = CellX(std::max({a.x, b.x, c.x}));
        const int z0 = CellZ(std::min({a.z, b.z, c.z})), z1 = CellZ(std::max({a.z, b.z, c.z}));
        for (int z = z0; z <= z1; ++z)
            for (int x = x0; x <= x1; ++x)
                f(static_cast<std::size_t>(z) * columns_ + x);
    };
    for (std::size_t t = 0; t < count; ++t)
    {
        forCells(t,
                 [&](std::size_t cellIndex)
                 {
                     ++counts[cellIndex];
                     ++total;
                 });
        // Large overlapping triangles can fill many cells each. For 100 triangles the limit is
        // 7296 entries.
        if (total > kMaxEntriesPerTriangle * count + 4096)
            return;
    }
    cellStart_.assign(counts.size(), 0);
    // Running sums: counts of 2, 0, 3 give starts 0, 2, 2, 5. The extra last element lets a cast
    // read the end of the last cell.
    for (std::size_t i = 1; i < counts.size(); ++i)
        cellStart_[i] = cellStart_[i - 1] + counts[i - 1];
    triangles_.resize(total);
    // Separate write positions, so that cellStart_ stays unchanged while the lists fill.
    std::vector<std::uint32_t> fill(cellStart_.begin(), cellStart_.end() - 1);
    for (std::size_t t = 0; t < count; ++t)
        forCells(t, [&](std::size_t cellIndex)
                 { triangles_[fill[cellIndex]++] = static_cast<std::uint32_t>(t); });
    corners_.resize(count);
    for (std::size_t t = 0; t < count; ++t)
    {
        Triangle& tri = corners_[t];
        tri.a = mesh.vertices[mesh.indices[t * 3]];
        tri.b = mesh.vertices[mesh.indices[t * 3 + 1]];
        tri.c = mesh.vertices[mesh.indices[t * 3 + 2]];
        tri.n = glm::cross(tri.b - tri.a, tri.c - tri.a);
    }
}

int MeshGrid::CellX(float x) const
{
    // The mesh's far edge falls one past the last column, for example 200 of 200, and is clamped
    // to 199.
    return std::clamp(static_cast<int>(std::floor((x - minX_) * inverseCell_)), 0, columns_ - 1);
}

int MeshGrid::CellZ(float z) const
{
    return std::clamp(static_cast<int>(std::floor((z - minZ_) * inverseCell_)), 0, rows_ - 1);
}

// Expects dirY to be 1 or -1, which makes the returned t a distance.
std::optional<MeshGrid::Hit> MeshGrid::CastVertical(const glm::vec3& origin, float dirY, float length) const
{
    if (!IsBuilt() || !(std::isfinite(origin.x) && std::isfinite(origin.z)))
        return std::nullopt;
    const float cx = (origin.x - minX_) * inverseCell_, cz = (origin.z - minZ_) * inverseCell_;
    // A small margin: points on the grid's border still find the triangles there.
    if (cx < -1e-3f || cz < -1e-3f || cx > static_cast<float>(columns_) + 1e-3f ||
        cz > static_cast<float>(rows_) + 1e-3f)
        return std::nullopt;
    // One cell is enough: a triangle is listed in each cell its x and z bounds touch.
    const std::size_t cellIndex = static_cast<std::size_t>(CellZ(origin.z)) * columns_ + CellX(origin.x);
    std::optional<Hit> best;
    float bestT = length;
    for (std::uint32_t k = cellStart_[cellIndex]; k < cellStart_[cellIndex + 1]; ++k)
    {
        const Triangle& tri = corners_[triangles_[k]];
        const glm::vec3& a = tri.a;
        const glm::vec3& b = tri.b;
        const glm::vec3& c = tri.c;
        const glm::vec3& n = tri.n;
        // Also drops triangles of zero area, which normalize below could not handle.
        if (n.y == 0.0f)
            continue; // edge-on
        // Where the vertical line meets the triangle's plane, then whether that point lies
        // inside every edge (with the same slight tolerance on edges as a general ray test).
        const float y = a.y - (n.x * (origin.x - a.x) + n.z * (origin.z - a.z)) / n.y;
        // For a flat triangle at height 2, an origin at 10 and dirY -1, this is 8.
        const float along = (y - origin.y) * dirY;
        if (!(along > 0.0f) || along >= bestT)
            continue;
        const glm::vec3 p(origin.x, y, origin.z);
        // Scaling by n·n makes the tolerance relative to the triangle's size.
        const float tolerance = -1e-4f * glm::dot(n, n);
        if (glm::dot(n, glm::cross(a - p, b - p)) < tolerance ||
            glm::dot(n, glm::cross(b - p, c - p)) < tolerance ||
            glm::dot(n, glm::cross(c - p, a - p)) < tolerance)
            continue;
        glm::vec3 normal = glm::normalize(n);
        // Triangles are hit from both sides, so the normal is turned to face the ray.
        if (normal.y * dirY > 0.0f)
            normal = -normal;
        bestT = along;
        best = Hit{along, normal};
    }
    return best;
}

} // namespace lumar::physics
