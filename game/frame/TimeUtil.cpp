/*
 * Tests whether a moment lies outside a time window, and formats a span as clock text using
 * whole-number tick arithmetic.
 */
#include "game/frame/TimeUtil.h"

#include "engine/compat/NetNumber.h"

namespace ExpansionMap
{
namespace
{
// One tick is 100 ns, so ten million make a second.
constexpr std::int64_t kTicksPerSecond = 10'000'000;
constexpr std::int64_t kTicksPerMinute = 60 * kTicksPerSecond;
constexpr std::int64_t kTicksPerHour = 60 * kTicksPerMinute;
} // namespace

bool TimeUtil::IsOutOfTime(const lumar::compat::DateTime& now, const lumar::compat::DateTime& startTime,
                           const lumar::compat::DateTime& endTime)
{
    // Both ends count as outside, so an empty or reversed window is out of time at every moment.
    return now <= startTime || now >= endTime;
}

std::string TimeUtil::ConvertToStringType1(const lumar::compat::TimeSpan& span)
{
    const std::int64_t spanTicks = span.Ticks();
    const std::int64_t totalHours = spanTicks / kTicksPerHour;
    const std::int64_t totalMinutes = spanTicks / kTicksPerMinute;
    // For 3725 s, totalMinutes is 62 and totalHours 1, so minutes is 2 and the text "1:02:05".
    const std::int64_t minutes = totalMinutes % 60;
    const std::int64_t seconds = (spanTicks / kTicksPerSecond) % 60;
    if (totalHours <= 0)
    {
        const std::int64_t shownMinutes = totalMinutes <= 0 ? 0 : minutes;
        return lumar::compat::FormatD(shownMinutes) + ":" + lumar::compat::FormatPadded(seconds, 2);
    }
    return lumar::compat::FormatD(totalHours) + ":" + lumar::compat::FormatPadded(minutes, 2) + ":" +
           lumar::compat::FormatPadded(seconds, 2);
}

} // namespace ExpansionMap
