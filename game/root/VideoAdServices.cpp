/*
 * Passes rewarded video requests on to the video manager held by the game root, and answers the
 * caller itself when either of the two is absent.
 */
#include "game/root/VideoAdServices.h"

#include "engine/core/Log.h"
#include "game/root/CGameManager.h"
#include "game/services/CVideoAdManager.h"

namespace ExpansionMap
{

void ShowRewardedVideoWithPing(std::function<void(bool watched)> onResult)
{
    ShowRewardedVideo(std::move(onResult), true);
}

void ShowRewardedVideo(std::function<void(bool watched)> onResult, bool ping)
{
    CGameManager* root = CGameManager::KeptInstance();
    CVideoAdManager* videos = root != nullptr ? root->videoManager : nullptr;
    if (videos == nullptr)
    {
        lumar::Log::Warning("rewarded video asked for without the game root's front end");
        // The answer comes before this function returns, so callers must be ready for an immediate
        // callback. The check matters because calling an empty std::function throws.
        if (onResult)
            onResult(false);
        return;
    }
    videos->ShowAds(std::move(onResult), ping);
}

} // namespace ExpansionMap
