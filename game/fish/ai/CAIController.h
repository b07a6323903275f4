#pragma once

#include <string_view>

#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Fwd.h"
#include "game/tables/MapCode.h"

namespace ExpansionMap
{

class CDivingPoint;
class CFish;
class CFlyControllerContainer;
class CSchoolControllerContainer;
class CWalkControllerContainer;
class IController;
class RefFish;
class SchoolController;

// The map's fish AI controller: walk, fly and school controllers, diving points, jump-out and
// breaching schools and the walkable area per expansion step.
class CAIController : public lumar::Component
{
public:
    // Loads "AI/{map}/navmesh/AIController" under `parent` and builds its controllers; null when the
    // resource is missing (logged).
    static CAIController* Create(MAP_CODE mapCode, lumar::Transform* parent);
    void Initialize(MAP_CODE mapCode);

    void EnableExpansionStep(int expansionStep);
    // Throws std::invalid_argument for a fish that does not walk on land.
    IController* FindLandingController(const CFish& fish, int expansionStep);
    SchoolController* FindSchoolController(const RefFish& refFish);
    SchoolController* FindSchoolControllerByName(std::string_view name);
    IController* FindFlyingController(const RefFish& refFish);
    SchoolController* FindJumpoutController(int step, std::string_view name);
    SchoolController* FindBreachingController(int step, std::string_view name);
    CDivingPoint* GetRandomDivingPoint(int step);
    CDivingPoint* GetDivingPoint(int step, std::string_view name);
    CDivingPoint* GetNearestDivingPoint(int step, std::string_view name, const glm::vec3& pos);
    void RemoveFromSchooling(CFish& /*fish*/, int /*stoneExpansionStep*/) {}

    CSchoolControllerContainer* schoolControllers = nullptr;
    CWalkControllerContainer* walkController = nullptr;
    CFlyControllerContainer* flyController = nullptr;

private:
    void BuildControllers();
};

} // namespace ExpansionMap
