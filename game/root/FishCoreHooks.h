#pragma once

namespace ExpansionMap
{

// Installs the fish behaviour's interface the game root implements: IFishMap (the map's AI controller
// and expansion step).
void InstallFishCoreServices();

} // namespace ExpansionMap
