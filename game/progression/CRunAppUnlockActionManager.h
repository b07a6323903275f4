#pragma once

#include <functional>

#include "engine/core/Component.h"

namespace ExpansionMap
{

class CUser;

// Counts the game starts that came from a local notification and reports the count to the unlock
// progress once the player is created.
class CRunAppUnlockActionManager : public lumar::Component
{
public:
    // Whether this launch came from a local notification; the game root fills it from the app
    // notification manager. Empty: an ordinary launch.
    static std::function<bool()>& LaunchedByLocalNotification();

    // Keeps the user, raises the saved count for a launch from a notification and registers the
    // handlers.
    void Initialize(CUser& owner);
    void RegisterHandlers();
    // POST_CREATE_USER: reports the saved count (RUN_BY_ALARM).
    void OnPostCreateUser();

    CUser* user = nullptr;
};

} // namespace ExpansionMap
