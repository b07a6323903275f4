/*
 * Keeps one rewarded video loaded and reports its progress through the callbacks for loaded,
 * failed to load and finished. Initialize stores the consent and starts the first load; closing a
 * video starts the next. A single load runs at a time, guarded by isRetryingNow, and a timeout
 * coroutine on the host component ends a load that gets no answer. The serial number shared by the
 * load, its handlers and the timeout tells a current load from one already settled.
 */
#include "game/services/CAdNetworkMediationManager.h"

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/Settings.h"

namespace ExpansionMap
{
namespace
{

// Fails a load that is still pending when the wait ends. The serial is taken at the start and
// compared with the live counter: load 1 waits with 1, and once it is answered the counter reads
// 2, so the late timer does nothing.
lumar::Routine TimeOutLoad(CAdNetworkMediationManager* owner, int serial, const int* current)
{
    co_await lumar::WaitForSecondsRealtime{CAdNetworkMediationManager::kLoadTimeoutSeconds};
    if (*current == serial && owner->isRetrying())
        owner->HandleRewardedAdFailedToLoad("Load timed out");
}

} // namespace

CAdNetworkMediationManager::CAdNetworkMediationManager()
    : appIdAndroid(lumar::Settings::GetString("ads.app_id", "lumar-desktop-app")),
      adUnitIdAndroid(lumar::Settings::GetString("ads.unit_id", "lumar-rewarded")),
      testAdUnitIdAndroid(lumar::Settings::GetString("ads.test_unit_id", "lumar-rewarded-test"))
{
}

CAdNetworkMediationManager::~CAdNetworkMediationManager()
{
    // The timeout coroutine holds raw pointers to this object and to its counter, so it must not
    // run on after destruction.
    if (lumar::Component* host = host_.get(); host != nullptr && loadTimeout_)
        host->StopCoroutine(loadTimeout_);
}

void CAdNetworkMediationManager::Initialize(bool isConsentGDPR, lumar::Component& host)
{
    host_ = lumar::Weak<lumar::Component>(&host);
    lumar::Log::Debug("video ads: service started for the application id");
    SetGDPR(isConsentGDPR);
    CreateAndLoadRewardedAd();
}

void CAdNetworkMediationManager::SetGDPR(bool isConsent)
{
    hasUserConsent = isConsent;
    consentStatus = isConsent ? CONSENT_STATUS::ACCEPTED : CONSENT_STATUS::DENIED;
    lumar::Log::Debug("video ads: interest-based consent {}", isConsent ? "given" : "withdrawn");
}

void CAdNetworkMediationManager::CreateAndLoadRewardedAd()
{
    // Repeated requests during a load are ignored, so they neither restart it nor extend its
    // timeout.
    if (isRetryingNow)
        return;
    const std::string& unit = isAlwaysTestAd ? testAdUnitIdAndroid : adUnitIdAndroid;
    if (rewardedAd)
        rewardedAd->Destroy();
    rewardedAd = std::make_unique<LocalRewardedVideo>(unit);
    LocalRewardedVideo::Events events;
    events.loaded = [this] { HandleRewardedAdLoaded(); };
    events.failedToLoad = [this](const std::string& message) { HandleRewardedAdFailedToLoad(message); };
    events.opening = [this] { HandleRewardedAdOpening(); };
    events.failedToShow = [this](const std::string& message) { HandleRewardedAdFailedToShow(message); };
    events.earnedReward = [this](double amount, const std::string& type)
    { HandleUserEarnedReward(amount, type); };
    events.closed = [this] { HandleRewardedAdClosed(); };
    rewardedAd->SetEvents(std::move(events));
    // The flag, the serial and the timer are all in place before LoadAd, so an answer that arrives
    // during that call is handled like a later one and its changes are not overwritten.
    isRetryingNow = true;
    const int serial = ++loadSerial_;
    // The host is held weakly; if it is gone, the load still starts but has no timeout.
    if (lumar::Component* host = host_.get())
    {
        if (loadTimeout_)
            host->StopCoroutine(loadTimeout_);
        loadTimeout_ = host->StartCoroutine(TimeOutLoad(this, serial, &loadSerial_));
    }
    rewardedAd->LoadAd();
}

bool CAdNetworkMediationManager::IsReady() const
{
    return rewardedAd != nullptr && rewardedAd->IsLoaded();
}

void CAdNetworkMediationManager::ShowRewardedAd()
{
    if (IsReady())
    {
        rewardedAd->Show();
        return;
    }
    lumar::Log::Info("Rewarded ad is not ready yet");
    // Nothing is shown by this call even when the new load succeeds; the caller learns of it
    // through callbackLoaded and has to ask again.
    if (!isRetryingNow)
        CreateAndLoadRewardedAd();
}

void CAdNetworkMediationManager::HandleRewardedAdLoaded()
{
    lumar::Log::Debug("HandleRewardedAdLoaded event received");
    isRetryingNow = false;
    // Moving the counter on makes the pending timeout of this load stale.
    ++loadSerial_;
    if (callbackLoaded)
        callbackLoaded();
}

void CAdNetworkMediationManager::HandleRewardedAdFailedToLoad(const std::string& message)
{
    lumar::Log::Info("HandleRewardedAdFailedToLoad event received with message: {}", message);
    // Clearing the flag lets a later CreateAndLoadRewardedAd run. No new load starts here by
    // itself; the next ShowRewardedAd call can trigger one.
    isRetryingNow = false;
    ++loadSerial_;
    // A timed-out load must not answer later.
    if (rewardedAd)
        rewardedAd->Destroy();
    if (callbackFailedToload)
        callbackFailedToload();
}

void CAdNetworkMediationManager::HandleRewardedAdOpening()
{
    lumar::Log::Debug("HandleRewardedAdOpening event received");
    // Each showing starts unrewarded, so a reward earned in an earlier video cannot carry over to
    // one closed early.
    isRewarded = false;
}

void CAdNetworkMediationManager::HandleRewardedAdFailedToShow(const std::string& message)
{
    lumar::Log::Info("HandleRewardedAdFailedToShow event received with message: {}", message);
    if (callbackFinished)
        callbackFinished(false);
}

void CAdNetworkMediationManager::HandleUserEarnedReward(double amount, const std::string& type)
{
    lumar::Log::Debug("HandleRewardedAdRewarded event received for {} {}", amount, type);
    // Only noted here; the result is handed to callbackFinished when the video closes.
    isRewarded = true;
}

void CAdNetworkMediationManager::HandleRewardedAdClosed()
{
    lumar::Log::Debug("HandleRewardedAdClosed event received");
    // The result is copied before the next load begins, so nothing that load triggers can change
    // what is reported for the video just closed.
    const bool rewarded = isRewarded;
    CreateAndLoadRewardedAd();
    if (callbackFinished)
        callbackFinished(rewarded);
}

} // namespace ExpansionMap
