/*
 * Removes the cached corals of one table row and keeps the others in order.
 */
#include "game/economy/GrowthObjectSearchEngine.h"

namespace ExpansionMap
{

void GrowthObjectSearchEngine::ClearCorals(int refCoralIdx)
{
    std::erase_if(cachedCorals, [refCoralIdx](const Coral& coral) { return coral.idx == refCoralIdx; });
}

} // namespace ExpansionMap
