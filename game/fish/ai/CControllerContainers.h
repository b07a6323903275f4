#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Fwd.h"
#include "engine/core/Weak.h"
#include "engine/nav/Fwd.h"

namespace ExpansionMap
{

class CWalkControllerGroupManager;
class IController;
class RefFish;
class SchoolController;

// Where a fish dives; its position is the diving spot.
class CDivingPoint : public lumar::Component
{
public:
    glm::vec3 underPosition{0.0f}; // authored, not used
};

class CDivingPointContainer : public lumar::Component
{
public:
    void Initialize();
    CDivingPoint* GetRandomPoint() const;
    // Smallest squared distance; of equally near points the later one; null when empty.
    CDivingPoint* GetNearestDivingPoint(const glm::vec3& pos) const;

    std::vector<CDivingPoint*> divingPointsArr;
};

// Jump-out schools; each school's way-out landing points are put on the ground at its first pick.
class CJumpoutControllerContainer : public lumar::Component
{
public:
    void Initialize();
    SchoolController* GetRandomController();

    std::vector<SchoolController*> positionFixed;
    std::vector<SchoolController*> schoolControllers;

private:
    static void FixLandingPoints(SchoolController& school);
};

class CBreachingControllerContainer : public lumar::Component
{
public:
    void Initialize();
    SchoolController* GetRandomController() const;

    std::vector<SchoolController*> schoolControllers;
};

// Schools under the container's object, by object name (the first of a duplicate name wins).
class CSchoolControllerContainer : public lumar::Component
{
public:
    void Initialize();
    SchoolController* Find(std::string_view name) const;

    std::unordered_map<std::string, SchoolController*> controllersByName;
};

class CFlyControllerContainer : public lumar::Component
{
public:
    void Initialize();
    IController* Find(std::string_view name) const;

    std::unordered_map<std::string, IController*> controllersByName;
};

// The controllers, points, schools and walkable pieces of one expansion step.
class CWalkControllerSet : public lumar::Component
{
public:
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

    std::vector<IController*> walkControllers;
    std::vector<IController*> fixedWalkControllers;
    std::vector<CDivingPointContainer*> divingPointContainers;
    std::vector<CJumpoutControllerContainer*> jumpoutControllerContainer;
    std::vector<CBreachingControllerContainer*> breachingControllerContainer;
    std::vector<lumar::GameObject*> navMesh;
    // Authored: paths of the navigation-mesh pieces below the set's object.
    std::vector<std::string> navMeshPaths;
};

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

    std::vector<CWalkControllerSet*> controllerArray;
    std::vector<lumar::GameObject*> collisionMesh;
    CWalkControllerGroupManager* groupManager = nullptr;
    lumar::nav::NavMeshBuilder* navMeshBuilder = nullptr;
    // Authored: paths of the sets and collision meshes below the container's object, in step order.
    std::vector<std::string> controllerPaths;
    std::vector<std::string> collisionMeshPaths;
};

// Choosing a walk controller and the crowding queries of the group tick.
class CWalkControllerFinder
{
public:
    static IController* FindLandingPlace(const std::vector<CWalkControllerSet*>& sets, const RefFish& refFish,
                                         int step);
    static IController* FindExistsController(const std::vector<IController*>& list, const RefFish& refFish);
    static int FindFishCountInController(const std::vector<IController*>& list, int refFishIdx);
    static IController* FindLowDencityController(const std::vector<IController*>& controllers,
                                                 int refFishIdx);
};

// Registers the AI controller's container and point components with the prefab loader
// ("CSchoolControllerContainer", "CWalkControllerContainer", "CWalkControllerSet",
// "CFlyControllerContainer", "CDivingPointContainer", "CDivingPoint", "CJumpoutControllerContainer",
// "CBreachingControllerContainer", "NavMeshPiece"). Safe to call again.
void RegisterAIControllerComponents();

} // namespace ExpansionMap
