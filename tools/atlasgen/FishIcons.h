#pragma once

#include "Sprites.h"

#include <filesystem>
#include <string>
#include <vector>

namespace atlasgen
{

// One icon per distinct `icon` name of the fish table: the row's model prefab drawn from the side,
// flat shaded with its vertex colours on a transparent background. `content` is the content root
// (Table/main/main_fish.json, the prefabs at each row's `resource`, Meshes/*.lmesh). On a missing
// or malformed file returns nothing and sets `error`.
std::vector<SpriteDef> FishIcons(const std::filesystem::path& content, int size, std::string& error);

} // namespace atlasgen
