#pragma once

namespace ExpansionMap
{

// Fills the hooks of the fish-unlock and hidden-fish managers and of the condition line: the HUD's
// next-fish notice, the game root's fish view, the server ping, the rewarded video, the sprite atlas,
// and the idle-time report's unlock check.
void FillFishUnlockHooks();

} // namespace ExpansionMap
