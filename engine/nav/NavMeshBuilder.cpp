/*
 * Collects the triangles under a set of weakly held objects and hands them to the shared nav mesh.
 * Changes to the set only mark it dirty, so several in one frame cost a single build in
 * LateUpdate.
 */
#include "engine/nav/NavMeshBuilder.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/Navigation.h"

namespace lumar::nav
{

void NavMeshBuilder::SetPieces(const std::vector<GameObject*>& pieces)
{
    pieces_.clear();
    for (GameObject* p : pieces)
        if (p)
            pieces_.emplace_back(p);
    dirty_ = true;
}

void NavMeshBuilder::AddPiece(GameObject& piece)
{
    if (std::find(pieces_.begin(), pieces_.end(), Weak<GameObject>(&piece)) == pieces_.end())
    {
        pieces_.emplace_back(&piece);
        dirty_ = true;
    }
}

void NavMeshBuilder::RemovePiece(GameObject& piece)
{
    const auto before = pieces_.size();
    std::erase(pieces_, Weak<GameObject>(&piece));
    // Keeps an earlier mark when the piece was not in the set.
    dirty_ = dirty_ || pieces_.size() != before;
}

bool NavMeshBuilder::Build()
{
    // Cleared up front, so a build that returns false is not repeated every frame.
    dirty_ = false;
    std::vector<NavMeshSource> sources;
    for (const Weak<GameObject>& w : pieces_)
    {
        GameObject* g = w.get();
        // Pieces that are gone stay in the list and are merely passed over.
        if (!g || g->isDestroyed())
            continue;
        for (NavMeshPiece* piece : g->GetComponentsInChildren<NavMeshPiece>())
        {
            if (!piece->enabled() || !piece->vertices || !piece->indices)
                continue;
            NavMeshSource s;
            // Copies the arrays, as a source owns its data while the piece only shares it.
            s.vertices = *piece->vertices;
            s.indices = *piece->indices;
            s.localToWorld = piece->transform().localToWorldMatrix();
            s.area = piece->area;
            sources.push_back(std::move(s));
        }
    }
    // Builds in full the first time; later only the tiles that changed.
    return Navigation::Mesh().Update(sources, settings);
}

void NavMeshBuilder::LateUpdate()
{
    if (dirty_)
        Build();
}

} // namespace lumar::nav
