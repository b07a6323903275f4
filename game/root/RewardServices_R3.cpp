/*
 * Connects four reward features (absence reward, ad-free, instant products and shop rewards) to
 * the popups, HUD, sound, ads and server calls they use. Each feature sees only its interface; the
 * classes behind them are private to this file, hold no data and share two helpers for notices and
 * item-get popups. Paid actions go out with a request and come back later through onPaid, which
 * the wrappers call only if it is set. InstallRewardServicesR3 registers the four objects, while
 * AttachAbsenceRewardManager separately puts the absence reward's manager on the user.
 */
#include "game/root/RewardServices_R3.h"

#include <any>
#include <functional>
#include <string>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/ui/Localization.h"
#include "game/base/BigInteger.h"
#include "game/base/Service.h"
#include "game/net/CApiManager.h"
#include "game/progression/CAbsenceRewardManager.h"
#include "game/progression/IAbsenceRewardScreens.h"
#include "game/progression/IADFreeScreens.h"
#include "game/progression/IInstantProductScreens.h"
#include "game/progression/IShopRewardScreens.h"
#include "game/tables/RefShop.h"
#include "engine/core/Log.h"
#include "game/net/CApiSender.h"
#include "game/net/ServerPlaydataUtil.h"
#include "game/protocol/Messages.h"
#include "game/screens/CPopupCashCommon.h"
#include "game/screens/ICashPaymentServer.h"
#include "game/ui/CPopupItemGet.h"
#include "game/ui/menus/CADFreeView.h"
#include "game/root/GameServices.h"
#include "game/root/VideoAdServices.h"
#include "game/root/CGameManager.h"
#include "game/services/AnalyticsManager.h"
#include "game/services/CAppNotificationManager.h"
#include "game/services/SDKManager.h"
#include "game/screens/shop/CShopView.h"
#include "game/scene/AudioManager.h"
#include "game/screens/CPopupAbsenceReward.h"
#include "game/ui/CUIManager.h"
#include "game/ui/hud/CMainUI.h"
#include "game/ui/hud/CNotificationPool.h"
#include "game/userdata/CUser.h"

