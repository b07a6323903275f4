#pragma once

#include <functional>

#include "game/tables/SharedEnums.h"

namespace ExpansionMap
{

// The achievement events: raised after a mission's progress is saved and after a claimed reward.
// Raising them with no listener is safe; a listener may remove itself while it is called.
class CAchievementEventView
{
public:
    static int AddOnAchievementAction(std::function<void()> handler);
    static int AddRefreshSlot(std::function<void(MISSION_TYPE)> handler);
    static void Remove(int id);

    static void OnAchievementAction();
    static void RefreshSlot(MISSION_TYPE type);
};

} // namespace ExpansionMap
