/*
 * Runs one breach as a timed sequence. On entry the fish joins the map's breaching school, swims
 * until it is inside the area and high enough, levels out, leaves the school and plays the leap,
 * then returns to schooling. Without a school or a school child it goes back to schooling after a
 * frame.
 */
#include "game/fish/ai/states/CAIBreaching.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/fish/ai/CAIController.h"
#include "game/fish/ai/CFish.h"
#include "game/fish/ai/CFishAIStateManager.h"
#include "game/fish/ai/CFishAnimationPlayer.h"
#include "game/fish/ai/flock/SchoolChild.h"
#include "game/fish/ai/flock/SchoolController.h"
#include "game/frame/GAME_MESSAGE.h"
#include "game/tables/RefFish.h"
#include "game/tables/RefFishAIProperty.h"
#include "game/tables/WorldEnums.h"
#include "game/userdata/CUser.h"

namespace ExpansionMap
{
namespace
{
// Linear interpolation of rotations along the shorter arc, normalised.
glm::quat Nlerp(const glm::quat& from, glm::quat to, float t)
{
    // q and -q are the same rotation; flipping the sign avoids blending the long way round.
    if (glm::dot(from, to) < 0.0f)
        to = -to;
    return glm::normalize(from * (1.0f - t) + to * t);
}
} // namespace

void CAIBreaching::on_enter()
{
    RefreshRows();
    CAIController* controller = CFish::MapAIController();
    schoolController_ =
        controller != nullptr && refFish_ != nullptr
            ? controller->FindBreachingController(CFish::ExpansionStep(), refFish_->breaching_controller_name)
            : nullptr;
    // Both routines below use the state manager unchecked, so neither may start without it.
    if (stateManager_ == nullptr)
        return;
    if (schoolController_ == nullptr || schoolChild_ == nullptr)
    {
        StartCoroutine(GiveUp());
        return;
    }
    schoolController_->AddFish(gameObject(), 1.0f);
    StartCoroutine(Breach());
}

void CAIBreaching::on_exit()
{
    // Undoes the DisableRotation in Breach, in case the state ends while the fish is levelling out
    // or later.
    if (schoolChild_ != nullptr)
        schoolChild_->EnableRotation();
    LeaveSchool();
}

void CAIBreaching::on_message(const StateKey& message, const GameMessageArgs& /*args*/)
{
    if (message.Is(AIStateMessage::REMOVE_FROM_CONTROLLER))
        LeaveSchool();
    else if (message.Is(AIStateMessage::FORCE_MOVE_TO_RANDOM_POSITION) && schoolChild_ != nullptr)
        schoolChild_->MoveToRandomPosition();
}

lumar::Routine CAIBreaching::Breach()
{
    lumar::Transform& self = transform();
    // Has no time limit: the fish steers itself as a school member, and this only watches its
    // position each frame.
    while (true)
    {
        const glm::vec3 position = self.position();
        if (schoolController_->IsContainsXZ(position) && position.y >= kMinHeight)
            break;
        co_await lumar::NextFrame{};
    }

    const glm::quat from = self.rotation();
    // Keeps the heading and drops pitch and roll.
    const glm::quat to = glm::angleAxis(glm::radians(self.eulerAngles().y), glm::vec3(0.0f, 1.0f, 0.0f));
    // Stops the school child from turning the fish while this routine sets its rotation.
    schoolChild_->DisableRotation();
    float elapsed = 0.0f;
    while (elapsed < kLevelOutSeconds)
    {
        self.SetRotation(Nlerp(from, to, elapsed / kLevelOutSeconds));
        co_await lumar::NextFrame{};
        elapsed += lumar::Time::deltaTime();
    }

    LeaveSchool();
    stateManager_->PlayAnimation(ANIMAL_AI_STATE::BREACHING, true, 0.5f);
    if (CFishAnimationPlayer* player = stateManager_->animationPlayer())
        player->ForceChanceAnimationSpeed(1.0f);

    co_await lumar::WaitForSeconds{kSplashSeconds};
    if (CUser* user = CUser::Current())
        user->HandleMessage(GAME_MESSAGE::GEN_EFFECT_POOL_BREACHING,
                            MakeGameMessageArgs(EFFECT_TYPE::WHALE_BREACHING_LARGE, &self));

    // kLeapSeconds counts from the start of the leap animation, so the time already waited for the
    // splash is subtracted.
    co_await lumar::WaitForSeconds{kLeapSeconds - kSplashSeconds};
    stateManager_->PlayAnimation(ANIMAL_AI_STATE::SWIM, true, 0.1f);
    stateManager_->ChangeState(CFishAIStateManager::STATE::SCHOOLING);
}

lumar::Routine CAIBreaching::GiveUp()
{
    // Warns once per component, however often the state is entered.
    if (!reportedNoSchool_)
    {
        reportedNoSchool_ = true;
        lumar::Log::Warning(
            "breaching on {}: no school child, or the map has no breaching school '{}'; the fish "
            "swims on",
            name(), refFish_ != nullptr ? refFish_->breaching_controller_name : std::string());
    }
    // Puts the state change after on_enter, which started this routine, has returned.
    co_await lumar::NextFrame{};
    stateManager_->ChangeState(CFishAIStateManager::STATE::SCHOOLING);
}

} // namespace ExpansionMap
