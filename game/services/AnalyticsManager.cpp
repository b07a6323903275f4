/*
 * Queues analytics events and offerwall placements in memory and writes them to the shared
 * ServiceEventLog from two coroutines that wake once a second. Both managers accept entries before
 * Initialize and hold them until their sending condition is met: being initialised for analytics,
 * being connected for the offerwall. The daily first session is the one event guarded by a stored
 * date, so that repeated logins on one day queue it once. Reward requests bypass the queue and are
 * logged at once with their outcome.
 */
#include "game/services/AnalyticsManager.h"

#include <array>

#include "engine/core/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/services/ServiceEventLog.h"
#include "game/userdata/ServerTime.h"

namespace ExpansionMap
{
namespace
{

// Indexed by the numeric value of EVENT, so the order here must follow the enum; a name inserted
// in the middle would relabel every event after it.
constexpr std::array<std::string_view, 21> kEventNames{
    "daily_first_session_start",
    "coral_bonus",
    "iceberg_bonus",
    "fish_create",
    "use_skill",
    "levelup_skill",
    "use_booster",
    "activate_artifact",
    "levelup_artifact",
    "camera_action",
    "unlock_fish",
    "change_hiddenfish",
    "tank_fish_action",
    "TAKE_TANK_ACTION",
    "achievement_complete",
    "attendance_complete",
    "essential_tutorial",
    "criteria_tutorial",
    "send_booster",
    "get_present",
    "spent_pearls",
};

// A day is 86,400 seconds of 10,000,000 ticks each.
constexpr int64_t kTicksPerDay = 864'000'000'000LL;

int64_t UtcDay(const lumar::compat::DateTime& time)
{
    return time.ToUniversalTime().Ticks() / kTicksPerDay;
}

} // namespace

std::string_view Description(AnalyticsManager::EVENT event)
{
    // A negative value turns into a huge unsigned one, so the single upper bound rejects both ends
    // and yields an empty name.
    const auto i = static_cast<std::size_t>(event);
    return i < kEventNames.size() ? kEventNames[i] : std::string_view{};
}

std::string_view Description(OfferwallManager::PLACEMENT_TYPE type)
{
    return type == OfferwallManager::PLACEMENT_TYPE::APP_LAUNCH ? "AppLaunch" : "Main Menu";
}

void AnalyticsManager::Initialize(SDKManager& hub)
{
    if (isInitialized_)
        return;
    SDKModel::Initialize(hub);
    // The desktop's analytics is the local event log: always available.
    isInitialized_ = true;
    lumar::Log::Debug("analytics: ready");
    StartCoroutine(QueueRoutine());
}

lumar::Routine AnalyticsManager::QueueRoutine()
{
    while (true)
    {
        // Flushing before the first wait writes events queued ahead of Initialize without a
        // second's delay.
        Flush();
        co_await lumar::WaitForSecondsRealtime{1.0f};
    }
}

void AnalyticsManager::SendAnalytics_Event(EVENT event)
{
    evtQueue.push_back(event);
}

void AnalyticsManager::Flush()
{
    while (isInitialized_ && !evtQueue.empty())
    {
        const EVENT event = evtQueue.front();
        evtQueue.pop_front();
        nlohmann::ordered_json fields;
        fields["event"] = std::string(Description(event));
        ServiceEventLog::Shared().Write("analytics", fields);
    }
}

std::optional<lumar::compat::DateTime> AnalyticsManager::StoredDailyFirstSession()
{
    const std::string text = lumar::prefs::PlayerPrefs::GetString(kDailyFirstSessionKey);
    if (text.empty())
        return std::nullopt;
    return lumar::compat::DateTime::ParseSortable(text);
}

void AnalyticsManager::SendDailyFirstLogin()
{
    const lumar::compat::DateTime now = ServerTime::CurrentTime();
    // Whole UTC days are compared, not elapsed hours: a session stored at 23:50 and a login at
    // 00:10 are twenty minutes apart but fall on different days, so the event is sent. A stored
    // day later than the current one also counts as done, so a clock that moves back does not
    // repeat it.
    if (const auto last = StoredDailyFirstSession(); last.has_value() && UtcDay(*last) >= UtcDay(now))
        return;
    lumar::prefs::PlayerPrefs::SetString(kDailyFirstSessionKey, now.ToUniversalTime().ToSortableText());
    SendAnalytics_Event(EVENT::DAILY_FIRST_SESSION_START);
}

void OfferwallManager::Initialize(SDKManager& hub)
{
    if (isInitialized_)
        return;
    SDKModel::Initialize(hub);
    isInitialized_ = true;
    // The desktop's offerwall connects at once.
    HandleConnectSuccess();
    StartCoroutine(PlacementQueueSender());
}

lumar::Routine OfferwallManager::PlacementQueueSender()
{
    while (true)
    {
        co_await lumar::WaitForSecondsRealtime{1.0f};
        SendQueuedPlacements();
    }
}

void OfferwallManager::CreatePlacement(PLACEMENT_TYPE type)
{
    placementQueue.push_back(type);
}

void OfferwallManager::SendQueuedPlacements()
{
    // While disconnected the queue is left untouched, and its entries go out in order on the first
    // pass after HandleConnectSuccess.
    while (isConnected_ && !placementQueue.empty())
    {
        const PLACEMENT_TYPE type = placementQueue.front();
        placementQueue.pop_front();
        nlohmann::ordered_json fields;
        fields["event"] = "placement_request";
        fields["placement"] = std::string(Description(type));
        fields["content"] = false;
        ServiceEventLog::Shared().Write("offerwall", fields);
    }
}

void OfferwallManager::HandleConnectSuccess()
{
    lumar::Log::Debug("HandleConnectSuccess()");
    isConnected_ = true;
}

void OfferwallManager::HandleConnectFailure()
{
    lumar::Log::Debug("HandleConnectFailure()");
    isConnected_ = false;
}

void OfferwallManager::HandleRewardRequest(ActionRequest& request,
                                           const std::function<bool(const ActionRequest&)>& grant)
{
    // An empty grant function counts as a refusal; the check also keeps it from being called,
    // which would throw.
    const bool granted = grant && grant(request);
    request.completed = granted;
    nlohmann::ordered_json fields;
    fields["event"] = "reward_request";
    fields["placement"] = request.placement;
    fields["item"] = request.item;
    fields["quantity"] = request.quantity;
    fields["completed"] = granted;
    ServiceEventLog::Shared().Write("offerwall", fields);
}

} // namespace ExpansionMap
