/*
 * Gives the fish unlock code its sprites, server ping, rewarded videos and the switch that holds
 * unlock popups back. Each service is a thin object without data that forwards to the atlas, the
 * API sender, the video helper or the unlock manager. InstallFishUnlockServices has to run before
 * other code reaches for these interfaces through Service<>.
 */
#include "game/root/FishUnlockHooks.h"

#include <functional>
#include <string_view>
#include <utility>

#include "game/base/Service.h"
#include "game/fish/CFishUnlockManager.h"
#include "game/fish/IRewardedVideos.h"
#include "game/fish/IServerPing.h"
#include "game/fish/IUiSprites.h"
#include "game/net/CApiSender.h"
#include "game/progression/IFishUnlockPopups.h"
#include "game/root/GameServices.h"
#include "game/root/VideoAdServices.h"
#include "game/ui/CAtlasManager.h"

namespace ExpansionMap
{

namespace
{
// The sprites of the game root's atlas.
class UiSpritesService final : public IUiSprites
{
public:
    const lumar::ui::Sprite* GetSprite(std::string_view name) override
    {
        // Null when there is no atlas manager, so callers must be ready to draw without a sprite.
        const CAtlasManager* atlas = CAtlasManager::KeptInstance();
        return atlas != nullptr ? atlas->GetSprite(name) : nullptr;
    }
};

// The game server's ping, as the player's own request.
class ServerPingService final : public IServerPing
{
public:
    void Ping(std::function<void()> onAnswer) override
    {
        // The callback moves into the request's lambda because the answer can arrive after this
        // call has returned. The content of the PingAck is dropped, so the caller learns only that
        // it came. onAnswer is called without a test and must not be empty.
        CApiSender::Ping([onAnswer = std::move(onAnswer)](const Protocol::PingAck&) { onAnswer(); },
                         CApiSender::Owner::USER);
    }
};

class RewardedVideosService final : public IRewardedVideos
{
public:
    void ShowRewardedVideo(std::function<void(bool)> onResult) override
    {
        ShowRewardedVideoWithPing(std::move(onResult));
    }
};

// Unlock announcements wait while a fish is created, the camera flies to a target or the stone
// evolves.
class FishUnlockPopupsService final : public IFishUnlockPopups
{
public:
    void DisableFishPopup() override { CFishUnlockManager::DisableFishPopup(); }
    void EnableFishPopup() override { CFishUnlockManager::EnableFishPopup(); }
};

UiSpritesService uiSprites;
FishUnlockPopupsService fishUnlockPopups;
ServerPingService serverPing;
RewardedVideosService rewardedVideos;
} // namespace

void InstallFishUnlockServices()
{
    Service<IUiSprites>::Install(&uiSprites);
    Service<IServerPing>::Install(&serverPing);
    Service<IRewardedVideos>::Install(&rewardedVideos);
    Service<IFishUnlockPopups>::Install(&fishUnlockPopups);
}

} // namespace ExpansionMap
