/*
 * Keeps the fish in its school until a routine decides that it leaves the water. on_enter joins
 * the school, settles the starting speed and starts the animation loop plus exactly one deciding
 * routine: Swimming for a fish that cannot walk, Obey for a walker in GROUP mode, Individual for
 * other walkers. The deciding routine ends by changing the state, and on_exit takes the fish out
 * of the school.
 */
#include "game/fish/ai/states/CAISchooling.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "game/fish/ai/CAIController.h"
#include "game/fish/ai/CFish.h"
#include "game/fish/ai/CFishAIStateManager.h"
#include "game/fish/ai/flock/SchoolChild.h"
#include "game/fish/ai/flock/SchoolController.h"
#include "game/tables/RefFish.h"
#include "game/tables/RefFishAIProperty.h"
#include "game/tables/TableRandom.h"

namespace ExpansionMap
{
namespace
{
constexpr float kRotationStartDelay = 3.0f; // seconds
constexpr int kSwimAnimationMinSeconds = 3;
constexpr int kSwimAnimationMaxSeconds = 9;
} // namespace

void CAISchooling::on_enter()
{
    RefreshRows();
    // The routines below use the manager and the rows unchecked, so none is started when one is
    // missing.
    if (stateManager_ == nullptr || refFish_ == nullptr || refProperty_ == nullptr)
    {
        if (!reportedMissingParts_)
            lumar::Log::Error("schooling on {}: no behaviour machine or fish row; the fish stays still",
                              name());
        reportedMissingParts_ = true;
        return;
    }

    CAIController* controller = CFish::MapAIController();
    schoolController_ = controller != nullptr ? controller->FindSchoolController(*refFish_) : nullptr;
    if (schoolController_ != nullptr && schoolChild_ != nullptr)
    {
        schoolController_->AddFish(gameObject(), 1.0f);
        schoolChild_->SetRandomWaypoint();
        schoolChild_->SetRotationStartDelay(kRotationStartDelay);
    }
    else if (!reportedNoSchool_)
    {
        // The fish still swims in place and decides; it just does not move.
        reportedNoSchool_ = true;
        lumar::Log::Warning("schooling on {}: no school child, or the map has no school '{}'", name(),
                            refFish_->school_controller_name);
    }

    if (schoolChild_ != nullptr)
    {
        // The starting speed depends on where the fish comes from. CAIDiving writes _speed just
        // before its state change, and a random speed here would overwrite it.
        switch (stateManager_->GetPrevState())
        {
        case CFishAIStateManager::STATE::DIVING:
            break; // the dive handed its speed over
        case CFishAIStateManager::STATE::BREACHING:
            // After a leap the fish starts from rest.
            schoolChild_->_speed = 0.0f;
            break;
        default:
            schoolChild_->SetRandomSpeed();
            break;
        }
    }

    StartCoroutine(SwimAnimation());
    if (!refFish_->CanWalking())
        StartCoroutine(Swimming());
    else if (stateManager_->currentAIMode() == AI_MODE::GROUP)
        StartCoroutine(Obey());
    else
        StartCoroutine(Individual());
}

void CAISchooling::on_exit()
{
    LeaveSchool();
}

void CAISchooling::on_message(const StateKey& message, const GameMessageArgs& /*args*/)
{
    // Handled before the null check below, because LeaveSchool checks the school child itself.
    if (message.Is(AIStateMessage::REMOVE_FROM_CONTROLLER))
    {
        LeaveSchool();
        return;
    }
    if (schoolChild_ == nullptr)
        return;
    if (message.Is(AIStateMessage::FORCE_MOVE_TO_RANDOM_POSITION))
        schoolChild_->MoveToRandomPosition();
    else if (message.Is(AIStateMessage::FORCE_MOVE_TO_STARTING_POSITION))
        schoolChild_->MoveToStartingPosition();
    else if (message.Is(AIStateMessage::ON_TOUCH_HEART))
        schoolChild_->SetRun();
}

lumar::Routine CAISchooling::SwimAnimation()
{
    while (true)
    {
        stateManager_->PlayAnimation(ANIMAL_AI_STATE::SWIM, true, 0.5f);
        // A new wait is drawn on each pass, so the animation requests of fish that entered
        // together drift apart.
        const int seconds = TableRandom::RangeInt(kSwimAnimationMinSeconds, kSwimAnimationMaxSeconds);
        co_await lumar::WaitForSeconds{static_cast<float>(seconds)};
    }
}

// Draws a state every frequency_state_change seconds and jumps out on anything but SWIM. With a
// frequency of 10, the draws SWIM, SWIM, IDLE end the state after 30 s. The drawn state only
// triggers the jump; it is not passed on.
lumar::Routine CAISchooling::Individual()
{
    while (true)
    {
        co_await lumar::WaitForSeconds{static_cast<float>(refProperty_->frequency_state_change)};
        if (refProperty_->GetRandomState() != ANIMAL_AI_STATE::SWIM)
        {
            stateManager_->ChangeState(CFishAIStateManager::STATE::JUMPOUT);
            co_return;
        }
    }
}

// Draws nothing itself but follows the behaviour the manager reports, checked each frame. A
// behaviour other than the three tested below keeps the fish swimming.
lumar::Routine CAISchooling::Obey()
{
    while (true)
    {
        // The wait stands at the top so that the `continue` below also passes through it;
        // otherwise a missing behaviour would spin the loop without ever yielding.
        co_await lumar::NextFrame{};
        const auto behaviour = stateManager_->GetCurrentAIBehaviour();
        if (behaviour == nullptr)
            continue;
        const ANIMAL_AI_STATE state = behaviour->currentAIState;
        if (state == ANIMAL_AI_STATE::IDLE || state == ANIMAL_AI_STATE::MOVE || state == ANIMAL_AI_STATE::SIT)
        {
            stateManager_->ChangeState(CFishAIStateManager::STATE::JUMPOUT);
            co_return;
        }
    }
}

// Same rhythm as Individual with the opposite test: only BREACHING ends the state, and any other
// draw is dropped until the next one.
lumar::Routine CAISchooling::Swimming()
{
    while (true)
    {
        co_await lumar::WaitForSeconds{static_cast<float>(refProperty_->frequency_state_change)};
        if (refProperty_->GetRandomState() == ANIMAL_AI_STATE::BREACHING)
        {
            stateManager_->ChangeState(CFishAIStateManager::STATE::BREACHING);
            co_return;
        }
    }
}

} // namespace ExpansionMap
