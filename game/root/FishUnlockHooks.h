#pragma once

namespace ExpansionMap
{

// Installs the fish-unlock interfaces the game root implements: IUiSprites (the sprite atlas),
// IServerPing, IRewardedVideos and IFishUnlockPopups (the unlock manager's hold on announcements
// during a creation scene, a camera flight or the stone's evolution).
void InstallFishUnlockServices();

} // namespace ExpansionMap
