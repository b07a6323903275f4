#pragma once

#include <cstdint>

#include <nlohmann/json_fwd.hpp>

namespace ExpansionMap
{

class RefMidasTap;

// The Midas tap's purchase and trial, shared by all maps (saved; ticks).
class MidasTap
{
public:
    int32_t idx = 0;
    bool is_bought = false;
    int64_t startDurationTime_Trial = 0;
    int64_t endDurationTime_Trial = 0;
    int64_t startCooldownTime_Trial = 0;
    int64_t endCooldownTime_Trial = 0;

    MidasTap() = default;
    explicit MidasTap(int midasIdx) : idx(midasIdx) {}

    // The current player's record; nullptr without a player.
    static MidasTap* Find();

    void Bought() { is_bought = true; }
    // The trial and its cool-down both count from now; no cool-time factor.
    void ActivateTrial(const RefMidasTap& refData);
    // False while the clock was never synchronised.
    bool IsDuration_Tiral() const;
    bool IsCooldown_Trial() const;
    float GetRemainDurationTime_Trial() const;
    float GetRemainCooldownTime_Trial() const;

    nlohmann::ordered_json ToJson() const;
    static void FromJson(const nlohmann::ordered_json& json, MidasTap& out);
};

} // namespace ExpansionMap
