/*
 * Turns pieces of ground geometry into a Detour mesh of square tiles and keeps it current as
 * pieces come and go. Each piece is first moved to world space and its triangles sorted into the
 * tiles that read them; a tile is then built from all pieces listed under its key. Recast work
 * runs on several threads over shared read-only input, while the Detour mesh is changed on the
 * calling thread alone. The prepared pieces are kept after a build, so that a later update can
 * tell which ones differ and redo just their tiles. A failure on either path leaves the mesh
 * empty, and version counters tell users that their polygon references may be stale.
 */
#include "engine/nav/NavMesh.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>
#include <string_view>
#include <thread>

#include <DetourNavMeshBuilder.h>
#include <Recast.h>
#include <glm/glm.hpp>
#include <spdlog/spdlog.h>

#include "engine/nav/NavMesh_local.h"

namespace lumar::nav
{
namespace
{

// Owns one Recast object and frees it on scope exit, which covers the many early returns of
// BuildTile. Dereferencing does not check for null, so p must be tested after each allocation.
template <class T, void (*Free)(T*)> struct RecastPtr
{
    T* p = nullptr;
    explicit RecastPtr(T* value) : p(value) {}
    ~RecastPtr() { Free(p); }
    RecastPtr(const RecastPtr&) = delete;
    RecastPtr& operator=(const RecastPtr&) = delete;
    T& operator*() const { return *p; }
    T* operator->() const { return p; }
};

using Heightfield = RecastPtr<rcHeightfield, rcFreeHeightField>;
using CompactHeightfield = RecastPtr<rcCompactHeightfield, rcFreeCompactHeightfield>;
using ContourSet = RecastPtr<rcContourSet, rcFreeContourSet>;
using PolyMesh = RecastPtr<rcPolyMesh, rcFreePolyMesh>;
using PolyMeshDetail = RecastPtr<rcPolyMeshDetail, rcFreePolyMeshDetail>;

// Returns false so that a caller can log and leave in one statement.
bool Fail(const char* step)
{
    spdlog::error("nav mesh build failed: {}", step);
    return false;
}

constexpr std::size_t kBuildThreads = 6; // at most, and at most half the cores
// Reference bits: 12 for the tile, 10 for the polygon within it, the rest for the salt.
constexpr int kMaxTiles = 4096;
// 4096 is 2^12 and 1024 is 2^10, which leaves 10 salt bits in a 32-bit reference. That is the
// fewest dtNavMesh::init accepts, so raising either constant makes Build fail unless references
// are 64-bit.
constexpr int kMaxTilePolys = 1024;

// Packs tx into the high half and tz into the low half. The cast to unsigned stops a negative tz
// from spreading its sign bits over tx: (1, -1) gives 0x00000001FFFFFFFF, from which TileX reads 1
// and TileZ reads -1.
std::int64_t TileKey(int tx, int tz)
{
    return (static_cast<std::int64_t>(tx) << 32) | static_cast<std::uint32_t>(tz);
}
int TileX(std::int64_t key)
{
    return static_cast<int>(key >> 32);
}
int TileZ(std::int64_t key)
{
    return static_cast<int>(static_cast<std::uint32_t>(key & 0xFFFFFFFF));
}

// The Recast values shared by every tile.
struct TileGrid
{
    rcConfig cfg{};
    float tileWidth = 0.0f;
    float border = 0.0f; // world width of the border a tile reads past its edge
    NavMeshBuildSettings settings;

