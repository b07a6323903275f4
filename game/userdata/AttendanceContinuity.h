#pragma once

#include <cstdint>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace ExpansionMap
{

// The five-day continuity-attendance streak (saved).
class AttendanceContinuity
{
public:
    enum class STATE : int32_t
    {
        NONE = 0,
        LOCK = 1,
        UNLOCK = 2,
        DONE = 3,
    };

    static constexpr int reward_gap_time = 86400; // seconds to the next day's reward
    static constexpr int limit_gap_time = 172800; // seconds until the streak breaks

    int32_t cur_day = 0;
    std::vector<int32_t> list_reward;
    int64_t start_time = 0;
    int64_t reward_target_time = 0; // ticks
    int64_t limit_target_time = 0;  // ticks

    // Both deadlines from now: 24 and 48 hours.
    void SetNewTime();
    void SetInitTime() { SetNewTime(); }
    bool IsInitTime() const { return reward_target_time <= 0 && limit_target_time <= 0; }
    bool IsMaxDay(int max_day) const { return cur_day >= max_day; }
    bool IsResetDay() const;
    bool IsIncreasDay() const;
    STATE GetState(int idx, int day) const;
    // The first continuity row not yet taken is open; false when every row is taken.
    bool EnableGetReward() const;
    void IncreaseDay();
    // A row not yet taken is added and moves the deadlines; a taken one changes nothing.
    void GetReward(int idx);
    void ResetDay();
    void ResetReward() { list_reward.clear(); }

    nlohmann::ordered_json ToJson() const;
    static void FromJson(const nlohmann::ordered_json& json, AttendanceContinuity& out);

private:
    bool Has(int idx) const;
};

} // namespace ExpansionMap
