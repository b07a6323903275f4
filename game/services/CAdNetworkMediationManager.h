#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Fwd.h"
#include "engine/core/Routine.h"
#include "engine/core/Weak.h"
#include "game/services/LocalVideoService.h"

namespace ExpansionMap
{

// Keeps one rewarded video of the video service loaded, shows it and reports whether the reward was
// earned. A load that does not answer within kLoadTimeoutSeconds counts as failed, so a stalled load
// never blocks the next one. The application and unit ids are the settings "ads.app_id",
// "ads.unit_id" and "ads.test_unit_id".
class CAdNetworkMediationManager
{
public:
    static constexpr float kLoadTimeoutSeconds = 15.0f;

    // Consent states of the second mediation network.
    enum class CONSENT_STATUS : int
    {
        NOT_ASKED = 0,
        ACCEPTED = 1,
        DENIED = 2,
    };

    CAdNetworkMediationManager();
    ~CAdNetworkMediationManager();
    CAdNetworkMediationManager(const CAdNetworkMediationManager&) = delete;
    CAdNetworkMediationManager& operator=(const CAdNetworkMediationManager&) = delete;

    // `host` runs the load time-out; the first load starts here.
    void Initialize(bool isConsentGDPR, lumar::Component& host);
    void SetGDPR(bool isConsent);
    void SetCallback(std::function<void(bool rewarded)> callback) { callbackFinished = std::move(callback); }
    void SetCallbackFailedToLoad(std::function<void()> callback)
    {
        callbackFailedToload = std::move(callback);
    }
    void SetCallbackLoaded(std::function<void()> callback) { callbackLoaded = std::move(callback); }
    void SetTestFlag(bool flag) { isAlwaysTestAd = flag; }
    bool IsTestOn() const { return isAlwaysTestAd; }

    // Starts a load unless one is in flight; the old video object is disposed first.
    void CreateAndLoadRewardedAd();
    void TryReload() { CreateAndLoadRewardedAd(); }
    bool IsReady() const;
    void ShowRewardedAd();

    bool isRetrying() const { return isRetryingNow; }
    bool firstNetworkConsent() const { return hasUserConsent; }
    CONSENT_STATUS secondNetworkConsent() const { return consentStatus; }
    const LocalRewardedVideo* video() const { return rewardedAd.get(); }
    const std::string& appId() const { return appIdAndroid; }

    void HandleRewardedAdLoaded();
    void HandleRewardedAdFailedToLoad(const std::string& message);
    void HandleRewardedAdOpening();
    void HandleRewardedAdFailedToShow(const std::string& message);
    void HandleUserEarnedReward(double amount, const std::string& type);
    void HandleRewardedAdClosed();

private:
    bool isAlwaysTestAd = false;
    std::unique_ptr<LocalRewardedVideo> rewardedAd;
    std::function<void(bool)> callbackFinished;
    std::function<void()> callbackFailedToload;
    std::function<void()> callbackLoaded;
    bool isRewarded = false;
    bool isRetryingNow = false;
    std::string appIdAndroid;
    std::string adUnitIdAndroid;
    std::string testAdUnitIdAndroid;
    bool hasUserConsent = false;
    CONSENT_STATUS consentStatus = CONSENT_STATUS::NOT_ASKED;
    lumar::Weak<lumar::Component> host_;
    lumar::RoutineHandle loadTimeout_;
    int loadSerial_ = 0;
};

} // namespace ExpansionMap