    explicit TileGrid(const NavMeshBuildSettings& s) : settings(s)
    {
        // The lower bounds keep the divisions below from dividing by zero.
        cfg.cs = std::max(s.cellSize, 0.01f);
        cfg.ch = std::max(s.cellHeight, 0.01f);
        cfg.walkableSlopeAngle = s.agentSlope;
        // Rounding goes against the agent: height and radius up, climb down. With cells of 0.25, a
        // height of 1.9 becomes 8 cells, a radius of 0.6 becomes 3, and a climb of 0.4 becomes 1.
        cfg.walkableHeight = static_cast<int>(std::ceil(s.agentHeight / cfg.ch));
        cfg.walkableClimb = static_cast<int>(std::floor(s.agentClimb / cfg.ch));
        cfg.walkableRadius = static_cast<int>(std::ceil(s.agentRadius / cfg.cs));
        cfg.maxEdgeLen = static_cast<int>(4.0f / cfg.cs);
        cfg.maxSimplificationError = 1.3f;
        cfg.minRegionArea = static_cast<int>(s.minRegionArea / (cfg.cs * cfg.cs));
        cfg.mergeRegionArea = 20 * 20;
        cfg.maxVertsPerPoly = 6;
        cfg.detailSampleDist = cfg.cs * 8.0f;
        cfg.detailSampleMaxError = cfg.ch * 4.0f;
        cfg.tileSize = std::clamp(s.tileSize, 8, 1024);
        // Erosion also eats inward from the heightfield's outer edge, by walkableRadius cells, so
        // the border must be wider than that to leave the tile proper untouched. A radius of 3
        // gives a border of 6, and a 64-cell tile is then built as 76 cells.
        cfg.borderSize = cfg.walkableRadius + 3;
        cfg.width = cfg.tileSize + cfg.borderSize * 2;
        cfg.height = cfg.tileSize + cfg.borderSize * 2;
        tileWidth = static_cast<float>(cfg.tileSize) * cfg.cs;
        border = static_cast<float>(cfg.borderSize) * cfg.cs;
    }
    // Floor rather than truncation, so that tiles left of the origin get their own index: with a
    // tile width of 16, -0.5 falls in tile -1 and not in tile 0.
    int TileOf(float v) const { return static_cast<int>(std::floor(v / tileWidth)); }
};

// Mixes the bytes into the seed, so the order of calls matters. std::hash may differ between runs
// of the program, so the result is fit for comparison in memory but not for storing.
std::uint64_t HashBytes(std::uint64_t seed, const void* data, std::size_t size)
{
    const std::uint64_t h =
        std::hash<std::string_view>{}(std::string_view(static_cast<const char*>(data), size));
    return seed ^ (h + 0x9E3779B97F4A7C15ull + (seed << 6) + (seed >> 2));
}

// Equal hashes do not prove equal sources; Update confirms a match with SameSource.
std::uint64_t HashSource(const NavMeshSource& s)
{
    std::uint64_t h = HashBytes(0, s.vertices.data(), s.vertices.size() * sizeof(glm::vec3));
    h = HashBytes(h, s.indices.data(), s.indices.size() * sizeof(std::uint32_t));
    h = HashBytes(h, &s.localToWorld, sizeof(glm::mat4));
    return HashBytes(h, &s.area, sizeof(s.area));
}

// Bytewise, like the hash: a source counts as unchanged only when nothing in it moved.
bool SameSource(const NavMeshSource& a, const NavMeshSource& b)
{
    // The sizes are compared first because memcmp reads a's length from both buffers. Comparing
    // bytes makes 0.0 and -0.0 differ, which costs no more than a needless rebuild.
    return a.area == b.area && a.vertices.size() == b.vertices.size() &&
           a.indices.size() == b.indices.size() &&
           std::memcmp(&a.localToWorld, &b.localToWorld, sizeof(glm::mat4)) == 0 &&
           std::memcmp(a.vertices.data(), b.vertices.data(), a.vertices.size() * sizeof(glm::vec3)) == 0 &&
           std::memcmp(a.indices.data(), b.indices.data(), a.indices.size() * sizeof(std::uint32_t)) == 0;
}

// World-space triangles of a source, sorted into the tiles whose build reads them. Null when
// the source would spread over more tiles than a mesh can hold.
std::shared_ptr<PreparedSource> Prepare(const NavMeshSource& s, std::uint64_t hash, const TileGrid& grid,
                                        int& triangleCount)
{
    auto p = std::make_shared<PreparedSource>();
    // Update later compares incoming sources with this one, using the hash as a first filter.
    p->source = s;
    p->hash = hash;
    // A Recast area of 0 is "not walkable", so area a is a + 1.
    const unsigned char area = s.area == kAreaNotWalkable || s.area < 0 || s.area >= 16
                                   ? RC_NULL_AREA
                                   : static_cast<unsigned char>(s.area + 1);
    p->verts.reserve(s.vertices.size() * 3);
    for (const glm::vec3& v : s.vertices)
    {
        const glm::vec4 w = s.localToWorld * glm::vec4(v, 1.0f);
        p->verts.insert(p->verts.end(), {w.x, w.y, w.z});
    }
    const auto world = [&](std::uint32_t i)
    { return glm::vec3(p->verts[i * 3], p->verts[i * 3 + 1], p->verts[i * 3 + 2]); };
    std::vector<int> tris;
    // Leftover indices that do not fill a triangle are ignored: 7 indices give 2 triangles.
    for (std::size_t i = 0; i + 2 < s.indices.size(); i += 3)
    {
        const std::uint32_t a = s.indices[i], b = s.indices[i + 1], c = s.indices[i + 2];
        // Must come before world(), which reads the vertex array without a bounds check.
        if (a >= s.vertices.size() || b >= s.vertices.size() || c >= s.vertices.size())
        {
            continue; // a broken index drops its triangle only
        }
        const glm::vec3 pa = world(a), pb = world(b), pc = world(c);
        const auto finite = [](const glm::vec3& v)
        { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); };
        // A NaN or infinite corner would otherwise reach the float-to-int conversion in TileOf,
        // where the result is undefined.
        if (!finite(pa) || !finite(pb) || !finite(pc))
        {
            continue;
        }
        // Recast wants triangles whose normal points up; accept either winding.
        const bool up = glm::cross(pb - pa, pc - pa).y >= 0.0f;
        // Swapping b and c flips the normal. For a (0,0,0), b (1,0,0), c (0,0,1) the cross product
        // has y = -1, so the triangle is stored as a, c, b. A surface facing down therefore counts
        // like one facing up.
        tris.insert(tris.end(),
                    {static_cast<int>(a), static_cast<int>(up ? b : c), static_cast<int>(up ? c : b)});
    }
    const int nt = static_cast<int>(tris.size() / 3);
    // Adds to the caller's running total, steep triangles included, so Build can tell when no
    // usable geometry came in at all.
    triangleCount += nt;
    std::vector<unsigned char> areas(static_cast<std::size_t>(nt), 0);
    rcContext ctx(false);
    rcMarkWalkableTriangles(&ctx, grid.cfg.walkableSlopeAngle, p->verts.data(),
                            static_cast<int>(s.vertices.size()), tris.data(), nt, areas.data());
    for (int t = 0; t < nt; ++t)
    {
        // A triangle that is too steep keeps the null area but is still passed on: it is
        // rasterised as an obstacle rather than dropped.
        const unsigned char triArea =
            areas[static_cast<std::size_t>(t)] == RC_NULL_AREA ? RC_NULL_AREA : area;
        const glm::vec3 v[3] = {world(static_cast<std::uint32_t>(tris[t * 3])),
                                world(static_cast<std::uint32_t>(tris[t * 3 + 1])),
                                world(static_cast<std::uint32_t>(tris[t * 3 + 2]))};
        const glm::vec3 lo = glm::min(v[0], glm::min(v[1], v[2]));
        const glm::vec3 hi = glm::max(v[0], glm::max(v[1], v[2]));
        // A little past the border, so that no tile misses a triangle on its very edge.
        const float reach = grid.border + grid.cfg.cs;
        // A triangle goes to each tile whose border it may enter. With tile width 16, border 1.5
        // and cells of 0.25, reach is 1.75: a triangle from x = 10 to 14.5 spans 8.25 to 16.25 and
        // so lands in tiles 0 and 1.
        const int x0 = grid.TileOf(lo.x - reach), x1 = grid.TileOf(hi.x + reach);
        const int z0 = grid.TileOf(lo.z - reach), z1 = grid.TileOf(hi.z + reach);
        // Checked before the loops so that one enormous triangle cannot fill the map first. The
        // product is taken in 64 bits to avoid overflow; the check after the loop covers many
        // triangles that spread too far together.
        if (static_cast<std::int64_t>(x1 - x0 + 1) * (z1 - z0 + 1) > kMaxTiles)
        {
            return nullptr;
        }
        for (int tz = z0; tz <= z1; ++tz)
        {
            for (int tx = x0; tx <= x1; ++tx)
            {
                auto [it, fresh] = p->tiles.try_emplace(TileKey(tx, tz));
                TileTriangles& tt = it->second;
                if (fresh)
                {
                    // The first triangle seeds the height range; otherwise the fields' starting
                    // values would remain part of it.
                    tt.minY = lo.y;
                    tt.maxY = hi.y;
                }
                tt.tris.insert(tt.tris.end(), {tris[t * 3], tris[t * 3 + 1], tris[t * 3 + 2]});
                tt.areas.push_back(triArea);
                tt.minY = std::min(tt.minY, lo.y);
                tt.maxY = std::max(tt.maxY, hi.y);
                tt.walkable = tt.walkable || triArea != RC_NULL_AREA;
            }
        }
    }
    if (p->tiles.size() > static_cast<std::size_t>(kMaxTiles))
    {
        return nullptr;
    }
    return p;
}

// Build and Update both sort with this, so a tile rasterises its pieces in the same order however
// the caller listed them. Overlapping pieces can give different results in a different order.
bool ByHash(const std::shared_ptr<const PreparedSource>& a, const std::shared_ptr<const PreparedSource>& b)
{
    return a->hash < b->hash;
}

// One tile's Detour data (owned; dtFree it unless a mesh takes it), or none for a tile without
// walkable ground; `failed` names the step that went wrong.
struct TileData
{
    unsigned char* data = nullptr;
    // Stays set after data has been handed to the mesh; Update relies on that when counting
    // rebuilt tiles.
    int size = 0;
    const char* failed = nullptr;
};

// Gathers every piece that reaches the tile, then runs the Recast steps from voxels to polygons
// and packs the result for Detour. It writes nothing shared, which lets BuildTiles call it from
// several threads at once.
TileData BuildTile(std::int64_t key, const std::vector<std::shared_ptr<const PreparedSource>>& sources,
                   const TileGrid& grid)
{
    TileData out;
    const auto fail = [&out](const char* step)
    {
        out.failed = step;
        return out;
    };
    struct Part
    {
        const PreparedSource* source;
        const TileTriangles* tris;
    };
    std::vector<Part> parts;
    bool walkable = false;
    float minY = 0.0f, maxY = 0.0f;
    for (const auto& s : sources)
    {
        const auto it = s->tiles.find(key);
        if (it == s->tiles.end())
            continue;
        minY = parts.empty() ? it->second.minY : std::min(minY, it->second.minY);
        maxY = parts.empty() ? it->second.maxY : std::max(maxY, it->second.maxY);
        walkable = walkable || it->second.walkable;
        parts.push_back({s.get(), &it->second});
    }
    // Not an error: the tile comes back without data. Update asks for such tiles too, so that
    // ground which has vanished gets removed.
    if (!walkable)
    {
        return out;
    }
    rcConfig cfg = grid.cfg;
    const int tx = TileX(key), tz = TileZ(key);
    // The box includes the border on both sides. For tx = -1, tile width 16 and border 1.5 it runs
    // from -17.5 to 1.5, which is 19 units or 76 cells of 0.25, matching cfg.width.
    cfg.bmin[0] = static_cast<float>(tx) * grid.tileWidth - grid.border;
    cfg.bmin[1] = minY;
    cfg.bmin[2] = static_cast<float>(tz) * grid.tileWidth - grid.border;
    cfg.bmax[0] = static_cast<float>(tx + 1) * grid.tileWidth + grid.border;
    // Flat ground has equal minimum and maximum heights, so the box is kept at least one cell
    // tall.
    cfg.bmax[1] = std::max(maxY, minY + cfg.ch);
    cfg.bmax[2] = static_cast<float>(tz + 1) * grid.tileWidth + grid.border;

    rcContext ctx(false);
    Heightfield solid(rcAllocHeightfield());
    if (!solid.p ||
        !rcCreateHeightfield(&ctx, *solid, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cfg.cs, cfg.ch))
    {
        return fail("heightfield");
    }
    for (const Part& part : parts)
    {
        // Triangles index the piece's whole vertex array, so that array is passed in full even
        // though a tile uses few of its vertices.
        if (!rcRasterizeTriangles(&ctx, part.source->verts.data(),
                                  static_cast<int>(part.source->verts.size() / 3), part.tris->tris.data(),
                                  part.tris->areas.data(), static_cast<int>(part.tris->areas.size()), *solid,
                                  cfg.walkableClimb))
        {
            return fail("rasterise");
        }
    }
    // The filters compare neighbouring spans, so they run once all pieces are in. This one can
    // make spans walkable again, so it precedes the two that rule spans out.
    rcFilterLowHangingWalkableObstacles(&ctx, cfg.walkableClimb, *solid);
    rcFilterLedgeSpans(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid);
    rcFilterWalkableLowHeightSpans(&ctx, cfg.walkableHeight, *solid);

    CompactHeightfield chf(rcAllocCompactHeightfield());
    if (!chf.p || !rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid, *chf))
    {
        return fail("compact heightfield");
    }
    // Monotone regions: no distance field to build, and small tiles keep the polygons compact.
    if (!rcErodeWalkableArea(&ctx, cfg.walkableRadius, *chf) ||
        !rcBuildRegionsMonotone(&ctx, *chf, cfg.borderSize, cfg.minRegionArea, cfg.mergeRegionArea))
    {
        return fail("regions");
    }
    ContourSet cset(rcAllocContourSet());
    if (!cset.p || !rcBuildContours(&ctx, *chf, cfg.maxSimplificationError, cfg.maxEdgeLen, *cset))
    {
        return fail("contours");
    }
    // Erosion can consume all the ground, such as a ledge narrower than the agent. That is an
    // empty tile, not a failure.
    if (cset->nconts == 0)
    {
        return out;
    }
    PolyMesh pmesh(rcAllocPolyMesh());
    if (!pmesh.p || !rcBuildPolyMesh(&ctx, *cset, cfg.maxVertsPerPoly, *pmesh))
    {
        return fail("polygons");
    }
    if (pmesh->npolys == 0)
    {
        return out;
    }
    // Polygon indices must fit their 10 reference bits, 0 to 1023.
    if (pmesh->npolys > kMaxTilePolys)
    {
        return fail("too many polygons in a tile (a smaller tile size helps)");
    }
    PolyMeshDetail dmesh(rcAllocPolyMeshDetail());
    if (!dmesh.p ||
        !rcBuildPolyMeshDetail(&ctx, *pmesh, *chf, cfg.detailSampleDist, cfg.detailSampleMaxError, *dmesh))
    {
        return fail("detail mesh");
    }
    for (int i = 0; i < pmesh->npolys; ++i)
    {
        const unsigned char a = pmesh->areas[i];
        // Undoes the shift made in Prepare: area 2 was stored as 3 and gets AreaFlags(2). The area
        // ids handed to Detour keep the shifted value.
        pmesh->flags[i] = a == RC_NULL_AREA ? 0 : AreaFlags(a - 1);
    }

