/*
 * Runs a one-second tick that moves part of a crowded species to another walk controller. A
 * restart replaces the controller list and the counter, then starts the coroutine that drives
 * Tick. For each controller in turn, Tick spreads its crowded species and then calls its own
 * update. CWalkControllerFinder chooses the target, and the crowded controller carries out the
 * move.
 */
#include "game/fish/ai/CWalkControllerGroupManager.h"

#include <cmath>

#include "game/fish/ai/CWalkControllerFinder.h"
#include "game/fish/ai/IController.h"
#include "game/fish/ai/flock/Lumaro_ControllerBase.h"
#include "game/fish/ai/flock/Lumaro_WalkController.h"
#include "game/tables/RefFish.h"
#include "game/tables/RefFishAIProperty.h"

namespace ExpansionMap
{

void CWalkControllerGroupManager::RestartManagement(const std::vector<IController*>& controllers)
{
    // The old routine has to stop first, or two loops would advance the same counter.
    StopCoroutine(tick_);
    activated_ = controllers;
    currentTickSec = 0;
    tick_ = StartCoroutine(GroupTick());
}

lumar::Routine CWalkControllerGroupManager::GroupTick()
{
    while (true)
    {
        co_await lumar::WaitForSeconds{1.0f};
        Tick();
    }
}

void CWalkControllerGroupManager::Tick()
{
    ++currentTickSec;
    Lumaro_ControllerBase::aiDebugMsg.clear();
    // Hand-overs change the controllers' lists, never this one; a copy keeps the tick safe anyway.
    const std::vector<IController*> controllers = activated_;
    for (IController* controller : controllers)
    {
        Distribute(*controller);
        controller->UpdateAIBehaviour(currentTickSec);
    }
}

void CWalkControllerGroupManager::Distribute(IController& controller)
{
    // The species list is returned by value, so moving children inside the loop does not change
    // what is being iterated.
    for (int refFishIdx : controller.GetOverflowFishes())
        Spread(controller, refFishIdx);
}

void CWalkControllerGroupManager::Spread(IController& controller, int refFishIdx)
{
    const RefFishAIProperty* property = RefFishAIProperty::Find(refFishIdx);
    const RefFish* refFish = RefFish::Find(refFishIdx);
    if (property == nullptr || refFish == nullptr)
        return;
    // 0 never matches; 1 and -1 match every tick.
    const int frequency = property->frequency_group_change;
    if (frequency == 0 || currentTickSec % frequency != 0)
        return;
    const std::vector<IController*> candidates =
        Lumaro_WalkController::FilterByFamilyType(activated_, refFish->family_type);
    // groupsize_max limits how many controllers hold the species, not how many fish one holds. At
    // 3, spreading stops once three candidates have at least one.
    if (CWalkControllerFinder::FindFishCountInController(candidates, refFishIdx) >= property->groupsize_max)
        return;
    IController* target = CWalkControllerFinder::FindLowDencityController(candidates, refFishIdx);
    if (target == nullptr || target == &controller)
        return;
    // The ratio is a whole percent; counting in whole percents keeps 10 % of 20 at 2 (0.1f * 20 is
    // just under 2 in floats).
    const long percent = std::lround(property->GetTransferRatio() * 100.0f);
    // Integer division rounds down: 25 % of 7 is 175 / 100 = 1, while 10 % of 9 is 0 and moves
    // nothing.
    const int quantity = static_cast<int>(percent * controller.GetChildCount(refFishIdx) / 100);
    if (quantity > 0)
        controller.MoveChildrenTo(target, refFishIdx, quantity);
}

} // namespace ExpansionMap
