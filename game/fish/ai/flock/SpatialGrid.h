#pragma once

#include <cstdint>
#include <vector>

#include <glm/vec3.hpp>

namespace ExpansionMap
{

// A uniform grid of points for neighbour queries, rebuilt whole each frame: Clear, Insert every
// point, then Query. Keeps its storage between rebuilds, so a steady flock allocates nothing.
class SpatialGrid
{
public:
    // cellSize: edge of a cell in world units; a non-positive size is taken as 1.
    explicit SpatialGrid(float cellSize = 1.0f);

    // Drops every point and sets the cell size for the next build.
    void Clear(float cellSize);
    // Adds a point under the caller's id; queries see it after the next Build.
    void Insert(int id, const glm::vec3& position);
    // Sorts the inserted points into their cells; call once after the inserts.
    void Build();

    // Appends to `out` the id of every point within `radius` of `center` (distance <= radius), in no
    // set order. Points inserted since the last Build are not seen.
    void Query(const glm::vec3& center, float radius, std::vector<int>& out) const;

    std::size_t size() const { return entries_.size(); }
    float cellSize() const { return cellSize_; }

private:
    struct Entry
    {
        std::uint64_t key = 0;
        int id = 0;
        glm::vec3 position{0.0f};
    };
    // One occupied cell: its key and its run of entries (open addressing, end 0 = free slot).
    struct Slot
    {
        std::uint64_t key = 0;
        std::uint32_t begin = 0;
        std::uint32_t end = 0;
    };

    std::uint64_t KeyOf(int x, int y, int z) const;
    int CellOf(float value) const;
    const Slot* FindCell(std::uint64_t key) const;

    float cellSize_ = 1.0f;
    std::vector<Entry> entries_;
    std::vector<Slot> slots_; // a power of two, at least twice the occupied cells
    std::size_t occupiedCells_ = 0;
};

} // namespace ExpansionMap
