#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/nav/NavTypes.h"

class dtNavMesh;
class dtNavMeshQuery;

namespace lumar::nav
{

// A navigation mesh built at run time from ground pieces (Recast), with the point and path
// queries of Detour. Main thread only.
class NavMesh
{
public:
    NavMesh();
    ~NavMesh();
    NavMesh(const NavMesh&) = delete;
    NavMesh& operator=(const NavMesh&) = delete;

    // Replaces the mesh with one built from the sources. On failure (no walkable triangles,
    // a build step failing) the mesh is left empty, the reason is logged and returned false.
    bool Build(const std::vector<NavMeshSource>& sources, const NavMeshBuildSettings& settings = {});
    // Removes the mesh; every query then fails.
    void Clear();
    bool IsBuilt() const;
    // Changes on every Build and Clear, so users of the Detour mesh can notice a rebuild.
    std::uint64_t version() const { return version_; }
    const NavMeshBuildSettings& settings() const { return settings_; }
    int PolygonCount() const;

    // Nearest point of the mesh (on an area in the mask) within maxDistance of position.
    std::optional<NavMeshHit> SamplePosition(const glm::vec3& position, float maxDistance,
                                             AreaMask areaMask = kAllAreas) const;
    // Path from source to target over areas in the mask. Invalid when the source is not on the
    // mesh; partial when the target cannot be reached (or lies off the mesh), ending at the
    // reachable point nearest to it.
    NavMeshPath CalculatePath(const glm::vec3& source, const glm::vec3& target,
                              AreaMask areaMask = kAllAreas) const;
    // Detour objects for the crowd; null while nothing is built.
    dtNavMesh* detourMesh() const;
    dtNavMeshQuery* detourQuery() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl;
    NavMeshBuildSettings settings_;
    std::uint64_t version_ = 0;
};

} // namespace lumar::nav
