#pragma once

#include <vector>

namespace ExpansionMap
{

class CFishView;
class CUser;
class FishManagement;
class FishTankSlot;
class RefItem;

// What the placement screens share: the player's records, the fish view, the save point.
namespace FishPlacement
{
// The current player, or null.
CUser* User();
// The fish-management popup's copy of the fish records; null while the popup is closed.
FishManagement* Copy();
// The saved fish records; null without a player.
FishManagement* Original();
// The game root's fish view (callbacks of the fish code), or null.
CFishView* FishView();
// The tank rows of the item table, in table order.
std::vector<const RefItem*> TankRows();
// Applies the copy to the saved record, asks for a save at the end of the frame and makes a fresh
// copy. False (nothing done) when there is no copy.
bool SaveCopy();
// The HUD's "live/max" fish text.
void RefreshHudFish();
// REFRESH_LIVE_FISHES: the live fish follow the saved record's activated tank.
void RefreshLiveFishes();
// The slots sorted by fish id, ascending (a new list of the same slots).
std::vector<FishTankSlot*> SortedByIdx(std::vector<FishTankSlot>& slots);
} // namespace FishPlacement

} // namespace ExpansionMap
