#pragma once

// Private to engine/nav: the Detour objects behind NavMesh.

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include "engine/nav/NavMesh.h"

namespace lumar::nav
{

struct DetourMeshDeleter
{
    void operator()(dtNavMesh* m) const { dtFreeNavMesh(m); }
};
struct DetourQueryDeleter
{
    void operator()(dtNavMeshQuery* q) const { dtFreeNavMeshQuery(q); }
};

// The triangles of one source that a tile reads (its border included).
struct TileTriangles
{
    std::vector<int> tris;            // three vertex indices each, wound so the normal points up
    std::vector<unsigned char> areas; // Recast area per triangle (0 where too steep)
    float minY = 0.0f, maxY = 0.0f;
    bool walkable = false; // some triangle has an area
};

// A source in world space, with its triangles sorted into the tiles they touch.
struct PreparedSource
{
    NavMeshSource source; // as given, to tell a changed source from an unchanged one
    std::uint64_t hash = 0;
    std::vector<float> verts;
    std::unordered_map<std::int64_t, TileTriangles> tiles;
};

struct NavMesh::Impl
{
    std::unique_ptr<dtNavMesh, DetourMeshDeleter> mesh;
    std::unique_ptr<dtNavMeshQuery, DetourQueryDeleter> query;
    std::vector<std::shared_ptr<const PreparedSource>> sources; // by hash: a fixed build order
};

// Detour poly flags carry the area bit, so a filter's include flags are an area mask.
inline unsigned short AreaFlags(int area)
{
    return area >= 0 && area < 16 ? static_cast<unsigned short>(1u << area) : 0;
}

inline dtQueryFilter MakeFilter(AreaMask mask)
{
    dtQueryFilter f;
    f.setIncludeFlags(static_cast<unsigned short>(mask & 0xFFFFu));
    f.setExcludeFlags(0);
    return f;
}

} // namespace lumar::nav
