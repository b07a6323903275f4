#pragma once

#include <limits>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace ExpansionMap
{

class CUser;

// Counts the whole minutes of game time since the player's last tap while the game is in front
// and reports the count every minute, from POST_CREATE_USER on. A tap (SCREEN_TAP) or a return of
// the application to the front sets the count to 0; the minute grid keeps running.
class CPlayTimeManager : public lumar::Component
{
public:
    static constexpr float kIntervalSeconds = 60.0f;
    static constexpr int kMaxMinutes = std::numeric_limits<int>::max();

    // Keeps the user and registers the message handlers.
    void Initialize(CUser& user);
    void RegisterHandlers();
    // Starts the watch, stopping a running one first.
    void OnPostCreateUser();
    void OnScreenTap();
    void RestartIdleTime();

    void OnApplicationFocus(bool focused) override;

    CUser* user = nullptr;
    int accumPlaytimeMin = 0; // idle minutes counted so far

private:
    lumar::Routine CheckIdleTime();

    lumar::RoutineHandle watch;
};

} // namespace ExpansionMap
