/*
 * Compares two pairs by fish idx alone and ignores the distance, so (3, 7) matches (7, 3) but not
 * (3, 3).
 */
#include "game/fish/CDuoFish.h"

#include "game/tables/RefFish.h"

namespace ExpansionMap
{

namespace
{
int IdxOf(const RefFish* fish)
{
    // A null row counts as idx 0, so absent fish compare equal.
    return fish != nullptr ? fish->idx : 0;
}
} // namespace

bool CDuoFish::IsAlreadyContains(const CDuoFish& target) const
{
    const int focused = IdxOf(refFocusedFish);
    const int near = IdxOf(refNearFish);
    const int targetFocused = IdxOf(target.refFocusedFish);
    const int targetNear = IdxOf(target.refNearFish);
    return (focused == targetFocused && near == targetNear) ||
           (focused == targetNear && near == targetFocused);
}

} // namespace ExpansionMap
