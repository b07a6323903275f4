#pragma once

#include <nlohmann/json_fwd.hpp>

#include "engine/compat/DateTime.h"
#include "engine/compat/TimeSpan.h"
#include "game/base/BigInteger.h"

namespace ExpansionMap
{

// When the player last left the game (saved as date-time text). Each operation takes the moment of
// the check.
class AbsenceReward
{
public:
    using DateTime = lumar::compat::DateTime;

    DateTime last_time;                              // 0 ticks at creation
    static constexpr float pivot_sec = 180.0f;       // least absence that earns a reward
    static constexpr int64_t kMaxSeconds = 8 * 3600; // the longest absence that counts

    void InitTime(const DateTime& current);
    bool IsGetReward(const DateTime& current) const;
    // Whole seconds away (capped at eight hours) x the corals' income per second; 0 below pivot_sec.
    BigInteger GetRewardValue(const DateTime& current, const BigInteger& coralValueAll) const;
    // Seconds away / eight hours, not capped.
    float GetRewardProcess(const DateTime& current) const;
    void UpdateTime(const DateTime& current) { last_time = current; }

    nlohmann::ordered_json ToJson() const;
    static void FromJson(const nlohmann::ordered_json& json, AbsenceReward& out);

private:
    double ElapsedSeconds(const DateTime& current) const;
};

} // namespace ExpansionMap
