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

// A tiled navigation mesh built at run time from ground pieces (Recast per tile), with the
// point and path queries of Detour. Tiles lie on a fixed world grid, so an Update rebuilds only
// the tiles that the changed pieces touch and gives the same mesh as a Build of the same pieces.
// Main thread only.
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
    // Makes the mesh that of these sources by rebuilding, in place, only the tiles touched by
    // the sources added, removed or changed since the last Build or Update; the other tiles (and
    // the agents on them) are left alone. Builds in full when nothing is built or the settings
    // differ. Returns what Build of the same sources would: false leaves the mesh empty.
    bool Update(const std::vector<NavMeshSource>& sources, const NavMeshBuildSettings& settings);
    bool Update(const std::vector<NavMeshSource>& sources) { return Update(sources, settings_); }
    // Removes the mesh; every query then fails.
    void Clear();
    bool IsBuilt() const;
    // Changes on every Build, Clear and Update that changed a tile, so users of the Detour mesh
    // can notice a rebuild.
    std::uint64_t version() const { return version_; }
    // Changes only when the Detour mesh itself is replaced (Build, Clear); an Update changes its
    // tiles in place, which makes the polygon references of the rebuilt tiles stale.
    std::uint64_t detourVersion() const { return detourVersion_; }
    const NavMeshBuildSettings& settings() const { return settings_; }
    int PolygonCount() const;
    int TileCount() const;
    // Tiles built, replaced or removed by the last Build or Update.
    int lastRebuiltTileCount() const { return lastRebuiltTiles_; }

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
    std::uint64_t detourVersion_ = 0;
    int lastRebuiltTiles_ = 0;
};

} // namespace lumar::nav