    dtNavMeshCreateParams params{};
    params.verts = pmesh->verts;
    params.vertCount = pmesh->nverts;
    params.polys = pmesh->polys;
    params.polyAreas = pmesh->areas;
    params.polyFlags = pmesh->flags;
    params.polyCount = pmesh->npolys;
    params.nvp = pmesh->nvp;
    params.detailMeshes = dmesh->meshes;
    params.detailVerts = dmesh->verts;
    params.detailVertsCount = dmesh->nverts;
    params.detailTris = dmesh->tris;
    params.detailTriCount = dmesh->ntris;
    // Detour takes these in world units, unlike the cell counts in cfg.
    params.walkableHeight = grid.settings.agentHeight;
    params.walkableRadius = grid.settings.agentRadius;
    params.walkableClimb = grid.settings.agentClimb;
    params.tileX = tx;
    params.tileY = tz;
    params.tileLayer = 0;
    // Taken from the polygon mesh rather than cfg, because Recast has already trimmed the border
    // from these bounds.
    rcVcopy(params.bmin, pmesh->bmin);
    rcVcopy(params.bmax, pmesh->bmax);
    params.cs = cfg.cs;
    params.ch = cfg.ch;
    params.buildBvTree = true;
    if (!dtCreateNavMeshData(&params, &out.data, &out.size))
    {
        return fail("detour data (too many vertices per tile?)");
    }
    return out;
}

