#pragma once

#include <cstdint>

#include <nlohmann/json_fwd.hpp>

namespace ExpansionMap
{

// The current hidden-fish target and when the next one comes (saved). nextTime is the packed binary
// date-time (ticks in the low 62 bits; bit 62 for UTC, bit 63 for a local time stored as UTC); 0 at
// creation. The hidden-fish feature owns its operations.
class HiddenFishTarget
{
public:
    int32_t refFishIdx = 0;
    int64_t nextTime = 0;

    nlohmann::ordered_json ToJson() const;
    static void FromJson(const nlohmann::ordered_json& json, HiddenFishTarget& out);
};

} // namespace ExpansionMap
