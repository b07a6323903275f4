#pragma once

namespace ExpansionMap
{

// Fills the fish manager's and the fish view's hooks with the game root's fish view, the map's AI
// controller, the HUD and the screen registry, gives the HUD the live-fish counts, and registers the
// fish components of prefabs.
void FillFishManagerHooks();

// The open fish screens re-check their cells (progress, what the player can afford).
void RefreshFishCells();
// The map's fish follow the expansion step.
void EnableExpansionStep(int step);

} // namespace ExpansionMap