// Builds the tiles of the keys, on a few threads when there are several (each tile is
// independent Recast work; the mesh takes them in on the calling thread).
std::vector<TileData> BuildTiles(const std::vector<std::int64_t>& keys,
                                 const std::vector<std::shared_ptr<const PreparedSource>>& sources,
                                 const TileGrid& grid)
{
    std::vector<TileData> out(keys.size());
    std::atomic<std::size_t> next{0};
    const auto work = [&]
    {
        // The atomic increment gives each index to exactly one thread, and each thread writes only
        // its own slot of a vector that never resizes, so no lock is needed.
        for (std::size_t i = next++; i < keys.size(); i = next++)
            out[i] = BuildTile(keys[i], sources, grid);
    };
    const std::size_t most =
        std::clamp<std::size_t>(std::thread::hardware_concurrency() / 2, 1, kBuildThreads);
    // The calling thread works too, hence the minus one. With 8 hardware threads, most is 4, and 5
    // keys start min(2, 3) = 2 helpers. A single key starts none, and an unknown thread count of 0
    // is clamped to 1.
    const std::size_t helpers = std::min(keys.size() / 2, most - 1);
    std::vector<std::jthread> pool;
    pool.reserve(helpers);
    for (std::size_t i = 0; i < helpers; ++i)
        pool.emplace_back(work);
    work();
    // Must happen before the return, since the helpers are still writing into the result.
    pool.clear(); // joins
    return out;
}

