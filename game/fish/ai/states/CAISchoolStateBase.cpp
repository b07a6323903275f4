/*
 * Finds the parts that the school states work with and ties the surface clamp to the time the
 * component is enabled. RefreshRows derives both rows from the fish found in Awake, so it gives
 * null rows before that. The derived state sets schoolController_; LeaveSchool only reads it.
 */
#include "game/fish/ai/states/CAISchoolStateBase.h"

#include "engine/core/GameObject.h"
#include "game/fish/ai/CFish.h"
#include "game/fish/ai/CFishAIStateManager.h"
#include "game/fish/ai/flock/SchoolChild.h"
#include "game/fish/ai/flock/SchoolController.h"
#include "game/tables/RefFish.h"
#include "game/tables/RefFishAIProperty.h"

namespace ExpansionMap
{

void CAISchoolStateBase::Awake()
{
    stateManager_ = GetComponentInParent<CFishAIStateManager>(true);
    fish_ = GetComponent<CFish>();
    schoolChild_ = GetComponent<SchoolChild>();
    RefreshRows();
}

void CAISchoolStateBase::OnEnable()
{
    surfaceClamp_.Start(transform());
}

void CAISchoolStateBase::OnDisable()
{
    surfaceClamp_.Stop();
}

void CAISchoolStateBase::RefreshRows()
{
    refFish_ = fish_ != nullptr ? fish_->refFish() : nullptr;
    refProperty_ = refFish_ != nullptr ? RefFishAIProperty::Find(refFish_->idx) : nullptr;
}

// The school pointer is not cleared, so a second call asks for the removal again.
void CAISchoolStateBase::LeaveSchool()
{
    if (schoolController_ != nullptr && schoolChild_ != nullptr)
        schoolController_->RemoveFish(*schoolChild_);
}

} // namespace ExpansionMap
