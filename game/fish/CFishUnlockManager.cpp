/*
 * Reacts to unlock reports by checking which fish now have their conditions met, records those in
 * the player's inventory and queues them for announcement. Detection and announcement are
 * decoupled: the message handler fills the queue at once, while the end-of-frame hook empties it
 * when popups are allowed. Initialize has to run before a report can arrive, since it stores the
 * player and registers the handlers.
 */
#include "game/fish/CFishUnlockManager.h"

#include <algorithm>

#include "game/base/Service.h"
#include "game/fish/CFishUnlockUtil.h"
#include "game/fish/CFishView.h"
#include "game/fish/IFishHud.h"
#include "game/fish/IGameFishView.h"
#include "game/frame/GAME_MESSAGE.h"
#include "game/tables/RefFishUnlockCondition.h"
#include "game/userdata/CUser.h"
#include "game/userdata/FishUnlockManagement.h"
#include "game/userdata/UnlockAction.h"

namespace ExpansionMap
{

void CFishUnlockManager::Initialize(CUser& owner)
{
    // The flag is static, so this also lifts a hold set through another instance or an earlier
    // session.
    allowFishPopup = true;
    fishListToNotifyPopup.clear();
    user = &owner;
    RegisterHandlers();
}

void CFishUnlockManager::RegisterHandlers()
{
    // One handler serves both messages because completion is judged by the stored progress, not by
    // the message that brought the news.
    const auto handler = [this](const GameMessageArgs& args)
    { OnFishUnlockAction(GetGameMessageArg<UnlockAction>(args, 0)); };
    user->RegisterMessageHandler(GAME_MESSAGE::FISH_UNLOCK_ACTION, handler);
    user->RegisterMessageHandler(GAME_MESSAGE::FISH_UNLOCK_ACTION_OVERWRITE, handler);
}

void CFishUnlockManager::OnFishUnlockAction(const UnlockAction& action)
{
    FishUnlockManagement& management = user->userData().unlockManagement;
    const std::vector<int> candidates = FindUnlockFishes(action, management);
    bool unlockedAny = false;
    for (int fishId : candidates)
    {
        // The search does not look at the inventory, so a fish unlocked earlier can turn up again;
        // skipping it prevents a second announcement.
        if (management.unlockedFishInventory.IsUnlocked(fishId))
            continue;
        management.unlockedFishInventory.Add(fishId);
        fishListToNotifyPopup.push_back(fishId);
        unlockedAny = true;
    }
    // One notice covers the whole report: two fish unlocked together give two queue entries but a
    // single call.
    if (unlockedAny)
        Service<IFishHud>::Get().ShowNextFishNotice();
}

std::vector<int> CFishUnlockManager::FindUnlockFishes(const UnlockAction& action,
                                                      const FishUnlockManagement& management)
{
    std::vector<int> found;
    for (const auto& [fishId, conditions] :
         RefFishUnlockCondition::FindAllFishByUnlockAction(action).conditions)
        if (IsConditionCompleted(conditions, management))
            found.push_back(fishId);
    return found;
}

bool CFishUnlockManager::IsConditionCompleted(const std::vector<const RefFishUnlockCondition*>& conditions,
                                              const FishUnlockManagement& management)
{
    // With amounts 5 and 10 and stored progress 5 and 9 the fish stays locked; at 5 and 10 it
    // unlocks. A missing record fails even for an amount of 0.
    return std::all_of(conditions.begin(), conditions.end(),
                       [&](const RefFishUnlockCondition* condition)
                       {
                           const UnlockAction* stored = CFishUnlockUtil::FindProgress(*condition, management);
                           return stored != nullptr && stored->progress >= condition->amount;
                       });
}

void CFishUnlockManager::ShowUnlockPopup()
{
    if (fishListToNotifyPopup.empty())
        return;
    // The list is taken over before calling out, so fish queued during the calls below wait for a
    // later announcement.
    const std::vector<int> unlocked = std::move(fishListToNotifyPopup);
    fishListToNotifyPopup.clear();
    if (user != nullptr)
    {
        // The announced fish are already in the inventory, so the forced draw cannot pick one of
        // them again.
        const int target = user->userData().hiddenFish.refFishIdx;
        if (std::find(unlocked.begin(), unlocked.end(), target) != unlocked.end())
            user->HandleMessage(GAME_MESSAGE::FORCE_CHANGE_HIDDEN_FISH_TARGET);
    }
    CFishView* view = Service<IGameFishView>::Get().FishView();
    if (view != nullptr)
        view->OnFishUnlocked(unlocked);
}

void CFishUnlockManager::OnEndOfFrame()
{
    // While popups are held back the queue keeps growing, and it goes out as one batch at the
    // first frame end after they are allowed.
    if (allowFishPopup)
        ShowUnlockPopup();
}

} // namespace ExpansionMap
