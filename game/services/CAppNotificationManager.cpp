/*
 * Turns focus changes into timed desktop reminders. Losing focus rebuilds pending_ through
 * OnUpdate, Update compares the entries with Now() each frame and hands the due ones to the
 * notifier, and regaining focus empties the list and withdraws what is on screen. Start picks the
 * notifier, libnotify or the log, unless SetNotifier has already put one in place. A click travels
 * back from libnotify through Poll to OnLaunchWithLocalNotification, so it arrives on the thread
 * that runs Update.
 */
#include "game/services/CAppNotificationManager.h"

#include <libnotify/notify.h>

#include <chrono>
#include <cstdlib>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/Weak.h"
#include "engine/ui/Localization.h"
#include "game/tables/RefFish.h"
#include "game/userdata/CUser.h"
#include "game/userdata/OptionData.h"
#include "game/userdata/UserData.h"

namespace ExpansionMap
{
namespace
{

// Reminders written to the log where no notification daemon can be reached.
class LoggedNotifier final : public IDesktopNotifier
{
public:
    void Show(const std::string& key, const std::string& title, const std::string&) override
    {
        // The body is left out of the log. A logged line cannot be clicked or withdrawn, so
        // CloseAll and Poll stay empty and this notifier never reports a launch.
        lumar::Log::Info("reminder {} (no session bus): {}", key, title);
    }
    void CloseAll() override {}
    void Poll() override {}
};

// Holds one reference to each notification in shown_. That reference is dropped once: in Show when
// the daemon refuses, in OnClosed when the notification goes away by itself, or in CloseAll.
class LibnotifyNotifier final : public IDesktopNotifier
{
public:
    explicit LibnotifyNotifier(CAppNotificationManager& owner) : owner_(&owner) {}
    ~LibnotifyNotifier() override { CloseAll(); }

    void Show(const std::string& key, const std::string& title, const std::string& body) override
    {
        NotifyNotification* n = notify_notification_new(title.c_str(), body.c_str(), "lumar");
        // Libnotify keeps this record as the action's user data and releases it through FreeShown,
        // so no other code here deletes it.
        auto* shown = new Shown{this, key, n};
        notify_notification_add_action(n, "default", "Open", &OnAction, shown, &FreeShown);
        g_signal_connect(n, "closed", G_CALLBACK(&OnClosed), this);
        GError* error = nullptr;
        if (!notify_notification_show(n, &error))
        {
            lumar::Log::Warning("reminder {}: the notification daemon refused it ({})", key,
                                error != nullptr ? error->message : "no reason");
            if (error != nullptr)
                g_error_free(error);
            // The refused notification was not added to shown_, so CloseAll would not find it; its
            // reference has to be dropped here.
            g_object_unref(n);
            return;
        }
        shown_.push_back(n);
    }
    void CloseAll() override
    {
        for (NotifyNotification* n : shown_)
        {
            // The handler is removed before the close: OnClosed would erase from shown_ while this
            // loop walks it and drop the same reference a second time.
            g_signal_handlers_disconnect_by_data(n, this);
            notify_notification_close(n, nullptr);
            g_object_unref(n);
        }
        shown_.clear();
    }
    void Poll() override
    {
        // FALSE keeps an iteration from blocking, so the loop handles the GLib events already
        // waiting and returns to the frame. The action and closed callbacks run from inside this
        // call.
        while (g_main_context_iteration(nullptr, FALSE))
        {
        }
    }

private:
    struct Shown
    {
        LibnotifyNotifier* self;
        std::string key;
        NotifyNotification* notification;
    };
    static void OnAction(NotifyNotification*, char*, gpointer data)
    {
        auto* shown = static_cast<Shown*>(data);
        // The owner is held weakly, so a click that arrives after the manager is gone does
        // nothing.
        if (CAppNotificationManager* owner = shown->self->owner_.get())
            owner->OnLaunchWithLocalNotification(shown->key);
    }
    static void FreeShown(gpointer data) { delete static_cast<Shown*>(data); }
    static void OnClosed(NotifyNotification* n, gpointer data)
    {
        auto* self = static_cast<LibnotifyNotifier*>(data);
        std::erase(self->shown_, n);
        g_object_unref(n);
    }

