#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace ExpansionMap
{

class BigInteger;

// What the absence reward manager asks of the floors above: the connection state, the absence popup,
// the HUD's vitality, the reward notice, the offerwall, the rewarded video and the notification-launch
// flag. root/ implements it.
class IAbsenceRewardScreens
{
public:
    static constexpr std::string_view kServiceName = "IAbsenceRewardScreens";
    virtual ~IAbsenceRewardScreens() = default;

    // Whether the game plays online (false while offline: no check, grant or notice happens).
    virtual bool IsOnline() = 0;
    // Opens the absence popup (confirm: the one-button form of an already granted doubled reward);
    // shows nothing while a tutorial plays.
    virtual void ShowPopup(bool confirm, const std::string& rewardText, float progress) = 0;
    virtual void HidePopup() = 0;
    // The HUD shows the new vitality total.
    virtual void RefreshVitality(const BigInteger& total) = 0;
    // The in-game notice of a vitality reward (rewardText in alphabet units) with its sound.
    virtual void ShowRewardNotice(const std::string& rewardText) = 0;
    // Queues the offerwall placement of an application launch.
    virtual void QueueAppLaunchOfferwall() = 0;
    // A rewarded video without the front end's own connection check; calls back with whether it was
    // watched to the end.
    virtual void ShowRewardedVideo(std::function<void(bool watched)> onResult) = 0;
    // Whether this launch came from the absence local notification; Reset clears it.
    virtual bool IsLaunchedFromNotification() = 0;
    virtual void ResetNotificationLaunch() = 0;
};

} // namespace ExpansionMap
