/*
 * Declares the component that groups what fish can use in one expansion step: public lists filled
 * from the object's hierarchy, and const lookups that read them. The set does not own the objects
 * behind its pointers.
 */
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Component.h"

namespace lumar
{
class GameObject;
}

namespace ExpansionMap
{

class CBreachingControllerContainer;
class CDivingPoint;
class CDivingPointContainer;
class CJumpoutControllerContainer;
class IController;
class SchoolController;

// The controllers, points, schools and walkable pieces of one expansion step.
class CWalkControllerSet : public lumar::Component
{
public:
    // Has to run before the lookups and EnableNavMesh, since the lists start empty.
    void Initialize();
    void EnableNavMesh(bool enable);
    CDivingPoint* GetRandomDivingPoint() const;
    CDivingPoint* GetDivingPoint(std::string_view name) const;
    CDivingPoint* GetNearestDivingPoint(std::string_view name, const glm::vec3& pos) const;
    SchoolController* GetJumpoutControler(std::string_view name) const;
    SchoolController* GetRandomJumpOutPoint() const;
    SchoolController* GetBreachingControler(std::string_view name) const;
    SchoolController* GetRandomBreachingPoint() const;
    IController* GetFixedWalkController(std::string_view name) const;

    // Free controllers only: Initialize moves the fixed ones to fixedWalkControllers, so a
    // controller is in one list or the other.
    std::vector<IController*> walkControllers;
    std::vector<IController*> fixedWalkControllers;
    std::vector<CDivingPointContainer*> divingPointContainers;
    std::vector<CJumpoutControllerContainer*> jumpoutControllerContainer;
    std::vector<CBreachingControllerContainer*> breachingControllerContainer;
    // Follows the order of navMeshPaths; a path that finds nothing leaves no null entry.
    std::vector<lumar::GameObject*> navMesh;
    // Authored: paths of the navigation-mesh pieces below the set's object.
    std::vector<std::string> navMeshPaths;
};

} // namespace ExpansionMap
