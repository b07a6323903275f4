#pragma once

namespace ExpansionMap
{

// Installs the fish-scene interfaces the game root implements: ISparkFlights (the effects' flights)
// and IPhotoMode (not built).
void InstallFishSceneServices();

// Fills the camera manager's fish row of a tapped object (the row of the fish it belongs to), and the
// hooks of the fish creation scene and the heart bubbles with the map's creation area, the camera
// manager and orbit camera, the audio manager, the screen registry, the notification pool and the
// floating vitality text; tells the HUD and the toasts when a creation scene runs; makes the creation
// effect's component known to prefabs. The fish popups are not built: their hooks stay empty.
void FillFishSceneHooks();

} // namespace ExpansionMap
