#pragma once

#include <cstdint>

#include <nlohmann/json_fwd.hpp>

namespace ExpansionMap
{

// The current hidden-fish target and when the next one comes (saved). nextTime is the packed binary
// date-time (ticks in the low 62 bits; bit 62 for UTC, bit 63 for a local time stored as UTC); 0 at
// creation, a moment long past. Times are read from the game clock (ServerTime).
class HiddenFishTarget
{
public:
    int32_t refFishIdx = 0; // 0: no target
    int64_t nextTime = 0;

    // The target becomes idx; the time is left alone.
    void ChangeHiddenFish(int idx) { refFishIdx = idx; }
    // nextTime = now + sec seconds (set from now, whatever it was).
    void AddTime(int sec);
    // Seconds from now to nextTime, negative once it has passed; 0 while the game clock has never
    // been synchronised with the server.
    double GetRemainTime() const;
    // Ticks (100 ns) from now to nextTime, synchronised or not. A nextTime that does not unpack to
    // a date counts as the earliest date.
    int64_t GetRemainSpan() const;

    nlohmann::ordered_json ToJson() const;
    static void FromJson(const nlohmann::ordered_json& json, HiddenFishTarget& out);
};

} // namespace ExpansionMap
