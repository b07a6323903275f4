#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/compat/DateTime.h"
#include "engine/core/Routine.h"
#include "game/services/SDKManager.h"

namespace ExpansionMap
{

// Game events for the analytics service: queued, then written once each to the event log by a routine
// that runs every second. The date of the last daily first session is kept in the preferences as
// invariant UTC text ("yyyy-MM-ddTHH:mm:ssZ"); text that does not read as a date counts as none.
class AnalyticsManager : public SDKManager::SDKModel
{
public:
    static constexpr const char* kDailyFirstSessionKey = "daily_first_session_start";

    enum class EVENT : std::int32_t
    {
        DAILY_FIRST_SESSION_START = 0,
        CORAL_BONUS = 1,
        ICEBERG_BONUS = 2,
        FISH_CREATE = 3,
        USE_SKILL = 4,
        LEVELUP_SKILL = 5,
        USE_BOOSTER = 6,
        ACTIVATE_ARTIFACT = 7,
        LEVELUP_ARTIFACT = 8,
        CAMERA_ACTION = 9,
        UNLOCK_FISH = 10,
        CHANGE_HIDDENFISH = 11,
        TANK_FISH_ACTION = 12,
        TAKE_TANK_ACTION = 13,
        ACHIEVEMENT_COMPLETE = 14,
        ATTENDANCE_COMPLETE = 15,
        ESSENTIAL_TUTORIAL = 16,
        CRITERIA_TUTORIAL = 17,
        SEND_BOOSTER = 18,
        GET_PRESENT = 19,
        SPENT_PEARLS = 20,
    };

    void Initialize(SDKManager& hub) override;
    void SendAnalytics_Event(EVENT event);
    // After every login, online or offline: records the day's first session once per day of the
    // server clock.
    void SendDailyFirstLogin();
    // Writes what is queued (the routine's pass).
    void Flush();

    bool isInitialized() const { return isInitialized_; }
    std::size_t queued() const { return evtQueue.size(); }
    // The stored date, or none when missing or unreadable.
    static std::optional<lumar::compat::DateTime> StoredDailyFirstSession();

private:
    lumar::Routine QueueRoutine();

    bool isInitialized_ = false;
    std::deque<EVENT> evtQueue;
};

std::string_view Description(AnalyticsManager::EVENT event);

// The offerwall: placements asked for are queued and requested once a second while connected. The
// desktop's offerwall has no content, so no placement shows anything; an action request (purchase or
// reward) is completed only when its grant succeeded.
class OfferwallManager : public SDKManager::SDKModel
{
public:
    enum class PLACEMENT_TYPE : std::int32_t
    {
        APP_LAUNCH = 0,
        MAIN_MENU = 1,
    };

    struct ActionRequest
    {
        std::string placement;
        std::string item;
        int quantity = 0;
        bool completed = false;
    };

    void Initialize(SDKManager& hub) override;
    void CreatePlacement(PLACEMENT_TYPE type);
    // The routine's pass: requests every queued placement while connected.
    void SendQueuedPlacements();
    void HandleConnectSuccess();
    void HandleConnectFailure();
    // Completes the request only when `grant` reports the reward given.
    void HandleRewardRequest(ActionRequest& request, const std::function<bool(const ActionRequest&)>& grant);

    bool isConnected() const { return isConnected_; }
    std::size_t queued() const { return placementQueue.size(); }

private:
    lumar::Routine PlacementQueueSender();

    bool isInitialized_ = false;
    bool isConnected_ = false;
    std::deque<PLACEMENT_TYPE> placementQueue;
};

std::string_view Description(OfferwallManager::PLACEMENT_TYPE type);

} // namespace ExpansionMap
