#include "game/fish/ai/CAIController.h"

#include "engine/core/Log.h"
#include "game/base/EnumNames.h"

// Stand-in: the map has no AI controller yet, so every lookup finds nothing.
namespace ExpansionMap
{

CAIController* CAIController::Create(MAP_CODE mapCode, lumar::Transform* /*parent*/)
{
    lumar::Log::Info("map {}: no AI controller yet, fish keep to their stand-in behaviour", EnumName(mapCode));
    return nullptr;
}

void CAIController::Initialize(MAP_CODE /*mapCode*/) {}

void CAIController::EnableExpansionStep(int /*expansionStep*/) {}

IController* CAIController::FindLandingController(const CFish& /*fish*/, int /*expansionStep*/)
{
    return nullptr;
}

SchoolController* CAIController::FindSchoolController(const RefFish& /*refFish*/)
{
    return nullptr;
}

SchoolController* CAIController::FindSchoolControllerByName(std::string_view /*name*/)
{
    return nullptr;
}

IController* CAIController::FindFlyingController(const RefFish& /*refFish*/)
{
    return nullptr;
}

SchoolController* CAIController::FindJumpoutController(int /*step*/, std::string_view /*name*/)
{
    return nullptr;
}

SchoolController* CAIController::FindBreachingController(int /*step*/, std::string_view /*name*/)
{
    return nullptr;
}

CDivingPoint* CAIController::GetRandomDivingPoint(int /*step*/)
{
    return nullptr;
}

CDivingPoint* CAIController::GetDivingPoint(int /*step*/, std::string_view /*name*/)
{
    return nullptr;
}

CDivingPoint* CAIController::GetNearestDivingPoint(int /*step*/, std::string_view /*name*/, const glm::vec3& /*pos*/)
{
    return nullptr;
}

} // namespace ExpansionMap