    lumar::Weak<CAppNotificationManager> owner_;
    std::vector<NotifyNotification*> shown_;
};

bool SessionBusReachable()
{
    const char* bus = std::getenv("DBUS_SESSION_BUS_ADDRESS");
    if (bus == nullptr || *bus == '\0')
        return false;
    // notify_init is called only if libnotify is not initialised yet. When it fails, the result is
    // false and the reminders go to the log.
    return notify_is_initted() || notify_init("Lumar");
}

} // namespace

std::unique_ptr<IDesktopNotifier> MakeDesktopNotifier(CAppNotificationManager& owner)
{
    if (SessionBusReachable())
        return std::make_unique<LibnotifyNotifier>(owner);
    return std::make_unique<LoggedNotifier>();
}

CAppNotificationManager::CAppNotificationManager() = default;
CAppNotificationManager::~CAppNotificationManager() = default;

std::int64_t CAppNotificationManager::Now()
{
    // Zero means no test time is set, so SetTestNow(0) returns to the system clock.
    if (testNow_ != 0)
        return testNow_;
    return std::chrono::duration_cast<std::chrono::seconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

void CAppNotificationManager::SetNotifier(std::unique_ptr<IDesktopNotifier> notifier)
{
    notifier_ = std::move(notifier);
}

void CAppNotificationManager::Start()
{
    // The root object is the one kept across scene loads, because this component may sit on a
    // child of it.
    lumar::GameObject::DontDestroyOnLoad(&transform().root().gameObject());
    if (notifier_ == nullptr)
        notifier_ = MakeDesktopNotifier(*this);
}

void CAppNotificationManager::CancelAll()
{
    pending_.clear();
    // There is no notifier before Start has run, unless one was set; clearing the pending list
    // works either way.
    if (notifier_ != nullptr)
        notifier_->CloseAll();
}

void CAppNotificationManager::OnUpdate()
{
    CancelAll();
    CUser* user = CUser::Current();
    // Without a user the option cannot be read and the absence reminder is still scheduled;
    // Schedule1 then returns without adding the fish reminder.
    if (user != nullptr && !user->optionData().isPushAlarm())
        return;
    Schedule0();
    Schedule1();
}

void CAppNotificationManager::Schedule0()
{
    auto& texts = lumar::ui::Localization::Shared();
    // The texts are resolved now, in the current language, and not when the reminder fires. If
    // Now() is 1,000,000, fireAt becomes 1,010,800.
    ScheduleLocalNotification({KEY_0, texts.Get("localnotification_absence_title"),
                               texts.Get("localnotification_absence_desc"), Now() + INTERVAL_0});
}

void CAppNotificationManager::Schedule1()
{
    CUser* user = CUser::Current();
    if (user == nullptr)
        return;
    const RefFish* fish = user->userData().unlockManagement.unlockedFishInventory.FindLockedFishOrderByAsc();
    // With no locked fish found there is nothing to announce, and only the absence reminder stays
    // pending.
    if (fish == nullptr)
        return;
    auto& texts = lumar::ui::Localization::Shared();
    ScheduleLocalNotification({KEY_1, texts.Get("localnotification_title2"),
                               texts.GetFormat("locanotification_desc2", {texts.Get(fish->textcode_name)}),
                               Now() + INTERVAL_1});
}

void CAppNotificationManager::ScheduleLocalNotification(Notification notification)
{
    pending_.push_back(std::move(notification));
}

void CAppNotificationManager::OnLaunchWithLocalNotification(const std::string& key)
{
    // Only the absence reminder sets the flag; a click on the fish reminder changes nothing here.
    if (key == KEY_0)
        isRecieved_ = true;
}

void CAppNotificationManager::Update()
{
    if (notifier_ == nullptr)
        return;
    notifier_->Poll();
    const std::int64_t now = Now();
    for (auto it = pending_.begin(); it != pending_.end();)
    {
        // A reminder whose fireAt equals now is already due. Entries are not sorted by time, so
        // the whole list is checked each frame.
        if (it->fireAt > now)
        {
            ++it;
            continue;
        }
        notifier_->Show(it->key, it->title, it->body);
        // A shown reminder leaves the list, so it appears once; erase returns the next entry,
        // which is why the iterator is not advanced here.
        it = pending_.erase(it);
    }
}

void CAppNotificationManager::OnApplicationFocus(bool focused)
{
    if (focused)
        CancelAll();
    else
        OnUpdate();
}

void CAppNotificationManager::OnApplicationQuit()
{
    // Rebuilding the list first makes the logged count match what would have been scheduled. With
    // the option off the list is empty and no line is logged.
    OnUpdate();
    if (!pending_.empty())
        lumar::Log::Info("reminders: {} pending at quit are dropped; the desktop has no scheduler",
                         pending_.size());
    pending_.clear();
}

} // namespace ExpansionMap
