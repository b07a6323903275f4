#pragma once

#include "game/progression/IAchievementServices.h"
#include "game/progression/IMailboxServices.h"
#include "game/protocol/Envelope.h"

namespace ExpansionMap
{

class CApiRequest;

// The achievement reward payment (CApiSender::CashPayment without a confirmation), the achievement marks
// of the HUD, the achievement popup's cell, the item-get popup and the reward sound.
class AchievementServicesService final : public IAchievementServices
{
public:
    void SendRewardPayment(const Protocol::CashPaymentReq& req,
                           std::function<void(const Protocol::CashPaymentAck&)> onPaid,
                           std::function<void(Protocol::ErrorCode)> onFailed) override;
    void RefreshNewIcon() override;
    void OnRewardReceived(MISSION_TYPE missionType) override;
    void ShowItemGet(const std::string& icon, const std::string& title, const std::string& text) override;
    void PlayEffectSound(std::string_view name) override;
};

// The mail list and claim (CApiSender), the mailbox popup and marks, the pearl display, the
// notification banner and sound.
class MailboxServicesService final : public IMailboxServices
{
public:
    void RequestMailList(std::function<void(const Protocol::GetListMailAck&)> onAnswer) override;
    void RequestMailReward(const Protocol::GetRewardMailReq& req,
                           std::function<void(const Protocol::GetRewardMailAck&)> onAnswer,
                           std::function<void()> onFailed) override;
    void RefreshMailViews() override;
    void RefreshPearls() override;
    void ShowNotification(const std::string& icon, const std::string& text, float width,
                          float height) override;
    void PlayNotificationSound() override;
    void SendPearlMailEvent() override;

    // The game's error callback: a failed claim sent here hears its failure; a claim refused as taken
    // or gone drops the mail and is handled (true: no error dialog).
    static bool OnApiError(const Protocol::Result& result, const CApiRequest& request);
};

// Installs both.
void InstallRewardServices_R1();

} // namespace ExpansionMap
