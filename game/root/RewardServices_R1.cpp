/*
 * Serves achievements and the mailbox: it sends their reward requests, passes the answers on and
 * refreshes the popups and the HUD's new marks. A mail claim is stored by request id before it is
 * sent. A successful answer removes the entry, while an error reaches OnApiError, which uses the
 * id to find the failure handler and the mail. Both services share the mark refresh and the pearl
 * update.
 */
#include "game/root/RewardServices_R1.h"

#include "game/services/AttributionManager.h"
#include "game/services/SDKManager.h"

#include <algorithm>
#include <map>
#include <utility>

#include "engine/core/Log.h"
#include "game/base/Service.h"
#include "game/net/CApiRequest.h"
#include "game/net/CApiSender.h"
#include "game/progression/CMailboxManager.h"
#include "game/root/CashPaymentServices.h"
#include "game/root/GameServices.h"
#include "game/scene/AudioManager.h"
#include "game/screens/CPopupAchievement.h"
#include "game/screens/CPopupMailBox.h"
#include "game/screens/ICashPaymentServer.h"
#include "game/ui/CPopupItemGet.h"
#include "game/ui/CUIManager.h"
#include "game/ui/hud/CMainDefault.h"
#include "game/ui/hud/CMainTop.h"
#include "game/ui/hud/CNotificationPool.h"

