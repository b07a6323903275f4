#include "game/fish/ai/CFishAIStateManager.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/nav/NavMeshAgent.h"
#include "game/fish/ai/CAIController.h"
#include "game/fish/ai/CFish.h"
#include "game/fish/ai/CFishAnimationPlayer.h"
#include "game/fish/ai/IController.h"
#include "game/fish/ai/states/CAIBreaching.h"
#include "game/fish/ai/states/CAIDiving.h"
#include "game/fish/ai/states/CAIFlying.h"
#include "game/fish/ai/states/CAIJumpOut.h"
#include "game/fish/ai/states/CAISchooling.h"
#include "game/fish/ai/states/CAIWander.h"
#include "game/frame/CStateManager.h"
#include "game/tables/RefFish.h"

namespace ExpansionMap
{

void CFishAIStateManager::Awake()
{
    currentAIMode_ = AI_MODE::INDIVIDUAL;
    aiMasterController_ = nullptr;
    fish_ = GetComponent<CFish>();
    navAgent_ = GetComponent<lumar::nav::NavMeshAgent>();

    stateManager_ = &gameObject().AddComponent<CStateManager>();
    stateManager_->initialize(STATE_OBJECT_TYPE::ATTACH_TO_SINGLE_OBJECT);
    stateManager_->add<CAIWander>(STATE::WANDER);
    stateManager_->add<CAIDiving>(STATE::DIVING);
    stateManager_->add<CAISchooling>(STATE::SCHOOLING);
    stateManager_->add<CAIJumpOut>(STATE::JUMPOUT);
    stateManager_->add<CAIFlying>(STATE::FLYING);
    stateManager_->add<CAIBreaching>(STATE::BREACHING);

    animationPlayer_ = &gameObject().AddComponent<CFishAnimationPlayer>();
    animationPlayer_->Initialize();
}

void CFishAIStateManager::ChangeState(STATE state)
{
    if (stateManager_ == nullptr)
        return;
    stateManager_->change_state(state);
    // A handler may add or remove handlers.
    const auto handlers = OnChangeState;
    for (const auto& [owner, handler] : handlers)
    {
        if (handler)
            handler();
    }
}

void CFishAIStateManager::SendStateMessage(AIStateMessage message, const GameMessageArgs& args)
{
    if (stateManager_ != nullptr)
        stateManager_->send_state_message(message, args);
}

int CFishAIStateManager::PlayAnimation(ANIMAL_AI_STATE state, bool isBlending, float blendingDuration)
{
    return animationPlayer_ != nullptr ? animationPlayer_->PlayAnimation(state, isBlending, blendingDuration)
                                       : 0;
}

void CFishAIStateManager::SetAIMode(AI_MODE mode, IController* masterController)
{
    currentAIMode_ = mode;
    aiMasterController_ = masterController;
}

std::shared_ptr<const CFishAIBlackboard> CFishAIStateManager::GetCurrentAIBehaviour() const
{
    if (aiMasterController_ == nullptr || fish_ == nullptr || fish_->refFish() == nullptr)
        return nullptr;
    return aiMasterController_->GetCurrentAIBehaviour(fish_->refFish()->idx);
}

void CFishAIStateManager::RemoveFromAIController()
{
    SendStateMessage(AIStateMessage::REMOVE_FROM_CONTROLLER, EmptyGameMessageArgs());
}

CFishAIStateManager::STATE CFishAIStateManager::GetCurrentState() const
{
    if (stateManager_ == nullptr || stateManager_->get_current_state_type().empty())
        return STATE::WANDER;
    return static_cast<STATE>(stateManager_->get_current_state_type().value());
}

CFishAIStateManager::STATE CFishAIStateManager::GetPrevState() const
{
    if (stateManager_ == nullptr || stateManager_->get_prev_state_type().empty())
        return STATE::WANDER;
    return static_cast<STATE>(stateManager_->get_prev_state_type().value());
}

void CFishAIStateManager::OnAddHandler_ChangeState(const void* owner, std::function<void()> handler)
{
    OnRemoveHander_ChagneState(owner);
    OnChangeState.emplace_back(owner, std::move(handler));
}

void CFishAIStateManager::OnRemoveHander_ChagneState(const void* owner)
{
    std::erase_if(OnChangeState, [owner](const auto& entry) { return entry.first == owner; });
}

CDivingPoint* CFishAIStateManager::GetDivingPoint(std::string_view divingPointName,
                                                  FISH_FAMILY_TYPE familyType, const glm::vec3& actorPosition)
{
    CAIController* controller = CFish::MapAIController();
    if (controller == nullptr)
        return nullptr;
    const int step = CFish::ExpansionStep();
    if (familyType == FISH_FAMILY_TYPE::Seal)
        return controller->GetNearestDivingPoint(step, divingPointName, actorPosition);
    return controller->GetDivingPoint(step, divingPointName);
}

CDivingPoint* CFishAIStateManager::GetRandomDivingPoint()
{
    CAIController* controller = CFish::MapAIController();
    return controller != nullptr ? controller->GetRandomDivingPoint(CFish::ExpansionStep()) : nullptr;
}

} // namespace ExpansionMap
