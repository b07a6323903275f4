/*
 * Keeps the shared mail list in step with the server and turns claimed mails into rewards. Two
 * user messages send the requests, and the answers come back through GetListMail and
 * GetRewardMail. A claim's answer first updates the pearl balance, then takes the mail off the
 * list, grants its reward and refreshes the views. Instant products, fish and boosters are passed
 * on as further user messages, while vitality is added directly. The list is static, but the
 * throttle time and the pending claims belong to one manager.
 */
#include "game/progression/CMailboxManager.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Settings.h"
#include "engine/core/Time.h"
#include "engine/ui/Localization.h"
#include "game/base/EnumNames.h"
#include "game/base/NumberUtil.h"
#include "game/base/Service.h"
#include "game/frame/GAME_MESSAGE.h"
#include "game/progression/IMailboxServices.h"
#include "game/protocol/Messages.h"
#include "game/tables/RefBooster.h"
#include "game/tables/RefFish.h"
#include "game/tables/RefInstantProduct.h"
#include "game/tables/SharedEnums.h"
#include "game/userdata/CUser.h"

namespace ExpansionMap
{

std::vector<Protocol::UserMailBox> CMailboxManager::mails;

namespace
{
IMailboxServices& Services()
{
    return Service<IMailboxServices>::Get();
}

// The pointer leads into the list itself and holds only until the list changes; copy the mail
// before erasing or replacing anything.
const Protocol::UserMailBox* FindMail(int64_t idx)
{
    auto it = std::find_if(CMailboxManager::mails.begin(), CMailboxManager::mails.end(),
                           [idx](const Protocol::UserMailBox& mail) { return mail.idx == idx; });
    return it != CMailboxManager::mails.end() ? &*it : nullptr;
}
} // namespace

void CMailboxManager::Initialize(CUser& owner)
{
    user = &owner;
    owner.RegisterMessageHandler(GAME_MESSAGE::MAILBOX_GETLIST,
                                 [this](const GameMessageArgs&) { RequestMails(); });
    owner.RegisterMessageHandler(
        GAME_MESSAGE::MAILBOX_GETREWARD, [this](const GameMessageArgs& args)
        { RequestReward(GetGameMessageArg<int64_t>(args, 0), GetGameMessageArg<uint8_t>(args, 1)); });
}

int CMailboxManager::MaxQuantity()
{
    const long long cap = lumar::Settings::GetInt("mail.max_quantity", kDefaultMaxQuantity);
    // Clamped as long long before narrowing, so a setting of 5000000000 gives 1000000 and does not
    // overflow int. The lower bound of 1 also keeps the clamp in TakeReward valid, which needs its
    // upper limit to be at least 1.
    return static_cast<int>(std::clamp<long long>(cap, 1, 1'000'000));
}

BigInteger CMailboxManager::MaxVitality()
{
    const std::string text = lumar::Settings::GetString("mail.max_vitality", kDefaultMaxVitality);
    // The text is checked before BigInteger parses it. Anything that is neither plain digits nor
    // accepted as alphabet-unit text, empty text included, falls through to the warning and the
    // default.
    const bool digits =
        !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
    if (digits || (!text.empty() && BigInteger::ValidateAlphabetFormat(text)))
        return BigInteger(std::string_view(text));
    lumar::Log::Warning(
        "mailbox: setting mail.max_vitality is not a number or alphabet-unit text; {} is used",
        kDefaultMaxVitality);
    return BigInteger(std::string_view(kDefaultMaxVitality));
}

BigInteger CMailboxManager::GrantedVitality(const Protocol::UserMailBox& mail)
{
    if (mail.reward_type != static_cast<uint8_t>(REWARD_TYPE::VITALITY))
        return BigInteger();
    const BigInteger amount = mail.GetRewardVitality();
    const BigInteger cap = MaxVitality();
    // Only the upper side is limited: with a cap of 300, 500 becomes 300, but a zero or negative
    // amount passes unchanged and is stopped in TakeReward.
    return amount > cap ? cap : amount;
}

bool CMailboxManager::RequestMails()
{
    const double now = lumar::Time::timeAsDouble();
    // The initial -1 lets the first request through at any time. After a request at 100 s, one at
    // 129 s is dropped and one at 130 s is sent.
    if (listReadyAt_ >= 0.0 && now < listReadyAt_)
        return false;
    // Set when the request leaves, not when the answer arrives, so an unanswered request uses up
    // its interval too.
    listReadyAt_ = now + kListInterval;
    lumar::Weak<CMailboxManager> self(this);
    Services().RequestMailList(
        [self](const Protocol::GetListMailAck& ack)
        {
            if (CMailboxManager* manager = self.get())
                manager->GetListMail(ack);
        });
    return true;
}

bool CMailboxManager::RequestReward(int64_t idx, uint8_t mailboxType)
{
    // The insert tests and marks in one step. It comes before the request is sent, so even an
    // answer delivered at once finds the entry to erase.
    if (!pendingClaims_.insert(idx).second)
    {
        lumar::Log::Info("mailbox: mail {} is already being claimed", idx);
        return false;
    }
    Protocol::GetRewardMailReq req;
    req.idx = idx;
    req.mailboxType = mailboxType;
    lumar::Weak<CMailboxManager> self(this);
    Services().RequestMailReward(
        req,
        [self, idx](const Protocol::GetRewardMailAck& ack)
        {
            if (CMailboxManager* manager = self.get())
            {
                manager->pendingClaims_.erase(idx);
                manager->GetRewardMail(ack);
            }
        },
        [self, idx]
        {
            // A failed claim must release the idx too, or this manager would refuse every later
            // claim of that mail.
            if (CMailboxManager* manager = self.get())
                manager->pendingClaims_.erase(idx);
        });
    return true;
}

bool CMailboxManager::IsEqualList(const std::vector<Protocol::UserMailBox>& a,
                                  const std::vector<Protocol::UserMailBox>& b)
{
    // The four-iterator form also compares the lengths. Only idx and order count: {1, 2} and {2,
    // 1} differ, while a mail with the same idx and other contents is taken as equal.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](const Protocol::UserMailBox& x, const Protocol::UserMailBox& y)
                      { return x.idx == y.idx; });
}