namespace ExpansionMap
{

namespace
{
// Serves the absence reward: its popup, the vitality display, the reward notice, ads and the check
// for a launch from a notification. Lookups that can give null are checked here, so the reward
// code can call these methods while parts of the UI do not exist.
class AbsenceRewardScreensService final : public IAbsenceRewardScreens
{
public:
    bool IsOnline() override
    {
        const CApiManager* api = CApiManager::KeptInstance();
        // No manager means online, so the reward is held back only by a manager that exists and
        // reports offline.
        return api == nullptr || !api->IsOffline();
    }
    void ShowPopup(bool confirm, const std::string& rewardText, float progress) override
    {
        CPopupAbsenceReward::Show(confirm ? CPopupAbsenceReward::POPUP_TYPE::CONFIRM
                                          : CPopupAbsenceReward::POPUP_TYPE::NORMAL,
                                  rewardText, progress);
    }
    void HidePopup() override { CPopupAbsenceReward::Hide(); }
    void RefreshVitality(const BigInteger& total) override
    {
        // Exists is asked before Instance, so the HUD is looked up only on a UI manager that is
        // already there. The HUD component can still be absent, hence the second check.
        CMainUI* hud = CUIManager::Exists() ? CUIManager::Instance().get_component<CMainUI>() : nullptr;
        if (hud != nullptr)
            hud->OnRefresh_Vitality(total);
    }
    void ShowRewardNotice(const std::string& rewardText) override
    {
        auto& texts = lumar::ui::Localization::Shared();
        // The localized pattern takes two arguments in this order, the reward amount text and then
        // the word for vitality; swapping them would swap their places in the sentence.
        if (CNotificationPool* pool = CNotificationPool::Current())
            pool->Refresh("IC_heart_C",
                          texts.GetFormat("popup_itemget_desc", {rewardText, texts.Get("text_vitality")}),
                          26.0f, 24.0f);
        // This check is separate from the pool's, so the sound plays even when there is no pool to
        // show the banner.
        if (AudioManager* audio = AudioManager::AM())
            audio->PlayEffectSound(audio->notification);
    }
    void QueueAppLaunchOfferwall() override
    {
        SDKManager::Instance().offerwall().CreatePlacement(OfferwallManager::PLACEMENT_TYPE::APP_LAUNCH);
    }
    void ShowRewardedVideo(std::function<void(bool)> onResult) override
    {
        // The namespace qualifier is required: inside the class the unqualified name finds this
        // one-argument method, which hides the free function with two. This feature passes false
        // as the second argument, while ADFreeScreensService passes true.
        ExpansionMap::ShowRewardedVideo(std::move(onResult), false);
    }
    bool IsLaunchedFromNotification() override
    {
        const CAppNotificationManager* notifications = Notifications();
        // Without a notification manager the launch counts as an ordinary one.
        return notifications != nullptr && notifications->is_recieved();
    }
    void ResetNotificationLaunch() override
    {
        if (CAppNotificationManager* notifications = Notifications())
            notifications->ResetRecieved();
    }

private:
    // Reaches the manager through the game root and gives null if either is missing, so both
    // callers test the result before using it.
    static CAppNotificationManager* Notifications()
    {
        CGameManager* root = CGameManager::KeptInstance();
        return root != nullptr ? root->appNotiManager : nullptr;
    }
};
// Shared by the ad-free and instant product notices. The sound flag affects only the audio: with
// sound false the banner still appears, and with sound true the effect plays even if no pool
// exists.
void ShowNoticeWithSound(const std::string& icon, const std::string& text, float width, float height,
                         bool sound)
{
    if (CNotificationPool* pool = CNotificationPool::Current())
        pool->Refresh(icon, text, width, height);
    if (AudioManager* audio = AudioManager::AM(); audio != nullptr && sound)
        audio->PlayEffectSound(audio->notification);
}

// Shared by three of the services. It adapts a plain close function to the popup's std::any
// callback and passes an empty std::any as the payload. onClose may be empty, which the shop
// relies on.
void ShowItemGetPopup(const std::string& icon, const std::string& title, const std::string& text,
                      std::function<void()> onClose)
{
    CPopupItemGet::Show(
        [onClose = std::move(onClose)](const std::any&)
        {
            if (onClose)
                onClose();
        },
        std::any(), icon, title, text);
}

class ADFreeScreensService final : public IADFreeScreens
{
public:
    void Ping(std::function<void()> onAnswer) override
    {
        // The ack's content is dropped, so the answer only signals that the ping came back.
        // onAnswer must hold a function, since it is called without a check, unlike the payment
        // callbacks below.
        CApiSender::Ping([onAnswer = std::move(onAnswer)](const Protocol::PingAck&) { onAnswer(); },
                         CApiSender::Owner::USER);
    }
    void ShowRewardedVideo(std::function<void(bool)> onResult) override
    {
        ExpansionMap::ShowRewardedVideo(std::move(onResult), true);
    }
    void TakePearlReward(const Protocol::CashPaymentReq& request, std::function<void()> onPaid,
                         std::function<void()> onFailed) override
    {
        ICashPaymentServer& server = Service<ICashPaymentServer>::Get();
        // Each call draws its own request id. Exactly one of the two callbacks is meant for the
        // caller's next step, and the error code is not passed on.
        server.SendCashPayment(
            request, server.NewRequestId(),
            [onPaid = std::move(onPaid)](const Protocol::CashPaymentAck&)
            {
                // The pearl change is announced before onPaid, so whatever the caller does next
                // comes after that update. The service is looked up again because this runs after
                // TakePearlReward may have returned, when its local reference is gone.
                Service<ICashPaymentServer>::Get().OnPearlChanged();
                if (onPaid)
                    onPaid();
            },
            [onFailed = std::move(onFailed)](Protocol::ErrorCode)
            {
                if (onFailed)
                    onFailed();
            });
    }
    void SaveDataToServer() override { ServerPlaydataUtil::SendSaveDataReq(); }
    void ShowItemGet(const std::string& icon, const std::string& title, const std::string& text,
                     std::function<void()> onClose) override
    {
        ShowItemGetPopup(icon, title, text, std::move(onClose));
    }
    void ShowNotice(const std::string& icon, const std::string& text, float width, float height) override
    {
        // Ad-free notices always ask for the sound; the instant product version leaves that choice
        // to its caller.
        ShowNoticeWithSound(icon, text, width, height, true);
    }
    void PlayClickSound() override
    {
        if (AudioManager* audio = AudioManager::AM())
            audio->PlayEffectSound(audio->buttonClick);
    }
    void OnChangeState(int idx) override { CADFreeView::OnChangeState(idx); }
};

class InstantProductScreensService final : public IInstantProductScreens
{
public:
    void ShowPearlGuide() override { CMainUI::PopupGuideAndShowPearlShop(); }
    void ShowCashPayment(const Protocol::CashPaymentReq& request, int cost,
                         std::function<void()> onPaid) override
    {
        // Here the payment goes through a popup that is given the request and the cost, not
        // straight to the server client as in TakePearlReward. No failure callback is passed, so
        // the caller hears only of a successful payment.
        CPopupCashCommon::Show(request, cost,
                               [onPaid = std::move(onPaid)](const Protocol::CashPaymentAck&)
                               {
                                   if (onPaid)
                                       onPaid();
                               });
    }
    void ShowItemGet(const std::string& icon, const std::string& title, const std::string& text,
                     std::function<void()> onClose) override
    {
        ShowItemGetPopup(icon, title, text, std::move(onClose));
    }
    void ShowNotice(const std::string& icon, const std::string& text, float width, float height,
                    bool sound) override
    {
        ShowNoticeWithSound(icon, text, width, height, sound);
    }
};
class ShopRewardScreensService final : public IShopRewardScreens
{
public:
    void SaveDataToServer(std::function<void()> onAnswer) override
    {
        // Unlike the ad-free save, this one hands over a callback, so the shop can wait for the
        // answer before its next step.
        ServerPlaydataUtil::SendSaveDataReq(std::move(onAnswer));
    }
    void ShowCashPayment(const Protocol::CashPaymentReq& request, int cost,
                         std::function<void()> onPaid) override
    {
        CPopupCashCommon::Show(request, cost,
                               [onPaid = std::move(onPaid)](const Protocol::CashPaymentAck&)
                               {
                                   if (onPaid)
                                       onPaid();
                               });
    }
    bool IsPaymentPending(const Protocol::CashPaymentReq& request) override
    {
        // Asks the same popup class that ShowCashPayment uses, so the caller can test a request
        // before showing it a second time.
        return CPopupCashCommon::IsInFlight(request);
    }
    void ShowPearlGuide() override { CMainUI::PopupGuideAndShowPearlShop(); }
    void ShowItemGet(const std::string& icon, const std::string& title, const std::string& text) override
    {
        // The braces make an empty close function. ShowItemGetPopup tests for that, so closing
        // this popup runs nothing further.
        ShowItemGetPopup(icon, title, text, {});
    }
    // The && stops at a missing UI manager, so Instance is not reached and the answer is false.
    bool IsPopupOpen() override { return CUIManager::Exists() && CUIManager::Instance().IsPopup(); }
    void OnPackageItemPurchased(const RefShop& shop) override
    {
        // Logged before the lookup, so the grant leaves a trace even when there is no shop view to
        // tell.
        lumar::Log::Debug("package {} granted", shop.idx);
        if (CGameManager* root = CGameManager::KeptInstance(); root != nullptr && root->shopView != nullptr)
            root->shopView->OnPackageItemPurchased(shop);
    }
};
} // namespace

void InstallRewardServicesR3()
{
    // Static storage keeps the four objects alive after this function returns, which matters
    // because Service receives only their addresses. Calling it again registers the same objects.
    static AbsenceRewardScreensService absenceScreens;
    Service<IAbsenceRewardScreens>::Install(&absenceScreens);
    static ADFreeScreensService adFreeScreens;
    Service<IADFreeScreens>::Install(&adFreeScreens);
    static InstantProductScreensService instantProductScreens;
    Service<IInstantProductScreens>::Install(&instantProductScreens);
    static ShopRewardScreensService shopRewardScreens;
    Service<IShopRewardScreens>::Install(&shopRewardScreens);
}

void AttachAbsenceRewardManager(CUser& user)
{
    // The manager becomes a component of the user's own game object and is initialized in the same
    // statement, so no code here can use it before it knows its user.
    user.gameObject().AddComponent<CAbsenceRewardManager>().Initialize(user);
}

} // namespace ExpansionMap
