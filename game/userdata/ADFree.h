#pragma once

#include <cstdint>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace ExpansionMap
{

class RefADFree;

// The cool-down of one ad offer (saved, one per offer ever used).
class ADFree
{
public:
    int32_t idx = 0;
    int64_t startCoolTime = 0; // ticks
    int64_t endCoolTime = 0;   // ticks

    ADFree() = default;
    explicit ADFree(int offerIdx) : idx(offerIdx) {}

    // The current player's record of that offer; nullptr when none (or no player).
    static ADFree* Find(int idx);
    // The current player's list; nullptr without a player.
    static std::vector<ADFree>* FindAll();

    // Starts the cool-down: the row's cool-time x factor, cut to whole seconds.
    void Activate(const RefADFree& row, float factor);
    void Reset();
    // False while the clock was never synchronised.
    bool IsCooldown() const;
    // Seconds left, at least 0; 0 while the clock was never synchronised.
    float GetRemainCooldownTime() const;

    nlohmann::ordered_json ToJson() const;
    static void FromJson(const nlohmann::ordered_json& json, ADFree& out);
};

} // namespace ExpansionMap
