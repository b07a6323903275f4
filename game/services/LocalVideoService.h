#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Fwd.h"

namespace ExpansionMap
{

// The desktop's rewarded-video service: a video is an in-game overlay that plays for a few seconds
// of real time and can be skipped. The setting "video_ads.fill" says what a load finds: "ok" (a
// video, the default), "none" (no video available: the load fails) or "silent" (the load never
// answers, as a stalled network). "video_ads.play_seconds" is the video's length (5 s).
class LocalRewardedVideo
{
public:
    struct Events
    {
        std::function<void()> loaded;
        std::function<void(const std::string& message)> failedToLoad;
        std::function<void()> opening;
        std::function<void(const std::string& message)> failedToShow;
        std::function<void(double amount, const std::string& type)> earnedReward;
        std::function<void()> closed;
    };

    explicit LocalRewardedVideo(std::string unitId);
    ~LocalRewardedVideo();
    LocalRewardedVideo(const LocalRewardedVideo&) = delete;
    LocalRewardedVideo& operator=(const LocalRewardedVideo&) = delete;

    const std::string& unitId() const { return unitId_; }
    void SetEvents(Events events);
    void LoadAd();
    bool IsLoaded() const;
    // Shows the loaded video; without one it reports failed-to-show.
    void Show();
    // Drops the events and whatever load or playback is pending; the slot reports nothing more.
    void Destroy();

    struct State;

private:
    std::string unitId_;
    std::shared_ptr<State> state_;
};

// The overlay that plays one video ("UI/UI_VideoAd": "Panel/Text_Title", "Panel/Text_Time",
// "Panel/Btn_Skip"). Ends with completed = true when the time ran out, false when skipped.
class CVideoAdOverlay : public lumar::Component
{
public:
    static constexpr const char* kResource = "UI/UI_VideoAd";

    // The overlay now playing, or null.
    static CVideoAdOverlay* Playing();

    void Awake() override;
    void Update() override;
    void Play(float seconds, std::function<void(bool completed)> onEnd);
    void Skip();
    float remaining() const { return remaining_; }

private:
    void End(bool completed);
    void RefreshTime();

    lumar::GameObject* textTime = nullptr;
    float remaining_ = 0.0f;
    int shownSeconds_ = -1;
    std::function<void(bool)> onEnd_;
};

} // namespace ExpansionMap
