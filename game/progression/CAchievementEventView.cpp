/*
 * Keeps one program-wide table of listeners under ids that count up from 1 and are not reused
 * after Remove. Both kinds of listener share the table as a variant, and each raising method calls
 * just the kind that fits its signature, in order of registration, as the map is sorted by id.
 */
#include "game/progression/CAchievementEventView.h"

#include <map>
#include <variant>

namespace ExpansionMap
{
namespace
{
using Handler = std::variant<std::function<void()>, std::function<void(MISSION_TYPE)>>;

std::map<int, Handler>& Handlers()
{
    static std::map<int, Handler> handlers;
    return handlers;
}

int Add(Handler handler)
{
    static int next = 1;
    Handlers().emplace(next, std::move(handler));
    return next++;
}
} // namespace

int CAchievementEventView::AddOnAchievementAction(std::function<void()> handler)
{
    return Add(std::move(handler));
}

int CAchievementEventView::AddRefreshSlot(std::function<void(MISSION_TYPE)> handler)
{
    return Add(std::move(handler));
}

void CAchievementEventView::Remove(int id)
{
    Handlers().erase(id);
}

void CAchievementEventView::OnAchievementAction()
{
    // Looping over a copy keeps the iteration valid when a listener adds or removes entries. A
    // listener removed by an earlier one is still called in this round.
    const auto handlers = Handlers();
    for (const auto& [id, handler] : handlers)
        if (const auto* call = std::get_if<std::function<void()>>(&handler); call != nullptr && *call)
            (*call)();
}

void CAchievementEventView::RefreshSlot(MISSION_TYPE type)
{
    const auto handlers = Handlers();
    for (const auto& [id, handler] : handlers)
        if (const auto* call = std::get_if<std::function<void(MISSION_TYPE)>>(&handler);
            call != nullptr && *call)
            (*call)(type);
}

} // namespace ExpansionMap
