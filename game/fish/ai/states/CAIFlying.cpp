/*
 * Hands the fish's movement to its fly child for as long as the state lasts. on_enter switches the
 * other movers off, starts the MOVE animation and adds the fly child to the controller found for
 * the fish's row; after that the state only reacts to messages. The fly child and controller found
 * on entry are kept for on_message and on_exit, which take the fish out again.
 */
#include "game/fish/ai/states/CAIFlying.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/nav/NavMeshAgent.h"
#include "game/fish/ai/CAIController.h"
#include "game/fish/ai/CFish.h"
#include "game/fish/ai/CFishAIStateManager.h"
#include "game/fish/ai/IController.h"
#include "game/fish/ai/flock/Lumaro_FlyChild.h"
#include "game/fish/ai/flock/Lumaro_WalkChild.h"
#include "game/fish/ai/flock/SchoolChild.h"
#include "game/frame/Utility.h"
#include "game/tables/RefFish.h"
#include "game/tables/RefFishAIProperty.h"

namespace ExpansionMap
{
namespace
{
template <class T> void Enable(T* component, bool value)
{
    if (component != nullptr)
        component->SetEnabled(value);
}
} // namespace

void CAIFlying::Awake()
{
    stateManager_ = GetComponentInParent<CFishAIStateManager>(true);
    fish_ = GetComponent<CFish>();
    refFish_ = fish_ != nullptr ? fish_->refFish() : nullptr;
    refProperty_ = refFish_ != nullptr ? RefFishAIProperty::Find(refFish_->idx) : nullptr;
}

void CAIFlying::on_enter()
{
    // Read again on each entry, because a reused fish object may carry another row than it did in
    // Awake.
    refFish_ = fish_ != nullptr ? fish_->refFish() : nullptr;
    refProperty_ = refFish_ != nullptr ? RefFishAIProperty::Find(refFish_->idx) : nullptr;

    Utility::SetFishShadow(gameObject());
    flyChild_ = GetComponent<Lumaro_FlyChild>();
    // The school and walk children go off before the fly child comes on, so that only one of the
    // three is enabled.
    Enable(GetComponent<SchoolChild>(), false);
    Enable(GetComponent<Lumaro_WalkChild>(), false);
    Enable(flyChild_, true);
    if (stateManager_ != nullptr)
    {
        Enable(stateManager_->navAgent(), false);
        stateManager_->PlayAnimation(ANIMAL_AI_STATE::MOVE, true, 0.5f);
    }

    CAIController* controller = CFish::MapAIController();
    schoolController_ =
        controller != nullptr && refFish_ != nullptr ? controller->FindFlyingController(*refFish_) : nullptr;
    if (schoolController_ != nullptr && flyChild_ != nullptr)
    {
        schoolController_->AddChild(flyChild_);
    }
    else if (!reportedNoController_)
    {
        // Warns once per component, however often the state is entered. The fish stays in this
        // state without a controller.
        reportedNoController_ = true;
        lumar::Log::Warning("flying on {}: no fly child, or the map has no fly controller '{}'", name(),
                            refFish_ != nullptr ? refFish_->school_controller_name : std::string());
    }
}

void CAIFlying::on_exit()
{
    LeaveController();
    if (flyChild_ != nullptr)
        flyChild_->RestoreSpeed();
}

// The controller pointer is kept, so an exit that follows REMOVE_FROM_CONTROLLER asks for the
// removal a second time.
void CAIFlying::LeaveController()
{
    if (schoolController_ != nullptr && flyChild_ != nullptr)
        schoolController_->RemoveChild(flyChild_);
}

void CAIFlying::on_message(const StateKey& message, const GameMessageArgs& /*args*/)
{
    if (message.Is(AIStateMessage::REMOVE_FROM_CONTROLLER))
    {
        LeaveController();
        return;
    }
    // Comes after the removal, which does its own null checks; the messages below use the fly
    // child directly.
    if (flyChild_ == nullptr)
        return;
    if (message.Is(AIStateMessage::FORCE_MOVE_TO_RANDOM_POSITION))
        flyChild_->MoveToRandomPosition();
    else if (message.Is(AIStateMessage::ON_TOUCH_HEART))
        flyChild_->MoveFast();
}

} // namespace ExpansionMap
