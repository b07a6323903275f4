#pragma once

#include <filesystem>

#include "tools/meshgen/Shapes.h"

namespace lumar::meshgen
{

// Writes the main map's AI controller (AI/main/navmesh/AIController): the object tree of the places
// fish use, laid out on `terrain`. "SchoolControllers" holds a school per sea controller of the school
// controller table, "FlyControllers" one per flying controller; "WalkControllers" holds a set per
// expansion step with its walk controllers, a fixed walk controller and a diving-point container
// per name the fish table gives, the jump-out and breaching containers the fish table names and the
// navigation-mesh piece of the wedge of island the step adds (the start's faces the stone), then one
// collision mesh per step (ground colliders of that wedge).
// `tables` is the folder holding main_fish.json, main_school_controller.json and main_stone.json.
// Returns the number of failures.
int WriteAIController(const std::filesystem::path& root, const std::filesystem::path& tables,
                      const Terrain& terrain);

} // namespace lumar::meshgen
