/*
 * Wraps game events in UnlockAction objects and passes them to the current player's message
 * handler, under one message for increases and another for overwrites. Most senders give a small
 * setter lambda to IncreaseWith or OverwriteWith, which fills a new action and routes it through
 * Increase or Overwrite to Send. Events that simply happened, such as a tap or a photo, go as
 * increases, while reports of a current count or level go as overwrites. Photo and share senders
 * for a fish or an object then repeat the event for the running boosters, and the idle-time sender
 * runs a search before it decides to send.
 */
#include "game/progression/UnlockActionSender.h"

#include <algorithm>

#include "game/base/Service.h"
#include "game/frame/GAME_MESSAGE.h"
#include "game/frame/GameMessageArgs.h"
#include "game/progression/IUnlockFishSearch.h"
#include "game/tables/RefBooster.h"
#include "game/userdata/CUser.h"
#include "game/userdata/UnlockAction.h"

namespace ExpansionMap
{

namespace
{
// Looks up the player on each call, so a report made while there is none is dropped and not kept
// for later.
void Send(GAME_MESSAGE message, const UnlockAction& unlock)
{
    if (CUser* user = CUser::Current())
        user->HandleMessage(message, MakeGameMessageArgs(unlock));
}

// Each call builds its own action, so nothing set for one report carries over into the next. The
// setter runs before the call returns, which is why the lambdas below may capture their parameters
// by reference.
template <class Setter> void IncreaseWith(Setter&& set)
{
    UnlockAction unlock;
    set(unlock);
    UnlockActionSender::Increase(unlock);
}

// Same pattern as IncreaseWith, but the value the setter stores is a current total, so callers
// must pass the full count and not the difference since the last report.
template <class Setter> void OverwriteWith(Setter&& set)
{
    UnlockAction unlock;
    set(unlock);
    UnlockActionSender::Overwrite(unlock);
}
} // namespace

void UnlockActionSender::Increase(const UnlockAction& unlock)
{
    Send(GAME_MESSAGE::FISH_UNLOCK_ACTION, unlock);
}

void UnlockActionSender::Overwrite(const UnlockAction& unlock)
{
    Send(GAME_MESSAGE::FISH_UNLOCK_ACTION_OVERWRITE, unlock);
}

// Collects the rows into a separate list, so the senders that loop over it while messages are
// being handled do not iterate the player's own booster list. Two running records with the same
// idx give the same row twice.
std::vector<const RefBooster*> UnlockActionSender::RunningBoosters()
{
    std::vector<const RefBooster*> rows;
    CUser* user = CUser::Current();
    if (user == nullptr)
        return rows;
    for (const Booster& booster : user->userData().boosters)
    {
        if (!booster.IsDuration())
            continue;
        // A record whose idx has no table row is left out, so the result holds no null and callers
        // can dereference each entry.
        if (const RefBooster* row = RefBooster::Find(booster.idx))
            rows.push_back(row);
    }
    return rows;
}

void UnlockActionSender::SendTotalTap()
{
    IncreaseWith([](UnlockAction& a) { a.SetTotalTap(); });
}

void UnlockActionSender::SendStoneLevel(int level)
{
    OverwriteWith([&](UnlockAction& a) { a.SetStoneLevel(level); });
}

// Goes as an overwrite although it carries only the coral's id, so it does not take the increase
// route that other events without a count use.
void UnlockActionSender::SendUnlockCoral(int coral_id)
{
    OverwriteWith([&](UnlockAction& a) { a.SetUnlockCoral(coral_id); });
}

void UnlockActionSender::SendCoralLevel(int coral_id, int level)
{
    OverwriteWith([&](UnlockAction& a) { a.SetCoralLevel(coral_id, level); });
}

void UnlockActionSender::SendTotalFishcount(int count)
{
    OverwriteWith([&](UnlockAction& a) { a.SetTotalFishcount(count); });
}

// One change in a fish's number is reported at four levels. With counts 2, 7, 4 and 9, the actions
// say 2 for this fish, 7 for its class, 4 for its family and 9 for its movement type. The caller
// works out all four totals; nothing is derived or checked here.
void UnlockActionSender::SendFishcount(const RefFish& refFish, int count, int classCount, int familyCount,
                                       int movementCount)
{
    OverwriteWith([&](UnlockAction& a) { a.SetFishcountById(refFish, count); });
    OverwriteWith([&](UnlockAction& a) { a.SetFishcountByClass(refFish, classCount); });
    OverwriteWith([&](UnlockAction& a) { a.SetFishcountByFamily(refFish, familyCount); });
    OverwriteWith([&](UnlockAction& a) { a.SetFishcountByMoveType(refFish, movementCount); });
}

void UnlockActionSender::SendNormalFishCount(const RefFish& refFish, int count, int classCount,
                                             int familyCount, int movementCount)
{
    // Unlike SendFishcount, this first action takes no fish, only the number, so count is not tied
    // to refFish as the other three are.
    OverwriteWith([&](UnlockAction& a) { a.SetNormalFishCount(count); });
    OverwriteWith([&](UnlockAction& a) { a.SetNormalFishcountByClass(refFish, classCount); });
    OverwriteWith([&](UnlockAction& a) { a.SetNormalFishcountByFamily(refFish, familyCount); });
    OverwriteWith([&](UnlockAction& a) { a.SetNormalFishcountByMoveType(refFish, movementCount); });
}

void UnlockActionSender::SendCompletedAchievementCount(int count)
{
    OverwriteWith([&](UnlockAction& a) { a.SetCompletedAchievementCount(count); });
}

void UnlockActionSender::SendRewardAchievementCount(int count)
{
    OverwriteWith([&](UnlockAction& a) { a.SetRewardAchievementCount(count); });
}

void UnlockActionSender::SendCompletedQuestCount(int count)
{
    OverwriteWith([&](UnlockAction& a) { a.SetCompletedQuestCount(count); });
}

// Sends four increases for one bubble event, by fish, class, family and movement type. The overall
// bubble total is not among them; SendTotalFishBubbleCount reports it separately.
void UnlockActionSender::SendFishBubbleCount(const RefFish& refFish)
{
    IncreaseWith([&](UnlockAction& a) { a.SetFishBubbleCountById(refFish); });
    IncreaseWith([&](UnlockAction& a) { a.SetFishBubbleCountByClass(refFish); });
    IncreaseWith([&](UnlockAction& a) { a.SetFishBubbleCountByFamily(refFish); });
    IncreaseWith([&](UnlockAction& a) { a.SetFishBubbleCountByMovementType(refFish); });
}

void UnlockActionSender::SendTotalFishBubbleCount()
{
    IncreaseWith([](UnlockAction& a) { a.SetTotalFishBubbleCount(); });
}

void UnlockActionSender::SendSkillUse(const RefSkill& refSkill)
{
    IncreaseWith([&](UnlockAction& a) { a.SetSkillUse(refSkill); });
}

// The level replaces the stored one, whereas SendSkillUse adds to a count, so sending the same
// level twice is not counted as two steps.
void UnlockActionSender::SendSkillLevel(const RefSkill& refSkill, int level)
{
    OverwriteWith([&](UnlockAction& a) { a.SetSkillLevel(refSkill, level); });
}

// The action is filled first because the search needs it as input, and it is the same object that
// is sent afterwards.
void UnlockActionSender::SendPlayIdleTime(int timeMin)
{
    UnlockAction unlock;
    unlock.SetPlayIdleTime(timeMin);
    CUser* user = CUser::Current();
    // Leaves before the search, which reads the player's unlock data and cannot run without it.
    if (user == nullptr)
        return;
    const FishUnlockManagement& management = user->userData().unlockManagement;
    const std::vector<int> fishes = Service<IUnlockFishSearch>::Get().FindUnlockFishes(unlock, management);
    // A fish counts as locked when its id is not in the unlocked inventory. If the search finds
    // fish 5 and 8 and only 5 is in the inventory, the report is sent; if both are there, it is
    // skipped.
    const bool anyLocked =
        std::any_of(fishes.begin(), fishes.end(),
                    [&](int fishId) { return !management.unlockedFishInventory.IsExists(fishId); });
    // The empty test is needed on its own because any_of over an empty list is false, which would
    // otherwise suppress the report when no fish was found.
    if (fishes.empty() || anyLocked)
        Overwrite(unlock);
}

void UnlockActionSender::SendRunByAlarm(int count)
{
    OverwriteWith([&](UnlockAction& a) { a.SetRunByAlarm(count); });
}

void UnlockActionSender::SendSocialFriendCount(int count)
{
    OverwriteWith([&](UnlockAction& a) { a.SetSocialFriendCount(count); });
}

void UnlockActionSender::SendTakeObjectPhoto(int id)
{
    IncreaseWith([&](UnlockAction& a) { a.SetTakeObjectPhoto(id); });
    // The boosters are read after the plain report has been handled. With two running boosters,
    // one photo gives three actions: the plain one and one for each booster.
    for (const RefBooster* booster : RunningBoosters())
        SendTakeObjectPhotoOnBooster(*booster, id);
}

void UnlockActionSender::SendTakeObjectPhotoOnBooster(const RefBooster& refBooster, int objectId)
{
    IncreaseWith([&](UnlockAction& a) { a.SetTakeObjectPhotoOnBooster(refBooster, objectId); });
}

void UnlockActionSender::SendShareObjectPhoto(int id)
{
    IncreaseWith([&](UnlockAction& a) { a.SetShareObjectPhoto(id); });
    for (const RefBooster* booster : RunningBoosters())
        SendShareObjectPhotoOnBooster(*booster, id);
}

void UnlockActionSender::SendShareObjectPhotoOnBooster(const RefBooster& refBooster, int objectId)
{
    IncreaseWith([&](UnlockAction& a) { a.SetShareObjectPhotoOnBooster(refBooster, objectId); });
}

// Four plain increases come first, then four more for each running booster, so with two boosters
// running a single photo sends 4 + 2 x 4 = 12 actions.
void UnlockActionSender::SendTakeFishPhoto(const RefFish& refFish)
{
    IncreaseWith([&](UnlockAction& a) { a.SetTakeFishPhotoById(refFish); });
    IncreaseWith([&](UnlockAction& a) { a.SetTakeFishPhotoByClass(refFish); });
    IncreaseWith([&](UnlockAction& a) { a.SetTakeFishPhotoByFamily(refFish); });
    IncreaseWith([&](UnlockAction& a) { a.SetTakeFishPhotoByMovementType(refFish); });
    for (const RefBooster* booster : RunningBoosters())
        SendTakeFishPhotoOnBooster(*booster, refFish);
}

// Sends only the booster-bound actions; the plain fish counters are left to SendTakeFishPhoto,
// which calls this for each running booster.
void UnlockActionSender::SendTakeFishPhotoOnBooster(const RefBooster& refBooster, const RefFish& refFish)
{
    IncreaseWith([&](UnlockAction& a) { a.SetTakeFishPhotoOnBoosterById(refBooster, refFish); });
    IncreaseWith([&](UnlockAction& a) { a.SetTakeFishPhotoOnBoosterByClass(refBooster, refFish); });
    IncreaseWith([&](UnlockAction& a) { a.SetTakeFishPhotoOnBoosterByFamily(refBooster, refFish); });
    IncreaseWith([&](UnlockAction& a) { a.SetTakeFishPhotoOnBoosterByMovement(refBooster, refFish); });
}

void UnlockActionSender::SendShareFishPhoto(const RefFish& refFish)
{
    IncreaseWith([&](UnlockAction& a) { a.SetShareFishPhotoById(refFish); });
    IncreaseWith([&](UnlockAction& a) { a.SetShareFishPhotoByClass(refFish); });
    IncreaseWith([&](UnlockAction& a) { a.SetShareFishPhotoByFamily(refFish); });
    IncreaseWith([&](UnlockAction& a) { a.SetShareFishPhotoByMove(refFish); });
    // Same order and same multiplication as for taken photos, but through the share setters, so
    // taking and sharing one photo are reported independently.
    for (const RefBooster* booster : RunningBoosters())
        SendShareFishPhotoOnBooster(*booster, refFish);
}

void UnlockActionSender::SendShareFishPhotoOnBooster(const RefBooster& refBooster, const RefFish& refFish)
{
    IncreaseWith([&](UnlockAction& a) { a.SetShareFishPhotoOnBoosterById(refBooster, refFish); });
    IncreaseWith([&](UnlockAction& a) { a.SetShareFishPhotoOnBoosterByClass(refBooster, refFish); });
    IncreaseWith([&](UnlockAction& a) { a.SetShareFishPhotoOnBoosterByFamily(refBooster, refFish); });
    IncreaseWith([&](UnlockAction& a) { a.SetShareFishPhotoOnBoosterByMovement(refBooster, refFish); });
}

// Names the booster but no subject. The fish and object photo senders above do not call it, so a
// caller that wants this count must send it as well.
void UnlockActionSender::SendTakePhotoOnBooster(const RefBooster& refBooster)
{
    IncreaseWith([&](UnlockAction& a) { a.SetTakePhotoOnBooster(refBooster); });
}

void UnlockActionSender::SendSharePhotoOnBooster(const RefBooster& refBooster)
{
    IncreaseWith([&](UnlockAction& a) { a.SetSharePhotoOnBooster(refBooster); });
}

void UnlockActionSender::SendTakeVideoOnBooster(const RefBooster& refBooster)
{
    IncreaseWith([&](UnlockAction& a) { a.SetTakeVideoOnBooster(refBooster); });
}

void UnlockActionSender::SendShareVideoOnBooster(const RefBooster& refBooster)
{
    IncreaseWith([&](UnlockAction& a) { a.SetShareVideoOnBooster(refBooster); });
}

void UnlockActionSender::SendShareObjectVideoOnBooster(const RefBooster& refBooster, int objectId)
{
    IncreaseWith([&](UnlockAction& a) { a.SetShareObjectVideoOnBooster(refBooster, objectId); });
}

// One action carries both fish. It sends no single-fish and no booster reports, so those need
// their own calls.
void UnlockActionSender::SendTakeDuoFishPhoto(const RefFish& refFish1, const RefFish& refFish2)
{
    IncreaseWith([&](UnlockAction& a) { a.SetTakeDuoFishPhoto(refFish1, refFish2); });
}

} // namespace ExpansionMap
