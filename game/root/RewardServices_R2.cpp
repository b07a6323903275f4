#include "game/root/RewardServices_R2.h"

#include <any>
#include <memory>
#include <utility>

#include "game/base/Service.h"
#include "game/fish/CFishCreationView.h"
#include "game/net/CApiManager.h"
#include "game/scene/AudioManager.h"
#include "game/screens/ICashPaymentServer.h"
#include "game/screens/rewards/CPopupAttendance_Continuity.h"
#include "game/screens/rewards/CPopupAttendance_Initial.h"
#include "game/ui/CPopupItemGet.h"
#include "game/ui/CUIManager.h"
#include "game/ui/hud/CNotificationPool.h"

namespace ExpansionMap
{

bool EntryRewardScreensService::IsOffline()
{
    const CApiManager* api = CApiManager::KeptInstance();
    return api != nullptr && api->IsOffline();
}

bool EntryRewardScreensService::IsBusy()
{
    const CUIManager* ui = CUIManager::Get();
    return CFishCreationView::IsPlayCreationEffect || (ui != nullptr && ui->IsPopup());
}

void EntryRewardScreensService::ShowAttendanceInitial(int day)
{
    CPopupAttendance_Initial::Show(day);
}

void EntryRewardScreensService::ShowAttendanceContinuity(std::function<void()> onClose)
{
    CPopupAttendance_Continuity::Show(std::move(onClose));
}

void EntryRewardScreensService::ShowItemGet(std::function<void()> onClose, const std::string& icon,
                                            const std::string& title, const std::string& desc)
{
    CPopupItemGet::Show(
        [onClose = std::move(onClose)](const std::any&)
        {
            if (onClose)
                onClose();
        },
        std::any(), icon, title, desc);
}

void EntryRewardScreensService::Notify(const std::string& icon, const std::string& text)
{
    if (CNotificationPool* notifications = CNotificationPool::Current())
        notifications->Refresh(icon, text, 30.0f, 30.0f);
    if (AudioManager* audio = AudioManager::AM())
        audio->PlayEffectSound(audio->notification);
}

void EntryRewardScreensService::GrantPearls(const Protocol::CashPaymentReq& request,
                                            std::function<void()> onPaid, std::function<void()> onFailed)
{
    ICashPaymentServer& server = Service<ICashPaymentServer>::Get();
    server.SendCashPayment(
        request, server.NewRequestId(),
        [onPaid = std::move(onPaid)](const Protocol::CashPaymentAck&)
        {
            if (onPaid)
                onPaid();
        },
        [onFailed = std::move(onFailed)](Protocol::ErrorCode)
        {
            if (onFailed)
                onFailed();
        });
}

void InstallRewardServices_R2()
{
    static EntryRewardScreensService entryRewardScreens;
    Service<IEntryRewardScreens>::Install(&entryRewardScreens);
}

} // namespace ExpansionMap
