#pragma once

#include <deque>
#include <functional>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "game/frame/GAME_MESSAGE.h"

namespace ExpansionMap
{

class FishTank;
class RefFish;
class RefItem;

// A list of handlers told in the order they were added; each handler is kept under its owner, so an
// owner adding again replaces its handler and can take it out. Telling an empty list is allowed.
template <class... Args> class FishViewCallback
{
public:
    void Add(const void* owner, std::function<void(Args...)> handler)
    {
        Remove(owner);
        handlers_.emplace_back(owner, std::move(handler));
    }
    void Remove(const void* owner)
    {
        std::erase_if(handlers_, [owner](const auto& entry) { return entry.first == owner; });
    }
    void operator()(Args... args) const
    {
        const auto snapshot = handlers_;
        for (const auto& entry : snapshot)
            if (entry.second)
                entry.second(args...);
    }
    bool empty() const { return handlers_.empty(); }

private:
    std::vector<std::pair<const void*, std::function<void(Args...)>>> handlers_;
};

// The fish event hub of the game root: the fish code tells the screens what changed.
class CFishView : public lumar::Component
{
public:
    void ShowSendFishPopup(GAME_MESSAGE messageType, const RefFish& refFish, FishTank& tank,
                           int remainQuantity);
    // callbackCompletedToDeploy, only while the fish-management popup is open.
    void RefreshTankCells(FishTank& tank);
    void NewTankAdded(const RefItem& refTank);
    void OnHiddenFishTargetChanged();
    // Refreshes the cells, then shows the unlock popups of these fish one after another (idx without
    // a row are skipped) and opens the fish menu at the last one.
    void OnFishUnlocked(const std::vector<int>& fishIdx);

    FishViewCallback<FishTank&> callbackCompletedToDeploy;
    FishViewCallback<const RefFish&> callbackCancelledToSendTank;
    FishViewCallback<const RefFish&, FishTank&> callbackCancelledToSendInventory;
    FishViewCallback<const RefItem&> callbackNewTankAdded;
    FishViewCallback<> callbackActivatedTank;
    FishViewCallback<> callbackRefreshCurrentCells;
    FishViewCallback<> callbackHiddenFishTargetChanged;
    FishViewCallback<const RefFish&> callbackDuoFish;

    // Fish still waiting for their unlock popup.
    const std::deque<const RefFish*>& unlockQueue() const { return unlockQueue_; }

private:
    lumar::Routine ShowUnlockedFishes();

    std::deque<const RefFish*> unlockQueue_;
};

} // namespace ExpansionMap
