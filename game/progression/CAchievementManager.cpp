/*
 * Turns progress messages into stored achievement progress and completed tiers into pearl
 * payments. Each progress message updates the inventory first, then the unlock count, the new mark
 * and the event listeners, in that order. A claim goes through OnReceiveReward, which checks the
 * record, sets pending_ and sends the payment; the tier moves and the same reports follow only in
 * the success callback. Handlers work on the stored user, while the static checks and the unlock
 * count go through CUser::Current(), so they also work without a manager at hand.
 */
#include "game/progression/CAchievementManager.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/ui/Localization.h"
#include "game/progression/CAchievementEventView.h"
#include "game/base/BigInteger.h"
#include "game/base/EnumNames.h"
#include "game/base/Service.h"
#include "game/frame/GAME_MESSAGE.h"
#include "game/progression/IAchievementServices.h"
#include "game/progression/UnlockActionSender.h"
#include "game/protocol/Messages.h"
#include "game/tables/RefAchievement.h"
#include "game/userdata/AchievementInventory.h"
#include "game/userdata/CUser.h"
#include "game/userdata/TierAchievement.h"

namespace ExpansionMap
{

namespace
{
IAchievementServices& Services()
{
    return Service<IAchievementServices>::Get();
}

// An int argument or a BigInteger one (OWN_VITALITY), as a big number.
BigInteger ValueArg(const GameMessageArgs& args, std::size_t index)
{
    // The pointer form of any_cast gives null for another type instead of throwing, so an int
    // argument falls through to the conversion below.
    if (index < args.size())
        if (const auto* big = std::any_cast<BigInteger>(&args[index]))
            return *big;
    return BigInteger(static_cast<int64_t>(GetGameMessageArg<int>(args, index)));
}

AchievementInventory* CurrentInventory()
{
    CUser* user = CUser::Current();
    return user != nullptr ? &user->userData().achievementInventory : nullptr;
}
} // namespace

void CAchievementManager::Initialize(CUser& owner)
{
    user = &owner;
    owner.RegisterMessageHandler(GAME_MESSAGE::POST_CREATE_USER,
                                 [this](const GameMessageArgs&) { OnPostCreateUser(); });
    owner.RegisterMessageHandler(GAME_MESSAGE::INCREASE_ACHIEVEMENT_ACTION,
                                 [this](const GameMessageArgs& args) { OnIncreaseAchievementAction(args); });
    owner.RegisterMessageHandler(GAME_MESSAGE::OVERWRITE_ACHIEVEMENT_ACTION,
                                 [this](const GameMessageArgs& args) { OnOverwriteAchievementAction(args); });
    owner.RegisterMessageHandler(GAME_MESSAGE::RECEIVE_ACHIEVEMENT_MISSION_REWARD,
                                 [this](const GameMessageArgs& args)
                                 {
                                     // Cells send their record by pointer; a copy is read the same way.
                                     if (args.empty())
                                         return;
                                     // any_cast needs the exact type, so the plain pointer and the
                                     // pointer to const are tested one after the other. A null
                                     // pointer of either kind is ignored.
                                     if (const auto* record = std::any_cast<TierAchievement*>(&args[0]))
                                     {
                                         if (*record != nullptr)
                                             OnReceiveReward(**record);
                                     }
                                     else if (const auto* c = std::any_cast<const TierAchievement*>(&args[0]))
                                     {
                                         if (*c != nullptr)
                                             OnReceiveReward(**c);
                                     }
                                     else
                                         OnReceiveReward(GetGameMessageArg<TierAchievement>(args, 0));
                                 });
}

void CAchievementManager::OnPostCreateUser()
{
    // Reports the state that came with the user; otherwise the unlock count and the new mark would
    // wait for the first progress message.
    SendFishUnlockAction();
    RefreshNewIcon();
}

void CAchievementManager::OnIncreaseAchievementAction(const GameMessageArgs& args)
{
    if (!user)
        return;
    const MISSION_TYPE type = GetGameMessageArg<MISSION_TYPE>(args, 0);
    const int value = GetGameMessageArg<int>(args, 1);
    AchievementInventory& inventory = user->userData().achievementInventory;
    if (type == MISSION_TYPE::COLLECT_FISH)
        inventory.IncreaseCollectFish(value);
    else
        inventory.Increase(type, BigInteger(static_cast<int64_t>(value)));
    // Must follow the inventory update, because the completed count is read from the inventory;
    // sent earlier, it would miss a tier that this message completes.
    SendFishUnlockAction();
    RefreshNewIcon();
    CAchievementEventView::OnAchievementAction();
    CAchievementEventView::RefreshSlot(type);
}

void CAchievementManager::OnOverwriteAchievementAction(const GameMessageArgs& args)
{
    if (!user)
        return;
    const MISSION_TYPE type = GetGameMessageArg<MISSION_TYPE>(args, 0);
    user->userData().achievementInventory.Overwrite(type, ValueArg(args, 1));
    SendFishUnlockAction();
    RefreshNewIcon();
    CAchievementEventView::OnAchievementAction();
    CAchievementEventView::RefreshSlot(type);
}

bool CAchievementManager::IsClaimable(const TierAchievement& achievement)
{
    if (!achievement.IsCanReceiveReward())
        return false;
    const RefAchievement* row =
        RefAchievement::FindNextReward(achievement.missionType, achievement.rewardedTier);
    // A completed tier paid in anything but pearls does not count as claimable, so IsHasNewReceive
    // passes over it, in line with the refusal in OnReceiveReward.
    return row != nullptr && row->reward_type == REWARD_TYPE::PEARL;
}

bool CAchievementManager::OnReceiveReward(const TierAchievement& achievement)
{
    if (!user || !achievement.IsCanReceiveReward())
        return false;
    const MISSION_TYPE type = achievement.missionType;
    const RefAchievement* row = RefAchievement::FindNextReward(type, achievement.rewardedTier);
    if (row == nullptr)
        return false;
    if (row->reward_type != REWARD_TYPE::PEARL)
    {
        lumar::Log::Warning("achievement: tier {} of {} rewards {}, not pearls; not claimed", row->step,
                            EnumName(type), EnumName(row->reward_type));
        return false;
    }
    // The wait is shared by all mission types: while a claim of one type is open, a claim of
    // another is refused, not queued.
    if (isClaimPending())
    {
        lumar::Log::Info("achievement: a claim of {} waits for its answer; {} refused", EnumName(pending_),
                         EnumName(type));
        return false;
    }
    // Set before sending, so that a callback running inside SendRewardPayment can still clear it;
    // set afterwards, it would block every later claim.
    pending_ = type;
    // Both values are copied for the callback. With rewardedTier 2 and a row of step 3, the answer
    // raises the tier to 3; a record already at 3 or above keeps its value.
    const int32_t step = row->step;
    const int32_t reward = row->reward_value;
    const Protocol::CashPaymentReq req(
        static_cast<uint8_t>(Protocol::CashPaymentContent::TAKE_ACHIEVEMENT_REWARD), row->idx, reward,
        row->_secret, step);
    lumar::Weak<CAchievementManager> self(this);
    Services().SendRewardPayment(
        req,
        [self, type, step, reward](const Protocol::CashPaymentAck&)
        {
            CAchievementManager* manager = self.get();
            if (manager == nullptr || !manager->user)
                return;
            // Cleared before the lookup, so a missing record does not block later claims. The
            // record is found again by type, because the reference given to OnReceiveReward may
            // have been a temporary copy.
            manager->pending_ = MISSION_TYPE::NONE;
            TierAchievement* record = manager->user->userData().achievementInventory.Find(type);
            if (record == nullptr)
                return;
            // The answer marks the claimed step, never more than one step per answer.
            if (record->rewardedTier < step)
                record->rewardedTier = step;
            // The new tier is saved and reported before the listeners run, so a slot that reads
            // the record in response finds the tier already received.
            manager->user->Save(false);
            manager->SendFishUnlockAction();
            RefreshNewIcon();
            CAchievementEventView::OnAchievementAction();
            CAchievementEventView::RefreshSlot(type);
            Services().OnRewardReceived(type);
            auto& texts = lumar::ui::Localization::Shared();
            const std::string cash = texts.Get("text_cash");
            Services().ShowItemGet("IC_Pearl_1", cash,
                                   texts.GetFormat("popup_itemget_desc", {std::to_string(reward), cash}));
            Services().PlayEffectSound("achievementReward");
        },
        [self](Protocol::ErrorCode)
        {
            // Failure ends only the wait; rewardedTier is unchanged, so the same tier can be
            // claimed again.
            if (CAchievementManager* manager = self.get())
                manager->pending_ = MISSION_TYPE::NONE;
        });
    return true;
}

void CAchievementManager::SendFishUnlockAction()
{
    if (AchievementInventory* inventory = CurrentInventory())
        UnlockActionSender::SendCompletedAchievementCount(inventory->FindCompletedCount());
}

void CAchievementManager::RefreshNewIcon()
{
    // Progress can be recorded while no service is installed; the mark is then simply not
    // refreshed.
    if (Service<IAchievementServices>::Installed())
        Services().RefreshNewIcon();
}

bool CAchievementManager::IsHasNewReceive()
{
    AchievementInventory* inventory = CurrentInventory();
    if (inventory == nullptr)
        return false;
    // Stops at the first claimable record; empty slots and fully received records are skipped, and
    // an empty list gives false.
    for (int i = 0; i < inventory->GetCount(); ++i)
    {
        const TierAchievement* slot = inventory->GetSlot(i);
        if (slot != nullptr && !slot->IsAllReceived() && IsClaimable(*slot))
            return true;
    }
    return false;
}

} // namespace ExpansionMap
