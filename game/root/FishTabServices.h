#pragma once

namespace ExpansionMap
{

class RefFish;

// The main menu's fish tab in the game: put in place with the HUD's other tabs, and opened at a fish.
struct FishTab
{
    // CMainFishView::Attach.
    static bool Attach();
    // Opens the main menu, then after 0.1 s of game time the fish tab at the fish's cell (or as it was,
    // without a fish). False when there is no HUD to open.
    static bool ShowFishMenu(const RefFish* fish);
};

} // namespace ExpansionMap
