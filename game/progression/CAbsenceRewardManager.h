#pragma once

#include <string>

#include "engine/compat/DateTime.h"
#include "engine/core/Component.h"
#include "engine/core/Weak.h"
#include "game/base/BigInteger.h"

namespace ExpansionMap
{

class AbsenceReward;
class CUser;

// The vitality the corals made while the game was closed or in the background. The entry sequence
// calls OnCheck (or OnWithTutorial); after that every return to the foreground checks again. A found
// reward waits in `reward` until the popup claims it, and further checks add to it; the record's
// last_time moves past the counted time only when the reward is granted. The popup, HUD, video and
// connection go through IAbsenceRewardScreens.
class CAbsenceRewardManager : public lumar::Component
{
public:
    using DateTime = lumar::compat::DateTime;

    static constexpr float MULTIPLE_AD = 2.0f;
    static constexpr double kMaxSeconds = 8.0 * 3600.0; // the longest absence one check counts

    // Stores the user, registers POST_CREATE_USER and the four ABSENCE_* handlers, pivot_time = now.
    void Initialize(CUser& owner);

    // The absence check of the entry sequence and of each return to the foreground.
    void OnCheck();
    // The entry that played the first tutorial: later returns to the foreground check.
    void OnWithTutorial() { is_checked = true; }
    // Adds the reward of the time since the last counted moment to `reward`; true when one waits.
    bool EnableShowPopup();
    // 2 when this launch came from the absence notification, else 1.
    float GetLocalNotificationValue();
    // Grants r: vitality, save, HUD, NEXT_TIMING_CONTROL with ABSENCE_REWARD. Offline the reward and
    // its popup stay.
    void GetReward(const BigInteger& r);
    void OnUpdateTime();
    void OnNotiReward(const std::string& rewardText);
    void OnShowVideo();

    void Update() override;
    void OnApplicationFocus(bool focused) override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

    bool HasReward() const { return reward > BigInteger(); }
    bool isVideoPending() const { return videoPending_; }

    lumar::Weak<CUser> user;
    BigInteger reward;
    DateTime pivot_time;
    float progress = 0.0f; // seconds away / eight hours, summed over the checks of the waiting reward
    bool is_checked = false;

private:
    AbsenceReward* Record();
    void ShowNormal();
    // Focus lost, pause or quit after the entry's check: the leave time, unless a reward waits.
    void Leave();

    DateTime countedTo_; // the end of the time already counted into `reward`, or of the last frame
    DateTime lastFrame_; // the game clock at the last frame after the entry's check
    bool notificationRead_ = false;
    bool videoPending_ = false;
};

} // namespace ExpansionMap
