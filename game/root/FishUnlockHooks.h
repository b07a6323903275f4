#pragma once

namespace ExpansionMap
{

// Installs the fish-unlock interfaces the game root implements: IUiSprites (the sprite atlas),
// IServerPing, IRewardedVideos, IArtifactBonuses (not built: no decrease) and IFishUnlockPopups
// (the unlock manager's hold on announcements during a creation scene).
void InstallFishUnlockServices();

} // namespace ExpansionMap
