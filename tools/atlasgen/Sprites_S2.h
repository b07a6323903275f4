#pragma once

#include "Sprites.h"

namespace atlasgen
{

// The shop's package pictures.
std::vector<SpriteDef> ShopSprites();
// The pearl packs' names for the pearl heaps.
std::vector<std::pair<std::string, std::string>> ShopSpriteAliases();

} // namespace atlasgen