void CMailboxManager::RemoveNotExistsProducts(std::vector<Protocol::UserMailBox>& list)
{
    std::erase_if(list,
                  [](const Protocol::UserMailBox& mail)
                  {
                      // Only character mails are filtered here; a missing instant product or
                      // booster row is found when the reward is taken.
                      const bool missing = mail.reward_type == static_cast<uint8_t>(REWARD_TYPE::CHARACTER) &&
                                           RefFish::Find(mail.reward_idx) == nullptr;
                      if (missing)
                          lumar::Log::Warning(
                              "mailbox: mail {} names fish {}, which the fish table lacks; left out",
                              mail.idx, mail.reward_idx);
                      return missing;
                  });
}

void CMailboxManager::GetListMail(const Protocol::GetListMailAck& ack)
{
    // The answer is compared before filtering, so as long as it contains a mail that gets left
    // out, it counts as different, is stored again and refreshes the views.
    if (IsEqualList(ack.mails, mails))
        return;
    mails = ack.mails;
    RemoveNotExistsProducts(mails);
    Services().RefreshMailViews();
}

void CMailboxManager::GetRewardMail(const Protocol::GetRewardMailAck& ack)
{
    // The server has credited a pearl mail whatever the list holds now, so its balance is always taken.
    if (user)
        user->account().UpdateCash(ack.cash);
    const Protocol::UserMailBox* found = FindMail(ack.idx);
    // This also keeps a repeated answer from granting twice, because the first one removed the
    // mail from the list.
    if (found == nullptr)
    {
        lumar::Log::Info("mailbox: the answer names mail {}, which is not in the list", ack.idx);
        Services().RefreshPearls();
        return;
    }
    // A copy is needed: the erase below invalidates the pointer, and TakeReward still reads the
    // mail.
    const Protocol::UserMailBox mail = *found;
    std::erase_if(mails, [&](const Protocol::UserMailBox& m) { return m.idx == mail.idx; });
    // The mail is off the list by now, so it is gone even when TakeReward finds no row and grants
    // nothing.
    TakeReward(mail);
    Services().RefreshMailViews();
    Services().RefreshPearls();
}

