#include "game/services/CVideoAdManager.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Weak.h"
#include "game/frame/GAME_MESSAGE.h"
#include "game/frame/GameMessageArgs.h"
#include "game/net/CApiManager.h"
#include "game/net/CApiSender.h"
#include "game/screens/CPopupNetworkLoading.h"
#include "game/tables/SharedEnums.h"
#include "game/ui/CPopupDialog.h"
#include "game/userdata/CUser.h"
#include "game/userdata/ServerTime.h"

namespace ExpansionMap
{

CVideoAdManager* CVideoAdManager::Get()
{
    return lumar::GameObject::FindObjectOfType<CVideoAdManager>();
}

void CVideoAdManager::Initialize(bool isConsentGDPR)
{
    adNetworkMediationManager = std::make_unique<CAdNetworkMediationManager>();
    adNetworkMediationManager->SetCallback([this](bool rewarded) { OnVideoFinished(rewarded); });
    adNetworkMediationManager->SetCallbackFailedToLoad([this] { OnVideoFailedToLoad(); });
    adNetworkMediationManager->SetCallbackLoaded(
        [this]
        {
            if (stage_ == STAGE::LOADING)
                ShowVideoAds();
        });
    adNetworkMediationManager->Initialize(isConsentGDPR, *this);
    requestReason_ = VIDEO_REQUEST_REASON::SYSTEM_AUTO_LOAD;
    IsReady(true);
}

void CVideoAdManager::OnDestroy()
{
    adNetworkMediationManager.reset();
    callbackFinished = nullptr;
}

void CVideoAdManager::ShowAds(std::function<void(bool)> callback, bool checkInternetState)
{
    if (callbackFinished)
    {
        lumar::Log::Info("video ads: a video is already asked for; this request gets none");
        if (callback)
            callback(false);
        return;
    }
    ShowWaitVideo();
    lumar::Log::Debug("VideoAdLoading! ShowAds");
    requestReason_ = VIDEO_REQUEST_REASON::USER_REQUESTED;
    // A request without a callback still counts the video.
    callbackFinished = callback ? std::move(callback) : [](bool) {};
    const int serial = ++requestSerial_;
    if (isAdPass_)
    {
        OnVideoFinished(true);
        return;
    }
    if (adNetworkMediationManager == nullptr)
    {
        lumar::Log::Error("video ads: ShowAds before Initialize");
        OnVideoFailedToLoad();
        return;
    }
    if (!checkInternetState)
    {
        ShowVideoAds();
        return;
    }
    if (CApiManager::Instance().IsOffline())
    {
        lumar::Log::Info("video ads: offline, no video");
        OnVideoFinished(false);
        return;
    }
    stage_ = STAGE::PINGING;
    lumar::Weak<CVideoAdManager> self(this);
    CApiSender::Ping(
        [self, serial](const Protocol::PingAck&)
        {
            CVideoAdManager* manager = self.get();
            if (manager != nullptr && manager->requestSerial_ == serial && manager->stage_ == STAGE::PINGING)
                manager->ShowVideoAds();
        },
        CApiRequest::REQUEST_OWNER::SYSTEM);
}

bool CVideoAdManager::IsReady(bool autoReloadIfNotReady)
{
    if (isAdPass_)
        return true;
    if (adNetworkMediationManager == nullptr)
        return false;
    if (adNetworkMediationManager->IsReady())
        return true;
    if (autoReloadIfNotReady)
        adNetworkMediationManager->TryReload();
    return false;
}

void CVideoAdManager::CancelInterestAds()
{
    if (adNetworkMediationManager != nullptr)
        adNetworkMediationManager->SetGDPR(false);
}

void CVideoAdManager::SetTestFlag(bool flag)
{
    if (adNetworkMediationManager != nullptr)
        adNetworkMediationManager->SetTestFlag(flag);
}

bool CVideoAdManager::IsTestOn() const
{
    return adNetworkMediationManager != nullptr && adNetworkMediationManager->IsTestOn();
}

void CVideoAdManager::ShowWaitVideo()
{
    if (waitRoutine && waitRoutine.isRunning())
        return;
    CPopupNetworkLoading::ShowWithoutDelay();
    waitRoutine = StartCoroutine(WaitShowVideo());
}

lumar::Routine CVideoAdManager::WaitShowVideo()
{
    co_await lumar::WaitForSecondsRealtime{kWaitShowVideoSeconds};
    waitRoutine = {};
    CPopupNetworkLoading::Hide();
    // A ping or a load that never answered: the request ends without a video.
    if (stage_ == STAGE::PINGING || stage_ == STAGE::LOADING)
    {
        lumar::Log::Info("video ads: no answer in time; no video");
        OnVideoFinished(false);
    }
}

void CVideoAdManager::HideWaitVideo()
{
    if (!waitRoutine)
        return;
    CPopupNetworkLoading::Hide();
    StopCoroutine(waitRoutine);
    waitRoutine = {};
}

void CVideoAdManager::ShowVideoAds()
{
    if (adNetworkMediationManager->IsReady())
    {
        stage_ = STAGE::PLAYING;
        // The overlay covers the screen from here.
        HideWaitVideo();
        adNetworkMediationManager->ShowRewardedAd();
        return;
    }
    stage_ = STAGE::LOADING;
    adNetworkMediationManager->TryReload();
}

void CVideoAdManager::OnVideoFinished(bool result)
{
    HideWaitVideo();
    stage_ = STAGE::IDLE;
    if (requestReason_ == VIDEO_REQUEST_REASON::USER_REQUESTED)
        SendVideoFinishedToGameLogic(result);
}

void CVideoAdManager::SendVideoFinishedToGameLogic(bool result)
{
    std::function<void(bool)> callback = std::move(callbackFinished);
    callbackFinished = nullptr;
    if (!callback)
        return;
    ServerTime::CalculateCurrentTime();
    callback(result);
    if (result)
    {
        if (CUser* user = CUser::Current())
            user->HandleMessage(GAME_MESSAGE::INCREASE_ACHIEVEMENT_ACTION,
                                MakeGameMessageArgs(MISSION_TYPE::SEE_AD_COUNT, 1));
    }
}

void CVideoAdManager::OnVideoFailedToLoad()
{
    HideWaitVideo();
    // A background reload that fails concerns nobody; a request still waiting for its ping loads
    // its own video afterwards.
    if (!callbackFinished || stage_ == STAGE::PINGING)
        return;
    stage_ = STAGE::IDLE;
    if (CUser* user = CUser::Current())
        user->HandleMessage(GAME_MESSAGE::ENABLE_GIFTREWARD_TOUCH);
    CPopupDialog::Show_OK(true, "ad_no_more_title", "ad_no_more_desc", nullptr);
    SendVideoFinishedToGameLogic(false);
}

} // namespace ExpansionMap
