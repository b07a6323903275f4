/*
 * Declares the component that keeps one controller set per expansion step and answers lookups that
 * take a step: a landing place for a fish, diving points, and school controllers for jumping out
 * and breaching. It also keeps raw pointers to the collision meshes, the group manager and the
 * navigation mesh builder.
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
namespace nav
{
class NavMeshBuilder;
}
} // namespace lumar

namespace ExpansionMap
{

class CDivingPoint;
class CWalkControllerGroupManager;
class CWalkControllerSet;
class IController;
class RefFish;
class SchoolController;

class CWalkControllerContainer : public lumar::Component
{
public:
    void Initialize();
    void RefreshExpansionStep(int step);
    IController* FindLandingPlace(const RefFish& refFish, int step) const;
    CDivingPoint* GetRandomDivingPoint(int step) const;
    CDivingPoint* FindDivingPoint(int step, std::string_view name) const;
    CDivingPoint* FindNearestDivingPoint(int step, std::string_view name, const glm::vec3& pos) const;
    SchoolController* GetJumpoutSchoolController(int step, std::string_view name) const;
    SchoolController* GetBreachingSchoolController(int step, std::string_view name) const;

    // The set of min(step, sets - 1); null without sets.
    CWalkControllerSet* SetOf(int step) const;

    // The position in the list is the expansion step, so the order matters. With three sets,
    // SetOf(5) gives the one at index 2.
    std::vector<CWalkControllerSet*> controllerArray;
    std::vector<lumar::GameObject*> collisionMesh;
    CWalkControllerGroupManager* groupManager = nullptr;
    lumar::nav::NavMeshBuilder* navMeshBuilder = nullptr;
    // Authored: paths of the sets and collision meshes below the container's object, in step order.
    std::vector<std::string> controllerPaths;
    std::vector<std::string> collisionMeshPaths;
};

} // namespace ExpansionMap
