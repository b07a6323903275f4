#include "game/root/FishUnlockHooks.h"

#include <functional>
#include <string_view>
#include <utility>

#include "game/fish/CFishCreationView.h"
#include "game/fish/CFishUnlockConditionSlot.h"
#include "game/fish/CFishUnlockManager.h"
#include "game/fish/CHiddenFishManager.h"
#include "game/net/CApiSender.h"
#include "game/progression/CStoneManager.h"
#include "game/progression/UnlockActionSender.h"
#include "game/root/CGameManager.h"
#include "game/root/standin/SceneServices.h"
#include "game/scene/CCameraManager.h"
#include "game/ui/CAtlasManager.h"
#include "game/ui/hud/CMainNextFishNotiSlot.h"

namespace ExpansionMap
{

namespace
{
CFishView* TheFishView()
{
    CGameManager* root = CGameManager::KeptInstance();
    return root != nullptr ? root->fishView : nullptr;
}
} // namespace

void FillFishUnlockHooks()
{
    CFishUnlockManagerHooks& unlock = CFishUnlockManager::Hooks();
    unlock.showNextFishNotice = &CMainNextFishNotiSlot::Show;
    unlock.fishView = &TheFishView;
    // Unlock announcements wait while a fish is created, the camera flies to a target or the stone evolves.
    CFishCreationView::Hooks().disableFishPopup = &CFishUnlockManager::DisableFishPopup;
    CFishCreationView::Hooks().enableFishPopup = &CFishUnlockManager::EnableFishPopup;

    CHiddenFishManagerHooks& hidden = CHiddenFishManager::Hooks();
    hidden.fishView = &TheFishView;
    hidden.ping = [](std::function<void()> onAnswer)
    {
        CApiSender::Ping([onAnswer = std::move(onAnswer)](const Protocol::PingAck&) { onAnswer(); },
                         CApiSender::Owner::USER);
    };
    hidden.showRewardedVideo = [](std::function<void(bool)> onResult)
    { standin::CVideoAdManager::ShowAds(true, std::move(onResult)); };
    // The artifacts' cool-time decrease joins when the artifact manager exists; until then none.

    CFishUnlockConditionSlot::Hooks().getSprite = [](std::string_view name) -> const lumar::ui::Sprite*
    {
        const CAtlasManager* atlas = CAtlasManager::KeptInstance();
        return atlas != nullptr ? atlas->GetSprite(name) : nullptr;
    };
}

} // namespace ExpansionMap
