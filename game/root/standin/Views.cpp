/*
 * Counts the evolution-result requests and keeps the animation flag of the latest one.
 */
#include "game/root/standin/Views.h"

namespace ExpansionMap::standin
{

void CStoneView::OnStoneEvolutionResult(bool playAnimation)
{
    ++evolutionResultCount;
    lastPlayAnimation = playAnimation;
}

} // namespace ExpansionMap::standin
