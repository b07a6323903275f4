#pragma once

#include "Raster.h"

#include <array>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace atlasgen
{

struct SpriteDef
{
    std::string name;
    int width;
    int height;
    std::array<int, 4> border; // left, bottom, right, top (for sliced drawing)
    std::function<void(Raster&)> paint;
};

// Every sprite of the UI atlas, in a fixed order.
std::vector<SpriteDef> UiSprites();

// Further index names for sprites of UiSprites(), as (name, sprite drawn): the same picture under the
// name another screen asks for.
std::vector<std::pair<std::string, std::string>> UiSpriteAliases();
// The achievement icons' names (Sprites_R1.cpp).
std::vector<std::pair<std::string, std::string>> AchievementIconAliases();
// The video offers' icon names (Sprites_X1.cpp).
std::vector<std::pair<std::string, std::string>> AdOfferIconAliases();

} // namespace atlasgen
