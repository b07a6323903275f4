#pragma once

namespace ExpansionMap
{

// The artifacts' upward needs: IArtifactViews (game/progression: the pearl payment, the screens, the
// HUD, sounds, the level-up scene's camera, the server save), IArtifactPopups (game/ui/menus: the
// artifact and level-up popups) and IArtifactBonuses (game/fish: the cool-time decrease).
void InstallArtifactServices();

// The artifact factor of the income multiplier: the artifact manager's income factor, 1 without one.
void FillArtifactIncomeFactor();

} // namespace ExpansionMap
