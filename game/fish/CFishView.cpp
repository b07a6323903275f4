/*
 * Passes fish events on to the screens, either by a direct call or through the callback lists that
 * screens subscribe to. Unlocked fish take a longer path: they are queued, and a coroutine shows
 * their popups in turn.
 */
#include "game/fish/CFishView.h"

#include "game/base/Service.h"
#include "game/fish/IFishScreens.h"
#include "game/progression/ITutorialState.h"
#include "game/tables/RefFish.h"
#include "game/userdata/FishTank.h"

namespace ExpansionMap
{

void CFishView::ShowSendFishPopup(GAME_MESSAGE messageType, const RefFish& refFish, FishTank& tank,
                                  int remainQuantity)
{
    Service<IFishScreens>::Get().ShowSendFishPopup(messageType, refFish, tank, remainQuantity);
}

void CFishView::RefreshTankCells(FishTank& tank)
{
    if (Service<IFishScreens>::Get().IsFishManagementOpen())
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
    // The queue outlives the stopped routine, so fish still waiting are taken up by the new one.
    // Without the stop, two routines would draw from the same queue.
    StopAllCoroutines();
    StartCoroutine(ShowUnlockedFishes());
}

lumar::Routine CFishView::ShowUnlockedFishes()
{
    const RefFish* last = nullptr;
    while (!unlockQueue_.empty())
    {
        // Waits until other popups have closed, so that the unlock popup does not appear over
        // them.
        while (Service<IFishScreens>::Get().IsPopup())
            co_await lumar::NextFrame{};
        last = unlockQueue_.front();
        // Removed before its popup opens, so a restart does not show this fish twice.
        unlockQueue_.pop_front();
        co_await lumar::WaitForEndOfFrame{};
        Service<IFishScreens>::Get().ShowFishUnlockedPopup(*last);
        while (Service<IFishScreens>::Get().IsFishUnlockedPopupActive())
            co_await lumar::NextFrame{};
        co_await lumar::WaitForEndOfFrame{};
    }
    IFishScreens& screens = Service<IFishScreens>::Get();
    screens.HideFishUnlockedPopup();
    const bool tutorial = Service<ITutorialState>::Get().IsTutorialPlaying();
    // No fish was shown if the queue was empty from the start, and then there is no row to open
    // the menu at.
    if (!tutorial && last != nullptr)
        screens.ShowFishMenu(*last);
}

} // namespace ExpansionMap
