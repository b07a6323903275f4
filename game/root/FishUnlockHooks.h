#pragma once

namespace ExpansionMap
{

// Installs the fish-unlock interfaces the game root implements: IUiSprites (the sprite atlas),
// IServerPing, IRewardedVideos and IUnlockAnnouncements (the unlock manager's hold on announcements during a
// creation scene).
void InstallFishUnlockServices();

// Lets the camera's flights and the stone's evolution hold unlock announcements back, and fills the
// idle-time report's unlock check.
void FillFishUnlockHooks();

} // namespace ExpansionMap
