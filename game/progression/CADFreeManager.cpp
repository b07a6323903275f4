/*
 * Takes a rewarded offer from the player's request to the end of its cool-down. OnGet pings,
 * checks the offer again when the answer comes and shows the video; OnCompleteGet then adds
 * vitality directly or asks the server for pearls. Both branches go on to StartCooldown, which
 * saves the record and starts a routine that watches it until it runs out. pending_ holds an offer
 * from the start of its video until Finish, while routines_ keeps one watch per offer. Callbacks
 * given to the screens carry a weak manager pointer and the offer's idx, because they may run much
 * later.
 */
#include "game/progression/CADFreeManager.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/ui/Localization.h"
#include "game/base/NumberUtil.h"
#include "game/base/Service.h"
#include "game/frame/GAME_MESSAGE.h"
#include "game/progression/ArtifactManager.h"
#include "game/progression/CCoralManager.h"
#include "game/progression/IADFreeScreens.h"
#include "game/protocol/Envelope.h"
#include "game/protocol/Messages.h"
#include "game/tables/RefADFree.h"
#include "game/tables/SharedEnums.h"
#include "game/userdata/ADFree.h"
#include "game/userdata/CUser.h"

namespace ExpansionMap
{

namespace
{
IADFreeScreens& Screens()
{
    return Service<IADFreeScreens>::Get();
}

std::string Text(const BigInteger& value)
{
    return NumberUtil::StringTrans(value, 3);
}

// Appends a new record when none has this idx, so an offer needs no entry before its first use.
// Appending can move the whole vector, so references to other records must not be held across this
// call.
ADFree& RecordOf(std::vector<ADFree>& all, int idx)
{
    for (ADFree& record : all)
        if (record.idx == idx)
            return record;
    all.emplace_back(idx);
    return all.back();
}
} // namespace

void CADFreeManager::Initialize(CUser& owner)
{
    user = &owner;
    owner.RegisterMessageHandler(GAME_MESSAGE::POST_CREATE_USER,
                                 [this](const GameMessageArgs&) { OnInit(); });
    owner.RegisterMessageHandler(GAME_MESSAGE::ADFREE_GET,
                                 [this](const GameMessageArgs& args)
                                 {
                                     if (const RefADFree* row = GetGameMessageArg<const RefADFree*>(args, 0))
                                         OnGet(*row);
                                 });
    owner.RegisterMessageHandler(GAME_MESSAGE::ADFREE_RESET, [this](const GameMessageArgs&) { OnReset(); });
}

BigInteger CADFreeManager::GetRewardValue(const RefADFree* row)
{
    if (row == nullptr)
        return BigInteger();
    // With an income of 50 a second and a reward_value of 600 this gives 30000. The product is
    // formed in BigInteger, so a large income does not overflow.
    if (row->reward_type == REWARD_TYPE::VITALITY)
        return CCoralManager::GetCoralValueAll() * BigInteger(static_cast<int64_t>(row->reward_value));
    return BigInteger(static_cast<int64_t>(row->reward_value));
}

float CADFreeManager::GetCoolTimeDecrease()
{
    // This is the factor that remains, not the reduction: a decrease of 0.2 gives 0.8, which
    // StartCooldown hands to Activate.
    return 1.0f - Artifact::ArtifactManager::CooltimeDecrease();
}

void CADFreeManager::OnInit()
{
    // Cool-downs still running in the saved records have no routine yet, so each one gets its
    // watch here.
    if (std::vector<ADFree>* all = ADFree::FindAll())
        for (const ADFree& record : *all)
            if (record.IsCooldown())
                StartRoutine_Cooldown(record);
}

bool CADFreeManager::IsPending(int idx) const
{
    auto it = pending_.find(idx);
    return it != pending_.end() && it->second;
}

void CADFreeManager::OnGet(const RefADFree& row)
{
    if (IsPending(row.idx))
        return;
    lumar::Weak<CADFreeManager> self(this);
    const int idx = row.idx;
    // A ping that fails never answers, so only the video and the grant hold the offer.
    Screens().Ping(
        [self, idx]
        {
            CADFreeManager* manager = self.get();
            std::vector<ADFree>* all = ADFree::FindAll();
            // A ping does not mark the offer as pending, so two quick requests can both get here.
            // The first answer sets pending_ and the second stops at this check, or at the
            // cool-down check below if the grant is already done.
            if (manager == nullptr || manager->IsPending(idx) || RefADFree::Find(idx) == nullptr ||
                all == nullptr)
                return;
            if (RecordOf(*all, idx).IsCooldown())
                return;
            manager->pending_[idx] = true;
            Screens().PlayClickSound();
            Screens().ShowRewardedVideo(
                [self, idx](bool watched)
                {
                    CADFreeManager* m = self.get();
                    if (m == nullptr)
                        return;
                    const RefADFree* offer = RefADFree::Find(idx);
                    // An aborted video only releases the offer: no reward and no cool-down, so it
                    // can be requested again.
                    if (!watched || offer == nullptr)
                    {
                        m->Finish(idx);
                        return;
                    }
                    m->OnCompleteGet(*offer);
                });
        });
}

void CADFreeManager::Finish(int idx)
{
    pending_.erase(idx);
}

void CADFreeManager::StartCooldown(const RefADFree& row)
{
    std::vector<ADFree>* all = ADFree::FindAll();
    if (all == nullptr)
        return;
    ADFree& record = RecordOf(*all, row.idx);
    const float factor = GetCoolTimeDecrease();
    record.Activate(row, factor);
    lumar::Log::Debug("cooltime_decrease : {}", factor);
    // Saving after Activate, and in the vitality case after the increase, lets one save cover both
    // the reward and its cool-down.
    if (CUser* owner = user.get())
        owner->Save(false);
    StartRoutine_Cooldown(record);
}

void CADFreeManager::OnCompleteGet(const RefADFree& row)
{
    CUser* owner = user.get();
    if (owner == nullptr)
    {
        Finish(row.idx);
        return;
    }
    auto& texts = lumar::ui::Localization::Shared();
    const std::string title = texts.Get("popup_itemget_title");
    lumar::Weak<CADFreeManager> self(this);
    const int idx = row.idx;
    auto showMessage = [self, idx]
    {
        if (CADFreeManager* manager = self.get())
            if (const RefADFree* offer = RefADFree::Find(idx))
                manager->ShowMessage(*offer);
    };
    switch (row.reward_type)
    {
    case REWARD_TYPE::VITALITY:
    {
        const BigInteger value = GetRewardValue(&row);
        owner->userData().vitality.IncreaseVitiality(value);
        StartCooldown(row);
        Finish(idx);
        const std::string text = texts.GetFormat("popup_giftbox_vatality", {Text(value)});
        Screens().ShowItemGet(row.icon_name, title, texts.GetFormat("popup_itemget_single_desc", {text}),
                              showMessage);
        Screens().SaveDataToServer();
        break;
    }
    case REWARD_TYPE::PEARL:
    {
        const Protocol::CashPaymentReq request(Protocol::CashPaymentContent::TAKE_VIDEO_REWARD, row.idx,
                                               row.reward_value, row._secret, 0);
        const std::string icon = row.icon_name;
        const std::string text =
            texts.GetFormat("popup_giftbox_cash", {Text(BigInteger(static_cast<int64_t>(row.reward_value)))});
        // No pearls are added here; the offer stays pending until one of the two callbacks calls
        // Finish. Icon and texts are captured by value, since the answer may come after this
        // method has returned.
        Screens().TakePearlReward(
            request,
            [self, idx, icon, title, text, showMessage]
            {
                CADFreeManager* manager = self.get();
                const RefADFree* offer = RefADFree::Find(idx);
                if (manager == nullptr || offer == nullptr)
                    return;
                manager->StartCooldown(*offer);
                manager->Finish(idx);
                Screens().ShowItemGet(
                    icon, title,
                    lumar::ui::Localization::Shared().GetFormat("popup_itemget_single_desc", {text}),
                    showMessage);
                Screens().SaveDataToServer();
            },
            [self, idx]
            {
                // A failed payment starts no cool-down, so the offer can be tried again.
                if (CADFreeManager* manager = self.get())
                    manager->Finish(idx);
            });
        break;
    }
    default:
        lumar::Log::Error("ad offer {}: reward type {} grants nothing; the offer is left available", row.idx,
                          EnumName(row.reward_type));
        Finish(idx);
        break;
    }
}

void CADFreeManager::ShowMessage(const RefADFree& row)
{
    auto& texts = lumar::ui::Localization::Shared();
    switch (row.reward_type)
    {
    case REWARD_TYPE::VITALITY:
        Screens().ShowNotice(
            "IC_heart_C",
            texts.GetFormat("popup_itemget_single_desc",
                            {texts.GetFormat("popup_giftbox_vatality", {Text(GetRewardValue(&row))})}),
            30.0f, 30.0f);
        break;
    case REWARD_TYPE::PEARL:
        Screens().ShowNotice(
            "IC_Pearl_1",
            texts.GetFormat("popup_giftbox_cash", {Text(BigInteger(static_cast<int64_t>(row.reward_value)))}),
            50.0f, 50.0f);
        break;
    default:
        lumar::Log::Error("ad offer {}: reward type {} has no notice", row.idx, EnumName(row.reward_type));
        break;
    }
}

void CADFreeManager::StartRoutine_Cooldown(const ADFree& record)
{
    const int idx = record.idx;
    // Two watches on one idx would both report the end and share one map entry, so the old one is
    // stopped first.
    if (auto it = routines_.find(idx); it != routines_.end())
        StopCoroutine(it->second);
    Screens().OnChangeState(idx);
    routines_[idx] = StartCoroutine(Routine_Cooldown(idx));
}

// Looks the record up by idx every frame, since RecordOf may have moved the vector in the
// meantime; a record that is gone counts as finished. The wait comes before the first check, so
// the erase cannot run before StartRoutine_Cooldown has stored the handle.
lumar::Routine CADFreeManager::Routine_Cooldown(int idx)
{
    while (true)
    {
        co_await lumar::WaitForEndOfFrame{};
        const ADFree* record = ADFree::Find(idx);
        if (record == nullptr || !record->IsCooldown())
            break;
    }
    // Erased before the report, so a cool-down started in response to OnChangeState does not try
    // to stop this ending routine or lose its own handle.
    routines_.erase(idx);
    Screens().OnChangeState(idx);
}

void CADFreeManager::OnReset()
{
    // The watches end before the records change, so none of them reports the reset as well. Cells
    // are told in a second loop, after every record is reset and saved. pending_ is not touched,
    // so an offer waiting for its video or grant stays held.
    StopAllCoroutines();
    routines_.clear();
    std::vector<ADFree>* all = ADFree::FindAll();
    if (all == nullptr)
        return;
    for (ADFree& record : *all)
        record.Reset();
    if (CUser* owner = user.get())
        owner->Save(false);
    for (const ADFree& record : *all)
        Screens().OnChangeState(record.idx);
}

} // namespace ExpansionMap
