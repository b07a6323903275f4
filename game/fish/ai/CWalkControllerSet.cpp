/*
 * Gathers the controllers, diving points, school containers and walkable pieces below one object,
 * and serves lookups over them by name, at random or by distance. Initialize fills the lists that
 * the lookups read, so it has to run first. The lookups for diving, jumping out and breaching
 * share one pattern: a container with the requested name if there is one, otherwise a container
 * drawn at random. The lists hold plain pointers, and nothing here deletes what they point to.
 */
#include "game/fish/ai/CWalkControllerSet.h"

#include <algorithm>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavMeshBuilder.h"
#include "engine/physics/Collider.h"
#include "engine/render/Layers.h"
#include "game/fish/ai/CBreachingControllerContainer.h"
#include "game/fish/ai/CDivingPointContainer.h"
#include "game/fish/ai/CJumpoutControllerContainer.h"
#include "game/fish/ai/ControllerSearch.h"
#include "game/fish/ai/IController.h"
#include "game/tables/TableRandom.h"

namespace ExpansionMap
{

namespace
{
// Compares with the name of the object the component sits on. The first match in list order wins,
// so a second container of the same name is not reached by name.
template <class C> C* FirstNamed(const std::vector<C*>& list, std::string_view name)
{
    for (C* c : list)
        if (c->gameObject().name() == name)
            return c;
    return nullptr;
}

// The piece's triangles in a mesh collider, so ground rays hit the walkable land.
void AddMeshCollider(lumar::GameObject& piece)
{
    // Keeps a collider that is already there, so running Initialize again does not add a second
    // one.
    if (piece.GetComponent<lumar::physics::MeshCollider>() != nullptr)
        return;
    const auto* source = piece.GetComponent<lumar::nav::NavMeshPiece>();
    auto& collider = piece.AddComponent<lumar::physics::MeshCollider>();
    if (source == nullptr || source->vertices == nullptr || source->indices == nullptr)
        return;
    auto data = std::make_shared<lumar::physics::MeshData>();
    // Vertices and indices are copied, so the collider's data does not depend on the piece's own
    // buffers.
    data->vertices = *source->vertices;
    data->indices = *source->indices;
    collider.SetSharedMesh(std::move(data));
}

void SetLayerRecursive(lumar::GameObject& object, int layer)
{
    for (lumar::Transform* t : object.GetComponentsInChildren<lumar::Transform>(true))
        t->gameObject().SetLayer(layer);
}
} // namespace

// Can be run again: each list is assigned anew or cleared before it is filled, so no entries pile
// up.
void CWalkControllerSet::Initialize()
{
    walkControllers = ControllerSearch::ControllersBelow(gameObject());
    fixedWalkControllers.clear();
    // Fixed controllers are copied out before they are erased from the free list; the other way
    // round they would be lost. Both lists keep hierarchy order.
    for (IController* c : walkControllers)
        if (c->IsFixedController())
            fixedWalkControllers.push_back(c);
    std::erase_if(walkControllers, [](IController* c) { return c->IsFixedController(); });

    divingPointContainers = ControllerSearch::Below<CDivingPointContainer>(gameObject());
    for (CDivingPointContainer* container : divingPointContainers)
        container->Initialize();

    jumpoutControllerContainer.clear();
    // The child object is optional; without it the list simply stays empty.
    if (lumar::Transform* t = transform().Find("JumpoutControllers"))
        jumpoutControllerContainer = ControllerSearch::Below<CJumpoutControllerContainer>(t->gameObject());
    for (CJumpoutControllerContainer* container : jumpoutControllerContainer)
        container->Initialize();
    breachingControllerContainer.clear();
    if (lumar::Transform* t = transform().Find("BreachingControllers"))
        breachingControllerContainer =
            ControllerSearch::Below<CBreachingControllerContainer>(t->gameObject());
    for (CBreachingControllerContainer* container : breachingControllerContainer)
        container->Initialize();

    navMesh.clear();
    // A path that finds nothing is logged and skipped, so navMesh can be shorter than navMeshPaths
    // and their indices need not match.
    for (const std::string& path : navMeshPaths)
        if (lumar::GameObject* piece = ControllerSearch::FindBelow(gameObject(), path))
            navMesh.push_back(piece);
    for (lumar::GameObject* piece : navMesh)
    {
        AddMeshCollider(*piece);
        SetLayerRecursive(*piece, lumar::render::Layers::kNavMesh);
    }
}

// Acts on the pieces Initialize found; before that the list is empty and the call does nothing.
void CWalkControllerSet::EnableNavMesh(bool enable)
{
    for (lumar::GameObject* piece : navMesh)
        piece->SetActive(enable);
}

// Draws a container first and then a point inside it, so a container with many points is not
// picked more often for that reason.
CDivingPoint* CWalkControllerSet::GetRandomDivingPoint() const
{
    CDivingPointContainer* container = TableRandom::Pick(divingPointContainers);
    return container != nullptr ? container->GetRandomPoint() : nullptr;
}

CDivingPoint* CWalkControllerSet::GetDivingPoint(std::string_view name) const
{
    // The random fallback covers only a missing name. Whatever the named container returns, null
    // included, is passed on.
    if (CDivingPointContainer* container = FirstNamed(divingPointContainers, name))
        return container->GetRandomPoint();
    return GetRandomDivingPoint();
}

// Distance counts only inside the named container. When no container has the name, pos is ignored
// and the point is random.
CDivingPoint* CWalkControllerSet::GetNearestDivingPoint(std::string_view name, const glm::vec3& pos) const
{
    if (CDivingPointContainer* container = FirstNamed(divingPointContainers, name))
        return container->GetNearestDivingPoint(pos);
    return GetRandomDivingPoint();
}

SchoolController* CWalkControllerSet::GetJumpoutControler(std::string_view name) const
{
    if (CJumpoutControllerContainer* container = FirstNamed(jumpoutControllerContainer, name))
        return container->GetRandomController();
    return GetRandomJumpOutPoint();
}

SchoolController* CWalkControllerSet::GetRandomJumpOutPoint() const
{
    CJumpoutControllerContainer* container = TableRandom::Pick(jumpoutControllerContainer);
    return container != nullptr ? container->GetRandomController() : nullptr;
}

SchoolController* CWalkControllerSet::GetBreachingControler(std::string_view name) const
{
    if (CBreachingControllerContainer* container = FirstNamed(breachingControllerContainer, name))
        return container->GetRandomController();
    return GetRandomBreachingPoint();
}

SchoolController* CWalkControllerSet::GetRandomBreachingPoint() const
{
    CBreachingControllerContainer* container = TableRandom::Pick(breachingControllerContainer);
    return container != nullptr ? container->GetRandomController() : nullptr;
}

// Searches the fixed list alone, so a free controller of that name is not found, and there is no
// random substitute as in the other lookups.
IController* CWalkControllerSet::GetFixedWalkController(std::string_view name) const
{
    for (IController* c : fixedWalkControllers)
        if (c->GetGameObject()->name() == name)
            return c;
    return nullptr;
}

} // namespace ExpansionMap
