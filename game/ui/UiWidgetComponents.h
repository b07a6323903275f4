#pragma once

namespace ExpansionMap
{

// Registers the game's UI widget components with the prefab component registry under their class
// names (once; later calls do nothing). Fields read from prefabs are listed in game/ui/README.md.
void RegisterUiWidgetComponents();

} // namespace ExpansionMap
