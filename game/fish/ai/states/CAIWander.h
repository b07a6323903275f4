#pragma once

#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/core/Weak.h"
#include "game/fish/ai/FishAITypes.h"
#include "game/frame/IState.h"
#include "game/tables/FishEnums.h"

namespace ExpansionMap
{

class CDivingPoint;
class CFish;
class CFishAIStateManager;
class IController;
class Lumaro_WalkChild;
class RefFish;
class RefFishAIProperty;

// The behaviour state WANDER of a land fish: the fish walks, idles and sits in its walk controller
// through its walk child, deciding alone (INDIVIDUAL) or obeying its controller's blackboard (GROUP),
// until a SWIM decision walks it to a diving point and hands it to the diving state. The controller
// is kept across a dive, so the fish rejoins it after jumping out. Controllers are not owned.
class CAIWander : public lumar::Component, public IState
{
public:
    // A walk that has not reached its diving point after this many game seconds dives anyway.
    static constexpr float kDivingWalkTimeout = 300.0f;

    CAIWander() = default;
    // Tied to its own object's machine: a copied object gets none.
    CAIWander(const CAIWander&) = delete;

    // Finds the machine, the fish and its rows; notes the position.
    void Awake() override;

    // Wakes the walk child and casts the fish's shadow.
    void on_enter() override;
    // Stops the walk child; the fish stays in its controller.
    void on_exit() override;
    // REMOVE_FROM_CONTROLLER, MOVE_TO_OTHER_CONTROLLER (controller, mode), FORCE_MOVE_TO_RANDOM_POSITION,
    // ON_TOUCH_HEART, START_AI_STATE (isRandomPosition), MAP_EXPANDED; others are ignored. Missing or
    // mistyped arguments are logged and the message dropped.
    void on_message(const StateKey& message, const GameMessageArgs& args) override;

    // The walk controller the fish belongs to (kept across a dive); null once that controller's
    // object has been destroyed.
    IController* controller() const;
    const glm::vec3& initialPosition() const { return initialPosition_; }
    bool isArrivedOnDivingPoint() const { return isArrivedOnDivingPoint_; }

private:
    void SetController(IController* value);
    void LeaveController();
    // ignore_group_ai forces INDIVIDUAL without a master controller.
    void SetMode(AI_MODE mode);
    // Restarts the routine of the machine's mode and joins the controller.
    void StartWander();
    void RefreshRows();

    lumar::Routine IndividualRoutine();
    lumar::Routine ObeyRoutine();
    // Leaves the controller (the field keeps it), walks to the point and changes to DIVING.
    lumar::Routine GoDiving(CDivingPoint* point);
    lumar::Routine WalkToDivingPoint(CDivingPoint* point);
    // Applies a drawn or obeyed behaviour other than SWIM to the walk child.
    void Behave(ANIMAL_AI_STATE behaviour);

    CFishAIStateManager* stateManager_ = nullptr;
    glm::vec3 initialPosition_{0.0f};
    bool isArrivedOnDivingPoint_ = false;
    const RefFish* refFish_ = nullptr;
    const RefFishAIProperty* refProperty_ = nullptr;
    IController* controller_ = nullptr;
    // Set when the controller is a scene component, so a destroyed one is not used.
    lumar::Weak<lumar::Component> controllerComponent_;
    bool controllerIsComponent_ = false;
    CFish* fish_ = nullptr;
    Lumaro_WalkChild* walkChild_ = nullptr;
};

} // namespace ExpansionMap
