#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "game/services/CAdNetworkMediationManager.h"

namespace ExpansionMap
{

// The one door to rewarded videos. ShowAds covers the screen with the network wait, pings the game
// server when asked, plays a video through the mediation wrapper and answers the requester once:
// true when the reward was earned; false when the video was skipped, none could be loaded, the
// ping failed or nothing answered within kWaitShowVideoSeconds. Without a loaded video the request
// waits for the load it starts (which times out in the mediation wrapper). One request at a time: a second
// request while one runs is answered false at once.
class CVideoAdManager : public lumar::Component
{
public:
    static constexpr float kWaitShowVideoSeconds = 5.0f;

    enum class VIDEO_REQUEST_REASON : std::int32_t
    {
        USER_REQUESTED = 0,
        SYSTEM_AUTO_LOAD = 1,
    };

    // The game root's front end, or null.
    static CVideoAdManager* Get();

    void Initialize(bool isConsentGDPR);
    void ShowAds(std::function<void(bool)> callback, bool checkInternetState);
    bool IsReady(bool autoReloadIfNotReady);
    bool IsReady() { return IsReady(false); }
    bool isAdPass() const { return isAdPass_; }
    void SetAdPassFlag(bool flag) { isAdPass_ = flag; }
    void CancelInterestAds();
    void SetTestFlag(bool flag);
    bool IsTestOn() const;

    void OnVideoFinished(bool result);
    void OnVideoFailedToLoad();

    void OnDestroy() override;

    bool initialized() const { return adNetworkMediationManager != nullptr; }
    bool requestPending() const { return static_cast<bool>(callbackFinished); }
    VIDEO_REQUEST_REASON requestReason() const { return requestReason_; }
    CAdNetworkMediationManager* mediation() { return adNetworkMediationManager.get(); }

private:
    enum class STAGE
    {
        IDLE,
        PINGING,
        LOADING,
        PLAYING,
    };

    void ShowWaitVideo();
    void HideWaitVideo();
    void ShowVideoAds();
    void SendVideoFinishedToGameLogic(bool result);
    lumar::Routine WaitShowVideo();

    bool isAdPass_ = false;
    lumar::RoutineHandle waitRoutine;
    std::function<void(bool)> callbackFinished;
    std::unique_ptr<CAdNetworkMediationManager> adNetworkMediationManager;
    VIDEO_REQUEST_REASON requestReason_ = VIDEO_REQUEST_REASON::USER_REQUESTED;
    STAGE stage_ = STAGE::IDLE;
    int requestSerial_ = 0;
};

} // namespace ExpansionMap
