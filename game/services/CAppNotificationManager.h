#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace ExpansionMap
{

// Shows a reminder on the desktop: libnotify where a session bus exists, else the log.
class IDesktopNotifier
{
public:
    virtual ~IDesktopNotifier() = default;
    // Shows the reminder now; `key` comes back through the manager's launch event when the player
    // clicks it.
    virtual void Show(const std::string& key, const std::string& title, const std::string& body) = 0;
    // Withdraws what is shown.
    virtual void CloseAll() = 0;
    // Lets the notifier deliver clicks (called each frame).
    virtual void Poll() = 0;
};

// The two reminders of a player who left the game: the absence reward after 3 hours ("noti_0") and
// the next fish to unlock after a day ("noti_1"). They are scheduled when the game loses focus or
// quits and the notification option is on, replacing what was pending, and cancelled when the game
// is focused again. The desktop has no scheduler of its own: a reminder fires while the game runs in
// the background; what is pending when the game quits is dropped (and logged). A click on the
// absence reminder marks the run as launched from it (is_recieved) until the reward is taken.
class CAppNotificationManager : public lumar::Component
{
public:
    static constexpr const char* KEY_0 = "noti_0";
    static constexpr const char* KEY_1 = "noti_1";
    static constexpr std::int64_t INTERVAL_0 = 10'800;
    static constexpr std::int64_t INTERVAL_1 = 86'400;

    struct Notification
    {
        std::string key;
        std::string title;
        std::string body;
        std::int64_t fireAt = 0; // seconds since the epoch
    };

    CAppNotificationManager();
    ~CAppNotificationManager() override;

    void Initialize() {}
    bool is_recieved() const { return isRecieved_; }
    void ResetRecieved() { isRecieved_ = false; }
    // Cancels what is pending and schedules the reminders again (when the option allows).
    void OnUpdate();
    void Schedule0();
    void Schedule1();
    void CancelAll();
    void OnLaunchWithLocalNotification(const std::string& key);

    void Start() override;
    void Update() override;
    void OnApplicationFocus(bool focused) override;
    void OnApplicationQuit() override;

    const std::vector<Notification>& pending() const { return pending_; }
    // Replaces the notifier (tests, another desktop).
    void SetNotifier(std::unique_ptr<IDesktopNotifier> notifier);
    // The clock reminders are timed by, seconds since the epoch (tests replace it).
    static std::int64_t Now();
    static void SetTestNow(std::int64_t seconds) { testNow_ = seconds; }

private:
    void ScheduleLocalNotification(Notification notification);

    std::unique_ptr<IDesktopNotifier> notifier_;
    std::vector<Notification> pending_;
    bool isRecieved_ = false;
    static inline std::int64_t testNow_ = 0;
};

// libnotify when a session bus can be reached, else the log.
std::unique_ptr<IDesktopNotifier> MakeDesktopNotifier(CAppNotificationManager& owner);

} // namespace ExpansionMap
