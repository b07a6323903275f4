/*
 * Forwards calls from the entry rewards and the gift box to the managers, popups and services that
 * carry them out. The two classes hold no data: a call that needs a manager looks it up again and
 * keeps no pointer to it afterwards. When a checked lookup gives null, the call answers false or
 * null or does nothing, except that FocusBox still runs its callback. InstallRewardServices_R2
 * registers both objects and has to run before code asks Service for either interface.
 */
#include "game/root/RewardServices_R2.h"

#include <any>
#include <memory>
#include <utility>

#include "engine/core/GameObject.h"
#include "game/base/Service.h"
#include "game/fish/IRewardedVideos.h"
#include "game/fish/IServerPing.h"
#include "game/root/CGameManager.h"
#include "game/scene/CCameraManager.h"
#include "game/scene/CMapManager.h"
#include "game/scene/UltimateOrbitCamera.h"
#include "game/screens/rewards/CPopupGiftbox.h"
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
    // A missing manager counts as online: the result is true only when the manager exists and
    // itself reports offline.
    const CApiManager* api = CApiManager::KeptInstance();
    return api != nullptr && api->IsOffline();
}

bool EntryRewardScreensService::IsBusy()
{
    const CUIManager* ui = CUIManager::Get();
    // The creation effect flag is enough by itself. Without a UI manager the answer rests on that
    // flag alone.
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
    // The popup hands its close callback a std::any, which the wrapper drops so that callers can
    // pass a plain function. An empty onClose is accepted, and closing then runs nothing.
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
    // The request id is drawn here, so the caller supplies only the payment data. The ack and the
    // error code are both dropped: the caller learns success or failure and no detail.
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

lumar::Transform* GiftboxScreensService::MapRoot()
{
    CGameManager* root = CGameManager::KeptInstance();
    lumar::GameObject* map =
        root != nullptr && root->mapManager != nullptr ? root->mapManager->mapRoot() : nullptr;
    return map != nullptr ? &map->transform() : nullptr;
}

bool GiftboxScreensService::IsPopup()
{
    const CUIManager* ui = CUIManager::Get();
    return ui != nullptr && ui->IsPopup();
}

bool GiftboxScreensService::IsPointerOverUI()
{
    const CUIManager* ui = CUIManager::Get();
    return ui != nullptr && ui->IsPointerOverGameObject();
}

void GiftboxScreensService::PlayGiftboxSound()
{
    if (AudioManager* audio = AudioManager::AM())
        audio->PlayEffectSound(audio->giftbix);
}

void GiftboxScreensService::Ping(std::function<void()> onAnswer)
{
    Service<IServerPing>::Get().Ping(std::move(onAnswer));
}

void GiftboxScreensService::ShowRewardedVideo(std::function<void(bool watched)> onResult)
{
    Service<IRewardedVideos>::Get().ShowRewardedVideo(std::move(onResult));
}

void GiftboxScreensService::FocusBox(lumar::Transform& box, std::function<void()> onArrived)
{
    CCameraManager* camera = CCameraManager::KeptInstance();
    UltimateOrbitCamera* orbit = camera != nullptr ? camera->OrbitCamera() : nullptr;
    // With no camera to move, arrival is reported at once so that a caller waiting on onArrived
    // can go on. On this path the callback runs before FocusBox returns.
    if (orbit == nullptr)
    {
        if (onArrived)
            onArrived();
        return;
    }
    // camera needs no check of its own here, because a non-null orbit can only have come from it.
    camera->SaveTouchEnable();
    camera->SetCameraFocusTarget(&box, false);
    orbit->DoViewInit(0.75f, std::move(onArrived));
}

void GiftboxScreensService::ShowGiftboxPopup()
{
    CPopupGiftbox::Show();
}

void InstallRewardServices_R2()
{
    // Function-local statics are built on the first call and last until the program ends, so the
    // raw pointers given to Service stay valid. A second call registers the same two objects.
    static EntryRewardScreensService entryRewardScreens;
    static GiftboxScreensService giftboxScreens;
    Service<IEntryRewardScreens>::Install(&entryRewardScreens);
    Service<IGiftboxScreens>::Install(&giftboxScreens);
}

} // namespace ExpansionMap
