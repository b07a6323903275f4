#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Weak.h"
#include "engine/nav/NavTypes.h"

namespace lumar::nav
{

// Ground geometry that a NavMeshBuilder builds from: triangles in the object's local space.
class NavMeshPiece : public Component
{
public:
    NavMeshPiece() = default;
    NavMeshPiece(const NavMeshPiece&) = default;
    std::shared_ptr<const std::vector<glm::vec3>> vertices;
    std::shared_ptr<const std::vector<std::uint32_t>> indices;
    int area = kAreaWalkable;
};

// Builds Navigation::Mesh() from chosen piece objects (the enabled NavMeshPiece components of
// each and of its active children; an inactive piece object adds nothing). Changing the set
// rebuilds at the end of the frame; Build() does it now, for instance after pieces were switched
// on or off. The first build makes the whole mesh, later ones rebuild only the tiles that the
// added, removed or moved pieces touch.
class NavMeshBuilder : public Component
{
public:
    NavMeshBuilder() = default;
    NavMeshBuilder(const NavMeshBuilder& other) : Component(other), settings(other.settings) {}

    void SetPieces(const std::vector<GameObject*>& pieces);
    void AddPiece(GameObject& piece);
    void RemovePiece(GameObject& piece);
    std::size_t pieceCount() const { return pieces_.size(); }

    // Builds from the current pieces at once; false when nothing walkable results (the mesh is
    // then empty, and the next build is a full one).
    bool Build();
    bool isDirty() const { return dirty_; }

    void LateUpdate() override;

    NavMeshBuildSettings settings;

private:
    std::vector<Weak<GameObject>> pieces_;
    bool dirty_ = false;
};

} // namespace lumar::nav
