#pragma once

#include <vector>

namespace ExpansionMap
{

class RefBooster;
class RefFish;
class RefSkill;
class UnlockAction;
class FishUnlockManagement;

// The unlock-progress reports of the game: each sender turns one countable event into unlock actions
// and puts them on the current player's game-message bus, FISH_UNLOCK_ACTION for counters that grow by
// one and FISH_UNLOCK_ACTION_OVERWRITE for counters that take the reported value. Delivery is
// synchronous: when a sender returns, the actions are stored and the unlock check has run. Without a
// current player object nothing is sent. Main thread only.
class UnlockActionSender
{
public:
    UnlockActionSender() = delete;

    static void Increase(const UnlockAction& unlock);
    static void Overwrite(const UnlockAction& unlock);

    static void SendTotalTap();
    static void SendStoneLevel(int level);
    static void SendUnlockCoral(int coral_id);
    static void SendCoralLevel(int coral_id, int level);
    static void SendTotalFishcount(int count);
    static void SendFishcount(const RefFish& refFish, int count, int classCount, int familyCount,
                              int movementCount);
    static void SendNormalFishCount(const RefFish& refFish, int count, int classCount, int familyCount,
                                    int movementCount);
    static void SendCompletedAchievementCount(int count);
    static void SendRewardAchievementCount(int count);
    static void SendCompletedQuestCount(int count);
    static void SendFishBubbleCount(const RefFish& refFish);
    static void SendTotalFishBubbleCount();
    static void SendSkillUse(const RefSkill& refSkill);
    static void SendSkillLevel(const RefSkill& refSkill, int level);
    // Sent only when it can matter: when no fish with complete conditions is found, or when at least
    // one of the fish found is still locked.
    static void SendPlayIdleTime(int timeMin);
    static void SendRunByAlarm(int count);
    static void SendSocialFriendCount(int count);
    // The photo and share senders also report, for every running booster in list order, the same
    // event on that booster.
    static void SendTakeObjectPhoto(int id);
    static void SendTakeObjectPhotoOnBooster(const RefBooster& refBooster, int objectId);
    static void SendShareObjectPhoto(int id);
    static void SendShareObjectPhotoOnBooster(const RefBooster& refBooster, int objectId);
    static void SendTakeFishPhoto(const RefFish& refFish);
    static void SendTakeFishPhotoOnBooster(const RefBooster& refBooster, const RefFish& refFish);
    static void SendShareFishPhoto(const RefFish& refFish);
    static void SendShareFishPhotoOnBooster(const RefBooster& refBooster, const RefFish& refFish);
    static void SendTakePhotoOnBooster(const RefBooster& refBooster);
    static void SendSharePhotoOnBooster(const RefBooster& refBooster);
    static void SendTakeVideoOnBooster(const RefBooster& refBooster);
    static void SendShareVideoOnBooster(const RefBooster& refBooster);
    static void SendShareObjectVideoOnBooster(const RefBooster& refBooster, int objectId);
    static void SendTakeDuoFishPhoto(const RefFish& refFish1, const RefFish& refFish2);

private:
    // The table rows of the current player's running boosters, in list order.
    static std::vector<const RefBooster*> RunningBoosters();
};

} // namespace ExpansionMap
