#pragma once

namespace ExpansionMap
{

// Installs the fish-manager interfaces the game root implements: IGameFishView (the game root's fish
// view), IFishHud (the HUD's fish count and next-fish notice), IFishScreens (the screen registry; the
// fish-unlocked and fish-get popups are not built), ITutorialState, IFishVisibility (the
// main camera), ICashPayments is CashPaymentServices.h's, IBoosterBonuses BoostServices.h's.
void InstallFishManagerServices();

// Gives the HUD the live-fish counts, the stone and the play-time watch the fish cells and the map's
// walk areas, and registers the fish components of prefabs.
void FillFishManagerHooks();

} // namespace ExpansionMap