// Tiles already taken by the mesh have a null pointer here, and dtFree ignores null.
void FreeTiles(std::vector<TileData>& tiles)
{
    for (TileData& t : tiles)
    {
        dtFree(t.data);
        t.data = nullptr;
    }
}

// Scans in key order, so the reported step does not depend on which thread finished first.
const char* FirstFailure(const std::vector<TileData>& tiles)
{
    for (const TileData& t : tiles)
        if (t.failed)
            return t.failed;
    return nullptr;
}

} // namespace

// Sums the straight segments between corners: (0,0,0), (3,0,0), (3,0,4) gives 7. Fewer than two
// corners give 0.
float NavMeshPath::Length() const
{
    float total = 0.0f;
    for (std::size_t i = 1; i < corners.size(); ++i)
    {
        total += glm::distance(corners[i - 1], corners[i]);
    }
    return total;
}

NavMesh::NavMesh() : impl(std::make_unique<Impl>()) {}

NavMesh::~NavMesh() = default;

void NavMesh::Clear()
{
    // The query holds a plain pointer to the mesh, so it goes first.
    impl->query.reset();
    impl->mesh.reset();
    impl->sources.clear();
    ++version_;
    ++detourVersion_;
}

bool NavMesh::IsBuilt() const
{
    return impl->mesh != nullptr;
}

