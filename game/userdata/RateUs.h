#pragma once

#include <cstdint>

#include <nlohmann/json_fwd.hpp>

namespace ExpansionMap
{

// The rate-us prompt's state, shared by all maps (saved).
class RateUs
{
public:
    static constexpr int gap_time = 86400; // seconds of wait after a refusal

    bool is_checked = false;
    int64_t start_time = 0;  // ticks
    int64_t target_time = 0; // ticks

    // Not checked; both times now.
    RateUs();
    // The current player's record; nullptr without a player.
    static RateUs* Find();
    bool EnableShowPopup() const;
    void SetChecked() { is_checked = true; }
    void SetTargetTime();

    nlohmann::ordered_json ToJson() const;
    static void FromJson(const nlohmann::ordered_json& json, RateUs& out);
};

} // namespace ExpansionMap
