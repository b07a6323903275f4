#pragma once

#include "engine/core/Component.h"
#include "game/frame/IState.h"

namespace ExpansionMap
{

class CFish;
class CFishAIStateManager;
class IController;
class Lumaro_FlyChild;
class RefFish;
class RefFishAIProperty;

// Flying with the fish type's fly controller (birds): casts the custom shadow, switches the fish to
// its fly child and joins the controller. Has no exit of its own.
class CAIFlying : public lumar::Component, public IState
{
public:
    CAIFlying() = default;
    // Tied to its own object's machine: a copied object gets none.
    CAIFlying(const CAIFlying&) = delete;

    void Awake() override;

    void on_enter() override;
    void on_exit() override;
    // REMOVE_FROM_CONTROLLER, FORCE_MOVE_TO_RANDOM_POSITION, ON_TOUCH_HEART; others are ignored.
    void on_message(const StateKey& message, const GameMessageArgs& args) override;

    IController* schoolController() const { return schoolController_; }

private:
    void LeaveController();

    CFishAIStateManager* stateManager_ = nullptr;
    IController* schoolController_ = nullptr;
    const RefFish* refFish_ = nullptr;
    const RefFishAIProperty* refProperty_ = nullptr;
    CFish* fish_ = nullptr;
    Lumaro_FlyChild* flyChild_ = nullptr;
    bool reportedNoController_ = false;
};

} // namespace ExpansionMap
