#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "game/protocol/ErrorCode.h"
#include "game/protocol/Messages.h"
#include "game/tables/SharedEnums.h"

namespace ExpansionMap
{

// What the achievement manager needs of the floors above: the reward payment on the game server, the
// new-reward marks, the achievement views, the item-get popup and the reward sound. root/ implements it.
class IAchievementServices
{
public:
    static constexpr std::string_view kServiceName = "IAchievementServices";
    virtual ~IAchievementServices() = default;

    // Sends the reward payment without a confirmation; exactly one of the two runs, once: onPaid with
    // the server's answer (after the account took the balance and the pearl display was redrawn), or
    // onFailed after the client's own error handling.
    virtual void SendRewardPayment(const Protocol::CashPaymentReq& req,
                                   std::function<void(const Protocol::CashPaymentAck&)> onPaid,
                                   std::function<void(Protocol::ErrorCode)> onFailed) = 0;
    // The main screen's and the top menu's achievement marks, asked again.
    virtual void RefreshNewIcon() = 0;
    // A tier of the mission was received: the achievement event view and the popup's cell redraw.
    virtual void OnRewardReceived(MISSION_TYPE missionType) = 0;
    // The item-get popup without callback.
    virtual void ShowItemGet(const std::string& icon, const std::string& title, const std::string& text) = 0;
    virtual void PlayEffectSound(std::string_view name) = 0;
};

} // namespace ExpansionMap
