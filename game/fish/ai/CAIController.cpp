/*
 * Loads a map's AI prefab, finds the containers on its named children and answers the fish code's
 * controller lookups through them. Create registers the component types, instantiates the prefab
 * and builds the container pointers that the lookups read. School and flying lookups go to their
 * own containers, while landing, jump-out, breaching and diving-point lookups all go through the
 * walk container. A missing container is not fatal: lookups that need it return null, so callers
 * must check the result.
 */
#include "game/fish/ai/CAIController.h"

#include <stdexcept>
#include <string>

#include <fmt/format.h>
#include <glm/vec3.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/resources/Prefab.h"
#include "game/base/EnumNames.h"
#include "game/fish/ai/AIControllerComponents.h"
#include "game/fish/ai/CDivingPoint.h"
#include "game/fish/ai/CFish.h"
#include "game/fish/ai/CFlyControllerContainer.h"
#include "game/fish/ai/CSchoolControllerContainer.h"
#include "game/fish/ai/CWalkControllerContainer.h"
#include "game/fish/ai/flock/Lumaro_FlockComponents.h"
#include "game/fish/ai/flock/SchoolController.h"
#include "game/fish/ai/flock/SchoolControllerRegistry.h"
#include "game/tables/RefFish.h"

namespace ExpansionMap
{

namespace
{
// A missing child and a child without the component end the same way, with a warning and null, so
// a map may lack one kind of controller and still load the others.
template <class T> T* ContainerOn(lumar::GameObject& root, const char* name)
{
    lumar::Transform* t = root.transform().Find(name);
    T* container = t != nullptr ? t->gameObject().GetComponent<T>() : nullptr;
    if (container == nullptr)
        lumar::Log::Warning("AI controller: no container on '{}'", name);
    return container;
}
} // namespace

CAIController* CAIController::Create(MAP_CODE mapCode, lumar::Transform* parent)
{
    // Registration comes before the load because the prefab names its components by the registered
    // strings. It runs on each Create, so the three functions must tolerate repeated calls.
    RegisterLumaroFlockComponents();
    RegisterSchoolBirdPathComponents();
    RegisterAIControllerComponents();
    const std::string path = fmt::format("AI/{}/navmesh/AIController", EnumName(mapCode));
    auto prefab = lumar::resources::Prefab::Load(path);
    if (!prefab)
    {
        lumar::Log::Error("map {}: no AI controller resource {}", EnumName(mapCode), path);
        return nullptr;
    }
    lumar::GameObject* root = (*prefab)->Instantiate(parent);
    if (root == nullptr)
    {
        lumar::Log::Error("map {}: the AI controller resource {} gives no object", EnumName(mapCode), path);
        return nullptr;
    }
    // Puts the root at its parent's origin, whatever position the prefab stores, before the
    // containers are initialized.
    root->transform().SetLocalPosition(glm::vec3(0.0f));
    // The controller component is added in code to the prefab's root. The returned pointer refers
    // to that component, so it is valid only as long as the root object lives.
    CAIController& controller = root->AddComponent<CAIController>();
    controller.BuildControllers();
    return &controller;
}

// Looks the containers up and initializes them again, which Create has already done once; the map
// code plays no part.
void CAIController::Initialize(MAP_CODE /*mapCode*/)
{
    BuildControllers();
}

void CAIController::BuildControllers()
{
    lumar::GameObject& root = gameObject();
    // All three pointers are set before any container is initialized. The names must match the
    // prefab's children exactly, or the lookup gives null.
    schoolControllers = ContainerOn<CSchoolControllerContainer>(root, "SchoolControllers");
    walkController = ContainerOn<CWalkControllerContainer>(root, "WalkControllers");
    flyController = ContainerOn<CFlyControllerContainer>(root, "FlyControllers");
    if (schoolControllers != nullptr)
        schoolControllers->Initialize();
    if (walkController != nullptr)
        walkController->Initialize();
    if (flyController != nullptr)
        flyController->Initialize();
}

// Only the walk container is told of the step; the school and flying lookups take none.
void CAIController::EnableExpansionStep(int expansionStep)
{
    if (walkController != nullptr)
        walkController->RefreshExpansionStep(expansionStep);
}

// The movement type is checked before the walk container, so an unsupported type such as Ocean
// throws even on a map without walk controllers. A fish with no table row returns null instead of
// throwing.
IController* CAIController::FindLandingController(const CFish& fish, int expansionStep)
{
    const RefFish* refFish = fish.refFish();
    if (refFish == nullptr)
        return nullptr;
    switch (refFish->movement_type)
    {
    case FISH_MOVEMENT_TYPE::Land:
    case FISH_MOVEMENT_TYPE::Land_Ocean:
    case FISH_MOVEMENT_TYPE::Land_Surface:
        break;
    default:
        throw std::invalid_argument(
            fmt::format("NotSupported movement type. {}", EnumName(refFish->movement_type)));
    }
    return walkController != nullptr ? walkController->FindLandingPlace(*refFish, expansionStep) : nullptr;
}

SchoolController* CAIController::FindSchoolController(const RefFish& refFish)
{
    return FindSchoolControllerByName(refFish.school_controller_name);
}

SchoolController* CAIController::FindSchoolControllerByName(std::string_view name)
{
    return schoolControllers != nullptr ? schoolControllers->Find(name) : nullptr;
}

IController* CAIController::FindFlyingController(const RefFish& refFish)
{
    // Flying fish use the same name field as schooling fish, but it is looked up in the fly
    // container.
    return flyController != nullptr ? flyController->Find(refFish.school_controller_name) : nullptr;
}

// The step comes from the caller; the one last given to EnableExpansionStep is not consulted here.
SchoolController* CAIController::FindJumpoutController(int step, std::string_view name)
{
    return walkController != nullptr ? walkController->GetJumpoutSchoolController(step, name) : nullptr;
}

SchoolController* CAIController::FindBreachingController(int step, std::string_view name)
{
    return walkController != nullptr ? walkController->GetBreachingSchoolController(step, name) : nullptr;
}

CDivingPoint* CAIController::GetRandomDivingPoint(int step)
{
    return walkController != nullptr ? walkController->GetRandomDivingPoint(step) : nullptr;
}

CDivingPoint* CAIController::GetDivingPoint(int step, std::string_view name)
{
    return walkController != nullptr ? walkController->FindDivingPoint(step, name) : nullptr;
}

CDivingPoint* CAIController::GetNearestDivingPoint(int step, std::string_view name, const glm::vec3& pos)
{
    return walkController != nullptr ? walkController->FindNearestDivingPoint(step, name, pos) : nullptr;
}

} // namespace ExpansionMap
