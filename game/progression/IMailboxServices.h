#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "game/protocol/Messages.h"

namespace ExpansionMap
{

// What the mailbox manager needs of the floors above: the game server's mail list and claim, the
// mailbox popup and new-mail marks, the pearl displays, the notification banner and sound, and the
// attribution event of a pearl mail. root/ implements it.
class IMailboxServices
{
public:
    static constexpr std::string_view kServiceName = "IMailboxServices";
    virtual ~IMailboxServices() = default;

    // The list request (system-owned); onAnswer runs with the server's answer only, after the vitality
    // mails with unreadable amounts were dropped.
    virtual void RequestMailList(std::function<void(const Protocol::GetListMailAck&)> onAnswer) = 0;
    // The claim (user-owned). Exactly one of the two runs, once: onAnswer with the server's answer or
    // onFailed after the client's error handling (refused, already taken, offline).
    virtual void RequestMailReward(const Protocol::GetRewardMailReq& req,
                                   std::function<void(const Protocol::GetRewardMailAck&)> onAnswer,
                                   std::function<void()> onFailed) = 0;
    // The mailbox popup (when open and active) and the new-mail marks, from the held list.
    virtual void RefreshMailViews() = 0;
    // The HUD's and the shop's pearl count, from the account.
    virtual void RefreshPearls() = 0;
    virtual void ShowNotification(const std::string& icon, const std::string& text, float width,
                                  float height) = 0;
    virtual void PlayNotificationSound() = 0;
    // The attribution event of a claimed pearl mail.
    virtual void SendPearlMailEvent() = 0;
};

} // namespace ExpansionMap
