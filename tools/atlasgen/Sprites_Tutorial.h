#pragma once

#include "Sprites.h"

namespace atlasgen
{

// The tutorial overlay's pointers and message box: the arrow, the tapping hand, the box and its tail.
std::vector<SpriteDef> TutorialSprites();

} // namespace atlasgen
