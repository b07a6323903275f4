#pragma once

#include <cstdint>
#include <string>

namespace ExpansionMap
{

// Time helpers over date-times and spans in 100-ns ticks.
class TimeUtil
{
public:
    TimeUtil() = delete;

    static constexpr int DAY_1 = 86400;
    static constexpr int HOUR_1 = 3600;
    static constexpr int MINUTE_1 = 60;

    // true when now <= startTime or now >= endTime (date-times in ticks).
    static bool IsOutOfTime(std::int64_t nowTicks, std::int64_t startTicks, std::int64_t endTicks);

    // "M:SS" under an hour (65 s: "1:05"), else "H:MM:SS" with the whole total hours (27 h: "27:00:00").
    static std::string ConvertToStringType1(std::int64_t spanTicks);

    // Whole seconds since the start of the year 1 of a date-time in ticks.
    static std::int64_t TotalSeconds(std::int64_t dateTimeTicks) { return dateTimeTicks / 10'000'000; }
};

} // namespace ExpansionMap
