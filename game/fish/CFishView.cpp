#include "game/fish/CFishView.h"

#include "game/tables/RefFish.h"
#include "game/userdata/FishTank.h"

namespace ExpansionMap
{

CFishViewHooks& CFishView::Hooks()
{
    static CFishViewHooks hooks;
    return hooks;
}

void CFishView::ShowSendFishPopup(GAME_MESSAGE messageType, const RefFish& refFish, FishTank& tank, int remainQuantity)
{
    if (Hooks().showSendFishPopup)
        Hooks().showSendFishPopup(messageType, refFish, tank, remainQuantity);
}

void CFishView::RefreshTankCells(FishTank& tank)
{
    if (Hooks().isFishManagementOpen && Hooks().isFishManagementOpen())
        callbackCompletedToDeploy(tank);
}

void CFishView::NewTankAdded(const RefItem& refTank)
{
    callbackNewTankAdded(refTank);
}

void CFishView::OnHiddenFishTargetChanged()
{
    callbackHiddenFishTargetChanged();
}

void CFishView::OnFishUnlocked(const std::vector<int>& fishIdx)
{
    callbackRefreshCurrentCells();
    for (int idx : fishIdx)
        if (const RefFish* fish = RefFish::Find(idx))
            unlockQueue_.push_back(fish);
    StopAllCoroutines();
    StartCoroutine(ShowUnlockedFishes());
}

lumar::Routine CFishView::ShowUnlockedFishes()
{
    const CFishViewHooks& hooks = Hooks();
    const RefFish* last = nullptr;
    while (!unlockQueue_.empty())
    {
        while (hooks.isPopup && hooks.isPopup())
            co_await lumar::NextFrame{};
        last = unlockQueue_.front();
        unlockQueue_.pop_front();
        co_await lumar::WaitForEndOfFrame{};
        if (hooks.showFishUnlockedPopup)
            hooks.showFishUnlockedPopup(*last);
        while (hooks.isFishUnlockedPopupActive && hooks.isFishUnlockedPopupActive())
            co_await lumar::NextFrame{};
        co_await lumar::WaitForEndOfFrame{};
    }
    if (hooks.hideFishUnlockedPopup)
        hooks.hideFishUnlockedPopup();
    const bool tutorial = hooks.isTutorialPlaying && hooks.isTutorialPlaying();
    if (!tutorial && last != nullptr && hooks.showFishMenu)
        hooks.showFishMenu(*last);
}

} // namespace ExpansionMap
