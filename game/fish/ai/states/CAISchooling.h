#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "game/fish/ai/states/SurfaceClamp.h"
#include "engine/core/Routine.h"
#include "game/frame/IState.h"

namespace ExpansionMap
{

class CFish;
class CFishAIStateManager;
class RefFish;
class RefFishAIProperty;
class SchoolChild;
class SchoolController;

// Swimming in the fish type's school: joins it, plays the swim animation and, at the type's rhythm,
// leaves the water: a fish that can walk jumps out (JUMPOUT), one that cannot leaps (BREACHING).
// While current, the fish never rises above height 0 (checked after every late update).
class CAISchooling : public lumar::Component, public IState
{
public:
    CAISchooling() = default;
    // Tied to its own object's machine: a copied object gets none.
    CAISchooling(const CAISchooling&) = delete;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    void on_enter() override;
    void on_exit() override;
    // REMOVE_FROM_CONTROLLER, FORCE_MOVE_TO_RANDOM_POSITION, FORCE_MOVE_TO_STARTING_POSITION,
    // ON_TOUCH_HEART; others are ignored.
    void on_message(const StateKey& message, const GameMessageArgs& args) override;

    SchoolController* schoolController() const { return schoolController_; }

private:
    void LeaveSchool();
    lumar::Routine SwimAnimation();
    lumar::Routine Individual();
    lumar::Routine Obey();
    lumar::Routine Swimming();

    CFishAIStateManager* stateManager_ = nullptr;
    SchoolController* schoolController_ = nullptr;
    const RefFish* refFish_ = nullptr;
    const RefFishAIProperty* refProperty_ = nullptr;
    CFish* fish_ = nullptr;
    SchoolChild* schoolChild_ = nullptr;
    SurfaceClamp surfaceClamp_;
    bool reportedNoSchool_ = false;
    bool reportedMissingParts_ = false;
};

} // namespace ExpansionMap