int NavMesh::PolygonCount() const
{
    if (!impl->mesh)
    {
        return 0;
    }
    const dtNavMesh& m = *impl->mesh;
    int count = 0;
    for (int i = 0; i < m.getMaxTiles(); ++i)
    {
        // getMaxTiles counts slots, not tiles; a slot in use has a header.
        const dtMeshTile* tile = m.getTile(i);
        if (tile && tile->header)
        {
            count += tile->header->polyCount;
        }
    }
    return count;
}

// The pointer is borrowed and dies with the next Build or Clear, which detourVersion reveals.
dtNavMesh* NavMesh::detourMesh() const
{
    return impl->mesh.get();
}

dtNavMeshQuery* NavMesh::detourQuery() const
{
    return impl->query.get();
}

int NavMesh::TileCount() const
{
    if (!impl->mesh)
    {
        return 0;
    }
    const dtNavMesh& m = *impl->mesh;
    int count = 0;
    for (int i = 0; i < m.getMaxTiles(); ++i)
    {
        const dtMeshTile* tile = m.getTile(i);
        count += tile && tile->header ? 1 : 0;
    }
    return count;
}

bool NavMesh::Build(const std::vector<NavMeshSource>& sources, const NavMeshBuildSettings& settings)
{
    // Clearing first means every failure return below leaves the mesh empty.
    Clear();
    settings_ = settings;
    lastRebuiltTiles_ = 0;
    const TileGrid grid(settings);

    std::vector<std::shared_ptr<const PreparedSource>> prepared;
    int triangles = 0;
    for (const NavMeshSource& s : sources)
    {
        auto p = Prepare(s, HashSource(s), grid, triangles);
        if (!p)
        {
            return Fail("a piece spreads over too many tiles");
        }
        prepared.push_back(std::move(p));
    }
    if (triangles == 0)
    {
        return Fail("no triangles");
    }
    std::stable_sort(prepared.begin(), prepared.end(), ByHash);

    std::vector<std::int64_t> keys;
    // Tiles without a walkable triangle are skipped here. Neighbouring pieces name the same tiles,
    // so duplicates are removed after sorting.
    for (const auto& p : prepared)
        for (const auto& [key, tris] : p->tiles)
            if (tris.walkable)
                keys.push_back(key);
    std::sort(keys.begin(), keys.end());
    keys.erase(std::unique(keys.begin(), keys.end()), keys.end());
    if (keys.size() > static_cast<std::size_t>(kMaxTiles))
    {
        return Fail("the ground spreads over too many tiles");
    }
    std::vector<TileData> tiles = BuildTiles(keys, prepared, grid);
    if (const char* failed = FirstFailure(tiles))
    {
        FreeTiles(tiles);
        return Fail(failed);
    }

    dtNavMeshParams params{};
    // The origin must stay at zero to agree with TileOf and the bounds in BuildTile, which place
    // tile tx at tx times the tile width.
    params.orig[0] = params.orig[1] = params.orig[2] = 0.0f;
    params.tileWidth = grid.tileWidth;
    params.tileHeight = grid.tileWidth;
    params.maxTiles = kMaxTiles;
    params.maxPolys = kMaxTilePolys;
    std::unique_ptr<dtNavMesh, DetourMeshDeleter> mesh(dtAllocNavMesh());
    if (!mesh || dtStatusFailed(mesh->init(&params)))
    {
        FreeTiles(tiles);
        return Fail("detour mesh");
    }
    int added = 0;
    for (TileData& t : tiles)
    {
        if (!t.data)
            continue;
        if (dtStatusFailed(mesh->addTile(t.data, t.size, DT_TILE_FREE_DATA, 0, nullptr)))
        {
            FreeTiles(tiles);
            return Fail("detour tile");
        }
        // On success the mesh owns the data and frees it itself, so the pointer is cleared to keep
        // a later FreeTiles from freeing it twice. On failure it is still ours.
        t.data = nullptr;
        ++added;
    }
    if (added == 0)
    {
        return Fail("no walkable area");
    }
    std::unique_ptr<dtNavMeshQuery, DetourQueryDeleter> query(dtAllocNavMeshQuery());
    // The number is the size of the search node pool; a search that exhausts it yields a partial
    // path.
    if (!query || dtStatusFailed(query->init(mesh.get(), 8192)))
    {
        return Fail("detour query");
    }
    // Members are set only once every step has succeeded. The query stays valid because the move
    // transfers ownership without relocating the mesh.
    impl->mesh = std::move(mesh);
    impl->query = std::move(query);
    impl->sources = std::move(prepared);
    lastRebuiltTiles_ = added;
    ++version_;
    ++detourVersion_;
    spdlog::debug("nav mesh built: {} polygons in {} tiles from {} triangles", PolygonCount(), added,
                  triangles);
    return true;
}

