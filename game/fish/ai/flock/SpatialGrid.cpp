/*
 * Finds the points near a position without testing each one when the search is small. Insert only
 * collects points; Build gives them cell keys, sorts them so that a cell's points lie next to each
 * other, and records each run in a hash table. Query looks up the cells its box covers, or walks
 * all points when that is cheaper, and tests exact distances either way. Changing the cell size
 * goes through Clear, since keys depend on it.
 */
#include "game/fish/ai/flock/SpatialGrid.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

namespace ExpansionMap
{

namespace
{
// Cells are addressed by 21 bits per axis (about a million cells each way).
constexpr int kAxisBits = 21;
// Shifts signed cell numbers into the non-negative range of the 21-bit field: cell -1 becomes
// 1048575 and cell 0 becomes 1048576.
constexpr std::int64_t kAxisBias = std::int64_t{1} << (kAxisBits - 1);
constexpr std::uint64_t kAxisMask = (std::uint64_t{1} << kAxisBits) - 1;
// Beyond this many cells a query walks the occupied cells instead of the covered ones.
constexpr std::int64_t kMaxScannedCells = 4096;

// Neighbouring cells have keys differing in few bits, and the table index uses only the low ones;
// the mixing spreads the upper axes into them.
std::size_t HashOf(std::uint64_t key)
{
    key ^= key >> 33;
    key *= 0xff51afd7ed558ccdULL;
    key ^= key >> 33;
    return static_cast<std::size_t>(key);
}
} // namespace

SpatialGrid::SpatialGrid(float cellSize)
{
    Clear(cellSize);
}

void SpatialGrid::Clear(float cellSize)
{
    // CellOf divides by this, so zero, negative, infinite and NaN sizes are replaced.
    cellSize_ = cellSize > 0.0f && std::isfinite(cellSize) ? cellSize : 1.0f;
    entries_.clear();
    slots_.clear();
    occupiedCells_ = 0;
}

void SpatialGrid::Insert(int id, const glm::vec3& position)
{
    entries_.push_back(Entry{0, id, position});
}

int SpatialGrid::CellOf(float value) const
{
    // floor, not truncation, keeps cells equally wide around zero: with size 2, -0.5 falls in cell
    // -1 and 0.5 in cell 0.
    const float cell = std::floor(value / cellSize_);
    const float limit = static_cast<float>(kAxisBias - 1);
    // non-finite positions land in the lowest cell instead of overflowing the key
    if (!(cell > -limit))
        return static_cast<int>(-limit);
    if (cell > limit)
        return static_cast<int>(limit);
    return static_cast<int>(cell);
}

std::uint64_t SpatialGrid::KeyOf(int x, int y, int z) const
{
    const auto axis = [](int v) { return static_cast<std::uint64_t>(v + kAxisBias) & kAxisMask; };
    return (axis(x) << (2 * kAxisBits)) | (axis(y) << kAxisBits) | axis(z);
}

void SpatialGrid::Build()
{
    for (Entry& e : entries_)
        e.key = KeyOf(CellOf(e.position.x), CellOf(e.position.y), CellOf(e.position.z));
    // The id breaks ties, so order within a cell does not depend on insertion order when ids are
    // distinct.
    std::sort(entries_.begin(), entries_.end(),
              [](const Entry& a, const Entry& b) { return a.key != b.key ? a.key < b.key : a.id < b.id; });
    occupiedCells_ = 0;
    for (std::size_t i = 0; i < entries_.size(); ++i)
        if (i == 0 || entries_[i].key != entries_[i - 1].key)
            ++occupiedCells_;
    // Ten occupied cells need 20 slots and get 32. At least half stay free, which guarantees that
    // the probing loops end.
    std::size_t size = 16;
    while (size < 2 * occupiedCells_)
        size *= 2;
    slots_.assign(size, Slot{});
    const std::size_t mask = size - 1;
    for (std::uint32_t i = 0; i < entries_.size();)
    {
        std::uint32_t j = i + 1;
        while (j < entries_.size() && entries_[j].key == entries_[i].key)
            ++j;
        std::size_t s = HashOf(entries_[i].key) & mask;
        while (slots_[s].end != 0)
            s = (s + 1) & mask;
        // A run's end is at least 1, so a filled slot can never look free.
        slots_[s] = Slot{entries_[i].key, i, j};
        i = j;
    }
}

const SpatialGrid::Slot* SpatialGrid::FindCell(std::uint64_t key) const
{
    if (slots_.empty())
        return nullptr;
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t s = HashOf(key) & mask; slots_[s].end != 0; s = (s + 1) & mask)
        if (slots_[s].key == key)
            return &slots_[s];
    return nullptr;
}

void SpatialGrid::Query(const glm::vec3& center, float radius, std::vector<int>& out) const
{
    // Written negated so that a NaN radius is rejected too.
    if (!(radius >= 0.0f) || entries_.empty())
        return;
    const float radiusSq = radius * radius;
    const auto take = [&](std::vector<Entry>::const_iterator first, std::vector<Entry>::const_iterator last)
    {
        for (auto i = first; i != last; ++i)
        {
            const glm::vec3 d = i->position - center;
            if (glm::dot(d, d) <= radiusSq)
                out.push_back(i->id);
        }
    };

    const int x0 = CellOf(center.x - radius), x1 = CellOf(center.x + radius);
    const int y0 = CellOf(center.y - radius), y1 = CellOf(center.y + radius);
    const int z0 = CellOf(center.z - radius), z1 = CellOf(center.z + radius);
    const std::int64_t covered =
        (std::int64_t{x1} - x0 + 1) * (std::int64_t{y1} - y0 + 1) * (std::int64_t{z1} - z0 + 1);
    // Looking up more cells than are occupied costs more than walking the points.
    if (covered > kMaxScannedCells || covered > static_cast<std::int64_t>(occupiedCells_))
    {
        // a wide query: every point is a candidate
        take(entries_.begin(), entries_.end());
        return;
    }
    for (int x = x0; x <= x1; ++x)
        for (int y = y0; y <= y1; ++y)
            for (int z = z0; z <= z1; ++z)
                if (const Slot* cell = FindCell(KeyOf(x, y, z)))
                    take(entries_.begin() + cell->begin, entries_.begin() + cell->end);
}

} // namespace ExpansionMap