void CMailboxManager::TakeReward(const Protocol::UserMailBox& mail)
{
    auto& texts = lumar::ui::Localization::Shared();
    const auto type = static_cast<REWARD_TYPE>(mail.reward_type);
    switch (type)
    {
    case REWARD_TYPE::INSTANT_PRODUCT:
        if (RefInstantProduct::Find(mail.reward_idx) == nullptr)
        {
            lumar::Log::Warning(
                "mailbox: mail {} names instant product {}, which does not exist; nothing granted", mail.idx,
                mail.reward_idx);
            return;
        }
        // The arguments ask for no popup but a notice, the reverse of what a purchase uses.
        if (user)
            user->HandleMessage(GAME_MESSAGE::TAKE_INSTANT_PRODUCT,
                                MakeGameMessageArgs(static_cast<int>(mail.reward_idx), false, true));
        return;
    case REWARD_TYPE::CHARACTER:
    {
        const RefFish* fish = RefFish::Find(mail.reward_idx);
        if (fish == nullptr)
        {
            lumar::Log::Warning("mailbox: mail {} names fish {}, which does not exist; nothing granted",
                                mail.idx, mail.reward_idx);
            return;
        }
        const int cap = MaxQuantity();
        // Quantities below 1 still give one fish: with a cap of 100, 0 becomes 1 and 250 becomes
        // 100.
        const int count = std::clamp(mail.quantity, 1, cap);
        if (mail.quantity > cap)
            lumar::Log::Warning("mailbox: mail {} gives {} fish; capped to {}", mail.idx, mail.quantity, cap);
        if (!user)
            return;
        // One message is sent per fish, and only the first carries true: a count of 3 sends true,
        // false, false.
        user->HandleMessage(GAME_MESSAGE::ADD_FISH, MakeGameMessageArgs(fish, true));
        for (int i = 1; i < count; ++i)
            user->HandleMessage(GAME_MESSAGE::ADD_FISH, MakeGameMessageArgs(fish, false));
        return;
    }
    case REWARD_TYPE::PEARL:
        // No pearls are added here, as GetRewardMail has already taken over the server's balance;
        // the quantity only fills the text.
        Services().ShowNotification(
            "IC_Pearl_1",
            texts.GetFormat("popup_itemget_desc", {std::to_string(mail.quantity), texts.Get("text_cash")}),
            60, 60);
        Services().PlayNotificationSound();
        Services().SendPearlMailEvent();
        return;
    case REWARD_TYPE::BOOSTER:
    {
        const RefBooster* row = RefBooster::Find(mail.reward_idx);
        if (row == nullptr)
        {
            lumar::Log::Warning("mailbox: mail {} names booster {}, which does not exist; nothing granted",
                                mail.idx, mail.reward_idx);
            return;
        }
        // One message per mail, whatever its quantity says.
        if (user)
            user->HandleMessage(GAME_MESSAGE::BOOSTER_GET, MakeGameMessageArgs(row));
        return;
    }
    case REWARD_TYPE::VITALITY:
    {
        const BigInteger amount = GrantedVitality(mail);
        if (mail.GetRewardVitality() > amount)
            lumar::Log::Warning("mailbox: mail {} gives vitality {}; capped to {}", mail.idx,
                                NumberUtil::StringTrans(mail.GetRewardVitality(), 3),
                                NumberUtil::StringTrans(amount, 3));
        // A zero or negative amount ends here, before the vitality changes or a notification
        // appears.
        if (!(amount > BigInteger()) || !user)
            return;
        user->userData().vitality.IncreaseVitiality(amount);
        Services().ShowNotification(
            "IC_heart_C",
            texts.GetFormat("bubble_touchlog", {texts.GetFormat("popup_giftbox_vatality",
                                                                {NumberUtil::StringTrans(amount, 3)})}),
            26, 24);
        Services().PlayNotificationSound();
        return;
    }
    default:
        lumar::Log::Warning("mailbox: mail {} has reward type {}, which grants nothing", mail.idx,
                            mail.reward_type);
        return;
    }
}

} // namespace ExpansionMap
