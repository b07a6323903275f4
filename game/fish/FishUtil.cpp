/*
 * Maps a fish list tab to its movement types; a type that spans several places appears under each
 * matching tab, as Land_Fly_Surface does under LAND, SURFACE and FLY.
 */
#include "game/fish/FishUtil.h"

namespace ExpansionMap
{

std::vector<FISH_MOVEMENT_TYPE> FishUtil::GetMovementTypes(FISH_MOVEMENT_TYPE_UI_CATEGORY category)
{
    using M = FISH_MOVEMENT_TYPE;
    switch (category)
    {
    case FISH_MOVEMENT_TYPE_UI_CATEGORY::LAND:
        return {M::Land, M::Land_Fly, M::Land_Fly_Surface, M::Land_Ocean, M::Land_Surface};
    case FISH_MOVEMENT_TYPE_UI_CATEGORY::SURFACE:
        return {M::Land_Fly_Surface, M::Land_Surface, M::Ocean_Surface};
    case FISH_MOVEMENT_TYPE_UI_CATEGORY::OCEAN:
        return {M::Ocean, M::Land_Ocean, M::Ocean_Surface};
    case FISH_MOVEMENT_TYPE_UI_CATEGORY::FLY:
        return {M::Land_Fly, M::Land_Fly_Surface};
    }
    // Reached only by a value outside the four enumerators, such as a cast integer.
    return {};
}

} // namespace ExpansionMap
