#pragma once

#include <cstdint>

#include <nlohmann/json_fwd.hpp>

namespace ExpansionMap
{

// When the next gift box may show up (saved; 0 = never set).
class Giftbox
{
public:
    int64_t target_time = 0; // ticks

    // Tester: now + 5 s; others: now + (gap x factor) cut to whole seconds.
    void SetNewTime(int64_t gap, float factor);
    bool IsInitTime() const { return target_time <= 0; }
    bool IsTarget() const;

    nlohmann::ordered_json ToJson() const;
    static void FromJson(const nlohmann::ordered_json& json, Giftbox& out);
};

} // namespace ExpansionMap
