#pragma once

#include <cstdint>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "game/tables/BoostEnums.h"

namespace ExpansionMap
{

class RefBooster;

// One booster ever bought, tried or received, with its run and the two cool-downs (saved; ticks).
// Its checks compare with the game clock whether or not it was synchronised.
class Booster
{
public:
    int32_t idx = 0;
    BOOSTER_TYPE type = BOOSTER_TYPE::SWIPE;
    int32_t level = 0;
    int64_t startDurationTime = 0;
    int64_t endDurationTime = 0;
    int64_t startCooldownTime = 0;
    int64_t endCooldownTime = 0;
    int64_t startCooldownTime_Trial = 0;
    int64_t endCooldownTime_Trial = 0;

    Booster() = default;
    Booster(int boosterIdx, BOOSTER_TYPE boosterType) : idx(boosterIdx), type(boosterType) {}

    static Booster* Find(int idx);
    static std::vector<Booster*> FindAll(BOOSTER_TYPE type);

    void SetType(BOOSTER_TYPE boosterType) { type = boosterType; }
    // Entry-time repair of the saved windows (run, cool-down, trial cool-down). A window never has
    // more left than it was granted (end - start), which undoes a device clock set back without cutting
    // stacked grants; a time outside the clock's range, or an end more than kMaxSavedAheadSeconds from
    // now, is logged and clamped. True when something changed.
    bool FixEndTime();
    static constexpr int64_t kMaxSavedAheadSeconds = 30LL * 24 * 3600;
    // The bought cool-down counts from the activation.
    void ActivateBooster(const RefBooster& refBooster, float cooltime_decrease);
    // The trial's cool-down ends after the trial run plus the trial cool-time.
    void ActivateBoosterTrial(const RefBooster& refBooster, float cooltime_decrease);
    void AddDurationBooster(const RefBooster& refBooster);
    bool IsDuration() const;
    bool IsCooldown() const;
    bool IsCooldown_Trial() const;
    float GetRemainDurationTime() const;

    nlohmann::ordered_json ToJson() const;
    static void FromJson(const nlohmann::ordered_json& json, Booster& out);
};

} // namespace ExpansionMap
