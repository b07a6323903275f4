/*
 * Picks the walk controller a fish is placed in, and answers the crowding questions the group tick
 * asks before it moves fish. Placement tries a controller named by the fish type, then one that
 * already holds the species, then a random one from the list filtered by family. The functions
 * keep no state of their own and work on the lists passed in.
 */
#include "game/fish/ai/CWalkControllerFinder.h"

#include <algorithm>

#include "game/fish/ai/CWalkControllerSet.h"
#include "game/fish/ai/IController.h"
#include "game/fish/ai/flock/Lumaro_WalkController.h"
#include "game/tables/RefFish.h"
#include "game/tables/RefFishAIProperty.h"
#include "game/tables/TableRandom.h"

namespace ExpansionMap
{

IController* CWalkControllerFinder::FindLandingPlace(const std::vector<CWalkControllerSet*>& sets,
                                                     const RefFish& refFish, int step)
{
    if (sets.empty())
        return nullptr;
    // With three sets, step 7 uses index 2 and step -1 uses index 0. The empty check above has to
    // come first, as the upper bound would otherwise be -1.
    const CWalkControllerSet& set =
        *sets[static_cast<std::size_t>(std::clamp(step, 0, static_cast<int>(sets.size()) - 1))];
    // A named controller is final: when the set has none of that name the result is null, and the
    // free controllers are not tried.
    if (!refFish.fixed_walk_controller_name.empty())
        return set.GetFixedWalkController(refFish.fixed_walk_controller_name);
    const RefFishAIProperty* property = RefFishAIProperty::Find(refFish.idx);
    if (property == nullptr || !property->independent)
        if (IController* existing = FindExistsController(set.walkControllers, refFish))
            return existing;
    const std::vector<IController*> candidates =
        Lumaro_WalkController::FilterByFamilyType(set.walkControllers, refFish.family_type);
    return TableRandom::Pick(candidates);
}

IController* CWalkControllerFinder::FindExistsController(const std::vector<IController*>& list,
                                                         const RefFish& refFish)
{
    for (IController* c : list)
        if (c->Exists(refFish.idx))
            return c;
    return nullptr;
}

// Counts controllers, not fish: child counts of 0, 3 and 5 give 2.
int CWalkControllerFinder::FindFishCountInController(const std::vector<IController*>& list, int refFishIdx)
{
    return static_cast<int>(std::count_if(list.begin(), list.end(),
                                          [&](IController* c) { return c->GetChildCount(refFishIdx) > 0; }));
}

// Gives the first controller below the threshold, not the emptiest: with a threshold of 4 and
// counts of 5, 3 and 0, the one with 3 is returned.
IController* CWalkControllerFinder::FindLowDencityController(const std::vector<IController*>& controllers,
                                                             int refFishIdx)
{
    const RefFishAIProperty* property = RefFishAIProperty::Find(refFishIdx);
    const int threshold = property != nullptr ? property->deployment_threshold : 0;
    for (IController* c : controllers)
        if (c->GetChildCount(refFishIdx) < threshold)
            return c;
    return nullptr;
}

} // namespace ExpansionMap
