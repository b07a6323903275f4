#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "game/frame/GameMessageArgs.h"

namespace ExpansionMap
{

class CFishView;
class CUser;
class FishUnlockManagement;
class RefFishUnlockCondition;
class UnlockAction;

// Unlocks the fish whose conditions the player's progress meets, after every unlock report, and
// announces them once announcements are allowed. Lives on the player object; the composition root
// registers the progress recorder for the same messages just before it, so the stored progress is
// current when the check runs.
class CFishUnlockManager : public lumar::Component
{
public:
    // Allows announcements, empties the announcement list, keeps the player and registers the
    // handlers of FISH_UNLOCK_ACTION and FISH_UNLOCK_ACTION_OVERWRITE.
    void Initialize(CUser& owner);
    void RegisterHandlers();
    // Unlocks (once) every fish the action completes and queues its announcement.
    void OnFishUnlockAction(const UnlockAction& action);

    // The fish, in the order of their first condition row, that have a condition matching the action
    // and whose every condition is complete with the stored progress (also the idle-time report's check).
    static std::vector<int> FindUnlockFishes(const UnlockAction& action,
                                             const FishUnlockManagement& management);
    // Every condition has a stored progress record of at least its amount; an empty list is complete.
    static bool IsConditionCompleted(const std::vector<const RefFishUnlockCondition*>& conditions,
                                     const FishUnlockManagement& management);

    // Scenes that must not be interrupted hold announcements back between these two.
    static void EnableFishPopup() { allowFishPopup = true; }
    static void DisableFishPopup() { allowFishPopup = false; }
    static bool IsAllowFishPopup() { return allowFishPopup; }

    // Announces the waiting fish: forces a new hidden-fish target first when the current one is
    // among them, then hands them to the fish view. Runs at the end of every frame while allowed.
    void ShowUnlockPopup();
    void OnEndOfFrame() override;

    CUser* user = nullptr;
    std::vector<int> fishListToNotifyPopup; // unlocked, not yet announced, in unlock order

private:
    static inline bool allowFishPopup = true;
};

} // namespace ExpansionMap
