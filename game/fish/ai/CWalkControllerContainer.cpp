#include "game/fish/ai/CWalkControllerContainer.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/nav/NavMeshBuilder.h"
#include "game/fish/ai/CWalkControllerFinder.h"
#include "game/fish/ai/CWalkControllerGroupManager.h"
#include "game/fish/ai/CWalkControllerSet.h"
#include "game/fish/ai/ControllerSearch.h"

namespace ExpansionMap
{

void CWalkControllerContainer::Initialize()
{
    if (!controllerPaths.empty())
    {
        controllerArray.clear();
        for (const std::string& path : controllerPaths)
            if (lumar::GameObject* object = ControllerSearch::FindBelow(gameObject(), path))
                if (auto* set = object->GetComponent<CWalkControllerSet>())
                    controllerArray.push_back(set);
    }
    if (!collisionMeshPaths.empty())
    {
        collisionMesh.clear();
        for (const std::string& path : collisionMeshPaths)
            if (lumar::GameObject* object = ControllerSearch::FindBelow(gameObject(), path))
                collisionMesh.push_back(object);
    }
    for (CWalkControllerSet* set : controllerArray)
        set->Initialize();
    groupManager = gameObject().GetComponent<CWalkControllerGroupManager>();
    if (groupManager == nullptr)
        groupManager = &gameObject().AddComponent<CWalkControllerGroupManager>();
    navMeshBuilder = gameObject().GetComponentInChildren<lumar::nav::NavMeshBuilder>(true);
    if (navMeshBuilder == nullptr)
        navMeshBuilder = &gameObject().AddComponent<lumar::nav::NavMeshBuilder>();
    std::vector<lumar::GameObject*> pieces;
    for (CWalkControllerSet* set : controllerArray)
        pieces.insert(pieces.end(), set->navMesh.begin(), set->navMesh.end());
    navMeshBuilder->SetPieces(pieces);
    for (lumar::GameObject* mesh : collisionMesh)
        mesh->SetActive(false);
}

CWalkControllerSet* CWalkControllerContainer::SetOf(int step) const
{
    if (controllerArray.empty())
        return nullptr;
    const int last = static_cast<int>(controllerArray.size()) - 1;
    return controllerArray[static_cast<std::size_t>(std::clamp(step, 0, last))];
}

void CWalkControllerContainer::RefreshExpansionStep(int step)
{
    const int sets = static_cast<int>(controllerArray.size());
    if (sets > 0)
    {
        const int s = std::clamp(step, 0, sets - 1);
        for (CWalkControllerSet* set : controllerArray)
            set->EnableNavMesh(false);
        for (int i = 0; i <= s; ++i)
            controllerArray[static_cast<std::size_t>(i)]->EnableNavMesh(true);
        if (navMeshBuilder != nullptr && navMeshBuilder->pieceCount() > 0 && !navMeshBuilder->Build())
            lumar::Log::Warning("AI controller: step {} gives no walkable navigation mesh", step);
    }
    const int meshes = static_cast<int>(collisionMesh.size());
    for (int i = 0; i <= std::min(step, meshes - 1); ++i)
        collisionMesh[static_cast<std::size_t>(i)]->SetActive(true);
    if (CWalkControllerSet* set = SetOf(step); set != nullptr && groupManager != nullptr)
        groupManager->RestartManagement(set->walkControllers);
}

IController* CWalkControllerContainer::FindLandingPlace(const RefFish& refFish, int step) const
{
    return CWalkControllerFinder::FindLandingPlace(controllerArray, refFish, step);
}

CDivingPoint* CWalkControllerContainer::GetRandomDivingPoint(int step) const
{
    CWalkControllerSet* set = SetOf(step);
    return set != nullptr ? set->GetRandomDivingPoint() : nullptr;
}

CDivingPoint* CWalkControllerContainer::FindDivingPoint(int step, std::string_view name) const
{
    CWalkControllerSet* set = SetOf(step);
    return set != nullptr ? set->GetDivingPoint(name) : nullptr;
}

CDivingPoint* CWalkControllerContainer::FindNearestDivingPoint(int step, std::string_view name,
                                                               const glm::vec3& pos) const
{
    CWalkControllerSet* set = SetOf(step);
    return set != nullptr ? set->GetNearestDivingPoint(name, pos) : nullptr;
}

SchoolController* CWalkControllerContainer::GetJumpoutSchoolController(int step, std::string_view name) const
{
    CWalkControllerSet* set = SetOf(step);
    return set != nullptr ? set->GetJumpoutControler(name) : nullptr;
}

SchoolController* CWalkControllerContainer::GetBreachingSchoolController(int step,
                                                                         std::string_view name) const
{
    CWalkControllerSet* set = SetOf(step);
    return set != nullptr ? set->GetBreachingControler(name) : nullptr;
}

} // namespace ExpansionMap
