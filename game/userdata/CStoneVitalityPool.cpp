/*
 * Keeps the vitality texts in one static deque, oldest at the front, that Show appends to and
 * Visible returns; both first drop the texts whose time is up.
 */
#include "game/userdata/CStoneVitalityPool.h"

#include "engine/core/Time.h"

namespace ExpansionMap
{

namespace
{
std::deque<CStoneVitalityPool::Shown>& Entries()
{
    static std::deque<CStoneVitalityPool::Shown> entries;
    return entries;
}

void DropEnded()
{
    const float now = lumar::Time::unscaledTime();
    auto& entries = Entries();
    // Entries are appended in time order, so checking the front is enough. A text shown at 10.0 s
    // is dropped at 12.0 s.
    while (!entries.empty() && now - entries.front().shownAt >= CStoneVitalityPool::kShowSeconds)
        entries.pop_front();
}
} // namespace

void CStoneVitalityPool::Show(const std::string& text, float position_x, float position_y, float position_z,
                              float scale_x, float scale_y)
{
    DropEnded();
    auto& entries = Entries();
    if (static_cast<int>(entries.size()) >= kPoolSize)
        entries.pop_front();
    entries.push_back(Shown{text, position_x, position_y, position_z, scale_x, scale_y, lumar::Time::unscaledTime()});
}

const std::deque<CStoneVitalityPool::Shown>& CStoneVitalityPool::Visible()
{
    DropEnded();
    return Entries();
}

void CStoneVitalityPool::Clear()
{
    Entries().clear();
}

} // namespace ExpansionMap
