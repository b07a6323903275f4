#pragma once

// Private to engine/nav: the Detour objects behind NavMesh.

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

struct NavMesh::Impl
{
    std::unique_ptr<dtNavMesh, DetourMeshDeleter> mesh;
    std::unique_ptr<dtNavMeshQuery, DetourQueryDeleter> query;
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
