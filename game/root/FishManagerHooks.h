#pragma once

namespace ExpansionMap
{

// Installs the fish-manager interfaces the game root implements: IGameFishView (the game root's fish
// view), IFishHud (the HUD's fish count and next-fish notice), IFishScreens (the screen registry; the
// fish-unlocked and fish-get popups are not built), ITutorialState, IFishVisibility (the
// main camera), ICashPayments is CashPaymentServices.h's, IBoosterBonuses BoostServices.h's.
void InstallFishManagerServices();

// Registers the fish components of prefabs.
void RegisterFishManagerComponents();

// The open fish screens re-check their cells (progress, what the player can afford).
void RefreshFishCells();
// The map's fish follow the expansion step.
void EnableExpansionStep(int step);

} // namespace ExpansionMap
