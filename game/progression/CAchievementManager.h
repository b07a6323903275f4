#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Weak.h"
#include "game/frame/GameMessageArgs.h"
#include "game/tables/SharedEnums.h"

namespace ExpansionMap
{

class CUser;
class TierAchievement;

// The achievements of the player object: collects the mission progress reported on the bus
// (INCREASE_ACHIEVEMENT_ACTION, OVERWRITE_ACHIEVEMENT_ACTION) into the current map's saved
// AchievementInventory, reports the completed-tier count to the fish-unlock progress, keeps the
// new-reward marks current and pays a claimed tier (RECEIVE_ACHIEVEMENT_MISSION_REWARD) through a
// pearl reward payment on the game server. One claim waits for its answer at a time; the tier is marked
// received only by the server's success. Progress is saved with the player object's next save.
class CAchievementManager : public lumar::Component
{
public:
    // Stores the user and registers its handlers.
    void Initialize(CUser& owner);

    void OnPostCreateUser();
    void OnIncreaseAchievementAction(const GameMessageArgs& args);
    void OnOverwriteAchievementAction(const GameMessageArgs& args);
    // Claims the next tier of the record; false when nothing was sent (not complete, already received,
    // not paid in pearls, or a claim still waiting for its answer).
    bool OnReceiveReward(const TierAchievement& achievement);

    void SendFishUnlockAction();
    static void RefreshNewIcon();
    // Some record of the current player's view list can receive its next reward.
    static bool IsHasNewReceive();
    // The next tier of the record can be taken with the button: complete and paid in pearls.
    static bool IsClaimable(const TierAchievement& achievement);

    bool isClaimPending() const { return pending_ != MISSION_TYPE::NONE; }

    lumar::Weak<CUser> user;

private:
    MISSION_TYPE pending_ = MISSION_TYPE::NONE;
};

} // namespace ExpansionMap
