#pragma once

namespace ExpansionMap
{

// The shop screens' needs of the floors above (IShopServices) and the shop tab's host in the HUD.
void InstallShopServices();

// The game root's CShopView, or null before the game root's first loading step.
class CShopView;
CShopView* CurrentShopView();

} // namespace ExpansionMap
