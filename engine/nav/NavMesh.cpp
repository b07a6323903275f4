#include "engine/nav/NavMesh.h"

#include <algorithm>
#include <cmath>

#include <DetourNavMeshBuilder.h>
#include <Recast.h>
#include <glm/glm.hpp>
#include <spdlog/spdlog.h>

#include "engine/nav/NavMesh_local.h"

namespace lumar::nav
{
namespace
{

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

bool Fail(const char* step)
{
    spdlog::error("nav mesh build failed: {}", step);
    return false;
}

} // namespace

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
    impl->query.reset();
    impl->mesh.reset();
    ++version_;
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
        const dtMeshTile* tile = m.getTile(i);
        if (tile && tile->header)
        {
            count += tile->header->polyCount;
        }
    }
    return count;
}

dtNavMesh* NavMesh::detourMesh() const
{
    return impl->mesh.get();
}

dtNavMeshQuery* NavMesh::detourQuery() const
{
    return impl->query.get();
}

bool NavMesh::Build(const std::vector<NavMeshSource>& sources, const NavMeshBuildSettings& settings)
{
    Clear();
    settings_ = settings;

    // Gather every piece in world space; a Recast area of 0 is "not walkable", so area a is a + 1.
    std::vector<float> verts;
    std::vector<int> tris;
    std::vector<unsigned char> sourceArea;
    for (const NavMeshSource& s : sources)
    {
        const int base = static_cast<int>(verts.size() / 3);
        for (const glm::vec3& v : s.vertices)
        {
            const glm::vec4 w = s.localToWorld * glm::vec4(v, 1.0f);
            verts.insert(verts.end(), {w.x, w.y, w.z});
        }
        const unsigned char area = s.area == kAreaNotWalkable || s.area < 0 || s.area >= 16
                                       ? RC_NULL_AREA
                                       : static_cast<unsigned char>(s.area + 1);
        for (std::size_t i = 0; i + 2 < s.indices.size(); i += 3)
        {
            const std::uint32_t a = s.indices[i], b = s.indices[i + 1], c = s.indices[i + 2];
            if (a >= s.vertices.size() || b >= s.vertices.size() || c >= s.vertices.size())
            {
                continue; // a broken index drops its triangle only
            }
            // Recast wants triangles whose normal points up; accept either winding.
            const glm::vec3 pa = glm::vec3(s.localToWorld * glm::vec4(s.vertices[a], 1.0f));
            const glm::vec3 pb = glm::vec3(s.localToWorld * glm::vec4(s.vertices[b], 1.0f));
            const glm::vec3 pc = glm::vec3(s.localToWorld * glm::vec4(s.vertices[c], 1.0f));
            const bool up = glm::cross(pb - pa, pc - pa).y >= 0.0f;
            tris.insert(tris.end(), {base + static_cast<int>(a), base + static_cast<int>(up ? b : c),
                                     base + static_cast<int>(up ? c : b)});
            sourceArea.push_back(area);
        }
    }
    const int nv = static_cast<int>(verts.size() / 3);
    const int nt = static_cast<int>(tris.size() / 3);
    if (nt == 0)
    {
        return Fail("no triangles");
    }

    rcConfig cfg{};
    cfg.cs = std::max(settings.cellSize, 0.01f);
    cfg.ch = std::max(settings.cellHeight, 0.01f);
    cfg.walkableSlopeAngle = settings.agentSlope;
    cfg.walkableHeight = static_cast<int>(std::ceil(settings.agentHeight / cfg.ch));
    cfg.walkableClimb = static_cast<int>(std::floor(settings.agentClimb / cfg.ch));
    cfg.walkableRadius = static_cast<int>(std::ceil(settings.agentRadius / cfg.cs));
    cfg.maxEdgeLen = static_cast<int>(4.0f / cfg.cs);
    cfg.maxSimplificationError = 1.3f;
    cfg.minRegionArea = static_cast<int>(settings.minRegionArea / (cfg.cs * cfg.cs));
    cfg.mergeRegionArea = 20 * 20;
    cfg.maxVertsPerPoly = 6;
    cfg.detailSampleDist = cfg.cs * 8.0f;
    cfg.detailSampleMaxError = cfg.ch * 4.0f;
    rcCalcBounds(verts.data(), nv, cfg.bmin, cfg.bmax);
    rcCalcGridSize(cfg.bmin, cfg.bmax, cfg.cs, &cfg.width, &cfg.height);

    rcContext ctx(false);
    Heightfield solid(rcAllocHeightfield());
    if (!solid.p ||
        !rcCreateHeightfield(&ctx, *solid, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cfg.cs, cfg.ch))
    {
        return Fail("heightfield");
    }
    // Walkable by slope, then the piece's own area.
    std::vector<unsigned char> areas(static_cast<std::size_t>(nt), 0);
    rcMarkWalkableTriangles(&ctx, cfg.walkableSlopeAngle, verts.data(), nv, tris.data(), nt, areas.data());
    for (int i = 0; i < nt; ++i)
    {
        areas[i] = areas[i] == RC_NULL_AREA ? RC_NULL_AREA : sourceArea[i];
    }
    if (!rcRasterizeTriangles(&ctx, verts.data(), nv, tris.data(), areas.data(), nt, *solid,
                              cfg.walkableClimb))
    {
        return Fail("rasterise");
    }
    rcFilterLowHangingWalkableObstacles(&ctx, cfg.walkableClimb, *solid);
    rcFilterLedgeSpans(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid);
    rcFilterWalkableLowHeightSpans(&ctx, cfg.walkableHeight, *solid);

    CompactHeightfield chf(rcAllocCompactHeightfield());
    if (!chf.p || !rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid, *chf))
    {
        return Fail("compact heightfield");
    }
    if (!rcErodeWalkableArea(&ctx, cfg.walkableRadius, *chf) || !rcBuildDistanceField(&ctx, *chf) ||
        !rcBuildRegions(&ctx, *chf, 0, cfg.minRegionArea, cfg.mergeRegionArea))
    {
        return Fail("regions");
    }
    ContourSet cset(rcAllocContourSet());
    if (!cset.p || !rcBuildContours(&ctx, *chf, cfg.maxSimplificationError, cfg.maxEdgeLen, *cset))
    {
        return Fail("contours");
    }
    PolyMesh pmesh(rcAllocPolyMesh());
    if (!pmesh.p || !rcBuildPolyMesh(&ctx, *cset, cfg.maxVertsPerPoly, *pmesh))
    {
        return Fail("polygons");
    }
    PolyMeshDetail dmesh(rcAllocPolyMeshDetail());
    if (!dmesh.p ||
        !rcBuildPolyMeshDetail(&ctx, *pmesh, *chf, cfg.detailSampleDist, cfg.detailSampleMaxError, *dmesh))
    {
        return Fail("detail mesh");
    }
    if (pmesh->npolys == 0)
    {
        return Fail("no walkable area");
    }
    for (int i = 0; i < pmesh->npolys; ++i)
    {
        const unsigned char a = pmesh->areas[i];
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
    params.walkableHeight = settings.agentHeight;
    params.walkableRadius = settings.agentRadius;
    params.walkableClimb = settings.agentClimb;
    rcVcopy(params.bmin, pmesh->bmin);
    rcVcopy(params.bmax, pmesh->bmax);
    params.cs = cfg.cs;
    params.ch = cfg.ch;
    params.buildBvTree = true;
    unsigned char* data = nullptr;
    int dataSize = 0;
    if (!dtCreateNavMeshData(&params, &data, &dataSize))
    {
        return Fail("detour data (too many vertices per tile?)");
    }
    std::unique_ptr<dtNavMesh, DetourMeshDeleter> mesh(dtAllocNavMesh());
    if (!mesh || dtStatusFailed(mesh->init(data, dataSize, DT_TILE_FREE_DATA)))
    {
        dtFree(data);
        return Fail("detour mesh");
    }
    std::unique_ptr<dtNavMeshQuery, DetourQueryDeleter> query(dtAllocNavMeshQuery());
    if (!query || dtStatusFailed(query->init(mesh.get(), 4096)))
    {
        return Fail("detour query");
    }
    impl->mesh = std::move(mesh);
    impl->query = std::move(query);
    ++version_;
    spdlog::debug("nav mesh built: {} polygons from {} triangles", pmesh->npolys, nt);
    return true;
}

} // namespace lumar::nav