namespace ExpansionMap
{

namespace
{
void RefreshMarks()
{
    // Requests can be answered at a time when there is no UI manager; the marks are then left
    // alone.
    if (!CUIManager::Exists())
        return;
    CUIManager& ui = CUIManager::Instance();
    if (CMainDefault* main = ui.get_component<CMainDefault>())
        main->OnRefresh_NewIcon();
    if (CMainTop* top = ui.get_component<CMainTop>())
    {
        top->OnRefresh_MailNewIcon();
        top->OnRefresh_AchievementNewIcon();
    }
}

// The mail and the failure handler of each claim in flight, by request id.
struct Claim
{
    int64_t idx = 0;
    std::function<void()> onFailed;
};
// Keyed by request and not by mail, so two claims of the same mail keep separate handlers.
std::map<std::string, Claim>& ClaimFailures()
{
    static std::map<std::string, Claim> failures;
    return failures;
}
} // namespace

// ---- achievements ----

void AchievementServicesService::SendRewardPayment(
    const Protocol::CashPaymentReq& req, std::function<void(const Protocol::CashPaymentAck&)> onPaid,
    std::function<void(Protocol::ErrorCode)> onFailed)
{
    ICashPaymentServer& server = Service<ICashPaymentServer>::Get();
    // Each call takes a new request id. On success the pearl display is updated before onPaid
    // runs; on failure only onFailed is handed on, with no pearl update.
    server.SendCashPayment(
        req, server.NewRequestId(),
        [onPaid = std::move(onPaid)](const Protocol::CashPaymentAck& ack)
        {
            // The account holds the answer's balance by now; the HUD shows it.
            Service<ICashPaymentServer>::Get().OnPearlChanged();
            if (onPaid)
                onPaid(ack);
        },
        std::move(onFailed));
}

void AchievementServicesService::RefreshNewIcon()
{
    RefreshMarks();
}

void AchievementServicesService::OnRewardReceived(MISSION_TYPE missionType)
{
    CPopupAchievement::RefreshCell(missionType);
}

void AchievementServicesService::ShowItemGet(const std::string& icon, const std::string& title,
                                             const std::string& text)
{
    CPopupItemGet::Show({}, {}, icon, title, text);
}

void AchievementServicesService::PlayEffectSound(std::string_view name)
{
    // The clip is looked up by name in the same audio manager that plays it; without one the call
    // is silent.
    if (AudioManager* audio = AudioManager::AM())
        audio->PlayEffectSound(audio->EffectClipNamed(name));
}

// ---- the mailbox ----

void MailboxServicesService::RequestMailList(std::function<void(const Protocol::GetListMailAck&)> onAnswer)
{
    CApiSender::GetListMail({}, std::move(onAnswer));
}

void MailboxServicesService::RequestMailReward(
    const Protocol::GetRewardMailReq& req, std::function<void(const Protocol::GetRewardMailAck&)> onAnswer,
    std::function<void()> onFailed)
{
    const std::string requestId = CApiRequest::NewRequestId();
    // Kept before sending: an offline client refuses the call before GetRewardMail returns.
    ClaimFailures()[requestId] = Claim{req.idx, std::move(onFailed)};
    // The id is passed explicitly so that the request carries the same one the entry above was
    // stored under; with another id OnApiError could not find the claim.
    CApiSender::Send<Protocol::GetRewardMailReq, Protocol::GetRewardMailAck>(
        CApiSender::uri_get_rewardmail, req,
        [requestId, onAnswer = std::move(onAnswer)](const Protocol::GetRewardMailAck& ack)
        {
            // Erased before the caller is told, so the failure handler is already dropped when
            // onAnswer runs.
            ClaimFailures().erase(requestId);
            if (onAnswer)
                onAnswer(ack);
        },
        CApiRequest::REQUEST_OWNER::USER, CApiRequest::REQUEST_TYPE::USERDATA, requestId);
}

void MailboxServicesService::RefreshMailViews()
{
    CPopupMailBox::RefreshIfShown();
    RefreshMarks();
}

void MailboxServicesService::RefreshPearls()
{
    Service<ICashPaymentServer>::Get().OnPearlChanged();
}

void MailboxServicesService::ShowNotification(const std::string& icon, const std::string& text, float width,
                                              float height)
{
    if (CNotificationPool* pool = CNotificationPool::Current())
        pool->Refresh(icon, text, width, height);
}

void MailboxServicesService::PlayNotificationSound()
{
    if (AudioManager* audio = AudioManager::AM())
        audio->PlayEffectSound(audio->notification);
}

void MailboxServicesService::SendPearlMailEvent()
{
    SDKManager::Instance().attribution().SendTrackEvent(AttributionManager::EVENT_TOKEN::MailboxReward_Peral);
}

bool MailboxServicesService::OnApiError(const Protocol::Result& result, const CApiRequest& request)
{
    // Errors of other requests are left to the caller by returning false, as is a mail claim whose
    // id is not in the map.
    if (request.uri != CApiSender::uri_get_rewardmail)
        return false;
    auto it = ClaimFailures().find(request.request_id);
    if (it == ClaimFailures().end())
        return false;
    // The claim is moved out and its entry erased before the handler runs. The handler may then
    // start a new claim freely, and a second error for the same id finds nothing, so it runs at
    // most once.
    Claim claim = std::move(it->second);
    ClaimFailures().erase(it);
    // Runs for every error code, including those for which false is returned below.
    if (claim.onFailed)
        claim.onFailed();
    const Protocol::ErrorCode code = result.errorCode;
    // Only these two codes mean the mail can no longer be claimed. With any other code the handler
    // has run, but the mail stays in the list and the result is false.
    if (code != Protocol::ErrorCode::AlreadyExists && code != Protocol::ErrorCode::NotExists)
        return false;
    // Taken already (another device, an earlier claim) or gone: the mail leaves the list, the game goes on.
    lumar::Log::Info("mailbox: the server refused the claim of mail {} ({}); it leaves the list", claim.idx,
                     Protocol::ErrorCodeName(code));
    // Matches by the idx stored with the claim, since the error itself is only tied to a request
    // id. If the list no longer holds that mail, nothing is removed.
    std::erase_if(CMailboxManager::mails,
                  [&](const Protocol::UserMailBox& mail) { return mail.idx == claim.idx; });
    // The list is changed first, so the popup and the new marks are redrawn without the mail.
    CPopupMailBox::RefreshIfShown();
    RefreshMarks();
    return true;
}

void InstallRewardServices_R1()
{
    // Static so that the installed pointers stay valid after this returns; calling it again
    // installs the same two objects.
    static AchievementServicesService achievements;
    static MailboxServicesService mailbox;
    Service<IAchievementServices>::Install(&achievements);
    Service<IMailboxServices>::Install(&mailbox);
}

} // namespace ExpansionMap
