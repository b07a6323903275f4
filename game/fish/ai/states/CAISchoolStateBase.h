#pragma once

#include "engine/core/Component.h"
#include "game/fish/ai/states/SurfaceClamp.h"
#include "game/frame/IState.h"

namespace ExpansionMap
{

class CFish;
class CFishAIStateManager;
class RefFish;
class RefFishAIProperty;
class SchoolChild;
class SchoolController;

// What the states that swim in a school share: the fish's machine, rows and school child, the school
// it is in, and the clamp that keeps it at height 0 or below while the state's component is enabled.
class CAISchoolStateBase : public lumar::Component, public IState
{
public:
    CAISchoolStateBase() = default;
    // Tied to its own object's machine: a copied object gets none.
    CAISchoolStateBase(const CAISchoolStateBase&) = delete;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    SchoolController* schoolController() const { return schoolController_; }

protected:
    // Reads the fish's row and behaviour row again (a reused fish object may carry another row).
    void RefreshRows();
    // Leaves the current school; nothing without one.
    void LeaveSchool();

    CFishAIStateManager* stateManager_ = nullptr;
    SchoolController* schoolController_ = nullptr;
    const RefFish* refFish_ = nullptr;
    const RefFishAIProperty* refProperty_ = nullptr;
    CFish* fish_ = nullptr;
    SchoolChild* schoolChild_ = nullptr;
    SurfaceClamp surfaceClamp_;
    bool reportedNoSchool_ = false;
};

} // namespace ExpansionMap
