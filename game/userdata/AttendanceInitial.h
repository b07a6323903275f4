#pragma once

#include <cstdint>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace ExpansionMap
{

class RefAttendanceInitial;

// The initial-attendance login-day counter (saved).
class AttendanceInitial
{
public:
    int32_t cur_day = 1;
    std::vector<int32_t> list_reward; // idx of every row taken
    int64_t target_time = 0;          // ticks: when cur_day may rise next

    // Day 1, nothing taken, next rise at the coming midnight.
    AttendanceInitial();
    // Tester: now + 40 s; others: the start of now's day plus one day.
    void SetTargetTime();
    bool IsAllCleared(const std::vector<RefAttendanceInitial>& rows) const;
    bool EnableGetReward(int idx) const;
    bool IsIncreaseDay() const;
    void IncreaseDay();
    void GetReward(int idx);

    nlohmann::ordered_json ToJson() const;
    static void FromJson(const nlohmann::ordered_json& json, AttendanceInitial& out);
};

} // namespace ExpansionMap
