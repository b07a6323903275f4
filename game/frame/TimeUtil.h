#pragma once

#include <cstdint>
#include <string>

#include "engine/compat/DateTime.h"
#include "engine/compat/TimeSpan.h"

namespace ExpansionMap
{

// Time helpers over date-times and spans.
class TimeUtil
{
public:
    TimeUtil() = delete;

    static constexpr int DAY_1 = 86400;
    static constexpr int HOUR_1 = 3600;
    static constexpr int MINUTE_1 = 60;

    // true when now <= startTime or now >= endTime.
    static bool IsOutOfTime(const lumar::compat::DateTime& now, const lumar::compat::DateTime& startTime,
                            const lumar::compat::DateTime& endTime);

    // "M:SS" under an hour (65 s: "1:05"), else "H:MM:SS" with the whole total hours (27 h: "27:00:00").
    static std::string ConvertToStringType1(const lumar::compat::TimeSpan& span);

    // Whole seconds since the start of the year 1.
    static std::int64_t TotalSeconds(const lumar::compat::DateTime& dt) { return dt.Ticks() / 10'000'000; }
};

} // namespace ExpansionMap
