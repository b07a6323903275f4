/*
 * Answers point and path questions on the Detour mesh. Both queries turn the area mask into a
 * filter and snap points to the nearest allowed polygon first. A path is then found as a chain of
 * polygons and reduced to its corners. Before a mesh exists, the queries return no hit or an
 * invalid path.
 */
#include <algorithm>
#include <cmath>

#include <glm/glm.hpp>

#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMesh_local.h"

namespace lumar::nav
{
namespace
{

constexpr int kMaxPathPolys = 512;

// Polygons store the area plus one, so a stored 3 is area 2 (kAreaJump). A reference that cannot
// be resolved counts as walkable.
int AreaOf(const dtNavMesh& mesh, dtPolyRef ref)
{
    const dtMeshTile* tile = nullptr;
    const dtPoly* poly = nullptr;
    if (dtStatusFailed(mesh.getTileAndPolyByRef(ref, &tile, &poly)))
    {
        return kAreaWalkable;
    }
    return poly->getArea() - 1;
}

} // namespace

std::optional<NavMeshHit> NavMesh::SamplePosition(const glm::vec3& position, float maxDistance,
                                                  AreaMask areaMask) const
{
    // Written as a negated comparison so that NaN is turned away along with negative distances.
    if (!impl->query || !(maxDistance >= 0.0f))
    {
        return std::nullopt;
    }
    const float reach = std::min(maxDistance, 1000.0f);
    const float extents[3] = {reach, reach, reach};
    const dtQueryFilter filter = MakeFilter(areaMask);
    dtPolyRef ref = 0;
    float nearest[3];
    if (dtStatusFailed(impl->query->findNearestPoly(&position.x, extents, &filter, &ref, nearest)) ||
        ref == 0)
    {
        return std::nullopt;
    }
    const glm::vec3 p(nearest[0], nearest[1], nearest[2]);
    const float d = glm::distance(p, position);
    // The search box reaches farther at its corners than maxDistance: with 1, a point 0.9 off in
    // both x and z is inside the box but 1.27 away, and is dropped here.
    if (d > maxDistance)
    {
        return std::nullopt;
    }
    return NavMeshHit{p, d, AreaOf(*impl->mesh, ref)};
}

NavMeshPath NavMesh::CalculatePath(const glm::vec3& source, const glm::vec3& target, AreaMask areaMask) const
{
    // Starts as PathInvalid without corners, which is what every early return hands back.
    NavMeshPath path;
    if (!impl->query)
    {
        return path;
    }
    const dtQueryFilter filter = MakeFilter(areaMask);
    // The source must stand on the mesh; the target may be anywhere, the path then ends nearest to it.
    const float r = settings_.agentRadius * 2.0f, h = settings_.agentHeight;
    // With the default settings this looks 1 unit sideways and 2 up and down.
    const float nearExtents[3] = {r, h, r};
    dtPolyRef startRef = 0, endRef = 0;
    float start[3], end[3];
    if (dtStatusFailed(impl->query->findNearestPoly(&source.x, nearExtents, &filter, &startRef, start)) ||
        !startRef)
    {
        return path;
    }
    bool endOnMesh = true;
    if (dtStatusFailed(impl->query->findNearestPoly(&target.x, nearExtents, &filter, &endRef, end)) ||
        !endRef)
    {
        endOnMesh = false;
        // Second try for a target off the mesh. Even if its nearest polygon is reached, endOnMesh
        // keeps the path partial.
        const float farExtents[3] = {200.0f, 200.0f, 200.0f};
        if (dtStatusFailed(impl->query->findNearestPoly(&target.x, farExtents, &filter, &endRef, end)) ||
            !endRef)
        {
            return path;
        }
    }
    dtPolyRef polys[kMaxPathPolys];
    int polyCount = 0;
    const dtStatus found =
        impl->query->findPath(startRef, endRef, start, end, &filter, polys, &polyCount, kMaxPathPolys);
    if (dtStatusFailed(found) || polyCount == 0)
    {
        return path;
    }
    float endPoint[3] = {end[0], end[1], end[2]};
    // findPath can succeed without arriving, for instance when no connection exists or the chain
    // fills all 512 entries, so the last polygon is compared with the wanted one.
    bool complete = endOnMesh && polys[polyCount - 1] == endRef && !dtStatusDetail(found, DT_PARTIAL_RESULT);
    if (polys[polyCount - 1] != endRef)
    {
        // Partial: end at the point of the last polygon nearest to the target.
        impl->query->closestPointOnPoly(polys[polyCount - 1], end, endPoint, nullptr);
        complete = false;
    }
    float straight[kMaxPathPolys * 3];
    int cornerCount = 0;
    // Pulls the path tight through the polygon chain, leaving the start, the turns and the end.
    if (dtStatusFailed(impl->query->findStraightPath(start, endPoint, polys, polyCount, straight, nullptr,
                                                     nullptr, &cornerCount, kMaxPathPolys)) ||
        cornerCount == 0)
    {
        return path;
    }
    path.corners.reserve(static_cast<std::size_t>(cornerCount));
    for (int i = 0; i < cornerCount; ++i)
    {
        path.corners.emplace_back(straight[i * 3], straight[i * 3 + 1], straight[i * 3 + 2]);
    }
    path.status = complete ? NavMeshPathStatus::PathComplete : NavMeshPathStatus::PathPartial;
    return path;
}

} // namespace lumar::nav
