#pragma once

namespace ExpansionMap
{

// Installs the fish-scene interfaces the game root implements: ISparkFlights (the effects' flights),
// IPhotoMode (not built; the new-fish caption over an open photo mode), ICreationCamera (the map's creation
// area, the camera manager and the orbit camera), IFishSounds (the audio manager), IFishNotices (the
// notification pool and the floating vitality text) and IFishCreationScenes (the creation view on the fish
// manager's object).
void InstallFishSceneServices();

// Makes the creation effect's component known to prefabs.
void RegisterFishSceneComponents();

} // namespace ExpansionMap
