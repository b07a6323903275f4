#pragma once

#include <cstddef>
#include <filesystem>

namespace lumar::meshgen
{

// Writes the fish content: per family the part meshes (Meshes/fish_<family>_<part>) and an
// animator controller (Animation/fish/<Family>) with a state for every animation name the
// animation table gives the family; per fish row its model prefab at the row's resource path
// (AI/fish/<name>); and the wrapper every pooled model sits in (AI/common/AIBase_Penguin).
// `tables` is the folder holding main_fish.json and main_fish_animation.json. Returns the number
// of failures (0 when all was written); adds the triangles written to `triangles`.
int WriteFishContent(const std::filesystem::path& root, const std::filesystem::path& tables,
                     std::size_t& triangles);

} // namespace lumar::meshgen
