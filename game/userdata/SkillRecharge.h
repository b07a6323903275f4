#pragma once

#include <cstdint>

#include <nlohmann/json_fwd.hpp>

namespace ExpansionMap
{

// The skill recharge's cool-down, one per map (saved; ticks).
class SkillRecharge
{
public:
    int32_t idx = 0;
    int64_t startCooldownTime = 0;
    int64_t endCooldownTime = 0;

    // The current player's record; nullptr without a player.
    static SkillRecharge* Find();

    void Activate(float cooltime_decrease);
    void ChangeCoolTime(float cooltime_decrease);
    // False while the clock was never synchronised.
    bool IsCooldown() const;
    // 0 while the clock was never synchronised.
    float GetRemainCooldownTime() const;
    float GetElapseCooldownTime() const;
    float GetCooldownMaxTime() const;
    // 0 for a recharge that never ran.
    float GetElapseCooldownPercent() const;

    nlohmann::ordered_json ToJson() const;
    static void FromJson(const nlohmann::ordered_json& json, SkillRecharge& out);
};

} // namespace ExpansionMap