// Finds the pieces that differ, rebuilds the tiles they touch from all current pieces, and swaps
// those tiles in the live mesh.
bool NavMesh::Update(const std::vector<NavMeshSource>& sources, const NavMeshBuildSettings& settings)
{
    if (!IsBuilt() || !(settings == settings_))
    {
        return Build(sources, settings);
    }
    lastRebuiltTiles_ = 0;
    const TileGrid grid(settings_);

    // Pair every new source with an unchanged old one; the rest were added or removed.
    std::unordered_multimap<std::uint64_t, std::size_t> oldByHash;
    for (std::size_t i = 0; i < impl->sources.size(); ++i)
        oldByHash.emplace(impl->sources[i]->hash, i);
    std::vector<bool> kept(impl->sources.size(), false);
    std::vector<std::shared_ptr<const PreparedSource>> next;
    std::vector<const PreparedSource*> changed;
    int triangles = 0;
    for (const NavMeshSource& s : sources)
    {
        const std::uint64_t hash = HashSource(s);
        std::shared_ptr<const PreparedSource> match;
        const auto [from, to] = oldByHash.equal_range(hash);
        for (auto it = from; it != to; ++it)
        {
            // Each old source is matched at most once. If two identical pieces become one, the
            // second stays unmatched and counts as removed.
            if (!kept[it->second] && SameSource(impl->sources[it->second]->source, s))
            {
                kept[it->second] = true;
                match = impl->sources[it->second];
                break;
            }
        }
        if (!match)
        {
            auto p = Prepare(s, hash, grid, triangles);
            if (!p)
            {
                Clear();
                return Fail("a piece spreads over too many tiles");
            }
            // The raw pointer stays valid because next takes over the shared pointer; removed
            // pieces are likewise held by impl->sources until the end.
            changed.push_back(p.get());
            match = std::move(p);
        }
        next.push_back(std::move(match));
    }
    // Old pieces without a match matter as much as new ones: a crate moved from tile 0 to tile 3
    // must have both rebuilt.
    for (std::size_t i = 0; i < impl->sources.size(); ++i)
        if (!kept[i])
            changed.push_back(impl->sources[i].get());
    // Also reached when only the order of the sources changed; the version stays as it is.
    if (changed.empty())
    {
        return true;
    }

    std::vector<std::int64_t> keys;
    // Unlike Build, this takes unwalkable tiles as well, since one of them may still have an old
    // tile in the mesh.
    for (const PreparedSource* p : changed)
        for (const auto& entry : p->tiles)
            keys.push_back(entry.first);
    std::sort(keys.begin(), keys.end());
    keys.erase(std::unique(keys.begin(), keys.end()), keys.end());
    std::stable_sort(next.begin(), next.end(), ByHash);
    // Built from all of next, not just the changed pieces, because a rebuilt tile also needs its
    // unchanged ones.
    std::vector<TileData> tiles = BuildTiles(keys, next, grid);
    if (const char* failed = FirstFailure(tiles))
    {
        FreeTiles(tiles);
        Clear();
        return Fail(failed);
    }

    dtNavMesh& mesh = *impl->mesh;
    int rebuilt = 0;
    for (std::size_t i = 0; i < keys.size(); ++i)
    {
        const dtTileRef old = mesh.getTileRefAt(TileX(keys[i]), TileZ(keys[i]), 0);
        if (old)
        {
            // The old tile must go first, as addTile refuses a position that is occupied. When the
            // new build gave no data, the position simply stays empty.
            mesh.removeTile(old, nullptr, nullptr);
        }
        if (tiles[i].data)
        {
            if (dtStatusFailed(mesh.addTile(tiles[i].data, tiles[i].size, DT_TILE_FREE_DATA, 0, nullptr)))
            {
                FreeTiles(tiles);
                Clear();
                return Fail("detour tile");
            }
            tiles[i].data = nullptr;
        }
        // Counts tiles replaced, added or removed. A key with no tile before and none now adds
        // nothing.
        rebuilt += old || tiles[i].size > 0 ? 1 : 0;
    }
    impl->sources = std::move(next);
    // detourVersion_ is left alone because the dtNavMesh object is still the same one.
    ++version_;
    lastRebuiltTiles_ = rebuilt;
    // The last ground may have been removed; clearing then gives the same outcome as a Build of
    // these sources.
    if (TileCount() == 0)
    {
        Clear();
        return Fail("no walkable area");
    }
    spdlog::debug("nav mesh updated: {} of {} tiles rebuilt", rebuilt, TileCount());
    return true;
}

} // namespace lumar::nav
